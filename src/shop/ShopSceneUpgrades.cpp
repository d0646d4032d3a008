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

// The bought card's hop: two jumps on the spot, the second lower and shorter.
constexpr float kHopSeconds = 0.3f;
constexpr float kHopHeight = 40;
constexpr float kReboundSeconds = 0.2f;
constexpr float kReboundHeight = 25;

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

    if (gn::Sprite* card = gp_entryCard[index].get()) {
        // A hop cut short (or a shake) would leave the card off its place, and the next hop,
        // being relative, would keep it there: each hop starts from where the card rests.
        card->stopAllActions();
        card->setPosition(gv_entryCardPlace[index]);
        card->runAction(gn::Sequence::create(gn::JumpBy::create(kHopSeconds, {0, 0}, kHopHeight, 1),
                                             gn::JumpBy::create(kReboundSeconds, {0, 0}, kReboundHeight, 1)));
    }
    if (level + 1 >= kUpgradeTopLevel) setShown(gp_upgradeMenu, false);
}

}  // namespace gravenook
