// The hero's controls as a player uses them: a touch in the field aims and fires, a drag re-aims,
// lifting stops the fire; the reload and jump buttons and the keys; auto fire toggled on and off
// by its button, and what touches still do while it aims.
#include "battle/hero/HeroTestSupport.h"
#include "platform/engine/KeyCodes.h"
#include "platform/scene/Sprite.h"

#include <gtest/gtest.h>

namespace gravenook::test {
namespace {

class InputTest : public HeroTest {
protected:
    GameScene* playable() {
        GameScene* scene = buildFor();
        scene->gi_knightState = GameScene::kKnightAlive;
        scene->gf_magazine = 30;
        scene->gi_ammo = 30;
        scene->gf_fireTime = 0.2f;
        scene->gf_jumpTime = 0.5f;
        scene->gf_jumpHeight = 100;
        scene->setTouchEnabled(true);
        scene->setKeyboardEnabled(true);
        return scene;
    }
};

constexpr gn::Vec2 kJumpButton{108, 89};
constexpr gn::Vec2 kReloadButton{1028, 88};
constexpr gn::Vec2 kAutoButton{904, 125};

TEST_F(InputTest, ATouchInTheFieldAimsAndFiresADragReAimsAndLiftingStops) {
    GameScene* scene = playable();
    engine.touchDown({900, 268});
    EXPECT_TRUE(scene->gb_attack);
    EXPECT_EQ(scene->gt_aim, (gn::Vec2{900, 268}));
    EXPECT_FLOAT_EQ(scene->gp_weapon->getRotation(), 0);
    EXPECT_EQ(scene->gi_ammo, 29);
    engine.touchMove({370, 468});
    EXPECT_NEAR(scene->gp_weapon->getRotation(), -45, 0.01f);
    engine.advanceSeconds(0.5);
    EXPECT_LT(scene->gi_ammo, 29);
    engine.touchUp({370, 468});
    EXPECT_FALSE(scene->gb_attack);
    EXPECT_FALSE(scene->isScheduled(&GameScene::tanShot));

    // Below y 150 or left of x 150 is no aim, and a drag from there keeps none.
    for (gn::Vec2 outside : {gn::Vec2{600, 140}, gn::Vec2{140, 400}}) {
        engine.touchDown(outside);
        engine.touchMove({700, 400});
        EXPECT_FALSE(scene->gb_attack);
        engine.touchUp({700, 400});
    }
}

TEST_F(InputTest, TheJumpAndReloadButtonsAndTheKeysDriveTheirActions) {
    GameScene* scene = playable();
    engine.touchDown({600, 400}, 0);
    engine.touchDown(kJumpButton, 1);
    EXPECT_FALSE(scene->gp_jumpButton->isVisible()) << "jumping";
    engine.touchUp(kJumpButton, 1);
    EXPECT_TRUE(scene->gb_attack) << "lifting a finger from the jump button keeps the fire going";
    engine.touchUp({600, 400}, 0);

    scene->gi_ammo = 3;
    engine.tap(kReloadButton);
    EXPECT_EQ(scene->gi_ammo, 30);
    engine.advanceSeconds(1);

    scene->gi_ammo = 3;
    engine.tapKey(gn::KeyCode::C);
    EXPECT_EQ(scene->gi_ammo, 30);
    engine.tapKey(gn::KeyCode::Space);
    EXPECT_FALSE(scene->gp_jumpButton->isVisible());
}

TEST_F(InputTest, TheAutoButtonTogglesAutoFireWhichTouchesNeitherAimNorStop) {
    GameScene* scene = playable();
    EXPECT_EQ(scene->gp_autoButton->getOpacity(), 255);
    engine.tap(kAutoButton);
    EXPECT_EQ(scene->gp_autoButton->getOpacity(), 150);
    EXPECT_TRUE(scene->gp_autoOn->isVisible());
    EXPECT_TRUE(scene->isScheduled(&GameScene::autoMode));

    monsterAt(*scene, 0, {600, 200});
    engine.advanceSeconds(0.55);
    EXPECT_TRUE(scene->gb_attack) << "auto mode found its target";
    EXPECT_EQ(scene->gt_aim, (gn::Vec2{600, 200}));
    engine.touchDown({800, 500});
    EXPECT_EQ(scene->gt_aim, (gn::Vec2{600, 200})) << "the touch does not aim";
    engine.touchUp({800, 500});
    EXPECT_TRUE(scene->gb_attack) << "nor does lifting it stop the fire";
    scene->gi_ammo = 3;
    engine.tap(kReloadButton);
    EXPECT_EQ(scene->gi_ammo, 3) << "nor reload";

    engine.tap(kAutoButton);
    EXPECT_EQ(scene->gp_autoButton->getOpacity(), 255);
    EXPECT_FALSE(scene->gp_autoOn->isVisible());
    EXPECT_FALSE(scene->isScheduled(&GameScene::autoMode));
}

TEST_F(InputTest, ADeadHeroTakesNoTouch) {
    GameScene* scene = playable();
    scene->gi_knightState = GameScene::kKnightDead;
    engine.touchDown({900, 268});
    EXPECT_FALSE(scene->gb_attack);
    engine.touchUp({900, 268});
}

}  // namespace
}  // namespace gravenook::test
