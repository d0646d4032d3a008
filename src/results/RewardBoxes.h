// What the result screen's reward boxes hold. A box's row is chosen by the time-attack mode (the
// clear box), the colour of the completed mission group (the mission box) or the tower floor
// (the tower box); one reward draw of 1 to 100 then picks a tier of the row, which names both the
// kind of the reward and its amount. Each bound belongs to the lower tier; a tier whose bound is
// the same as the one before it is empty.
#pragma once

#include "data/InfinityFloors.h"

#include <array>
#include <optional>
#include <span>
#include <string>

namespace gravenook {

struct BoxTier {
    int upTo;  // the highest draw of the tier
    FloorRewardKind kind;
    int amount;
};

struct BoxRow {
    int key;  // the mode, colour or floor the row belongs to
    std::array<BoxTier, 5> tiers;
};

struct BoxPrize {
    FloorRewardKind kind;
    int amount;
};

// The time-attack clear box by mode: gold on the normal maps, unit tickets on the ultimate ones.
// clang-format off
inline constexpr std::array<BoxRow, 8> clearBoxTable = [] {
    using enum FloorRewardKind;
    return std::array<BoxRow, 8>{{
        {1, {{{50, Gold, 800}, {80, Gold, 1200}, {96, Gold, 1600}, {99, Gold, 2000}, {100, Gold, 2400}}}},
        // Four tiers: the fourth is empty.
        {2, {{{75, UnitTicket1, 2}, {93, UnitTicket1, 3}, {99, UnitTicket1, 5}, {99, UnitTicket1, 5}, {100, UnitTicket2, 1}}}},
        {3, {{{50, Gold, 1200}, {80, Gold, 1800}, {96, Gold, 2400}, {99, Gold, 3000}, {100, Gold, 3600}}}},
        // One ticket in the fourth tier, fewer than the tier before it pays.
        {4, {{{35, UnitTicket1, 2}, {75, UnitTicket1, 3}, {96, UnitTicket1, 5}, {99, UnitTicket1, 1}, {100, UnitTicket2, 2}}}},
        {5, {{{50, Gold, 1800}, {80, Gold, 2700}, {96, Gold, 3600}, {99, Gold, 4500}, {100, Gold, 5400}}}},
        {6, {{{45, UnitTicket1, 3}, {81, UnitTicket1, 5}, {96, UnitTicket2, 1}, {99, UnitTicket2, 2}, {100, UnitTicket2, 3}}}},
        {7, {{{50, Gold, 2700}, {80, Gold, 4050}, {96, Gold, 5400}, {99, Gold, 6750}, {100, Gold, 8100}}}},
        {8, {{{45, UnitTicket1, 5}, {81, UnitTicket2, 1}, {96, UnitTicket2, 2}, {99, UnitTicket2, 3}, {100, UnitTicket2, 4}}}},
    }};
}();

// The mission box by the colour 1 to 3 of the group of eight it completes.
inline constexpr std::array<BoxRow, 3> missionBoxTable = [] {
    using enum FloorRewardKind;
    return std::array<BoxRow, 3>{{
        {1, {{{50, UnitTicket1, 2}, {75, UnitTicket1, 3}, {90, UnitTicket1, 5}, {97, UnitTicket1, 7}, {100, UnitTicket1, 9}}}},
        {2, {{{50, Diamonds, 10}, {75, Diamonds, 20}, {90, Diamonds, 30}, {97, Diamonds, 40}, {100, Diamonds, 50}}}},
        {3, {{{50, UnitTicket2, 1}, {75, UnitTicket2, 2}, {90, UnitTicket2, 3}, {97, UnitTicket2, 4}, {100, UnitTicket2, 5}}}},
    }};
}();

// The tower box by floor, its tiers always gold, ticket 1, ticket 2, ticket 3, diamonds. With
// k = (floor + 1) / 5 the amounts are 16000k gold, 3k, 2k - 1 and k - 5 tickets and 15k
// diamonds; the bounds follow no rule.
inline constexpr std::array<BoxRow, 10> towerBoxTable = [] {
    using enum FloorRewardKind;
    return std::array<BoxRow, 10>{{
        {4,  {{{55, Gold, 16000},  {96, UnitTicket1, 3},  {96, UnitTicket2, 0},  {96, UnitTicket3, 0}, {100, Diamonds, 15}}}},
        {9,  {{{52, Gold, 32000},  {95, UnitTicket1, 6},  {95, UnitTicket2, 0},  {95, UnitTicket3, 0}, {100, Diamonds, 30}}}},
        {14, {{{48, Gold, 48000},  {88, UnitTicket1, 9},  {95, UnitTicket2, 5},  {95, UnitTicket3, 0}, {100, Diamonds, 45}}}},
        {19, {{{47, Gold, 64000},  {85, UnitTicket1, 12}, {92, UnitTicket2, 7},  {92, UnitTicket3, 0}, {100, Diamonds, 60}}}},
        {24, {{{45, Gold, 80000},  {80, UnitTicket1, 15}, {95, UnitTicket2, 9},  {95, UnitTicket3, 0}, {100, Diamonds, 75}}}},
        {29, {{{40, Gold, 96000},  {70, UnitTicket1, 18}, {87, UnitTicket2, 11}, {95, UnitTicket3, 1}, {100, Diamonds, 90}}}},
        {34, {{{40, Gold, 112000}, {70, UnitTicket1, 21}, {87, UnitTicket2, 13}, {95, UnitTicket3, 2}, {100, Diamonds, 105}}}},
        {39, {{{30, Gold, 128000}, {50, UnitTicket1, 24}, {80, UnitTicket2, 15}, {95, UnitTicket3, 3}, {100, Diamonds, 120}}}},
        {44, {{{25, Gold, 144000}, {40, UnitTicket1, 27}, {75, UnitTicket2, 17}, {95, UnitTicket3, 4}, {100, Diamonds, 135}}}},
        {49, {{{20, Gold, 160000}, {30, UnitTicket1, 30}, {65, UnitTicket2, 19}, {95, UnitTicket3, 5}, {100, Diamonds, 150}}}},
    }};
}();
// clang-format on

// The prize of draw `r` in the row of `key`; nothing when the table has no such row.
[[nodiscard]] std::optional<BoxPrize> boxPrize(std::span<const BoxRow> table, int key, int r);

// The picture of a prize, from the result sheet.
[[nodiscard]] const char* prizePicture(FloorRewardKind kind);
// The amount as the box shows it: "x3" for gold and tickets, the number alone for diamonds.
[[nodiscard]] std::string prizeText(const BoxPrize& prize);

}  // namespace gravenook
