// The main mode's gold: the run's gold counts down into the purse over twenty ticks of 0.05 s,
// then, on one more tick, the purse as stored is paid the hand-over's gold and the gold counts
// toward the lifetime total, its achievement and its leaderboard.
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

// The daily mission that counts gold collected, on the days of the first daily set.
constexpr int kGoldDailyMission = 21;
constexpr int kGoldCountingDay = 1;

constexpr int kGoldAchievementCounter = 10;
constexpr int kLifetimeGoldProfileCounter = 9;
constexpr int kGoldPerAchievementStep = 1000;
constexpr int kLifetimeGoldBoardLimit = 16'478'311;  // larger totals are not believed

}  // namespace

void GameResult::startGoldGet() {
    if (gf_goldBonus > 0) addBonusLabel(this, kGoldBonusStyle, gf_goldBonus, gi_fontIndex);
    if (gp_getGoldLabel) gp_getGoldLabel->setString(std::to_string(gi_getGold));
    if (gi_Wday == kGoldCountingDay && LoadData("ACHV_Lv", kGoldDailyMission) <= 0) {
        SaveData("ACHV_Num", saturatingAdd(LoadData("ACHV_Num", kGoldDailyMission), gi_getGold),
                 kGoldDailyMission);
    }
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
    unschedule(&GameResult::getGold);
    // Paid from the purse as stored and the hand-over, which holds the mission gold the build
    // added.
    gi_totalGold = LoadData("DB_GOLD", 0);
    gi_getGold = battleOutcome.gold;
    SaveData("DB_GOLD", saturatingAdd(gi_totalGold, gi_getGold), 0);
    creditLifetimeGold(gi_getGold);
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
