// What a monster's death may drop, as tables: the field-item odds of an ordinary kill in the
// main mode by stage and sub-stage, the super attacks and essences of time attack by mode, and
// the key a main-mode boss drops by sub-stage. Rolls are 1 to 100 (rewardDraw), drawn in the
// order the death code gives; an entry reached by roll r is the first whose bound r does not pass.
#pragma once

#include "data/StageProgress.h"

#include <array>
#include <optional>

namespace gravenook {

// Main mode, first roll: which family drops (none above 45).
struct DropFamily {
    int upTo;
    int firstItem;  // the family's items are firstItem, firstItem + 1, ...
};
inline constexpr std::array<DropFamily, 5> kDropFamilies{{
    {10, 1},   // hearts 1-3
    {15, 4},   // soul jams 4-6
    {23, 7},   // mana potions 7-8
    {33, 9},   // sandglasses 9-10
    {45, 11},  // super attacks 11-12
}};

// Main mode, second roll: per stage and sub-stage, for each family the upper bounds of its
// items in order (0: the family has no such item there). The early sub-stages hold back the
// larger items.
using FamilyBounds = std::array<int, 3>;
using DropRow = std::array<FamilyBounds, kDropFamilies.size()>;
inline constexpr int kDropStages = kLastStage;
inline constexpr int kDropSubStages = kBossWave;
// clang-format off
inline constexpr std::array<std::array<DropRow, kDropSubStages>, kDropStages> kMainModeDrops{{
    {{  // stage 1
        {{{90, 100, 0}, {90, 100, 0},  {100, 0, 0}, {100, 0, 0}, {100, 0, 0}}},
        {{{90, 100, 0}, {90, 100, 0},  {100, 0, 0}, {100, 0, 0}, {100, 0, 0}}},
        {{{80, 100, 0}, {85, 95, 100}, {100, 0, 0}, {90, 100, 0}, {90, 100, 0}}},
        {{{70, 100, 0}, {70, 90, 100}, {90, 100, 0}, {90, 100, 0}, {80, 100, 0}}},
        {{{60, 100, 0}, {60, 85, 100}, {90, 100, 0}, {70, 100, 0}, {70, 100, 0}}},
    }},
    {{  // stage 2
        {{{80, 100, 0}, {90, 100, 0},  {100, 0, 0}, {100, 0, 0}, {100, 0, 0}}},
        {{{80, 100, 0}, {80, 95, 100}, {95, 100, 0}, {95, 100, 0}, {95, 100, 0}}},
        {{{70, 100, 0}, {80, 95, 100}, {95, 100, 0}, {95, 100, 0}, {95, 100, 0}}},
        {{{60, 100, 0}, {70, 90, 100}, {90, 100, 0}, {90, 100, 0}, {80, 100, 0}}},
        {{{50, 90, 100}, {60, 85, 100}, {90, 100, 0}, {70, 100, 0}, {70, 100, 0}}},
    }},
    {{  // stage 3
        {{{70, 90, 100}, {85, 95, 100}, {90, 100, 0}, {90, 100, 0}, {90, 100, 0}}},
        {{{60, 90, 100}, {80, 95, 100}, {90, 100, 0}, {90, 100, 0}, {80, 100, 0}}},
        {{{55, 90, 100}, {80, 95, 100}, {90, 100, 0}, {90, 100, 0}, {80, 100, 0}}},
        {{{50, 85, 100}, {70, 90, 100}, {90, 100, 0}, {90, 100, 0}, {75, 100, 0}}},
        {{{50, 80, 100}, {60, 85, 100}, {90, 100, 0}, {70, 100, 0}, {70, 100, 0}}},
    }},
    {{  // stage 4
        {{{65, 87, 100}, {80, 92, 100}, {85, 100, 0}, {85, 100, 0}, {85, 100, 0}}},
        {{{55, 87, 100}, {75, 92, 100}, {85, 100, 0}, {85, 100, 0}, {85, 100, 0}}},
        {{{50, 87, 100}, {75, 92, 100}, {85, 100, 0}, {85, 100, 0}, {75, 100, 0}}},
        {{{45, 82, 100}, {65, 87, 100}, {85, 100, 0}, {85, 100, 0}, {70, 100, 0}}},
        {{{45, 77, 100}, {55, 82, 100}, {85, 100, 0}, {65, 100, 0}, {65, 100, 0}}},
    }},
}};
// clang-format on

// The family the first roll picks; none for a roll above 45.
[[nodiscard]] std::optional<DropFamily> dropFamily(int firstRoll);
// The item the second roll picks within `family` at `stage` - `subStage`; none outside stages
// 1-4 and sub-stages 1-5.
[[nodiscard]] std::optional<int> dropItem(int stage, int subStage, const DropFamily& family, int secondRoll);

// Time attack, by mode 1..8: a super attack when the first roll is at most `superAttackUpTo`,
// item 12 when the second is above `secondItemAbove` (else 11), and while the seasonal event
// runs an essence when a third is at most `essenceUpTo`.
struct TimeAttackDrops {
    int superAttackUpTo;
    int secondItemAbove;
    int essenceUpTo;
};
inline constexpr std::array<TimeAttackDrops, 8> kTimeAttackDrops{{
    {15, 90, 3},
    {15, 80, 4},
    {18, 80, 4},
    {18, 70, 5},
    {21, 70, 5},
    {21, 60, 6},
    {24, 60, 6},
    {24, 50, 7},
}};

// A main-mode boss drops its key when a roll is at most this, by sub-stage 1..5; while the
// event runs it also drops an essence at kBossEssenceUpTo.
inline constexpr std::array<int, 5> kBossKeyUpTo{5, 50, 10, 30, 100};
inline constexpr int kBossEssenceUpTo = 32;

}  // namespace gravenook
