// The plain settings keys that carry state from one screen to the next, or that more than one
// file reads: each defined once here, so a screen that needs one does not reach into another's
// files. The save store's own names are in SaveStore.h; a key only one file reads stays beside
// that file's code.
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
// The result screen has stored what the hand-over pays, and its reward box was opened; a new
// hand-over clears both.
inline constexpr std::string_view kResultPaidKey = "ResultPaid";
inline constexpr std::string_view kResultBoxOpenedKey = "ResultBoxOpened";
inline constexpr std::string_view kShareStageKey = "ShareStage";
inline constexpr std::string_view kShareSubStageKey = "ShareSubStage";
// The lobby's third free video: while its rest runs this is true and battles pay 20 % more
// experience. The lobby writes it, the battle and the result screen read it.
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

// The review request's counter: every main-mode result adds 1; the lobby asks for a review
// when it finds 6 to 998 and sets 0; 1000 once the player went to the store page.
inline constexpr std::string_view kReviewCounterKey = "Review";

// The sound switches of the lobby's help page: true while the music, or the effects, are muted.
// The title applies them at start-up, the lobby when its music comes back.
inline constexpr std::string_view kMusicMutedKey = "Bgm";
inline constexpr std::string_view kEffectsMutedKey = "Eff";

// The records screen's first page: the lobby writes 0 (the profile), 1 opens the ranking.
inline constexpr std::string_view kRecordsPageKey = "Profile";
// The tab the shop opens on (1 upgrades, 2 servants, 3 items, 4 diamonds), as the lobby's
// buttons leave it.
inline constexpr std::string_view kShopTabKey = "ShopMenu";
// Its value for the items with the cash shop open over them.
inline constexpr int kShopCashShopTab = 4;

// How many scores the result screen kept off the leaderboard as implausible; the records screen
// shows it.
inline constexpr std::string_view kScoreHackKey = "scohack";

// The time service's "TIME" text of the reply that last began a day ("t" while none has): the
// title compares the server's time with it, and the online save carries it.
inline constexpr std::string_view kLastDayKey = "skcmqw12";

// The online save's list of ten plain values "free1" to "free10"; the first is the free
// videos' share allowance, whose share pays diamonds while it is at most 4.
inline constexpr std::string_view kFreeListKey = "free";
inline constexpr std::string_view kShareAllowanceKey = "free1";
static_assert(kShareAllowanceKey.substr(0, kFreeListKey.size()) == kFreeListKey);

// The player's language choice (1 Korean, 2 English, 3 Japanese; anything else defers to the
// device): the lobby's language buttons write it, the text tables read it.
inline constexpr std::string_view kLanguageSettingKey = "Language";

// The online account's plain state; its password and session token are secrets and live in the
// protected store only (OnlineAccount.h).
inline constexpr std::string_view kLoginKey = "Login";        // flag: the account is active
inline constexpr std::string_view kEmailKey = "Em";           // the account e-mail
inline constexpr std::string_view kObjectIdKey = "ObjectId";  // the user's record on the backend

// The mailboxes of the platform part's purchase and free-reward results (PlatformEntryPoints.h):
// one pending value each; a later result replaces an unread one.
inline constexpr std::string_view kPurchaseMailboxKey = "dm23kkdfl";  // purchaseCode
inline constexpr std::string_view kFreeRewardMailboxKey = "freeRwd";  // freeRewardCode
// The store purchases in flight, one key per purchase code ("purchaseInFlight" and the code), each
// holding which report granted it (grants/Grants.h): one purchase reaches the game twice, by the
// store's success and by its code in the mailbox, and whichever comes second finds it here and
// grants nothing.
inline constexpr std::string_view kPurchaseInFlightKey = "purchaseInFlight";

// Where the title's update button (and the lobby's review request) leads; configuration.
inline constexpr std::string_view kStorePageKey = "storePageAddress";
inline constexpr std::string_view kStorePageDefault =
    "https://play.google.com/store/apps/details?id=com.riruvevuvez.gravenook";

}  // namespace gravenook
