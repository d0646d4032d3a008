// What every entry into the lobby does once its screen is built, in this order: the new-game
// reward flag is retired, the review request shows when it is due, a purchase whose code the
// platform part left is granted, and the free-video countdown starts.
#include "lobby/HelloWorld.h"
#include "platform/store/SettingsStore.h"
#include "shell/SaveStore.h"
#include "shell/SettingsKeys.h"

namespace gravenook {
namespace {

constexpr int kNewGameReward = 10;  // "DB_Reward" of a new game; nothing reads it afterwards
// The review counter asks from its sixth main-mode result; from 999 on it never asks again.
constexpr int kReviewDueFrom = 6;
constexpr int kReviewDueTo = 998;
constexpr float kFreeVideoTickSeconds = 1.0f;

}  // namespace

void HelloWorld::startActions() {
    gi_reward = LoadData("DB_Reward", 0);
    if (gi_reward == kNewGameReward) {
        gi_reward = 0;
        SaveData("DB_Reward", 0, 0);
    }

    gn::SettingsStore& plain = gn::settings();
    const int review = plain.getInt(kReviewCounterKey);
    if (review >= kReviewDueFrom && review <= kReviewDueTo) {
        plain.setInt(kReviewCounterKey, 0);
        flushSettings(plain, "HelloWorld");
        setReview();
    }

    grantPendingPurchase();

    // One countdown for the lobby's life, whoever started it first.
    if (!isScheduled(&HelloWorld::freeVidioTime)) schedule(&HelloWorld::freeVidioTime, kFreeVideoTickSeconds);
}

}  // namespace gravenook
