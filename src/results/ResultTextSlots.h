// The slots of the result screen's text table that its files read. GameResultText.cpp lays the
// keys out from these, so a reader and the loader cannot disagree about where a text is.
#pragma once

#include "data/MissionText.h"

namespace gravenook {

inline constexpr int kResultTextSlots = 120;
inline constexpr int kResultStageTitleTextSlot = 0;    // "ResultStage0" to "ResultStage7": mode - 1
inline constexpr int kResultStageTitleCount = 8;       // time-attack modes 1 to 8
inline constexpr int kResultStatCaptionTextSlot = 36;  // "LvInfo1" to "LvInfo4"
inline constexpr int kResultStatCaptionCount = 4;
// "BattleMission1" to "BattleMission50" from slot 40, "TimeMission1" to "TimeMission11" from 90.
inline constexpr MissionTextSlots kResultMissionTextSlots{.battleMission = 40, .timeMission = 90};

}  // namespace gravenook
