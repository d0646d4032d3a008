// Gold for diamonds in the cash shop. Not built yet: "yes" over the cash shop exchanges nothing.
#include "shop/ShopScene.h"

namespace gravenook {

void ShopScene::exchangeBuy() {}

}  // namespace gravenook
