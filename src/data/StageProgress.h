// The main mode's progress through a run: stages 1 to 4, each of five waves (the battle's
// sub-stages), the fifth of them the stage's boss wave; past the last stage the run is over.
// The battle keeps the two as gi_stage and gi_subStage. Each rule on them is named once here, so
// the battle, the shop and the stage-selection screens agree on where a run stands and which
// time-attack stages it has opened.
#pragma once

#include "data/BattleMode.h"

#include <optional>

namespace gravenook {

inline constexpr int kFirstStage = 1;
inline constexpr int kLastStage = 4;
inline constexpr int kFirstWave = 1;
inline constexpr int kLastOrdinaryWave = 4;
inline constexpr int kBossWave = 5;

// One of the four stages a run plays.
[[nodiscard]] constexpr bool isMainStage(int stage) {
    return stage >= kFirstStage && stage <= kLastStage;
}

[[nodiscard]] constexpr bool isBossWave(int subStage) {
    return subStage == kBossWave;
}

// Waves 1 to 4, which the boss only visits.
[[nodiscard]] constexpr bool isOrdinaryWave(int subStage) {
    return subStage >= kFirstWave && subStage <= kLastOrdinaryWave;
}

// A wave that exists: one of the four stages, and one of its five waves.
[[nodiscard]] constexpr bool isMainWave(int stage, int subStage) {
    return isMainStage(stage) && subStage >= kFirstWave && subStage <= kBossWave;
}

// The time-attack stage (a battle mode 1 to 8) the main mode's progress opens: reaching stage s
// opens 2s - 1, reaching its boss wave 2s. Nothing outside the four stages (a finished run has
// opened them all). The battle keeps the highest one reached in "DB_GetStage".
[[nodiscard]] constexpr std::optional<int> timeAttackStageOpenedBy(int stage, int subStage) {
    if (!isMainStage(stage)) return std::nullopt;
    return 2 * stage - (isBossWave(subStage) ? 0 : 1);
}

// The last stage's boss wave opens the last time-attack stage.
static_assert(timeAttackStageOpenedBy(kLastStage, kBossWave) == kLastTimeAttackMode);

}  // namespace gravenook
