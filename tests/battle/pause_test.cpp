// The pause panel and the HUD's buttons (GameScenePause.cpp) as a player uses them: pausing by
// the button and by a host's notification, resuming, quitting to the screen each mode came from,
// retrying, the stage skip, and the fallen hero's guard on every button.
#include "battle/BattleTestSupport.h"
#include "lobby/HelloWorld.h"
#include "platform/engine/DesignSurface.h"
#include "platform/engine/NotificationCenter.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Sprite.h"
#include "stages/StageScene.h"
#include "stages/StageScene2.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

namespace gravenook::test {
namespace {

// Where the buttons are, in design points.
constexpr gn::Vec2 kPauseButton{1081, 597};
constexpr gn::Vec2 kQuitButton{273, 230};
constexpr gn::Vec2 kResumeButton{568, 230};
constexpr gn::Vec2 kRetryButton{862, 230};
constexpr gn::Vec2 kBannerShown{568, 562};
constexpr gn::Vec2 kBannerParked{568, 787};

class PauseTest : public BattleTest {
protected:
    // The class of the running scene's only layer, once a switch has gone through.
    std::string screenAfterSwitch() {
        engine.stepFrames(3);
        gn::Scene* scene = engine.scene();
        if (!scene || scene->getChildrenCount() != 1) return {};
        const gn::Node& layer = *scene->getChildren().front();
        return typeid(layer).name();
    }
    bool musicIsPaused() const {
        return !audio->calls().empty() && audio->calls().back().kind == gn::AudioCall::Kind::PauseMusic;
    }
};

TEST_F(PauseTest, ThePauseButtonStopsTheBattleAndShowsThePanelAndTheMission) {
    GameScene* scene = enterAndStart();
    engine.advanceSeconds(6);  // the mission banner has come and parked
    engine.tap(kPauseButton);
    EXPECT_TRUE(gn::Director::shared().isPaused());
    EXPECT_TRUE(scene->gp_pauseLayer->isVisible());
    EXPECT_FALSE(scene->isTouchEnabled());
    EXPECT_TRUE(musicIsPaused());
    EXPECT_EQ(audio->effectsPlayed().back(), "IE02.wav");
    ASSERT_TRUE(scene->gp_missionBanner);
    EXPECT_EQ(scene->gp_missionBanner->getPosition(), kBannerShown);

    // Nothing of the battle moves while it is paused.
    const int secondsPlayed = scene->gi_profile[0];
    engine.advanceSeconds(2);
    EXPECT_EQ(scene->gi_profile[0], secondsPlayed);
}

TEST_F(PauseTest, ResumeGivesPlayBackAndParksTheMissionAgain) {
    GameScene* scene = enterAndStart();
    engine.advanceSeconds(6);
    engine.tap(kPauseButton);
    engine.tap(kResumeButton);
    EXPECT_FALSE(gn::Director::shared().isPaused());
    EXPECT_FALSE(scene->gp_pauseLayer->isVisible());
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_EQ(audio->calls().back().kind, gn::AudioCall::Kind::ResumeMusic);
    EXPECT_EQ(scene->gp_missionBanner->getPosition(), kBannerParked);
    const int secondsPlayed = scene->gi_profile[0];
    engine.advanceSeconds(2);
    EXPECT_GT(scene->gi_profile[0], secondsPlayed) << "the clock runs again";
}

TEST_F(PauseTest, TheStopNotificationPausesTheBattleUntilItLeaves) {
    GameScene* scene = enterAndStart();
    ASSERT_TRUE(playing(scene));
    gn::NotificationCenter::shared().postNotification(GameScene::kPauseNotification);
    EXPECT_TRUE(gn::Director::shared().isPaused());
    EXPECT_TRUE(scene->gp_pauseLayer->isVisible());
    EXPECT_FALSE(scene->isTouchEnabled());
    EXPECT_TRUE(musicIsPaused());

    // The pause panel's resume button gives play back.
    scene->menuCallback(GameScene::kResumeTag);
    EXPECT_FALSE(gn::Director::shared().isPaused());
    EXPECT_FALSE(scene->gp_pauseLayer->isVisible());

    // Once the battle has left the screen the notification reaches nothing.
    const std::size_t observers = gn::NotificationCenter::shared().observerCount();
    engine.runScene(gn::Scene::create());
    EXPECT_EQ(gn::NotificationCenter::shared().observerCount(), observers - 1);
    gn::NotificationCenter::shared().postNotification(GameScene::kPauseNotification);
    EXPECT_FALSE(gn::Director::shared().isPaused());
}

TEST_F(PauseTest, QuitLeavesForTheScreenEachModeWasChosenOn) {
    struct Case {
        int mode;
        const std::type_info& screen;
    };
    for (const Case& row :
         {Case{0, typeid(HelloWorld)}, Case{3, typeid(StageScene)}, Case{8, typeid(StageScene)},
          Case{101, typeid(StageScene2)}, Case{150, typeid(StageScene2)}}) {
        SCOPED_TRACE("mode " + std::to_string(row.mode));
        restart();
        setMode(row.mode);
        gn::settings().setBool("cniussis", true);
        enterAndStart();
        engine.tap(kPauseButton);
        audio->clearCalls();
        engine.tap(kQuitButton);
        EXPECT_FALSE(gn::Director::shared().isPaused());
        EXPECT_FALSE(gn::settings().getBool("cniussis", true)) << "no result waits after a quit";
        EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"IE02.wav"});
        ASSERT_FALSE(audio->calls().empty());
        EXPECT_EQ(audio->calls().back().kind, gn::AudioCall::Kind::PlayMusic);
        EXPECT_EQ(audio->calls().back().file, "BGM001.ogg");
        EXPECT_EQ(screenAfterSwitch(), row.screen.name());
    }
}

TEST_F(PauseTest, RetryStartsAFreshMainModeBattleAndIsLockedElsewhere) {
    const gn::WeakRef<GameScene> first(enterAndStart());
    engine.tap(kPauseButton);
    engine.tap(kRetryButton);
    EXPECT_FALSE(gn::Director::shared().isPaused());
    EXPECT_EQ(screenAfterSwitch(), typeid(GameScene).name());
    EXPECT_TRUE(first.expired()) << "a new battle, the paused one released";
    EXPECT_EQ(battle()->gi_imageCount, 0) << "loading again from the start";

    for (int mode : {3, 120}) {
        restart();
        setMode(mode);
        GameScene* scene = enterAndStart();
        engine.tap(kPauseButton);
        engine.tap(kRetryButton);
        EXPECT_TRUE(gn::Director::shared().isPaused()) << mode;
        EXPECT_EQ(battle(), scene) << mode;
        gn::Director::shared().resume();
    }
}

TEST_F(PauseTest, PressingTheStageSkipOfferPaysForItAndHidesIt) {
    save("DB_GetStage", 3);
    save("DB_GOLD", 1000);
    GameScene* scene = enterAndStart();
    engine.advanceSeconds(0.5);
    ASSERT_TRUE(scene->gp_stageSkip->isVisible());
    engine.tap(gn::DesignSurface::kDesignCentre);
    EXPECT_EQ(load("DB_GOLD"), 600);
    EXPECT_FALSE(scene->gp_stageSkip->isVisible());
}

TEST_F(PauseTest, AFallenHerosButtonsDoNothing) {
    GameScene* scene = enterAndStart();
    scene->gi_knightState = GameScene::kKnightDead;
    audio->clearCalls();
    for (int tag :
         {GameScene::kPauseTag, GameScene::kQuitTag, GameScene::kRetryTag, GameScene::kStageSkipTag}) {
        scene->menuCallback(tag);
    }
    EXPECT_FALSE(gn::Director::shared().isPaused());
    EXPECT_TRUE(audio->calls().empty());
    EXPECT_EQ(screenAfterSwitch(), typeid(GameScene).name());
    EXPECT_EQ(battle(), scene);

    // A hero waiting for a revive is not dead yet: the pause works.
    scene->gi_knightState = GameScene::kKnightDeadRevivePending;
    scene->menuCallback(GameScene::kPauseTag);
    EXPECT_TRUE(gn::Director::shared().isPaused());
}

}  // namespace
}  // namespace gravenook::test
