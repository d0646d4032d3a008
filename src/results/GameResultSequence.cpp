// The second step of every result: the screen the build laid out is shown, then by mode the main
// mode's experience starts counting (GameResultLevelUp.cpp) and a completed mission group offers
// its box, time attack keeps its best time and pays its mission, and the tower lets the player
// leave unless its box waits. Time attack and the tower end their sequence here.
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Sprite.h"
#include "platform/store/SettingsStore.h"
#include "results/GameResult.h"
#include "results/ResultEffects.h"
#include "results/ResultNodes.h"
#include "shell/GameCenter.h"
#include "shell/GameServiceIds.h"
#include "shell/SaveStore.h"
#include "shell/SettingsKeys.h"

#include <array>

namespace gravenook {
namespace {

// The free video's experience bonus runs while this is set; the run already carries it, the
// screen only shows it.
constexpr ImageRow kVideoExpBonusBadge = picture(file("Common_ExpBonus.png"), {175, 460}, 10);
constexpr LabelRow kExpBonusStyle{Font::Number, 13, {115, 430}, kCentreAnchor, 10, kBlackOutline};

constexpr float kFirstExpPassSeconds = 1.0f;

// A cleared mission's piece fades into the gauge; a full gauge flashes, and its banner and panel
// give way to the mission box.
constexpr float kPieceWaitSeconds = 1.0f;
constexpr float kPieceFadeSeconds = 0.4f;
constexpr float kLightWaitSeconds = 1.5f;
constexpr float kLightFadeSeconds = 0.3f;
constexpr float kBoxArrivesSeconds = 1.8f;

struct MissionMilestone {
    int mission;
    const char* achievement;
};
constexpr std::array kMissionMilestones{
    MissionMilestone{24, gameServiceIds::achvMission24},
    MissionMilestone{48, gameServiceIds::achvMission48},
    MissionMilestone{72, gameServiceIds::achvMission72},
    MissionMilestone{96, gameServiceIds::achvMission96},
};

constexpr ImageRow kPursePicture = picture(frame("Result_Money1.png"), {942, 600}, 7);

// A new best time: "Clear!" lands over the time.
constexpr const char* kBestTimeSound = "IE09.wav";
constexpr ImageRow kBestTimeComment = picture(file("Result_Comment01.png"), {285, 349}, 11);
constexpr CommentLanding kBestTimeLanding{{3.5f, 2.8f}, {0.55f, 0.8f}, {0.65f, 1.0f}, 0.5f};

}  // namespace

void GameResult::startResult2() {
    if (gp_resultLayer) gp_resultLayer->setVisible(true);
    if (gp_scoreLabel) gp_scoreLabel->setVisible(true);
    GameCenterAct(gameServiceIds::achvResults, 1);

    switch (battleMode().family()) {
        case ModeFamily::Main:
            startExperience();
            break;
        case ModeFamily::Tower:
            showPurse();
            // A box floor lets the player leave once the box is opened.
            if (!gp_floorBox || !gp_floorBox->isVisible()) slideInButtons(false);
            saveCounters();
            break;
        case ModeFamily::TimeAttack:
            showPurse();
            setTouchEnabled(true);  // for the clear box
            keepBestTime();
            if (gb_mission) payTimeMission();
            saveCounters();
            break;
    }
}

void GameResult::startExperience() {
    if (gn::settings().getBool(kVideoExpBonusKey)) {
        (void)addImage(gp_resultLayer.get(), kVideoExpBonusBadge);
        gf_expBonus += kVideoExpBonusPercent;
    }
    if (gf_expBonus > 0) addBonusLabel(gp_resultLayer.get(), kExpBonusStyle, gf_expBonus, gi_fontIndex);
    gn::engineLog("%s", bonusText(gf_expBonus).c_str());

    gi_valtrixExp = saturatingAdd(gi_valtrixExp, gi_getExp);
    gp_expGauge->runAction(gn::Sequence::create(gn::DelayTime::create(kFirstExpPassSeconds),
                                                gn::CallFunc::create([this] { KnightExpSum(); })));
    if (gb_mission) revealClearedMission();
}

void GameResult::revealClearedMission() {
    setTouchEnabled(true);  // for the mission box
    if (gi_gaugeCount >= 1) {
        gp_missionGauge[static_cast<std::size_t>(gi_gaugeCount - 1)]->runAction(gn::Sequence::create(
            gn::DelayTime::create(kPieceWaitSeconds), gn::FadeIn::create(kPieceFadeSeconds)));
    }
    if (gi_gaugeCount == kGaugePieces) {
        gp_missionLight->runAction(gn::Sequence::create(gn::DelayTime::create(kLightWaitSeconds),
                                                        gn::FadeIn::create(kLightFadeSeconds),
                                                        gn::FadeOut::create(kLightFadeSeconds)));
        for (gn::Node* leaving : {static_cast<gn::Node*>(gp_missionBanner.get()),
                                  static_cast<gn::Node*>(gp_missionPanel.get())}) {
            if (leaving)
                leaving->runAction(
                    gn::Sequence::create(gn::DelayTime::create(kBoxArrivesSeconds), gn::Hide::create()));
        }
        // The box can be opened from its first beat, before it shows.
        gp_rewardBox->runAction(boxPulse());
        gp_rewardBox->runAction(
            gn::Sequence::create(gn::DelayTime::create(kBoxArrivesSeconds), gn::Show::create()));
    }
    for (const MissionMilestone& milestone : kMissionMilestones) {
        if (milestone.mission == gi_missionNum) GameCenterAct(milestone.achievement, kUnlockAchievement);
    }
}

void GameResult::showPurse() {
    if (gp_goldLabel) gp_goldLabel->setVisible(true);
    (void)addImage(gp_resultLayer.get(), kPursePicture);
}

void GameResult::keepBestTime() {
    // The payout stored a new best; it is announced here.
    if (!gb_newBestTime) return;
    gn::audio().playEffect(kBestTimeSound);
    (void)addLandingComment(gp_resultLayer.get(), kBestTimeComment, kBestTimeLanding);
}

void GameResult::payTimeMission() {
    buildMissionBanner();
    loadChallenge();
    stampMissionBanner();
}

}  // namespace gravenook
