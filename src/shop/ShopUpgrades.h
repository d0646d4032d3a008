// The hero upgrades the shop sells: eight per hero, each bought one level at a time from 0 to
// 30 for gold. One price rule and one table of effects serve the cards, the detail panel, the
// Upgrade button's check and the charge, so what the shop shows is what it charges.
#pragma once

#include "shop/ShopTexts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <span>

namespace gravenook {

inline constexpr int kUpgradeCount = 8;
inline constexpr int kUpgradeTopLevel = 30;
inline constexpr int kUpgradeLevelsCounter = 18;  // "ACHV_Num" 18 counts the upgrade levels bought

// One upgrade: its name and description texts, and the effect one level adds, in percent.
struct UpgradeRow {
    int nameSlot;
    int descriptionSlot;
    int percentPerLevel;
};

// Upgrade n at index n - 1. Upgrade 6 is the item-power upgrade the item descriptions grow with.
inline constexpr std::array<UpgradeRow, kUpgradeCount> kUpgradeRows{{
    {shopTextSlot("Upgrade", 1), shopTextSlot("Upgrade", 9), 10},
    {shopTextSlot("Upgrade", 2), shopTextSlot("Upgrade", 10), 10},
    {shopTextSlot("Upgrade", 3), shopTextSlot("Upgrade", 11), 10},
    {shopTextSlot("Upgrade", 4), shopTextSlot("Upgrade", 12), 3},
    {shopTextSlot("Upgrade", 5), shopTextSlot("Upgrade", 13), 10},
    {shopTextSlot("Upgrade", 6), shopTextSlot("Upgrade", 14), 5},
    {shopTextSlot("Upgrade", 7), shopTextSlot("Upgrade", 15), 2},
    {shopTextSlot("Upgrade", 8), shopTextSlot("Upgrade", 16), 5},
}};

// What each level costs on its own: level j (counted from 1) costs the price of the last
// bracket that starts at or below j. The price of a purchase is the sum over every level up to
// and including the one bought.
struct PriceBracket {
    int firstLevel;
    int price;
};
inline constexpr std::array<PriceBracket, 3> kUpgradeLevelPrices{{
    {1, 900},
    {11, 1400},
    {21, 2000},
}};

namespace upgrade_detail {
[[nodiscard]] constexpr int saturated(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace upgrade_detail

// The sum of the prices of levels 1 to `levels` by the brackets (each bracket from its first
// level up to the level before the next bracket's), worked out bracket by bracket, so any number
// of levels costs what the rule gives without a loop over the levels; 0 for none.
[[nodiscard]] constexpr std::int64_t levelPriceSum(std::span<const PriceBracket> brackets,
                                                   std::int64_t levels) {
    std::int64_t price = 0;
    for (std::size_t b = 0; b < brackets.size(); ++b) {
        const std::int64_t first = brackets[b].firstLevel;
        const std::int64_t last = b + 1 < brackets.size() ? brackets[b + 1].firstLevel - 1 : levels;
        const std::int64_t inBracket = std::min(levels, last) - first + 1;
        if (inBracket > 0) price += inBracket * brackets[b].price;
    }
    return price;
}

// Gold to raise an upgrade from `level` to the next, held within the int range for a stored
// level far above the cap; a stored level below 0 costs as level 0 does.
[[nodiscard]] constexpr int upgradePrice(int level) {
    const std::int64_t levels = static_cast<std::int64_t>(std::max(level, 0)) + 1;  // 1 .. level + 1
    return upgrade_detail::saturated(levelPriceSum(kUpgradeLevelPrices, levels));
}

// The effect of upgrade `upgrade` (1 to 8) at `level`, in whole percent; 0 for any other
// upgrade. Held within the int range for any stored level.
[[nodiscard]] constexpr int upgradeEffect(int upgrade, int level) {
    if (upgrade < 1 || upgrade > kUpgradeCount) return 0;
    return upgrade_detail::saturated(static_cast<std::int64_t>(level) *
                                     kUpgradeRows[static_cast<std::size_t>(upgrade - 1)].percentPerLevel);
}

}  // namespace gravenook
