// The two stage-selection screens' text tables: which key of the "STAGE" section goes into which
// slot of each screen's gs_text. The shell's loader fills the slots from these tables; the
// screens name a text by the slot constants below.
#pragma once

#include "shell/TextTable.h"

#include <array>

namespace gravenook::stages {

// ---- the time-attack screen: 40 slots
inline constexpr int kTimeAttackTextSlots = 40;
inline constexpr int kFirstLockTextSlot = 0;    // "TimeAttackLock1" .. 7: stages 2 .. 8 while locked
inline constexpr int kOpenTitleSlot = 10;       // "StageName1": the panel's title of an open stage
inline constexpr int kLockedTitleSlot = 11;     // "StageName2": ... of a locked one
inline constexpr int kFirstStageNameSlot = 21;  // "Stage1" .. "Stage8": the names under the cards
inline constexpr int kUnlockCaptionSlot = 30;   // "StageUnlock": the unlock overlay's caption
inline constexpr int kTimeAttackBuyTitleSlot = 31;

inline constexpr std::array timeAttackStageKeys{
    TextKey{"TimeAttackLock", kFirstLockTextSlot, 1, 7}, TextKey{"StageName", kOpenTitleSlot, 1, 2},
    TextKey{"Stage", kFirstStageNameSlot, 1, 8},         TextKey{"StageUnlock", kUnlockCaptionSlot},
    TextKey{"BuyTitle", kTimeAttackBuyTitleSlot},
};
inline constexpr std::array timeAttackTextSections{TextSection{"STAGE", timeAttackStageKeys}};

// The slot of stage 1 to 8's name, and of stage 2 to 8's lock text.
[[nodiscard]] constexpr int stageNameSlot(int stage) {
    return kFirstStageNameSlot + stage - 1;
}
[[nodiscard]] constexpr int lockTextSlot(int stage) {
    return kFirstLockTextSlot + stage - 2;
}

// ---- the tower screen: 150 slots
inline constexpr int kTowerTextSlots = 150;
inline constexpr int kFirstFloorTitleSlot = 1;  // "Stage2Title1" .. 3: souls, random box, tickets or diamonds
// The preview's title by the floor's reward.
inline constexpr int kSoulsTitleSlot = kFirstFloorTitleSlot;
inline constexpr int kBoxTitleSlot = kFirstFloorTitleSlot + 1;
inline constexpr int kTicketsTitleSlot = kFirstFloorTitleSlot + 2;  // tickets or diamonds
inline constexpr int kFirstFloorMissionSlot = 10;  // "Stage2GameMode1" .. 50: floor n's mission
inline constexpr int kTowerBuyTitleSlot = 101;

inline constexpr std::array towerStageKeys{
    TextKey{"Stage2Title", kFirstFloorTitleSlot, 1, 3},
    TextKey{"Stage2GameMode", kFirstFloorMissionSlot, 1, 50},
    TextKey{"BuyTitle", kTowerBuyTitleSlot},
};
inline constexpr std::array towerTextSections{TextSection{"STAGE", towerStageKeys}};

// The slot of floor 1 to 50's mission text.
[[nodiscard]] constexpr int floorMissionSlot(int floor) {
    return kFirstFloorMissionSlot + floor - 1;
}

}  // namespace gravenook::stages
