// Battle items and the slots: Buy, the second slot's purchase, Equip on the servant and the item
// tab. Not built yet: the buttons do nothing and "yes" buys nothing.
#include "shop/ShopScene.h"

namespace gravenook {

void ShopScene::buyCheck() {}

void ShopScene::equipPressed() {}

void ShopScene::slotOpenCheck() {}

void ShopScene::slotOpenBuy() {}

void ShopScene::ItemBuy() {}

void ShopScene::SlotEquip() {}

}  // namespace gravenook
