// The battle's backgrounds by mode and their scroll. For now each builder makes the play layer
// that holds every monster and shot, and the danger overlay and notice that a boss's skill
// shows; the parallax layers and the stage pictures come with the scrolling backgrounds.
#include "battle/BattleDepth.h"
#include "battle/BattleNodes.h"
#include "battle/BattleTextSlots.h"
#include "battle/GameScene.h"
#include "platform/engine/DesignSurface.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "shell/Palette.h"
#include "shell/TextTable.h"

#include <array>

namespace gravenook {
namespace {

constexpr gn::Vec2 kDangerLabelPosition{568, 420};
constexpr float kDangerLabelSize = 32;
constexpr int kMainDangerOutline = 2;
constexpr int kOtherDangerOutline = 1;
// Stages 1 to 4 name their danger texts; the fourth has none of its own and repeats the first.
constexpr std::array<int, 5> kDangerTextSlot{kFirstDangerTextSlot, kFirstDangerTextSlot,
                                             kFirstDangerTextSlot + 1, kFirstDangerTextSlot + 2,
                                             kFirstDangerTextSlot};

void buildPlayLayerAndDanger(GameScene& scene, int outlineWidth) {
    gn::Node* play = gn::Node::create();
    play->setName("playLayer");
    scene.addChild(play, depth::kPlayLayer);
    scene.gp_playLayer = play;

    scene.gp_danger = gn::Sprite::createWithSpriteFrameName("Play_Danger01.png");
    if (scene.gp_danger) {
        scene.gp_danger->setPosition(gn::DesignSurface::kDesignCentre);
        scene.gp_danger->setVisible(false);
        scene.gp_danger->setOpacity(0);
        scene.addChild(scene.gp_danger.get(), depth::kHud);
    }
    scene.gp_dangerLabel =
        makeBattleLabel(scene.gs_text[kFirstDangerTextSlot], fontList[scene.gi_fontIndex], kDangerLabelSize);
    scene.gp_dangerLabel->setName("dangerLabel");
    scene.gp_dangerLabel->setPosition(kDangerLabelPosition);
    scene.gp_dangerLabel->enableOutline(palette::kBlack, outlineWidth);
    scene.gp_dangerLabel->setVisible(false);
    scene.gp_dangerLabel->setOpacity(0);
    scene.addChild(scene.gp_dangerLabel.get(), depth::kHud);
    const int stage = scene.gi_stage >= 1 && scene.gi_stage <= 4 ? scene.gi_stage : 1;
    scene.gp_dangerLabel->setString(scene.gs_text[kDangerTextSlot[stage]]);
}

}  // namespace

void GameScene::initBg() {
    buildPlayLayerAndDanger(*this, kMainDangerOutline);
}

void GameScene::initBgTimeAttack() {
    buildPlayLayerAndDanger(*this, kOtherDangerOutline);
}

void GameScene::initBgInfinity() {
    buildPlayLayerAndDanger(*this, kOtherDangerOutline);
}

void GameScene::bgLoop(float /*dt*/) {
    // The parallax layers scroll here once they exist.
}

}  // namespace gravenook
