// The main mode's gold: the run's gold counts down into the purse over twenty ticks of 0.05 s;
// the payout stored it at the set-up. The gold counts toward the lifetime total, its
// achievement and its leaderboard (creditLifetimeGold, called by the payout).
#include "platform/scene/Label.h"
#include "results/GameResult.h"
#include "results/ResultEffects.h"
#include "results/ResultNodes.h"
#include "shell/GameServiceIds.h"
#include "shell/SaveStore.h"

#include <string>

namespace gravenook {
namespace {

constexpr int kGoldTicks = 20;
constexpr float kGoldTickSeconds = 0.05f;

constexpr LabelRow kGoldBonusStyle{Font::Number, 21, {1001, 509}, kCentreAnchor, 7, kWideBlackOutline};

constexpr int kGoldAchievementCounter = 10;
constexpr int kLifetimeGoldProfileCounter = 9;
constexpr int kGoldPerAchievementStep = 1000;
constexpr int kLifetimeGoldBoardLimit = 16'478'311;  // larger totals are not believed

}  // namespace

void GameResult::startGoldGet() {
    if (gf_goldBonus > 0) addBonusLabel(this, kGoldBonusStyle, gf_goldBonus, gi_fontIndex);
    if (gp_getGoldLabel) gp_getGoldLabel->setString(std::to_string(gi_getGold));
    gi_goldCount = kGoldTicks;
    schedule(&GameResult::getGold, kGoldTickSeconds);
}

void GameResult::getGold(float /*dt*/) {
    if (gi_goldCount >= 1) {
        // Whole steps of the gain, so the figures move only once a step is worth a coin.
        const int moved = gi_getGold / gi_goldCount;
        if (gp_getGoldLabel) gp_getGoldLabel->setString(std::to_string(gi_getGold - moved));
        if (gp_goldLabel) gp_goldLabel->setString(std::to_string(saturatingAdd(gi_totalGold, moved)));
        --gi_goldCount;
        return;
    }
    // The payout stored the gold at the set-up; the count-up has shown it.
    unschedule(&GameResult::getGold);
}

void GameResult::creditLifetimeGold(int gold) {
    int& achievementGold = achievementCounter(kGoldAchievementCounter);
    int& lifetimeGold = profileCounter(kLifetimeGoldProfileCounter);
    achievementGold = saturatingAdd(achievementGold, gold);
    lifetimeGold = saturatingAdd(lifetimeGold, gold);
    // The achievement steps by the whole lifetime total in thousands, at every result.
    if (lifetimeGold >= kGoldPerAchievementStep)
        GameCenterAct(gameServiceIds::achvGold, lifetimeGold / kGoldPerAchievementStep);
    if (lifetimeGold <= kLifetimeGoldBoardLimit)
        GameCenterScore(gameServiceIds::boardLifetimeGold, lifetimeGold);
}

}  // namespace gravenook
