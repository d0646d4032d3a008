// The attendance cycle: 28 days, each paying one diamond and then its prize. A weekly pattern of
// souls, three battle items and tickets, twice, then diamonds; the souls rise by 2000 a soul day.
#pragma once

#include "grants/Rewards.h"

#include <array>

namespace gravenook {

inline constexpr int kAttendanceDays = 28;
inline constexpr RewardGrant kAttendanceDailyDiamond{"DB_CASH", 1};

// The prize of cycle day d at index d - 1.
// clang-format off
inline constexpr std::array<RewardGrant, kAttendanceDays> kAttendancePrizes{{
    {"DB_SOUL", 1000},   {"DB_Item1", 3}, {"DB_Gotcha", 1},  {"DB_SOUL", 3000},  {"DB_Item3", 3},  {"DB_Gotcha", 2},  {"DB_CASH", 5},
    {"DB_SOUL", 5000},   {"DB_Item5", 3}, {"DB_Gotcha", 2},  {"DB_SOUL", 7000},  {"DB_Item9", 3},  {"DB_Gotcha", 3},  {"DB_CASH", 5},
    {"DB_SOUL", 9000},   {"DB_Item2", 3}, {"DB_Gotcha2", 1}, {"DB_SOUL", 11000}, {"DB_Item4", 3},  {"DB_Gotcha2", 2}, {"DB_CASH", 5},
    {"DB_SOUL", 13000},  {"DB_Item6", 3}, {"DB_Gotcha2", 3}, {"DB_SOUL", 15000}, {"DB_Item10", 3}, {"DB_Gotcha3", 1}, {"DB_CASH", 20},
}};
// clang-format on

// The stored cycle position (days already paid in this cycle) as the board and the payout use
// it. The store can be edited or restored from an older copy: a position outside the cycle
// starts the cycle again rather than indexing past the prizes and the marks.
[[nodiscard]] constexpr int attendancePosition(int stored) {
    return stored >= 0 && stored < kAttendanceDays ? stored : 0;
}

// Where the mark of cycle position n (0 to 27) stands: four rows of seven from the top left.
[[nodiscard]] constexpr float attendanceMarkX(int n) {
    return 346.0f + 114.0f * static_cast<float>(n % 7);
}
[[nodiscard]] constexpr float attendanceMarkY(int n) {
    return 475.0f - 114.0f * static_cast<float>(n / 7);
}

}  // namespace gravenook
