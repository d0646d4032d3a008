// The hero upgrades' purchase: the Upgrade button's check and the charge after "yes", one level
// of the chosen upgrade for the chosen hero at a time. The check and the charge price the same
// level by the one rule the cards show; the charge reads the store again, since the gold may have
// changed while the confirmation was open.
#include "platform/actions/Actions.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Sprite.h"
#include "shop/ShopNodes.h"
#include "shop/ShopScene.h"
#include "shop/ShopSounds.h"
#include "shop/ShopUpgrades.h"

namespace gravenook {
namespace {

[[nodiscard]] bool isUpgrade(int entry) {
    return entry >= 1 && entry <= kUpgradeCount;
}

}  // namespace

void ShopScene::upgradeCheck() {
    playShopSound(ShopSound::Click);
    const int upgrade = gi_choice_SubMenu;
    if (!isUpgrade(upgrade)) return;
    const int level = gi_upgrade[static_cast<std::size_t>(upgrade - 1)];
    if (level >= kUpgradeTopLevel) {
        setShown(gp_upgradeMenu, false);
        return;
    }
    if (LoadData("DB_GOLD", 0) >= upgradePrice(level)) {
        setShown(gp_buyConfirm, true);
    } else {
        shortageShake(Shortage::Upgrade);
    }
}

void ShopScene::UpgradeBuy() {
    const int upgrade = gi_choice_SubMenu;
    if (!isUpgrade(upgrade)) return;
    const auto index = static_cast<std::size_t>(upgrade - 1);
    const int level = LoadData("DB_Upgrade", upgrade);
    const int gold = LoadData("DB_GOLD", 0);
    const int price = upgradePrice(level);
    if (level >= kUpgradeTopLevel || gold < price) return;

    playShopSound(ShopSound::Upgraded);
    addAchvNum(kUpgradeLevelsCounter, 1);
    SaveData("DB_GOLD", gold - price, 0);
    SaveData("DB_Upgrade", level + 1, upgrade);

    hopInPlace(gp_entryCard[index].get(), gv_entryCardPlace[index]);
    if (level + 1 >= kUpgradeTopLevel) setShown(gp_upgradeMenu, false);
}

}  // namespace gravenook
