// The battle's clocks: the one-second tick (play time, the main mode's countdown), the
// time-attack stopwatch and the one-second regeneration. The warnings, the reaper and the
// tower's time limits come with the battle clock proper.
#include "battle/GameScene.h"
#include "platform/scene/Label.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace gravenook {
namespace {
constexpr int kStopwatchStepMilliseconds = 16;  // per frame step, as the game has always counted
}

void GameScene::timeSum(float /*dt*/) {
    gi_profile[0] += 1;  // play seconds, saved at the battle's end
    if (gi_choiceStage == kMainMode && gi_timeLeft > 0) {
        --gi_timeLeft;
        if (gp_timeLabel) gp_timeLabel->setString(std::to_string(gi_timeLeft));
    }
}

void GameScene::gameTime(float /*dt*/) {
    gi_score += kStopwatchStepMilliseconds;
    const int elapsed = trueCounter(gi_score, kScoreOffset);
    const int seconds = elapsed / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 60, seconds % 60, (elapsed / 10) % 100);
    if (gp_scoreLabel) gp_scoreLabel->setString(text);
}

void GameScene::abilityRecover(float /*dt*/) {
    if (gf_hpRecover > 0) gf_hp = std::min(gf_maxHp, gf_hp + gf_hpRecover);
    if (gf_mpRecover > 0) gf_mp = std::min(gf_maxMp, gf_mp + gf_mpRecover);
}

}  // namespace gravenook
