// The infinity tower's 50 floors: each floor's mission, its kill quota or time limit, and its
// reward. The battle, the tower's floor selection and the result screen all read this one
// table, so a floor previews, plays and pays the same.
#pragma once

#include "data/MissionText.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace gravenook {

inline constexpr int kInfinityFloorCount = 50;
// Tower battles use the battle modes 100 + floor.
inline constexpr int kInfinityModeBase = 100;
inline constexpr int kFloorTimeLimitSeconds = 60;

// A floor's mission type (`stage2GameMode`), as the battle keeps it in gi_stage2GameMode.
enum class Stage2GameMode : int {
    stage2Kill = 1,      // kill a quota of monsters
    stage2Boss = 2,      // kill the floor's boss
    stage2Survive = 3,   // last until the clock runs out
    stage2BossTime = 4,  // kill the floor's boss before the clock runs out
};

// What a won floor pays (`floorRewardKind`).
enum class FloorRewardKind : int {
    Gold = 1,
    Diamonds = 11,
    UnitTicket1 = 21,
    UnitTicket2 = 22,
    UnitTicket3 = 23,
    RandomBox = 31,  // the result screen draws the contents
};

struct InfinityFloor {
    int floor;
    Stage2GameMode type;
    int killQuota;         // kill floors only, else 0
    int timeLimitSeconds;  // survive and boss-in-time floors only, else 0
    FloorRewardKind rewardKind;
    int amount;  // 1 for the random box
};

namespace floor_rows {
using M = Stage2GameMode;
using R = FloorRewardKind;
}  // namespace floor_rows

// Floors 10c + 1 to 10c + 5 run kill, boss, kill, survive, boss and floors 10c + 6 to 10c + 10
// kill, survive, kill, survive, boss-in-time. The j-th kill floor needs 40 + 10j kills and pays
// 8000j gold; survive floors ending in 4 or 9 hold the random box; the boss-in-time floors pay
// 3 diamonds per floor.
inline constexpr std::array<InfinityFloor, kInfinityFloorCount> infinityFloorTable{{
    {1, floor_rows::M::stage2Kill, 50, 0, floor_rows::R::Gold, 8000},
    {2, floor_rows::M::stage2Boss, 0, 0, floor_rows::R::UnitTicket1, 2},
    {3, floor_rows::M::stage2Kill, 60, 0, floor_rows::R::Gold, 16000},
    {4, floor_rows::M::stage2Survive, 0, 60, floor_rows::R::RandomBox, 1},
    {5, floor_rows::M::stage2Boss, 0, 0, floor_rows::R::UnitTicket1, 4},
    {6, floor_rows::M::stage2Kill, 70, 0, floor_rows::R::Gold, 24000},
    {7, floor_rows::M::stage2Survive, 0, 60, floor_rows::R::UnitTicket1, 6},
    {8, floor_rows::M::stage2Kill, 80, 0, floor_rows::R::Gold, 32000},
    {9, floor_rows::M::stage2Survive, 0, 60, floor_rows::R::RandomBox, 1},
    {10, floor_rows::M::stage2BossTime, 0, 60, floor_rows::R::Diamonds, 30},
    {11, floor_rows::M::stage2Kill, 90, 0, floor_rows::R::Gold, 40000},
    {12, floor_rows::M::stage2Boss, 0, 0, floor_rows::R::UnitTicket1, 10},
    {13, floor_rows::M::stage2Kill, 100, 0, floor_rows::R::Gold, 48000},
    {14, floor_rows::M::stage2Survive, 0, 60, floor_rows::R::RandomBox, 1},
    {15, floor_rows::M::stage2Boss, 0, 0, floor_rows::R::UnitTicket1, 12},
    {16, floor_rows::M::stage2Kill, 110, 0, floor_rows::R::Gold, 56000},
    {17, floor_rows::M::stage2Survive, 0, 60, floor_rows::R::UnitTicket1, 14},
    {18, floor_rows::M::stage2Kill, 120, 0, floor_rows::R::Gold, 64000},
    {19, floor_rows::M::stage2Survive, 0, 60, floor_rows::R::RandomBox, 1},
    {20, floor_rows::M::stage2BossTime, 0, 60, floor_rows::R::Diamonds, 60},
    {21, floor_rows::M::stage2Kill, 130, 0, floor_rows::R::Gold, 72000},
    {22, floor_rows::M::stage2Boss, 0, 0, floor_rows::R::UnitTicket2, 9},
    {23, floor_rows::M::stage2Kill, 140, 0, floor_rows::R::Gold, 80000},
    {24, floor_rows::M::stage2Survive, 0, 60, floor_rows::R::RandomBox, 1},
    {25, floor_rows::M::stage2Boss, 0, 0, floor_rows::R::UnitTicket2, 10},
    {26, floor_rows::M::stage2Kill, 150, 0, floor_rows::R::Gold, 88000},
    {27, floor_rows::M::stage2Survive, 0, 60, floor_rows::R::UnitTicket2, 11},
    {28, floor_rows::M::stage2Kill, 160, 0, floor_rows::R::Gold, 96000},
    {29, floor_rows::M::stage2Survive, 0, 60, floor_rows::R::RandomBox, 1},
    {30, floor_rows::M::stage2BossTime, 0, 60, floor_rows::R::Diamonds, 90},
    {31, floor_rows::M::stage2Kill, 170, 0, floor_rows::R::Gold, 104000},
    {32, floor_rows::M::stage2Boss, 0, 0, floor_rows::R::UnitTicket2, 12},
    {33, floor_rows::M::stage2Kill, 180, 0, floor_rows::R::Gold, 112000},
    {34, floor_rows::M::stage2Survive, 0, 60, floor_rows::R::RandomBox, 1},
    {35, floor_rows::M::stage2Boss, 0, 0, floor_rows::R::UnitTicket2, 13},
    {36, floor_rows::M::stage2Kill, 190, 0, floor_rows::R::Gold, 120000},
    {37, floor_rows::M::stage2Survive, 0, 60, floor_rows::R::UnitTicket2, 14},
    {38, floor_rows::M::stage2Kill, 200, 0, floor_rows::R::Gold, 128000},
    {39, floor_rows::M::stage2Survive, 0, 60, floor_rows::R::RandomBox, 1},
    {40, floor_rows::M::stage2BossTime, 0, 60, floor_rows::R::Diamonds, 120},
    {41, floor_rows::M::stage2Kill, 210, 0, floor_rows::R::Gold, 136000},
    {42, floor_rows::M::stage2Boss, 0, 0, floor_rows::R::UnitTicket3, 3},
    {43, floor_rows::M::stage2Kill, 220, 0, floor_rows::R::Gold, 144000},
    {44, floor_rows::M::stage2Survive, 0, 60, floor_rows::R::RandomBox, 1},
    {45, floor_rows::M::stage2Boss, 0, 0, floor_rows::R::UnitTicket3, 4},
    {46, floor_rows::M::stage2Kill, 230, 0, floor_rows::R::Gold, 152000},
    {47, floor_rows::M::stage2Survive, 0, 60, floor_rows::R::UnitTicket3, 5},
    {48, floor_rows::M::stage2Kill, 240, 0, floor_rows::R::Gold, 160000},
    {49, floor_rows::M::stage2Survive, 0, 60, floor_rows::R::RandomBox, 1},
    {50, floor_rows::M::stage2BossTime, 0, 60, floor_rows::R::Diamonds, 150},
}};

// The row of floor 1 to 50; nothing for any other number.
[[nodiscard]] std::optional<InfinityFloor> infinityFloor(int floor);

// Where a reward kind is paid in the save store; the box has no key (the result screen opens it).
struct FloorRewardStoreKey {
    std::string_view name;  // empty for the random box
    int index;
};
[[nodiscard]] FloorRewardStoreKey floorRewardStoreKey(FloorRewardKind kind);

// The reward preview and the result's reward label: "x %d" with the amount; empty for the box.
[[nodiscard]] std::string floorRewardText(const InfinityFloor& row);

// What a floor's battle takes from its row, under the battle's member names, and what its
// banner shows. All zero, with no texts, for a mode that is not a tower floor.
struct FloorMissionSetup {
    int gi_stage2GameMode = 0;
    int gi_killLeft = 0;
    int gi_killMax = 0;
    int gi_killTarget = 0;
    int gi_timeLeft = 0;
    bool showsTimer = false;  // the clock sprite for the timed floors
    MissionText text;         // "Stage2GameMode<floor>", shown as it stands
    std::string title;        // "MISSION %d." with the floor; the reward label stays empty
};

[[nodiscard]] FloorMissionSetup floorMissionSetup(int battleMode);

}  // namespace gravenook
