// The hero's controls as a player uses them: a touch in the field aims and fires, a drag re-aims,
// lifting stops the fire; the reload and jump buttons and the keys; auto fire toggled on and off
// by its button, and what touches still do while it aims; the item icons; several fingers in one
// event; what leaving the battle releases.
#include "battle/hero/HeroTestSupport.h"
#include "platform/engine/KeyCodes.h"
#include "platform/engine/Touch.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "shell/FrameAnimation.h"

#include <gtest/gtest.h>

namespace gravenook::test {
namespace {

// Puts the hero straight into a fighting state with known numbers, so that the tests can work out
// ammunition and times without depending on a hero's own values.
class InputTest : public HeroTest {
protected:
    GameScene* playable() {
        GameScene* scene = buildFor();
        // Must be set, because a hero who is not alive takes no touch, as a test below shows.
        scene->gi_knightState = GameScene::kKnightAlive;
        // The magazine and the current ammunition start equal, so one shot reads 29 and a reload
        // returns to 30.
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

// The three buttons lie outside the aiming area, with x or y below 150, so a press on one of them
// is not also a shot at the field.
constexpr gn::Vec2 kJumpButton{108, 89};
constexpr gn::Vec2 kReloadButton{1028, 88};
constexpr gn::Vec2 kAutoButton{904, 125};

TEST_F(InputTest, ATouchInTheFieldAimsAndFiresADragReAimsAndLiftingStops) {
    GameScene* scene = playable();
    engine.touchDown({900, 268});
    EXPECT_TRUE(scene->gb_attack);
    EXPECT_EQ(scene->gt_aim, (gn::Vec2{900, 268}));
    // The touch is level with the weapon, which gives zero rotation and the reference height of
    // 268 for the drag below.
    EXPECT_FLOAT_EQ(scene->gp_weapon->getRotation(), 0);
    // The first shot leaves with the touch itself; no time has passed yet.
    EXPECT_EQ(scene->gi_ammo, 29);
    engine.touchMove({370, 468});
    // The drag ends 200 points above the level line. Aiming upwards turns the weapon in the
    // negative direction.
    EXPECT_NEAR(scene->gp_weapon->getRotation(), -45, 0.01f);
    engine.advanceSeconds(0.5);
    // Half a second is longer than two fire intervals of 0.2 s. The check asks only for fewer
    // rounds, so it does not hang on the exact frame of a shot.
    EXPECT_LT(scene->gi_ammo, 29);
    engine.touchUp({370, 468});
    EXPECT_FALSE(scene->gb_attack);
    EXPECT_FALSE(scene->isScheduled(&GameScene::tanShot));

    // Below y 150 or left of x 150 is no aim, and a drag from there keeps none.
    for (gn::Vec2 outside : {gn::Vec2{600, 140}, gn::Vec2{140, 400}}) {
        // Each point breaks just one limit, y 140 in the first and x 140 in the second. The drag
        // then enters the field, which must not start the fire: the place of the first touch
        // decides.
        engine.touchDown(outside);
        engine.touchMove({700, 400});
        EXPECT_FALSE(scene->gb_attack);
        engine.touchUp({700, 400});
    }
}

TEST_F(InputTest, TheJumpAndReloadButtonsAndTheKeysDriveTheirActions) {
    GameScene* scene = playable();
    // Finger 0 holds the fire while finger 1 works the jump button, so lifting one must not be
    // taken for lifting the other.
    engine.touchDown({600, 400}, 0);
    engine.touchDown(kJumpButton, 1);
    EXPECT_FALSE(scene->gp_jumpButton->isVisible()) << "jumping";
    engine.touchUp(kJumpButton, 1);
    EXPECT_TRUE(scene->gb_attack) << "lifting a finger from the jump button keeps the fire going";
    engine.touchUp({600, 400}, 0);

    scene->gi_ammo = 3;
    engine.tap(kReloadButton);
    EXPECT_EQ(scene->gi_ammo, 30);
    // Gives the 0.5 s jump time to run out before the space key has to start a new jump.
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
    // Time for auto mode to pick the monster placed above; the aim must then be exactly its
    // position.
    engine.advanceSeconds(0.55);
    EXPECT_TRUE(scene->gb_attack) << "auto mode found its target";
    EXPECT_EQ(scene->gt_aim, (gn::Vec2{600, 200}));
    // A point inside the field, which would set the aim if auto fire were off.
    engine.touchDown({800, 500});
    EXPECT_EQ(scene->gt_aim, (gn::Vec2{600, 200})) << "the touch does not aim";
    engine.touchUp({800, 500});
    EXPECT_TRUE(scene->gb_attack) << "nor does lifting it stop the fire";
    // Set by hand and checked with no time in between, so neither a shot nor an automatic reload
    // can change the 3.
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
    // Changed after the setup, so this state is the only difference from the touch that fires in
    // the first test.
    scene->gi_knightState = GameScene::kKnightDead;
    engine.touchDown({900, 268});
    EXPECT_FALSE(scene->gb_attack);
    engine.touchUp({900, 268});
}

constexpr gn::Vec2 kFirstItem{685, 62};
constexpr gn::Vec2 kSecondItem{785, 62};

// Item 8 stays in its slot and is not counted when tapped by a living hero. Item 1 is used up: the
// slot is cleared both in the scene and in the save, where the same slot has number 2 instead of
// index 1.
TEST_F(InputTest, AnItemIconUsesItsItemOnceAndTheReviveItemWaitsForTheFall) {
    save("DB_ItemSlot", 8, 1);
    save("DB_ItemSlot", 1, 2);
    GameScene* scene = buildFor(1, 1);
    scene->gi_knightState = GameScene::kKnightAlive;
    scene->setTouchEnabled(true);
    engine.tap(kFirstItem);
    EXPECT_EQ(scene->gi_itemSlot[0], 8);
    EXPECT_EQ(scene->gi_achvNum[7], 0);

    engine.tap(kSecondItem);
    EXPECT_EQ(scene->gi_itemSlot[1], 0);
    EXPECT_EQ(load("DB_ItemSlot", 2), 0);
    EXPECT_EQ(scene->gi_achvNum[7], 1);
    engine.advanceSeconds(0.4);
    EXPECT_FLOAT_EQ(scene->gp_itemIcon[1]->getScale(), 2.5f);
    engine.tap(kSecondItem);
    EXPECT_EQ(scene->gi_achvNum[7], 1) << "a used icon no longer reacts";
}

TEST_F(InputTest, AnItemFailsTheNoItemMissionUnlessItIsCleared) {
    for (const bool cleared : {false, true}) {
        SCOPED_TRACE(cleared ? "cleared" : "open");
        restart();
        // Stored again on each pass, because using an item writes 0 to its save slot.
        save("DB_ItemSlot", 3, 1);
        GameScene* scene = playable();
        scene->gi_missionNum = 35;
        scene->gi_challengeCount = 1;
        scene->gb_missionClear = cleared;
        scene->gp_missionLabel->setString("MISSION");
        engine.tap(kFirstItem);
        // The count drops to zero in both passes; only the label depends on whether the mission
        // was already cleared.
        EXPECT_EQ(scene->gi_challengeCount, 0);
        EXPECT_EQ(scene->gp_missionLabel->getString(), cleared ? "MISSION" : "MISSION FAIL...");
    }
}

TEST_F(InputTest, OnTheTowerTheAutoButtonIsHiddenAndTheItemIconsDoNotReact) {
    save("DB_ItemSlot", 3, 1);
    GameScene* scene = buildFor(1, 101);
    scene->gi_knightState = GameScene::kKnightAlive;
    scene->gi_itemSlot[0] = 3;  // whatever the HUD built
    scene->setTouchEnabled(true);
    // Accepts both a button that was not built and one that is hidden.
    EXPECT_FALSE(scene->gp_autoButton && scene->gp_autoButton->isVisible());
    engine.tap(kFirstItem);
    EXPECT_EQ(scene->gi_itemSlot[0], 3);
    EXPECT_EQ(scene->gi_achvNum[7], 0);
}

TEST_F(InputTest, TheFingersOfOneEventAreTakenInOrder) {
    for (const bool autoFire : {false, true}) {
        SCOPED_TRACE(autoFire ? "auto fire on" : "auto fire off");
        restart();
        GameScene* scene = playable();
        if (autoFire) engine.tap(kAutoButton);
        gn::Touch jump(0, kJumpButton);
        gn::Touch field(1, {600, 400});
        // Calls the handler directly to pass two fingers in one event. The jump finger comes
        // first, so a handler that stopped after it would leave the field finger without aim or
        // fire.
        scene->onTouchesBegan({&jump, &field}, nullptr);
        EXPECT_FALSE(scene->gp_jumpButton->isVisible()) << "the hero jumps";
        EXPECT_EQ(scene->gb_attack, !autoFire);
        // With auto fire on and no monster placed, the aim keeps its default value.
        EXPECT_EQ(scene->gt_aim, (autoFire ? gn::Vec2{} : gn::Vec2{600, 400}));
    }
}

TEST_F(InputTest, LeavingTheBattleReleasesTheKeptAnimationsAndTheKeys) {
    // The frames have to be cached before the scene is built. The assertions below confirm that
    // the animations exist, without which the final null checks would prove nothing.
    cacheFrames(frameNames("Ch_Jump_%02d.png", 1, 4));
    cacheFrames(frameNames("Get_Mp%02d.png", 1, 5));
    GameScene* scene = playable();
    ASSERT_TRUE(scene->gp_jumpAni);
    ASSERT_TRUE(scene->gp_getMpAni);
    // Holds the scene past the end of the battle so that its members can still be read.
    gn::RefPtr<GameScene> kept(scene);
    scene->quitBattle();
    engine.stepFrames(3);
    EXPECT_FALSE(kept->gp_jumpAni);
    EXPECT_FALSE(kept->gp_getMpAni);
    EXPECT_FALSE(kept->isKeyboardEnabled());
}

}  // namespace
}  // namespace gravenook::test
