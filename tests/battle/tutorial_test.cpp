// The tutorial as a player walks through it: step 1 runs only while a finger is down and ends
// with the empty magazine; reload, jump, skill or booster and an item icon each open the next
// page; the first-time tutorial closes 8.3 s after its item, a replay as soon as its last page
// shows, and a hero who falls in it ends it the same way; each leads to the lobby.
#include "battle/BattleTestSupport.h"
#include "lobby/HelloWorld.h"
#include "platform/engine/Director.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace gravenook::test {
namespace {

constexpr gn::Vec2 kField{700, 400};
constexpr gn::Vec2 kReloadButton{1028, 88};
constexpr gn::Vec2 kJumpButton{108, 89};
constexpr gn::Vec2 kSkillButton{334, 62};
constexpr gn::Vec2 kBoosterButton{228, 62};
constexpr gn::Vec2 kFirstItem{685, 62};

class TutorialTest : public BattleTest {
protected:
    // The tutorial after the prologue (first time) or asked for in the lobby (replay), with item 1.
    GameScene* startTutorial(bool firstTime) {
        if (firstTime) {
            gn::settings().setInt("DB_Story", 1);
        } else {
            gn::settings().setInt("DB_choiceStory", 1);
        }
        setMode(0);
        save("DB_ItemSlot", 1, 1);
        GameScene* scene = enterAndStart();
        EXPECT_EQ(scene->gi_tutorialStep, 1);
        return scene;
    }
    bool shown(const char* name) const {
        return gn::testing::EngineHarness::isShown(engine.findByName(name));
    }
    static bool paused() { return gn::Director::shared().isPaused(); }
};

TEST_F(TutorialTest, TheFirstTimeTutorialWalksThroughItsStepsAndOpensTheLobby) {
    GameScene* scene = startTutorial(true);
    engine.touchDown(kField);
    EXPECT_FALSE(paused());
    EXPECT_TRUE(shown("Tutorial_Text02.png"));
    EXPECT_FALSE(shown("Tutorial_Finger.png"));
    EXPECT_TRUE(scene->gb_attack);
    engine.touchUp(kField);
    EXPECT_TRUE(paused()) << "step 1 runs only while a finger is down";
    EXPECT_TRUE(shown("Tutorial_Finger.png"));

    // The magazine runs empty while the finger is down (the fire never stopped: the release only
    // paused the battle).
    scene->gi_ammo = 0;
    engine.touchDown(kField);
    engine.advanceSeconds(0.5);
    EXPECT_EQ(scene->gi_tutorialStep, 2);
    EXPECT_FALSE(paused());
    engine.touchUp(kField);
    EXPECT_FALSE(paused()) << "the pause ends for good";

    engine.tap(kJumpButton);
    EXPECT_EQ(scene->gi_tutorialStep, 2) << "only the reload answers at step 2";
    engine.tap(kReloadButton);
    EXPECT_EQ(scene->gi_tutorialStep, 3);
    EXPECT_TRUE(shown("Tutorial_Background03.png"));
    EXPECT_FALSE(shown("Tutorial_Background02.png"));
    engine.tap(kJumpButton);
    EXPECT_EQ(scene->gi_tutorialStep, 4);
    engine.tap(kFirstItem);
    EXPECT_EQ(scene->gi_tutorialStep, 4);
    engine.tap(kSkillButton);
    EXPECT_EQ(scene->gi_tutorialStep, 5);
    EXPECT_TRUE(shown("Tutorial_Text06.png"));

    engine.tap(kFirstItem);
    EXPECT_EQ(scene->gi_tutorialStep, 6);
    EXPECT_EQ(scene->gi_itemSlot[0], 0);
    EXPECT_EQ(load("DB_ItemSlot", 1), 0);
    EXPECT_EQ(scene->gi_achvNum[7], 1) << "the item is used";
    EXPECT_EQ(gn::settings().getInt("DB_Story"), 2);
    EXPECT_FALSE(shown("Tutorial_Text06.png"));
    engine.advanceSeconds(8.2);
    EXPECT_EQ(screenAfterSwitch(), typeid(GameScene).name());
    engine.advanceSeconds(0.2);
    EXPECT_EQ(screenAfterSwitch(), typeid(HelloWorld).name());
}

TEST_F(TutorialTest, AReplayEndsAsItsLastPageShows) {
    GameScene* scene = startTutorial(false);
    ASSERT_NE(scene->gi_tutorial, scene->gi_story);
    scene->gi_tutorialStep = 4;
    scene->showTutorialPage(4);
    engine.tap(kBoosterButton);
    EXPECT_EQ(scene->gi_tutorialStep, 5);
    EXPECT_EQ(gn::settings().getInt("DB_choiceStory"), 0);
    engine.tap(kFirstItem);
    EXPECT_EQ(load("DB_ItemSlot", 1), 1) << "a replay uses no item";
    engine.advanceSeconds(2.1);
    EXPECT_EQ(screenAfterSwitch(), typeid(HelloWorld).name());
}

TEST_F(TutorialTest, AHeroWhoFallsInTheTutorialEndsItLikeItsLastStep) {
    for (const bool firstTime : {true, false}) {
        SCOPED_TRACE(firstTime ? "first time" : "replay");
        restart();
        GameScene* scene = startTutorial(firstTime);
        scene->gi_itemSlot = {0, 0};  // no revive either
        scene->knightHP_Damage(scene->gf_maxHp * 10);
        EXPECT_EQ(scene->gi_knightState, GameScene::kKnightDead);
        EXPECT_FLOAT_EQ(gn::Director::shared().getScheduler().getTimeScale(), 1.0f) << "no slow game over";
        engine.advanceSeconds(firstTime ? 8.4 : 2.1);
        EXPECT_EQ(screenAfterSwitch(), typeid(HelloWorld).name());
        EXPECT_EQ(gn::settings().getInt(firstTime ? "DB_Story" : "DB_choiceStory"), firstTime ? 2 : 0);
    }
}

}  // namespace
}  // namespace gravenook::test
