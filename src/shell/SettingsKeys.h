// The plain settings keys that carry state from one screen to the next, or that several screens
// read: each defined once here, so a screen that needs one does not reach into another's files.
// The save store's own names are in SaveStore.h, the mailboxes of the platform part in
// PlatformEntryPoints.h, the language choice in TextTable.h.
#pragma once

#include <string_view>

namespace gravenook {

// The battle mode number the lobby and the stage-selection screens hand to the battle
// (BattleMode.h in data/ reads it).
inline constexpr std::string_view kBattleModeKey = "Lmmwmk23ed";
// A battle's result is waiting for the result screen; a quit from the pause menu clears it.
inline constexpr std::string_view kResultWaitingKey = "cniussis";
// The rest of the battle's hand-over in plain keys: the run's score without its bonus, the
// mission cleared (true only; the result screen pays it and clears it), and the stage and
// sub-stage reached, which no screen reads.
inline constexpr std::string_view kRunScoreKey = "dkfmvwpevmp";
inline constexpr std::string_view kMissionClearedKey = "MISSION";
inline constexpr std::string_view kShareStageKey = "ShareStage";
inline constexpr std::string_view kShareSubStageKey = "ShareSubStage";
// The lobby's video reward: 20 % more experience from the battles while it is true.
inline constexpr std::string_view kVideoExpBonusKey = "dlfo3V5Up";
// Set by a quit from a battle, so the lobby knows it was entered from one.
inline constexpr std::string_view kLobbyStartKey = "Start";

// Story progress: 0 for a new game, 1 once the prologue has built its screen, 2 once the
// tutorial that follows it is completed.
inline constexpr std::string_view kStoryKey = "DB_Story";
// The prologue's mode: 1 only between the lobby's tutorial button and that battle's start,
// which sets it back to 0; every other writer writes 0.
inline constexpr std::string_view kStoryModeKey = "DB_choiceStory";

// False when the lobby comes straight from the title and may build on the title's sheets; the
// title and the lobby are its only writers.
inline constexpr std::string_view kLogoStartKey = "LogoStart";

// True while the third free video's rest runs: battles then pay an experience bonus. The lobby
// writes it, the battle and the result screen read it.
inline constexpr std::string_view kExpBonusKey = "dlfo3V5Up";

// The review request's counter: every main-mode result adds 1; the lobby asks for a review
// when it finds 6 to 998 and sets 0; 1000 once the player went to the store page.
inline constexpr std::string_view kReviewCounterKey = "Review";

// Where the title's update button (and the lobby's review request) leads; configuration.
inline constexpr std::string_view kStorePageKey = "storePageAddress";
inline constexpr std::string_view kStorePageDefault =
    "https://play.google.com/store/apps/details?id=com.riruvevuvez.gravenook";

}  // namespace gravenook
