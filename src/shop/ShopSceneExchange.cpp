// Gold for diamonds in the cash shop. Not built yet: choosing an exchange does nothing and "yes"
// over the cash shop exchanges nothing.
#include "shop/ShopScene.h"

namespace gravenook {

void ShopScene::chooseExchange(int /*exchange*/) {}

void ShopScene::exchangeBuy() {}

}  // namespace gravenook
