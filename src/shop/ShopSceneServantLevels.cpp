// A servant's level bought for diamonds and its ability level bought for gold. Not built yet:
// both buttons do nothing and "yes" charges nothing.
#include "shop/ShopScene.h"

namespace gravenook {

void ShopScene::lvUpCheck() {}

void ShopScene::lvUpBuy() {}

void ShopScene::lifeCheck() {}

void ShopScene::lifeBuy() {}

}  // namespace gravenook
