// The upgrade tab's section of the label refresh: the level and next price on each card of the
// page, and the chosen upgrade's name, description and effect now and at the next level.
#include "shell/SafeFormat.h"
#include "shell/SaveStore.h"
#include "shop/ShopEntries.h"
#include "shop/ShopNodes.h"
#include "shop/ShopScene.h"
#include "shop/ShopUpgrades.h"

namespace gravenook {
namespace {

enum UpgradeText : std::size_t { kDescription = 0, kName = 1, kEffectNow = 2, kEffectNext = 3 };

}  // namespace

void ShopScene::fontChangeUpgrades() {
    const int page = gi_SubMenu;
    if (page >= 1 && page <= pagesOf(kUpgradeTab)) {
        for (int column = 0; column < kColumns; ++column) {
            const int upgrade = entryOf(page, column + 1);
            const auto index = static_cast<std::size_t>(upgrade - 1);
            gi_upgrade[index] = LoadData("DB_Upgrade", upgrade);
            const auto card = static_cast<std::size_t>(column);
            setText(gp_upgradeLvLabel[card], safeFormat("LV %d", {gi_upgrade[index]}));
            setText(gp_upgradePriceLabel[card], safeFormat("%d", {upgradePrice(gi_upgrade[index])}));
        }
    }

    const int chosen = gi_choice_SubMenu;
    if (chosen < 1 || chosen > kUpgradeCount) return;
    const int level = gi_upgrade[static_cast<std::size_t>(chosen - 1)];
    const UpgradeRow& row = kUpgradeRows[static_cast<std::size_t>(chosen - 1)];
    setText(gp_upgradeText[kEffectNow], safeFormat("%d%%", {upgradeEffect(chosen, level)}));
    setText(gp_upgradeText[kEffectNext],
            safeFormat("%d%%", {upgradeEffect(chosen, saturatingAdd(level, 1))}));
    setText(gp_upgradeText[kName], shopText(row.nameSlot));
    setText(gp_upgradeText[kDescription], shopText(row.descriptionSlot));
    if (level >= kUpgradeTopLevel) setText(gp_upgradeText[kEffectNext], "MAX");
}

}  // namespace gravenook
