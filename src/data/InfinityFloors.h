// The infinity tower's 50 floors: each floor's mission, its kill quota or time limit, and its
// reward. The battle, the tower's floor selection and the result screen all read this one
// table, so a floor previews, plays and pays the same.
#pragma once

#include "data/BattleMode.h"
#include "data/MissionText.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace gravenook {

inline constexpr int kFloorTimeLimitSeconds = 60;

// A floor's mission type (`stage2GameMode`), as the battle keeps it in gi_stage2GameMode.
enum class Stage2GameMode : int {
    stage2Kill = 1,      // kill a quota of monsters
    stage2Boss = 2,      // kill the floor's boss
    stage2Survive = 3,   // last until the clock runs out
    stage2BossTime = 4,  // kill the floor's boss before the clock runs out
};

// Whether the mission type the battle keeps (gi_stage2GameMode) is `type`.
[[nodiscard]] constexpr bool isFloorMission(int stored, Stage2GameMode type) {
    return stored == static_cast<int>(type);
}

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

// Floors 10c + 1 to 10c + 5 run kill, boss, kill, survive, boss and floors 10c + 6 to 10c + 10
// kill, survive, kill, survive, boss-in-time. The j-th kill floor needs 40 + 10j kills and pays
// 8000j gold; survive floors ending in 4 or 9 hold the random box; the boss-in-time floors pay
// 3 diamonds per floor.
inline constexpr std::array<InfinityFloor, kInfinityFloorCount> infinityFloorTable = [] {
    using enum Stage2GameMode;
    using enum FloorRewardKind;
    // clang-format off
    return std::array<InfinityFloor, kInfinityFloorCount>{{
        {1, stage2Kill, 50, 0, Gold, 8000},
        {2, stage2Boss, 0, 0, UnitTicket1, 2},
        {3, stage2Kill, 60, 0, Gold, 16000},
        {4, stage2Survive, 0, 60, RandomBox, 1},
        {5, stage2Boss, 0, 0, UnitTicket1, 4},
        {6, stage2Kill, 70, 0, Gold, 24000},
        {7, stage2Survive, 0, 60, UnitTicket1, 6},
        {8, stage2Kill, 80, 0, Gold, 32000},
        {9, stage2Survive, 0, 60, RandomBox, 1},
        {10, stage2BossTime, 0, 60, Diamonds, 30},
        {11, stage2Kill, 90, 0, Gold, 40000},
        {12, stage2Boss, 0, 0, UnitTicket1, 10},
        {13, stage2Kill, 100, 0, Gold, 48000},
        {14, stage2Survive, 0, 60, RandomBox, 1},
        {15, stage2Boss, 0, 0, UnitTicket1, 12},
        {16, stage2Kill, 110, 0, Gold, 56000},
        {17, stage2Survive, 0, 60, UnitTicket1, 14},
        {18, stage2Kill, 120, 0, Gold, 64000},
        {19, stage2Survive, 0, 60, RandomBox, 1},
        {20, stage2BossTime, 0, 60, Diamonds, 60},
        {21, stage2Kill, 130, 0, Gold, 72000},
        {22, stage2Boss, 0, 0, UnitTicket2, 9},
        {23, stage2Kill, 140, 0, Gold, 80000},
        {24, stage2Survive, 0, 60, RandomBox, 1},
        {25, stage2Boss, 0, 0, UnitTicket2, 10},
        {26, stage2Kill, 150, 0, Gold, 88000},
        {27, stage2Survive, 0, 60, UnitTicket2, 11},
        {28, stage2Kill, 160, 0, Gold, 96000},
        {29, stage2Survive, 0, 60, RandomBox, 1},
        {30, stage2BossTime, 0, 60, Diamonds, 90},
        {31, stage2Kill, 170, 0, Gold, 104000},
        {32, stage2Boss, 0, 0, UnitTicket2, 12},
        {33, stage2Kill, 180, 0, Gold, 112000},
        {34, stage2Survive, 0, 60, RandomBox, 1},
        {35, stage2Boss, 0, 0, UnitTicket2, 13},
        {36, stage2Kill, 190, 0, Gold, 120000},
        {37, stage2Survive, 0, 60, UnitTicket2, 14},
        {38, stage2Kill, 200, 0, Gold, 128000},
        {39, stage2Survive, 0, 60, RandomBox, 1},
        {40, stage2BossTime, 0, 60, Diamonds, 120},
        {41, stage2Kill, 210, 0, Gold, 136000},
        {42, stage2Boss, 0, 0, UnitTicket3, 3},
        {43, stage2Kill, 220, 0, Gold, 144000},
        {44, stage2Survive, 0, 60, RandomBox, 1},
        {45, stage2Boss, 0, 0, UnitTicket3, 4},
        {46, stage2Kill, 230, 0, Gold, 152000},
        {47, stage2Survive, 0, 60, UnitTicket3, 5},
        {48, stage2Kill, 240, 0, Gold, 160000},
        {49, stage2Survive, 0, 60, RandomBox, 1},
        {50, stage2BossTime, 0, 60, Diamonds, 150},
    }};
    // clang-format on
}();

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
