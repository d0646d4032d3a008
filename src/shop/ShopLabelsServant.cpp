// The servant tab's section of the label refresh: each card of the page (level, level-up cost,
// experience gauge, grey while not owned) and the ability panel of the chosen servant (its
// texts, the ability level now and next with what it gives, the gold price of the next level,
// and the lock that says which servant level the next ability level waits for). The panel
// shows the shop's own display values; it never reads the battle's servant table.
#include "platform/base/Log.h"
#include "platform/scene/Menu.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Sprite.h"
#include "shell/SafeFormat.h"
#include "shell/SaveStore.h"
#include "shop/ShopEntries.h"
#include "shop/ShopNodes.h"
#include "shop/ShopPalette.h"
#include "shop/ShopScene.h"
#include "shop/ShopServants.h"
#include "shop/ShopTexts.h"

#include <algorithm>
#include <array>
#include <limits>

namespace gravenook {
namespace {

namespace sp = shop_palette;

constexpr gn::Vec2 kPricePlace{412, 30};
constexpr gn::Vec2 kLockTextPlace{372, 30};
constexpr gn::Color3B kPriceTint{255, 255, 255};
constexpr gn::Color3B kLockTint{255, 0, 0};

// What the ability gives at level A: `slope` x A + `base`, shown by `format`; the top form
// (`topSlope`, `topBase`, `topFormat`) stands for A of 30 and more, and for the preview of 30
// from 29. A whole row prints its value through "%d".
struct AbilityValueRow {
    FormatText format;
    double slope;
    double base;
    FormatText topFormat;
    double topSlope;
    double topBase;
    bool whole;
};

// Servants 1 to 14 at index s - 1.
constexpr std::array<AbilityValueRow, kServantsWithCards> kAbilityValues{{
    {"%d%%", 2, 8, "%d%%", 2, 20, true},
    {"%.2f", 0.06, 0.04, "%.2f", 0.06, 0.20, false},
    {"%d", 1000, 7000, "%d", 1000, 10000, true},
    {"%.1f%%", 0.5, 4.5, "%.1f%%", 0.5, 7.0, false},
    {"%d%%", 1, 4, "%d%%", 1, 10, true},
    {"%.1f%%", 1.2, 28.8, "%.1f%%", 1.2, 34.0, false},
    {"%.1f%%", 0.5, 4.5, "%.1f%%", 0.5, 7.0, false},
    {"%.1f%%", 0.8, 4.2, "%.1f%%", 0.8, 6.0, false},
    {"%.1f%%", 0.5, 7.5, "%.1f%%", 0.5, 10.0, false},
    {"120%%\n\n%d", 12, 88, "120%%\n\n%d", 12, 140, true},
    {"20%%\n\n%d", 7, 53, "20%%\n\n%d", 7, 90, true},
    {"1 time\n\n%.1f%%", 0.7, 11.3, "1 time\n\n%.1f%%", 0.7, 14.0, false},
    {"40%%\n\n%d", 1800, 28200, "60%%\n\n%d", 1800, 36000, true},
    {"40%%\n\n%d%%", 5, 55, "60%%\n\n%d%%", 1, 190, true},
}};

// The value text of `row` at ability level `level`, in its top form or not. A whole value is
// held within the int range, so a doctored level cannot overflow it.
std::string abilityValue(const AbilityValueRow& row, int level, bool top) {
    const double value = top ? row.topSlope * level + row.topBase : row.slope * level + row.base;
    const FormatText& format = top ? row.topFormat : row.format;
    if (!row.whole) return safeFormat(format, {value});
    const double held = std::clamp(value, static_cast<double>(std::numeric_limits<int>::min()),
                                   static_cast<double>(std::numeric_limits<int>::max()));
    return safeFormat(format, {static_cast<int>(held)});
}

// The servant-level lock: the first row whose `upToServantLevel` the servant's level does not
// pass locks ability levels from `lockedFrom` on, until the servant reaches `neededLevel`. A
// servant at the top level has no row and no lock.
struct AbilityLockRow {
    int upToServantLevel;
    int lockedFrom;
    int neededLevel;
};
constexpr std::array<AbilityLockRow, 6> kAbilityLocks{{
    {4, 5, 5},
    {9, 10, 10},
    {14, 15, 15},
    {19, 20, 20},
    {24, 25, 25},
    {29, 29, 30},
}};

// The servant level the next ability level waits for; 0 when it is not locked.
int abilityLock(int servantLevel, int abilityLevel) {
    const auto row = std::ranges::find_if(kAbilityLocks, [servantLevel](const AbilityLockRow& r) {
        return servantLevel <= r.upToServantLevel;
    });
    if (row == kAbilityLocks.end() || abilityLevel < row->lockedFrom) return 0;
    return row->neededLevel;
}

}  // namespace

void ShopScene::fontChangeServants() {
    // The cards of the open page.
    const int page = gi_SubMenu;
    if (page >= 1 && page <= pagesOf(kServantTab)) {
        for (int card = 0; card < kServantCards; ++card) {
            const int servant = servantOfCard(page, card);
            const auto index = static_cast<std::size_t>(servant - 1);
            const auto column = static_cast<std::size_t>(card);
            const int level = LoadData("DB_UnitLv", servant);
            const int experience = LoadData("DB_UnitExp", servant);
            gi_unitLvCache[index] = level;
            gi_unitExpCache[index] = experience;
            const bool owned = level > 0;
            const StarClassRow* starClass = starClassOf(servant);
            setText(gp_lvUpCostLabel[column],
                    owned && starClass ? safeFormat("%d", {starClass->levelUpCost}) : std::string());
            setText(gp_unitLvLabel[column], owned ? safeFormat("LV %d", {level}) : std::string());
            setShown(gp_lvUpCostIcon[column], owned);
            if (gp_unitCard[index]) gp_unitCard[index]->setColor(owned ? sp::kOwnedTint : sp::kNotOwnedTint);
            if (gp_unitExpGauge[column])
                gp_unitExpGauge[column]->setPercentage(experience == 0 ? 0.0f
                                                                       : expPercent(experience, level));
        }
    }

    // The panel starts empty.
    setText(gp_unitInfo, "");
    setText(gp_lifeTitle, "");
    setShown(gp_lifeLock, false);
    setShown(gp_lifeMenu, false);
    setShown(gp_lifeBlank, false);
    setText(gp_lifeText, "");
    for (const auto& stat : gp_lifeStat) setText(stat, "");
    for (const auto& value : gp_lifeValue) setText(value, "");
    setText(gp_lifePrice, "");
    if (gp_lifePrice) {
        gp_lifePrice->setPosition(kPricePlace);
        gp_lifePrice->setColor(kPriceTint);
    }

    // It follows the chosen entry, not the open page: after a draw the page is the drawn
    // servant's while the entry is still the one chosen before.
    const int servant = servantOfEntry(gi_choice_SubMenu);
    gn::engineLog("numUnut = %d", servant);
    if (servant == 0) return;
    const int ability = LoadData("DB_UnitLife", servant);
    const int price = lifePrice(ability, servant);
    if (price != 0) setText(gp_lifePrice, safeFormat("%d", {price}));
    if (servant > kServantsWithCards) return;

    const auto index = static_cast<std::size_t>(servant - 1);
    const AbilityValueRow& values = kAbilityValues[index];
    setText(gp_unitDetail, shopText(shopTextSlotOf("UnitInfo", servant)));
    setText(gp_lifeText, shopText(shopTextSlotOf("UnitAbility", servant)));
    setText(gp_lifeTitle, shopText(shopTextSlotOf("Unit", servant)));
    gi_unitLife[index] = ability;
    const std::string& abilityName = shopText(shopTextSlot("UnitAbility"));
    const int next = saturatingAdd(ability, 1);
    setText(gp_lifeStat[0], safeFormat("%s\nLv.%d", {abilityName, ability}));
    setText(gp_lifeStat[1], safeFormat("%s\nLv.%d", {abilityName, next}));
    setText(gp_lifeValue[0], abilityValue(values, ability, false));
    setText(gp_lifeValue[1], abilityValue(values, next, false));
    if (ability >= kAbilityTopLevel) {
        setText(gp_lifeStat[1], "MAX");
        setText(gp_lifeValue[1], "");
        setText(gp_lifePrice, "MAX");
        setText(gp_lifeValue[0], abilityValue(values, ability, true));
    } else if (ability == kAbilityTopLevel - 1) {
        setText(gp_lifeValue[1], abilityValue(values, next, true));
    }

    const int level = gi_unitLvCache[index];
    if (level > 0) {
        setShown(gp_lifeMenu, true);
    } else {
        setText(gp_lifePrice, "");  // not owned: no price and no button
    }
    setShown(gp_lifeBlank, true);

    const int needed = abilityLock(level, ability);
    if (needed != 0) {
        setShown(gp_lifeMenu, false);
        setShown(gp_lifeLock, true);
        setText(gp_lifePrice, safeFormat("%s %d", {shopText(shopTextSlot("UnitAbilityInfo")), needed}));
        if (gp_lifePrice) {
            gp_lifePrice->setColor(kLockTint);
            gp_lifePrice->setPosition(kLockTextPlace);
        }
    }
}

}  // namespace gravenook
