// The build, once both textures are in: the results layer, the mode's own layout, the hero's
// skeleton and the two leave buttons (built off screen), then the hand-off to the result
// sequence. The main mode's layout and its hero panel are here; the mission gauge and payout
// are in GameResultMission.cpp, the other two modes in GameResultTimeTower.cpp.
#include "platform/base/Log.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"
#include "results/GameResult.h"
#include "results/ResultNodes.h"
#include "shell/FrameAnimation.h"
#include "shell/SceneNodes.h"

#include <array>

namespace gravenook {
namespace {

constexpr int kResultLayerZ = 8;

// The hero stands left of the panel's centre; the sixth hero's skeleton is drawn wider.
constexpr const char* kHeroAnimation = "01";
constexpr gn::Vec2 kHeroPosition{380, 299};
constexpr gn::Vec2 kWideHeroPosition{180, 299};
constexpr int kWideHero = 6;
constexpr int kHeroZ = 7;

// The leave buttons wait off the two edges until the sequence slides them in.
constexpr ButtonRow kQuitButton =
    button(GameResult::kQuitTag, "Result_Quit_Out.png", "Result_Quit_In.png", {-210, 85}, 12);
constexpr ButtonRow kRetryButton =
    button(GameResult::kRetryTag, "Result_Retry_Out.png", "Result_Retry_In.png", {1347, 85}, 12);

// The score board shared by the main mode and time attack: the bar, the panel behind the hero
// and the reward figure.
constexpr std::array kScoreBoardPictures{
    picture(frame("Result_Sbar.png"), {808, 220}, 10),
    picture(file("Result_DataBlank.png"), {568, 339}, 0, 1.25f),
};
constexpr LabelRow kRewardStyle{Font::Number, 25, {870, 220}, kRightAnchor, 11, kBlackOutline};

constexpr std::array kMainModePictures{
    picture(frame("Result_TitleMissionReward.png"), {810, 458}, 7),
    picture(file("Result_Exp.png"), {116, 375}, 10),
};

// The hero panel: the experience gauge, the four stat captions and their figures.
constexpr const char* kExpGaugeImage = "Result_ExpGuage.png";
constexpr gn::Vec2 kExpGaugePosition{116, 396.5f};
constexpr int kExpGaugeZ = 10;
constexpr LabelRow kStatCaptionStyle{Font::Text, 17, {122, 364}, kRightAnchor, 10, kBlackOutline};
constexpr float kStatCaptionStep = 22;  // each caption below the one before
constexpr LabelRow kLevelStyle{Font::Number, 20, {106, 446}, kLeftAnchor, 11, kBlackOutline};
constexpr LabelRow kExpStyle{Font::Number, 12, {79, 415}, kLeftAnchor, 11, kBlackOutline};
constexpr std::array<gn::Vec2, 4> kStatPositions{{{126, 364}, {126, 341}, {126, 318}, {126, 296}}};
constexpr float kStatSize = 14;
// The fire rate shows one decimal at the build and two after a level-up.
constexpr int kBuildFirePlaces = 1;
constexpr ImageRow kLevelUpPicture = picture(frame("Result_Lvup.png"), {116, 506}, 11);
constexpr ImageRow kRewardBoxPicture = picture(frame("Result_Itembox00.png"), {807, 346}, 7);
constexpr ImageRow kMissionLightPicture = picture(frame("Result_MissionLight.png"), {808, 346}, 7);

}  // namespace

void GameResult::initSprite() {
    gi_Wday = LoadData("DB_Day", 2) % 2 + 1;
    gn::engineLog("gi_Wday = %d", gi_Wday);

    gp_resultLayer = gn::Layer::create();
    gp_resultLayer->setName("resultLayer");
    gp_resultLayer->setVisible(false);
    addChild(gp_resultLayer.get(), kResultLayerZ);

    const ModeFamily mode = battleMode().family();
    switch (mode) {
        case ModeFamily::Main:
            buildMainMode();
            break;
        case ModeFamily::TimeAttack:
            initTimeAttack();
            break;
        case ModeFamily::Tower:
            initTower();
            break;
    }

    if (gn::SkeletonNode* hero = gn::SkeletonNode::createWithFile(
            numbered("CHILU%02d.json", gi_choice), numbered("CHILU%02d.atlas", gi_choice), 1.0f)) {
        hero->setName("hero");
        (void)hero->setAnimation(0, kHeroAnimation, true);
        hero->setPosition(gi_choice == kWideHero ? kWideHeroPosition : kHeroPosition);
        gp_resultLayer->addChild(hero, kHeroZ);
    }
    buildButtons();

    gn::engineLog("GameResult: built for mode %d", gi_choiceStage);
    if (mode == ModeFamily::Main) {
        startResult();
    } else {
        startResult2();
    }
}

void GameResult::buildButtons() {
    const auto pressed = [this](int tag) { menuCallback(tag); };
    gp_quitMenu = addButton(gp_resultLayer.get(), kQuitButton, pressed);
    gp_retryMenu = addButton(gp_resultLayer.get(), kRetryButton, pressed);
}

void GameResult::buildScoreBoard() {
    addImages(gp_resultLayer.get(), kScoreBoardPictures);
    gp_rewardLabel = addLabel(gp_resultLayer.get(), kRewardStyle, "0", gi_fontIndex);
}

void GameResult::buildMainMode() {
    gn::Node* layer = gp_resultLayer.get();
    buildScoreBoard();
    addImages(layer, kMainModePictures);
    buildHeroPanel();
    buildMissionGauge();
    gp_rewardBox = addImage(layer, kRewardBoxPicture);
    gp_rewardBox->setScale(0);
    gp_rewardBox->setVisible(false);
    gp_missionLight = addImage(layer, kMissionLightPicture);
    gp_missionLight->setOpacity(0);
    if (gb_mission) payClearedMission();
}

void GameResult::buildHeroPanel() {
    gn::Node* layer = gp_resultLayer.get();
    gp_expGauge = gn::ProgressTimer::create(frameOrEmpty(kExpGaugeImage));
    gp_expGauge->setName(kExpGaugeImage);
    gp_expGauge->setType(gn::ProgressTimer::Type::Bar);
    gp_expGauge->setMidpoint({0, 0.5f});
    gp_expGauge->setBarChangeRate({1, 0});
    gp_expGauge->setPosition(kExpGaugePosition);
    layer->addChild(gp_expGauge.get(), kExpGaugeZ);

    for (int i = 0; i < kResultStatCaptionCount; ++i) {
        LabelRow caption = kStatCaptionStyle;
        caption.position.y -= kStatCaptionStep * static_cast<float>(i);
        (void)addLabel(layer, caption, gs_text[static_cast<std::size_t>(kResultStatCaptionTextSlot + i)],
                       gi_fontIndex);
    }
    const float unit = static_cast<float>(knightExpAt(gi_valtrixLv) / 100);
    const float reached = static_cast<float>(gi_valtrixExp) / unit;
    const float gained = static_cast<float>(gi_getExp) / unit;
    gp_expGauge->setPercentage(reached);
    gp_levelLabel = addLabel(layer, kLevelStyle, std::to_string(gi_valtrixLv), gi_fontIndex);
    gp_expLabel =
        addLabel(layer, kExpStyle, decimals(reached, 1) + "%+" + decimals(gained, 1) + "%", gi_fontIndex);

    for (std::size_t i = 0; i < gp_statLabel.size(); ++i) {
        const LabelRow style{Font::Number, kStatSize, kStatPositions[i], kLeftAnchor, 11, kBlackOutline};
        gp_statLabel[i] = addLabel(layer, style, {}, gi_fontIndex);
    }
    showHeroStats(kBuildFirePlaces);
    gp_levelUp = addImage(layer, kLevelUpPicture);
    gp_levelUp->setOpacity(0);
}

void GameResult::showHeroStats(int firePlaces) {
    const std::array<std::string, 4> stats{decimals(gf_attack, 0), decimals(gf_maxHp, 0),
                                           decimals(gf_fireTime, firePlaces), decimals(gf_runSpeed, 2)};
    for (std::size_t i = 0; i < stats.size(); ++i) {
        if (gp_statLabel[i]) gp_statLabel[i]->setString(stats[i]);
    }
}

}  // namespace gravenook
