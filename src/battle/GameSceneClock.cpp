// The battle's clocks: the one-second tick (play time; the main mode's countdown with its red
// warning and the time-out reaper; the tower's time limits), the seconds items add, time
// attack's stopwatch and the one-second regeneration.
//
// The reaper takes no part in the pool: it is never hit. It comes when the main mode's clock
// reaches 0, strikes the hero on a fixed cycle, and leaves at the first tick that finds time on
// the clock again (a sandglass, a revive's extra seconds, the next wave's minute).
#include "battle/BattleDepth.h"
#include "battle/BattleNodes.h"
#include "battle/GameScene.h"
#include "data/InfinityFloors.h"
#include "data/StageProgress.h"
#include "platform/actions/Actions.h"
#include "platform/engine/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"
#include "shell/SaveStore.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace gravenook {
namespace {

constexpr int kStopwatchStepMilliseconds = 16;  // per frame step, as the game has always counted
constexpr int kWarningSeconds = 10;             // the clock turns red at this and below

constexpr float kLostFloorTimeScale = 0.1f;
constexpr float kLostFloorDelay = 0.3f;  // game time: 3 s at the slowed speed

// The reaper.
constexpr int kReaperKind = 1000;
constexpr gn::Vec2 kReaperEntry{1400, 800};
constexpr gn::Vec2 kReaperStand{335, 396};
constexpr float kReaperWalkSeconds = 1.5f;
constexpr float kReaperSwingSeconds = 0.7f;  // from the swing to the blow
constexpr float kReaperRecoverSeconds = 0.5f;
constexpr float kReaperLeaveSeconds = 1.0f;
constexpr gn::Vec2 kStrikeFlashPosition{200, 300};
constexpr float kStrikeFlashScale = 1.5f;
constexpr float kStrikeFlashFade = 0.1f;
// The reaper's level by stage (rows 1..4) and sub-stage (1-2, 3-4, 5).
constexpr std::array<std::array<int, 3>, kLastStage> kReaperLevel{
    {{1, 2, 3}, {2, 3, 4}, {3, 4, 5}, {4, 5, 6}}};
// The tutorial's clock (99 s, no waves) is never reset: a player who waits it out meets the
// weakest reaper rather than whatever monster the stat block was last filled with.
constexpr int kTutorialReaperLevel = 1;

// 0 outside the table.
int reaperLevel(int stage, int subStage) {
    if (!isMainWave(stage, subStage)) return 0;
    const std::size_t column = subStage <= 2 ? 0 : subStage <= 4 ? 1 : 2;
    return kReaperLevel[static_cast<std::size_t>(stage - 1)][column];
}

void setScheduledTimeScale(float scale) {
    gn::Director::shared().getScheduler().setTimeScale(scale);
}

}  // namespace

void GameScene::timeSum(float /*dt*/) {
    gi_profile[0] = saturatingAdd(gi_profile[0], 1);    // play seconds
    gi_achvNum[12] = saturatingAdd(gi_achvNum[12], 1);  // the seconds-played achievement counter

    const BattleMode mode = battleMode();
    if (mode.isTimeAttack()) return;
    gi_timeLeft = std::max(0, gi_timeLeft - 1);

    if (mode.isMain()) {
        showCountdown();
        if (gi_timeLeft == 0 && !gb_timeOut) {
            reaperEnters();
        } else if (gi_timeLeft > 0 && gb_timeOut) {
            reaperLeaves();
        }
        return;
    }

    // The tower: only the timed floors show their clock and end at 0, the survive floor won, the
    // boss-in-time floor lost.
    const bool survive = isFloorMission(gi_stage2GameMode, Stage2GameMode::stage2Survive);
    if (!survive && !isFloorMission(gi_stage2GameMode, Stage2GameMode::stage2BossTime)) return;
    showCountdown();
    if (gi_timeLeft > 0 || gb_timeOut) return;
    gb_timeOut = true;
    if (survive) {
        infinityModeStop();
        return;
    }
    setScheduledTimeScale(kLostFloorTimeScale);
    runAction(gn::Sequence::create(gn::DelayTime::create(kLostFloorDelay),
                                   gn::CallFunc::create([this] { gameOver(); })));
    showGameOverPicture();
}

void GameScene::showCountdown() {
    const std::string seconds = std::to_string(gi_timeLeft);
    if (gp_timeLabel) gp_timeLabel->setString(seconds);
    if (gp_timeLabelRed) gp_timeLabelRed->setString(seconds);
    if (!gp_timeLabel || !gp_timeLabelRed) return;
    if (gi_timeLeft > kWarningSeconds) {
        if (!gp_timeLabel->isVisible()) {
            gp_timeLabel->setVisible(true);
            gp_timeLabelRed->setVisible(false);
        }
    } else if (gp_timeLabel->isVisible()) {
        gp_timeLabel->setVisible(false);
        gp_timeLabelRed->setVisible(true);
    }
}

void GameScene::reaperEnters() {
    gb_timeOut = true;
    if (!gp_ghost) return;
    gp_ghost->setVisible(true);
    gp_ghost->setOpacity(255);
    (void)gp_ghost->setAnimation(0, "Mv", true);
    gp_ghost->setPosition(kReaperEntry);

    int level = reaperLevel(gi_stage, gi_subStage);
    if (level == 0 && gi_tutorial == 1) level = kTutorialReaperLevel;
    if (level != 0) loadMonsterData(kReaperKind, level);

    gp_ghost->runAction(gn::MoveTo::create(kReaperWalkSeconds, kReaperStand));
    // Copied now: a later spawn refills the stat block, not the reaper's blows.
    const float damage = gf_monAttack;
    gp_ghost->runAction(gn::RepeatForever::create(gn::Sequence::create(std::vector<gn::FiniteTimeAction*>{
        gn::DelayTime::create(gf_monAttackTime), gn::CallFunc::create([this] { ghostAttack(kGhostSwing); }),
        gn::DelayTime::create(kReaperSwingSeconds), gn::CallFunc::create([this, damage] {
            knightHP_Damage(damage);
            ghostAttack(kGhostStrike);
        }),
        gn::DelayTime::create(kReaperRecoverSeconds),
        gn::CallFunc::create([this] { ghostAttack(kGhostWalk); })})));
}

void GameScene::reaperLeaves() {
    gb_timeOut = false;
    if (!gp_ghost) return;
    gp_ghost->stopAllActions();
    ghostAttack(kGhostWalk);
    gp_ghost->runAction(gn::Sequence::create(gn::FadeOut::create(kReaperLeaveSeconds), gn::Hide::create()));
}

void GameScene::ghostAttack(int phase) {
    switch (phase) {
        case kGhostWalk:
            if (gp_ghost) (void)gp_ghost->setAnimation(0, "Mv", true);
            break;
        case kGhostSwing:
            if (gp_ghost) (void)gp_ghost->setAnimation(0, "Ak", false);
            break;
        case kGhostStrike: {
            valtrixKnock();
            gn::Sprite* flash = frameOrEmpty("Play_Attack.png");
            flash->setPosition(kStrikeFlashPosition);
            flash->setScale(kStrikeFlashScale);
            flash->setOpacity(0);
            addChild(flash, depth::kActors);
            flash->runAction(gn::Sequence::create(
                gn::FadeIn::create(kStrikeFlashFade), gn::FadeOut::create(kStrikeFlashFade),
                gn::CallFunc::create([this, flash] { removeSprite(flash); })));
            break;
        }
        default:
            break;
    }
}

void GameScene::timeSumPlus(int seconds) {
    if (gp_plusTime) gp_plusTime->runAction(popUpAndShrink());
    gi_timeLeft += seconds;
    if (!gp_timeLabel) return;
    gp_timeLabel->runAction(
        gn::Sequence::create(gn::ScaleTo::create(0.2f, 1.0f), gn::ScaleTo::create(0.05f, 0.7f)));
    // The red label and the warning catch up at the next tick.
    gp_timeLabel->setString(std::to_string(gi_timeLeft));
}

void GameScene::gameTime(float /*dt*/) {
    gi_score += kStopwatchStepMilliseconds;
    if (gp_scoreLabel) gp_scoreLabel->setString(stopwatchText(trueCounter(gi_score, kScoreOffset)));
}

void GameScene::abilityRecover(float /*dt*/) {
    if (gf_hpRecover > 0) knightHP_Damage(-gf_hpRecover);
    if (gf_mpRecover > 0) knightMP_Damage(-gf_mpRecover);
}

}  // namespace gravenook
