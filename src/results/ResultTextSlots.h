// The result screen's text table: the slots its files read, and the keys of the "PLAY" section
// that fill them, laid out from those slots so a reader and the loader cannot disagree about
// where a text is. Slots no key names stay empty. The stand-in assets' test reads the same list.
#pragma once

#include "data/BattleMode.h"
#include "data/MissionText.h"
#include "shell/TextTable.h"

#include <array>

namespace gravenook {

inline constexpr int kResultTextSlots = 120;
inline constexpr int kResultStageTitleTextSlot = 0;  // "ResultStage0" to "ResultStage7": mode - 1
inline constexpr int kResultStageTitleCount = kLastTimeAttackMode;  // time-attack modes 1 to 8
inline constexpr int kResultStatCaptionTextSlot = 36;               // "LvInfo1" to "LvInfo4"
inline constexpr int kResultStatCaptionCount = 4;
// "BattleMission1" to "BattleMission50" from slot 40, "TimeMission1" to "TimeMission11" from 90.
inline constexpr MissionTextSlots kResultMissionTextSlots{.battleMission = 40, .timeMission = 90};

inline constexpr std::array resultPlayKeys{
    TextKey{"ResultStage", kResultStageTitleTextSlot, 0, kResultStageTitleCount - 1},
    TextKey{"LvInfo", kResultStatCaptionTextSlot, 1, kResultStatCaptionCount},
    TextKey{"BattleMission", kResultMissionTextSlots.battleMission, 1, 50},
    TextKey{"TimeMission", kResultMissionTextSlots.timeMission, 1, 11},
};
inline constexpr std::array resultTextSections{TextSection{"PLAY", resultPlayKeys}};

}  // namespace gravenook
