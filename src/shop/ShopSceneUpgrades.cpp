// The hero upgrades' purchase: the Upgrade button's check and the charge after "yes". Not built
// yet: both do nothing, so the store stays as it is.
#include "shop/ShopScene.h"

namespace gravenook {

void ShopScene::upgradeCheck() {}

void ShopScene::UpgradeBuy() {}

}  // namespace gravenook
