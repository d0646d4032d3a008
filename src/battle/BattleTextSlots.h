// The slots of the battle's text table that other battle files read. GameSceneText.cpp lays
// the keys out from these, so a reader and the loader cannot disagree about where a text is.
#pragma once

namespace gravenook {

inline constexpr int kWaveTextSlot = 10;         // "UI1": after the wave number
inline constexpr int kBossWaveTextSlot = 11;     // "UI2": the boss wave
inline constexpr int kFirstDangerTextSlot = 12;  // "Danger1" to "Danger3"
// The mission families: key n of a family sits at its first slot + n - 1.
inline constexpr int kBattleMissionTextSlot = 40;  // "BattleMission1" to "BattleMission50"
inline constexpr int kTimeMissionTextSlot = 90;    // "TimeMission1" to "TimeMission11"
inline constexpr int kFloorMissionTextSlot = 110;  // "Stage2GameMode1" to "Stage2GameMode50"

}  // namespace gravenook
