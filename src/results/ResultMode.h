// How the result screen classes a battle mode: 0 is the main mode, everything up to 99 time
// attack, any other number the tower. The battle's own bounds differ (its tower ends at floor
// 50); the result screen only needs to know which of its three layouts to build.
#pragma once

namespace gravenook {

enum class ResultMode { Main, TimeAttack, Tower };

inline constexpr int kResultMainMode = 0;
inline constexpr int kResultLastTimeAttackMode = 99;  // the game plays 1 to 8
inline constexpr int kResultTowerModeBase = 100;      // floor f is mode 100 + f

[[nodiscard]] constexpr ResultMode resultModeOf(int battleMode) {
    if (battleMode == kResultMainMode) return ResultMode::Main;
    if (battleMode >= 1 && battleMode <= kResultLastTimeAttackMode) return ResultMode::TimeAttack;
    return ResultMode::Tower;
}

}  // namespace gravenook
