// The battle's text table: the slots other battle files read, and the keys that fill them,
// laid out from those slots so a reader and the loader cannot disagree about where a text is.
// Slots no key names stay empty. The stand-in assets' test reads the same key lists.
#pragma once

#include "shell/TextTable.h"

#include <array>

namespace gravenook {

inline constexpr int kWaveTextSlot = 10;         // "UI1": after the wave number
inline constexpr int kBossWaveTextSlot = 11;     // "UI2": the boss wave
inline constexpr int kFirstDangerTextSlot = 12;  // "Danger1" to "Danger3"
// The mission families: key n of a family sits at its first slot + n - 1.
inline constexpr int kBattleMissionTextSlot = 40;  // "BattleMission1" to "BattleMission50"
inline constexpr int kTimeMissionTextSlot = 90;    // "TimeMission1" to "TimeMission11"
inline constexpr int kFloorMissionTextSlot = 110;  // "Stage2GameMode1" to "Stage2GameMode50"

inline constexpr std::array battlePlayKeys{
    TextKey{"Loding1", 0},
    TextKey{"Loding1_1", 1},
    TextKey{"Loding1_2", 2},
    TextKey{"Loding2_1", 3},
    TextKey{"Loding2_2", 4},
    TextKey{"Loding3_1", 5},
    TextKey{"Loding3_2", 6},
    TextKey{"Loding4_1", 7},
    TextKey{"Loding4_2", 8},
    TextKey{"UI1", kWaveTextSlot},
    TextKey{"UI2", kBossWaveTextSlot},
    TextKey{"Danger", kFirstDangerTextSlot, 1, 3},
    TextKey{"Tutorial", 20, 1, 13},                           // 1 on the loading screen, 2..13 the overlay
    TextKey{"BattleMission", kBattleMissionTextSlot, 1, 50},  // 49 the closing text, 50 the title
    TextKey{"TimeMission", kTimeMissionTextSlot, 1, 11},
};
inline constexpr std::array battleStageKeys{
    TextKey{"Stage2GameMode", kFloorMissionTextSlot, 1, 50},
};
inline constexpr std::array battleTextSections{
    TextSection{"PLAY", battlePlayKeys},
    TextSection{"STAGE", battleStageKeys},
};

}  // namespace gravenook
