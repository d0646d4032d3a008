// The battle's clocks: the one-second tick (play time, the main mode's countdown), the
// time-attack stopwatch and the one-second regeneration. The warnings, the reaper and the
// tower's time limits come with the battle clock proper.
#include "battle/BattleNodes.h"
#include "battle/GameScene.h"
#include "platform/scene/Label.h"

#include <algorithm>
#include <string>

namespace gravenook {
namespace {
constexpr int kStopwatchStepMilliseconds = 16;  // per frame step, as the game has always counted
}

void GameScene::timeSum(float /*dt*/) {
    gi_profile[0] += 1;  // play seconds, saved at the battle's end
    if (battleMode().isMain() && gi_timeLeft > 0) {
        --gi_timeLeft;
        if (gp_timeLabel) gp_timeLabel->setString(std::to_string(gi_timeLeft));
    }
}

void GameScene::timeSumPlus(int seconds) {
    // The pop-up and the tower's clocks come with the battle clock proper.
    gi_timeLeft += seconds;
    if (gp_timeLabel) gp_timeLabel->setString(std::to_string(gi_timeLeft));
}

void GameScene::gameTime(float /*dt*/) {
    gi_score += kStopwatchStepMilliseconds;
    if (gp_scoreLabel) gp_scoreLabel->setString(stopwatchText(trueCounter(gi_score, kScoreOffset)));
}

void GameScene::abilityRecover(float /*dt*/) {
    if (gf_hpRecover > 0) gf_hp = std::min(gf_maxHp, gf_hp + gf_hpRecover);
    if (gf_mpRecover > 0) gf_mp = std::min(gf_maxMp, gf_mp + gf_mpRecover);
}

}  // namespace gravenook
