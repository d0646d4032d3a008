// The battle's mission: the main-mode mission, the time-attack challenge or the tower floor's
// row, with its banner. Loaded once at the start of play, outside the tutorial; the battle's
// event handlers then judge it against the members set here. The time-attack challenge is drawn
// here and handed over to the result screen through the store; the banner only shows it.
#include "battle/GameScene.h"
#include "battle/MissionBanner.h"
#include "data/Challenge.h"
#include "data/InfinityFloors.h"
#include "data/Missions.h"
#include "platform/base/Log.h"
#include "platform/scene/Label.h"
#include "platform/services/Random.h"
#include "platform/store/SettingsStore.h"
#include "shell/Palette.h"
#include "shell/SaveStore.h"

#include <optional>
#include <string>

namespace gravenook {

void GameScene::loadChallenge() {
    gi_challenge = 0;
    gi_challengeStage = 0;
    gi_challengeCount = 0;

    const BattleMode mode = battleMode();
    // The coin sits beside a gold reward, which only the main mode and time attack pay.
    MissionBanner banner = MissionBanner::build(this, gi_fontIndex, !mode.isTower());
    gp_missionBanner = banner.plate();

    if (mode.isTimeAttackStage()) {
        const std::optional<TimeChallenge> challenge =
            drawTimeChallenge(gi_choiceStage, gi_valtrixLv, [] { return gn::random().next(); });
        if (!challenge) {
            gn::engineLog("loadChallenge: no time-attack challenge for mode %d", gi_choiceStage);
            banner.slideIn();
            return;
        }
        gi_challengeNum = challenge->gi_challengeNum;
        gi_challenge = challenge->gi_challenge;
        gi_timeMissionNum = handOverTimeChallenge(*challenge, gi_choiceStage, SaveStore(), gn::settings());
        banner.showTimeChallenge(*challenge, gi_timeMissionNum, gs_text);
        return;
    }

    if (mode.isTower()) {
        const FloorMissionSetup floor = floorMissionSetup(gi_choiceStage);
        if (floor.gi_stage2GameMode == 0)
            gn::engineLog("loadChallenge: no tower floor for mode %d", gi_choiceStage);
        gi_stage2GameMode = floor.gi_stage2GameMode;
        gi_killLeft = floor.gi_killLeft;
        gi_killMax = floor.gi_killMax;
        gi_killTarget = floor.gi_killTarget;
        gi_timeLeft = floor.gi_timeLeft;
        if (floor.showsTimer) buildTimerPanel();
        banner.showFloor(floor, gs_text);
        return;
    }

    const MissionChallenge mission = missionChallenge(gi_missionNum);
    gi_challenge = mission.gi_challenge;
    gi_challengeStage = mission.gi_challengeStage;
    gi_challengeCount = mission.gi_challengeCount;
    banner.showMainMission(gi_missionNum, gs_text);
}

void GameScene::showMissionProgress(int done, int target) {
    if (gp_missionLabel)
        gp_missionLabel->setString("MISSION " + std::to_string(done) + "/" + std::to_string(target));
}

void GameScene::missionClear() {
    gb_missionClear = true;
    if (!gp_missionLabel) return;
    gp_missionLabel->setString("MISSION CLEAR!");
    gp_missionLabel->setTextColor(palette::kMissionClear);
}

void GameScene::missionFail() {
    if (!gp_missionLabel) return;
    gp_missionLabel->setString("MISSION FAIL...");
    gp_missionLabel->setTextColor(palette::kRed);
}

}  // namespace gravenook
