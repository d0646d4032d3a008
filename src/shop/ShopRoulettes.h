// The shop's three servant roulettes: what each costs and how it is paid, what it gives back
// for a servant already at the top level, and its odds. A draw takes r from 1 to 100; the odds
// row that r falls in gives its servant, or a group that a second number r2 picks in. r2 is
// drawn only in the rows that use it, so a draw takes one or two numbers.
#pragma once

#include "shell/RewardDraw.h"
#include "shop/ShopTexts.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace gravenook {

inline constexpr int kRouletteCount = 3;

// One servant of an odds row's group: r2 up to `upTo` picks it.
struct RoulettePick {
    int upTo;
    int servant;
};
// The servants r (up to `upTo`) gives: one pick alone needs no second number.
struct RouletteOdds {
    int upTo;
    std::array<RoulettePick, 3> picks;

    [[nodiscard]] constexpr std::span<const RoulettePick> group() const {
        const auto used =
            std::ranges::count_if(picks, [](const RoulettePick& pick) { return pick.servant != 0; });
        return std::span<const RoulettePick>(picks).first(static_cast<std::size_t>(used));
    }
};

// Servants 1 to 9 by class 1 to 3.
inline constexpr std::array<RouletteOdds, 3> kRoulette1Odds{{
    {36, {{{75, 1}, {95, 2}, {100, 3}}}},
    {70, {{{75, 4}, {95, 5}, {100, 6}}}},
    {100, {{{75, 7}, {95, 8}, {100, 9}}}},
}};
// Classes 2 to 4.
inline constexpr std::array<RouletteOdds, 4> kRoulette2Odds{{
    {33, {{{75, 2}, {100, 3}}}},
    {66, {{{75, 5}, {100, 6}}}},
    {98, {{{75, 8}, {100, 9}}}},
    {100, {{{40, 10}, {80, 11}, {100, 12}}}},
}};
// Classes 3 to 5. Servant 15 is in no roulette.
inline constexpr std::array<RouletteOdds, 5> kRoulette3Odds{{
    {10, {{{100, 3}}}},
    {20, {{{100, 6}}}},
    {30, {{{100, 9}}}},
    {97, {{{35, 10}, {70, 11}, {100, 12}}}},
    {100, {{{50, 13}, {100, 14}}}},
}};

// What a roulette at the top level gives back: `amount` of the store value `name` at `index`.
struct RouletteRefund {
    std::string_view name;
    int index;
    int amount;
};

struct RouletteRow {
    int roulette;               // 1 to 3
    int kind;                   // gi_buyKind while its confirmation is pending
    std::string_view currency;  // "DB_GOLD" or "DB_CASH"
    int price;
    int ticketIndex;             // "DB_Gotcha" index of its own ticket
    std::string_view action;     // the analytics action
    std::string_view paidLabel;  // the analytics label when paid in currency, not by ticket
    RouletteRefund refund;
    int refundTextSlot;
    std::span<const RouletteOdds> odds;
};

inline constexpr std::string_view kTicketLabel = "Ticket";

inline constexpr std::array<RouletteRow, kRouletteCount> kRouletteRows{{
    {1,
     10,
     "DB_GOLD",
     4000,
     0,
     "1~3",
     "Gold",
     {"DB_GOLD", 0, 4000},
     shopTextSlot("UnitLvMax"),
     kRoulette1Odds},
    {2,
     15,
     "DB_GOLD",
     8000,
     1,
     "2~4",
     "Gold",
     {"DB_GOLD", 0, 8000},
     shopTextSlot("UnitLvMax", 2),
     kRoulette2Odds},
    {3,
     16,
     "DB_CASH",
     40,
     2,
     "3~5",
     "Dia",
     {"DB_Gotcha", 2, 1},
     shopTextSlot("UnitLvMax", 3),
     kRoulette3Odds},
}};

// The row of roulette 1 to 3, or of a pending kind; null for anything else.
[[nodiscard]] constexpr const RouletteRow* rouletteRow(int roulette) {
    const auto* row = std::ranges::find(kRouletteRows, roulette, &RouletteRow::roulette);
    return row == kRouletteRows.end() ? nullptr : row;
}
[[nodiscard]] constexpr const RouletteRow* rouletteOfKind(int kind) {
    const auto* row = std::ranges::find(kRouletteRows, kind, &RouletteRow::kind);
    return row == kRouletteRows.end() ? nullptr : row;
}

// The servant a draw of `row` gives, from the installed random generator.
[[nodiscard]] inline int drawRouletteServant(const RouletteRow& row) {
    const RouletteOdds* odds = tierOf(row.odds, rewardDraw());
    if (!odds) return 0;
    const std::span<const RoulettePick> group = odds->group();
    if (group.size() == 1) return group.front().servant;
    const RoulettePick* pick = tierOf(group, rewardDraw());
    return pick ? pick->servant : 0;
}

// A paid draw, as stored at the payment and shown by the show's draw a second later.
struct ServantDraw {
    int roulette = 0;  // 0 while no draw waits for its show
    int servant = 0;
    bool isNew = false;       // not owned before: level 1 now
    bool refunded = false;    // at the top level already: the price came back
    bool levelledUp = false;  // the draw's experience raised the level
    int drawnLevel = 0;       // the level the gauge first shows (before a level-up)
    int drawnExperience = 0;  // the experience after the draw's, before a level-up
    int level = 0;            // as stored
    int experience = 0;       // as stored
};

}  // namespace gravenook
