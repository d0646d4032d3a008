// The missions on the result screen: the main mode's gauge of eight, the payout of a cleared
// main-mode mission, and the banner that shows a cleared mission again with its gold (main
// mode here at the build, time attack from the result sequence).
#include "data/Challenge.h"
#include "data/Missions.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/store/SettingsStore.h"
#include "results/GameResult.h"
#include "results/ResultNodes.h"
#include "shell/FrameAnimation.h"
#include "shell/GameServiceIds.h"
#include "shell/SaveStore.h"

#include <array>

namespace gravenook {
namespace {

// The gauge's groups of eight cycle through three colours.
constexpr int kGaugeColours = 3;
constexpr int kLastGaugeMission = 160;
constexpr ImageRow kMissionPanelPicture = picture(frame("Result_Mission.png"), {808, 346}, 7);
constexpr gn::Vec2 kFirstPiecePosition{34, 60};  // in the panel
constexpr float kPieceStep = 24;
constexpr int kPieceZ = 7;

// The banner shows the cleared mission at the top of the screen, then leaves upwards.
constexpr ImageRow kBannerPicture = picture(file("Result_MissionBlank.png"), {568, 562}, 11);
constexpr ImageRow kCoinPicture = picture(file("Common_S.png"), {875, 127}, 7);
constexpr float kBannerHoldSeconds = 1.5f;
constexpr float kBannerLeaveSeconds = 0.3f;
constexpr gn::Vec2 kBannerGone{568, 817};
constexpr LabelRow kBannerTextStyle{Font::Text, 35, {485, 61}, kCentreAnchor, 11, kBlackOutline};
constexpr LabelRow kBannerTitleStyle{Font::Number, 25, {50, 115}, kLeftAnchor, 11, kBlackOutline};
constexpr LabelRow kBannerRewardStyle{Font::Number, 20, {860, 128}, kRightAnchor, 11, kBlackOutline};

// The stamp lands on the banner while it shows.
constexpr ImageRow kStampPicture = picture(frame("Result_Complete.png"), {891, 547}, 11);
constexpr float kStampStartScale = 2.5f;
constexpr float kStampLandSeconds = 0.5f;
constexpr float kStampHoldSeconds = 1.0f;
constexpr float kStampFadeSeconds = 0.3f;

}  // namespace

void GameResult::buildMissionGauge() {
    gp_missionPanel = addImage(gp_resultLayer.get(), kMissionPanelPicture);
    // Missions past the gauge's range have no place on it: no piece, no colour.
    if (gi_missionNum >= 1 && gi_missionNum <= kLastGaugeMission) {
        const int group = (gi_missionNum - 1) / kGaugePieces;
        gi_gaugeCount = gi_missionNum - kGaugePieces * group;
        gi_gaugeColour = group % kGaugeColours + 1;
    }
    const std::string piece = numbered("Result_MissionGauge%02d.png", gi_gaugeColour);
    for (int k = 0; k < gi_gaugeCount; ++k) {
        const gn::Vec2 position{kFirstPiecePosition.x + kPieceStep * static_cast<float>(k),
                                kFirstPiecePosition.y};
        gp_missionGauge[static_cast<std::size_t>(k)] =
            addImage(gp_missionPanel.get(), picture(frame(piece), position, kPieceZ));
    }
    // The played mission's own piece shows only once it is cleared (the result sequence fades it
    // in), so the gauge counts the missions already behind the player.
    if (gi_gaugeCount > 0) gp_missionGauge[static_cast<std::size_t>(gi_gaugeCount - 1)]->setOpacity(0);
}

void GameResult::payClearedMission() {
    // Paid with the rest of the run at the set-up (GameResultPayout.cpp); shown here.
    buildMissionBanner();
    loadChallenge();
    stampMissionBanner();
}

void GameResult::stampMissionBanner() {
    gp_completeStamp = addImage(this, kStampPicture);
    gp_completeStamp->setOpacity(0);
    gp_completeStamp->setScale(kStampStartScale);
    gp_missionBanner->runAction(gn::Sequence::create(gn::DelayTime::create(kBannerHoldSeconds),
                                                     gn::MoveTo::create(kBannerLeaveSeconds, kBannerGone)));
    gp_completeStamp->runAction(gn::Sequence::create(
        gn::Spawn::create(gn::EaseSineIn::create(gn::ScaleTo::create(kStampLandSeconds, 1.0f)),
                          gn::FadeIn::create(kStampLandSeconds)),
        gn::DelayTime::create(kStampHoldSeconds), gn::FadeOut::create(kStampFadeSeconds)));
}

void GameResult::buildMissionBanner() {
    gp_missionBanner = addImage(this, kBannerPicture);
    gp_missionBanner->setName("missionBanner");
    if (!battleMode().isTower()) (void)addImage(gp_missionBanner.get(), kCoinPicture);
}

void GameResult::loadChallenge() {
    if (!gp_missionBanner) buildMissionBanner();
    gn::Node* banner = gp_missionBanner.get();
    gn::Label* text = addLabel(banner, kBannerTextStyle, {}, gi_fontIndex);
    gn::Label* title = addLabel(banner, kBannerTitleStyle, {}, gi_fontIndex);
    gn::Label* reward = addLabel(banner, kBannerRewardStyle, {}, gi_fontIndex);
    const auto show = [](gn::Label* label, const std::string& value) {
        if (label) label->setString(value);
    };

    if (battleMode().isMain()) {
        const MainMissionResult mission = mainMissionResult(gi_missionNum);
        show(text, mission.text.renderFrom(gs_text, kResultMissionTextSlots, kResultBannerTextLimitBytes));
        show(title, mission.title.renderFrom(gs_text, kResultMissionTextSlots, kResultBannerTextLimitBytes));
        show(reward, mission.rewardText);
        // The count-up shows it with the run's gold; the payout stored both.
        gi_getGold = saturatingAdd(gi_getGold, mission.rewardGold);
        show(gp_rewardLabel.get(), mission.rewardText);
        return;
    }
    if (!battleMode().isTimeAttackStage()) return;

    // A met time-attack challenge replaces the battle's gold; the payout stored it in the purse.
    const TimeChallengePayout payout =
        timeChallengePayout(gi_choiceStage, readTimeChallengeHandOver(gn::settings()));
    show(text, payout.text.renderFrom(gs_text, kResultMissionTextSlots, kResultBannerTextLimitBytes));
    show(title, timeAttackResultTitle(gi_timeMission));
    gi_getGold = payout.gold;
    show(reward, payout.rewardText);
    show(gp_rewardLabel.get(), payout.rewardText);
    show(gp_goldLabel.get(), std::to_string(saturatingAdd(gi_totalGold, gi_getGold)));
}

}  // namespace gravenook
