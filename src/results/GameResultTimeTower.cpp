// The builds of the two modes that are not the main mode. Time attack shows its stage and the
// clear box waiting to be opened; the tower shows the floor just won, submits it, and pays the
// floor's reward at once, before the player can do anything (a box floor offers its box).
#include "data/InfinityFloors.h"
#include "platform/audio/AudioEngine.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"
#include "results/GameResult.h"
#include "results/ResultEffects.h"
#include "results/ResultNodes.h"
#include "shell/GameServiceIds.h"
#include "shell/SaveStore.h"

#include <array>

namespace gravenook {
namespace {

constexpr std::array kCornerPictures{
    picture(frame("Result_Nut01.png"), {103, 484}, 0),
    picture(frame("Result_Nut02.png"), {1036, 537}, 0),
};

constexpr std::array kTimeAttackPictures{
    picture(frame("Result_TitleTimeAttackReward.png"), {810, 458}, 7),
    picture(frame("Result_MissionReward.png"), {807, 251}, 8),
    picture(frame("Result_Bar2.png"), {285, 245}, 8),
    picture(frame("Result_StageBar.png"), {202, 603}, 8),
};
constexpr ImageRow kClearBoxPicture = picture(frame("Result_Itembox00.png"), {807, 346}, 7);
constexpr LabelRow kStageTitleStyle{Font::Text, 22, {35, 603}, kLeftAnchor, 8, kShadow};
constexpr gn::Vec2 kStagePicturePosition{95, 560};
constexpr int kStagePictureZ = 8;
constexpr const char* kNormalStagePicture = "Result__Mode_N.png";    // odd modes
constexpr const char* kUltimateStagePicture = "Result__Mode_C.png";  // even modes

constexpr LabelRow kFloorRewardStyle{Font::Number, 25, {814, 290}, kCentreAnchor, 11, kBlackOutline};
constexpr std::array kTowerPictures{
    picture(frame("Result_ClearReward.png"), {810, 457}, 7),
    picture(frame("Result_Gameclear.png"), {285, 282}, 8),
    picture(frame("Result_Floor.png"), {87, 603}, 8),
};
constexpr LabelRow kFloorStyle{Font::Text, 30, {87, 603}, kCentreAnchor, 8, kShadow};
constexpr gn::Vec2 kPrizePosition{815, 355};
constexpr int kPrizeZ = 8;
constexpr const char* kClearSound = "IE09.wav";

// "Clear!" lands over the left panel: squeezed wide, it settles to its own shape.
constexpr ImageRow kCommentPicture = picture(file("Result_Comment01.png"), {285, 356}, 8);
constexpr CommentLanding kCommentLanding{{3.5f, 2.8f}, {0.55f, 0.8f}, {0.65f, 1.0f}, 1.5f};

gn::Sprite* hiddenPrize(gn::Node* parent, const char* image) {
    gn::Sprite* prize = addImage(parent, picture(frame(image), kPrizePosition, kPrizeZ));
    prize->setVisible(false);
    return prize;
}

}  // namespace

void GameResult::initTimeAttack() {
    gn::Node* layer = gp_resultLayer.get();
    buildScoreBoard();
    addImages(layer, kCornerPictures);
    addImages(layer, kTimeAttackPictures);
    gp_rewardBox = addImage(layer, kClearBoxPicture);
    gp_rewardBox->setScale(0);
    // Only the eight stages the game has have a title and a picture.
    if (const BattleMode mode = battleMode(); mode.isTimeAttackStage()) {
        const std::string& stage = gs_text[static_cast<std::size_t>(kResultStageTitleTextSlot +
                                                                    mode.number() - kFirstTimeAttackMode)];
        (void)addLabel(layer, kStageTitleStyle, stage, gi_fontIndex);
        const char* stagePicture = mode.isNormalTimeAttack() ? kNormalStagePicture : kUltimateStagePicture;
        (void)addImage(layer, picture(frame(stagePicture), kStagePicturePosition, kStagePictureZ));
    }
    gp_rewardBox->runAction(boxPulse());
}

void GameResult::initTower() {
    gn::Node* layer = gp_resultLayer.get();
    gp_rewardLabel = addLabel(layer, kFloorRewardStyle, "0", gi_fontIndex);
    addImages(layer, kCornerPictures);
    addImages(layer, kTowerPictures);
    // The battle stored the next open floor before it switched here.
    const int floorWon = saturatingAdd(LoadData("DB_Stage2", 0), -1);
    (void)addLabel(layer, kFloorStyle, std::to_string(floorWon) + " F", gi_fontIndex);
    GameCenterScore(gameServiceIds::boardFloors, floorWon);

    gp_floorSoul = hiddenPrize(this, "Result_Soul.png");
    gp_floorDiamond = hiddenPrize(this, "Result_Diamond.png");
    gp_floorTicket[0] = hiddenPrize(this, "Result_UnitTicket01.png");
    gp_floorTicket[1] = hiddenPrize(this, "Result_UnitTicket02.png");
    gp_floorTicket[2] = hiddenPrize(this, "Result_UnitTicket03.png");
    gp_floorBox = hiddenPrize(this, "Result_Itembox00.png");
    gp_floorBox->runAction(boxPulse());

    gn::audio().playEffect(kClearSound);
    (void)addLandingComment(this, kCommentPicture, kCommentLanding);

    payFloorReward();
}

void GameResult::payFloorReward() {
    const std::optional<InfinityFloor> row = infinityFloor(battleMode().towerFloor());
    if (!row) {
        if (gp_rewardLabel) gp_rewardLabel->setString({});
        return;
    }
    gn::Sprite* prize = nullptr;
    switch (row->rewardKind) {
        case FloorRewardKind::Gold:
            prize = gp_floorSoul.get();
            break;
        case FloorRewardKind::Diamonds:
            prize = gp_floorDiamond.get();
            break;
        case FloorRewardKind::UnitTicket1:
            prize = gp_floorTicket[0].get();
            break;
        case FloorRewardKind::UnitTicket2:
            prize = gp_floorTicket[1].get();
            break;
        case FloorRewardKind::UnitTicket3:
            prize = gp_floorTicket[2].get();
            break;
        case FloorRewardKind::RandomBox:
            // The box is opened by a touch; the screen listens for it from now on.
            setTouchEnabled(true);
            gp_floorBox->setVisible(true);
            break;
    }
    // The payout stored the floor's reward at the set-up.
    if (prize) prize->setVisible(true);
    if (gp_rewardLabel) gp_rewardLabel->setString(floorRewardText(*row));
}

}  // namespace gravenook
