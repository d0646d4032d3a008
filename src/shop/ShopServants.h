// How the shop numbers and prices its servants. Servant s (1 to 15, the servant slot's number)
// stands on page (s - 1) / 3 + 1 of the servant tab, in card column (s - 1) mod 3; its star
// class sets its level-up cost in diamonds and the multiplier of its ability price in gold.
// The labels, the roulette, the level-ups, the profiles and the equip button all ask here.
#pragma once

#include "data/ServantSlots.h"
#include "shell/GameServiceIds.h"
#include "shop/ShopEntries.h"
#include "shop/ShopUpgrades.h"

#include <array>
#include <cstdint>

namespace gravenook {

inline constexpr int kServantTopLevel = 30;
inline constexpr int kAbilityTopLevel = 30;  // "DB_UnitLife", the ability (life) level
inline constexpr int kStarClasses = 5;
inline constexpr int kDrawExperience = 25;  // what one roulette draw adds
// The cached achievement counters ("ACHV_Num") the servants raise: roulette draws, and the
// levels servants gained (a first draw counts as one).
inline constexpr int kRouletteDrawsCounter = 14;
inline constexpr int kServantLevelsCounter = 17;
// The analytics category of every servant purchase, and the name a refused store batch of one
// is logged with.
inline constexpr const char* kServantAnalyticsCategory = "UnitBuy";
inline constexpr const char* kServantBatchScreen = "ShopScene";

// The servant on entry `entry` of the servant tab (column + 4 x (page - 1)): entry minus its
// page for columns 2 to 4; 0 for the roulette's column 1 and for entries past the last page.
[[nodiscard]] constexpr int servantOfEntry(int entry) {
    if (entry < 1 || entry > kShopColumns * pagesOf(kServantTab)) return 0;
    const int page = (entry - 1) / kShopColumns + 1;
    const int column = (entry - 1) % kShopColumns + 1;
    return column == 1 ? 0 : entry - page;
}

// The servant tab's page (1 to 5) and card column (0 to 2) of servant `servant`.
[[nodiscard]] constexpr int servantPage(int servant) {
    return (servant - 1) / kServantsPerPage + 1;
}
[[nodiscard]] constexpr int servantColumn(int servant) {
    return (servant - 1) % kServantsPerPage;
}

// One star class: the diamonds of one level-up with its analytics label, and the factor of
// the ability price.
struct StarClassRow {
    int levelUpCost;
    const char* levelUpLabel;
    int abilityMultiplier;
};
inline constexpr std::array<StarClassRow, kStarClasses> kStarClassRows{{
    {10, "1star", 1},
    {30, "2star", 2},
    {60, "3star", 4},
    {100, "4star", 8},
    {200, "5star", 16},
}};

// Servants 1 to 15 at index s - 1: three pages of one, two and three stars, then a page of
// four-star servants and one of five-star servants.
inline constexpr std::array<int, kLastServantSlot> kServantClasses{1, 2, 3, 1, 2, 3, 1, 2,
                                                                   3, 4, 4, 4, 5, 5, 5};

// The star class 1 to 5 of a servant; 0 for a number that is no servant.
[[nodiscard]] constexpr int servantClass(int servant) {
    return isServantSlot(servant) ? kServantClasses[static_cast<std::size_t>(servant - 1)] : 0;
}

// The row of a servant's class; null for a number that is no servant.
[[nodiscard]] constexpr const StarClassRow* starClassOf(int servant) {
    const int starClass = servantClass(servant);
    return starClass == 0 ? nullptr : &kStarClassRows[static_cast<std::size_t>(starClass - 1)];
}

// The game-services achievements of a servant's class: one servant drawn, and its levels
// gained; null for a number that is no servant.
[[nodiscard]] constexpr const char* servantDrawnAchievement(int servant) {
    const int starClass = servantClass(servant);
    return starClass == 0 ? nullptr
                          : gameServiceIds::achvServantDrawn[static_cast<std::size_t>(starClass - 1)];
}
[[nodiscard]] constexpr const char* servantLevelsAchievement(int servant) {
    const int starClass = servantClass(servant);
    return starClass == 0 ? nullptr
                          : gameServiceIds::achvServantLevels[static_cast<std::size_t>(starClass - 1)];
}

// The experience a servant of `level` needs for the next level, within the int range.
[[nodiscard]] constexpr int expNeed(int level) {
    return upgrade_detail::saturated(static_cast<std::int64_t>(level) * 5 + 20);
}

// The fill of an experience gauge, in percent of what `level` needs, in single precision as
// the gauges take it; 0 when the level needs nothing (a doctored level far below 0).
[[nodiscard]] constexpr float expPercent(int experience, int level) {
    const int need = expNeed(level);
    if (need <= 0) return 0.0f;
    return static_cast<float>(experience) / (static_cast<float>(need) / 100.0f);
}

// What the ability level j (counted from 1) costs a one-star servant on its own.
inline constexpr std::array<PriceBracket, 6> kAbilityLevelPrices{{
    {1, 600},
    {5, 900},
    {10, 1200},
    {15, 1500},
    {20, 1800},
    {25, 2100},
}};

// Gold to raise servant `servant`'s ability level from `level` to the next: the prices of
// levels 1 to `level` times the class's multiplier, for any stored level without a loop or an
// overflow. 0 at level 0 or below, and for a number that is no servant: such a level cannot be
// bought (the check refuses a price of nothing).
[[nodiscard]] constexpr int lifePrice(int level, int servant) {
    const StarClassRow* row = starClassOf(servant);
    if (!row || level < 1) return 0;
    return upgrade_detail::saturated(levelPriceSum(kAbilityLevelPrices, level) * row->abilityMultiplier);
}

}  // namespace gravenook
