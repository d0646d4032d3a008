// The battle's mission: the main-mode mission, the time-attack challenge or the tower floor's
// row, with its banner. Loaded once at the start of play, outside the tutorial; the battle's
// event handlers then judge it against the members set here.
#include "battle/BattleNodes.h"
#include "battle/GameScene.h"
#include "battle/MissionBanner.h"
#include "data/Challenge.h"
#include "data/InfinityFloors.h"
#include "data/Missions.h"
#include "platform/base/Log.h"
#include "platform/scene/Sprite.h"

namespace gravenook {
namespace {

constexpr int kLastTowerMode = 199;

// The countdown's panel that timed floors show; the main mode's HUD has its own.
constexpr const char* kTimerImage = "Main_Timer.png";
constexpr gn::Vec2 kTimerPosition{506, 521};
constexpr int kTimerZ = 8;

}  // namespace

void GameScene::loadChallenge() {
    gi_challenge = 0;
    gi_challengeStage = 0;
    gi_challengeCount = 0;

    // The coin sits beside a gold reward, which only the main mode and time attack pay.
    MissionBanner banner = MissionBanner::build(this, gi_fontIndex, gi_choiceStage <= kTimeAttackModeCeiling);
    gp_missionBanner = banner.plate();

    if (gi_choiceStage >= kFirstTimeAttackMode && gi_choiceStage <= kLastTimeAttackMode) {
        if (auto drawn = banner.showTimeChallenge(gi_choiceStage, gi_valtrixLv, gs_text)) {
            gi_challengeNum = drawn->gi_challengeNum;
            gi_challenge = drawn->gi_challenge;
            gi_timeMissionNum = drawn->gi_timeMissionNum;
        }
        return;
    }

    if (gi_choiceStage >= kTowerModeBase && gi_choiceStage <= kLastTowerMode) {
        const FloorMissionSetup floor = floorMissionSetup(gi_choiceStage);
        if (floor.gi_stage2GameMode == 0)
            gn::engineLog("loadChallenge: no tower floor for mode %d", gi_choiceStage);
        gi_stage2GameMode = floor.gi_stage2GameMode;
        gi_killLeft = floor.gi_killLeft;
        gi_killMax = floor.gi_killMax;
        gi_killTarget = floor.gi_killTarget;
        gi_timeLeft = floor.gi_timeLeft;
        if (floor.showsTimer) {
            gn::Sprite* timer = gn::Sprite::createWithSpriteFrameName(kTimerImage);
            if (timer) timer->setPosition(kTimerPosition);
            attach(this, timer, kTimerZ);
        }
        banner.showFloor(floor, gs_text);
        return;
    }

    const MissionChallenge mission = missionChallenge(gi_missionNum);
    gi_challenge = mission.gi_challenge;
    gi_challengeStage = mission.gi_challengeStage;
    gi_challengeCount = mission.gi_challengeCount;
    banner.showMainMission(gi_missionNum, gs_text);
}

}  // namespace gravenook
