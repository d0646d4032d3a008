// The pause panel and the HUD's buttons (GameScenePause.cpp) as a player uses them: pausing by
// the button and by a host's notification, resuming, quitting to the screen each mode came from,
// retrying, the stage skip, and the fallen hero's guard on every button.
#include "battle/BattleTestSupport.h"
#include "battle/enemies/Enemy.h"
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
    EXPECT_EQ(battle()->textureBatch.completed(), 0) << "loading again from the start";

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

TEST_F(PauseTest, QuitAndRetryLeaveTheEngineAtNormalSpeed) {
    for (int tag : {GameScene::kQuitTag, GameScene::kRetryTag}) {
        SCOPED_TRACE(tag);
        restart();
        gn::settings().setBool("Start", false);
        GameScene* scene = enterAndStart();
        gn::Director::shared().getScheduler().setTimeScale(0.2f);  // a won floor's slow motion
        scene->menuCallback(GameScene::kPauseTag);
        scene->menuCallback(tag);
        EXPECT_FALSE(gn::Director::shared().isPaused());
        EXPECT_FLOAT_EQ(gn::Director::shared().getScheduler().getTimeScale(), 1.0f);
        EXPECT_EQ(gn::settings().getBool("Start"), tag == GameScene::kQuitTag) << "the lobby's start flag";
    }
}

TEST_F(PauseTest, TheStageSkipTakesNoTouchWhileThePanelIsUp) {
    save("DB_GetStage", 3);
    save("DB_GOLD", 1000);
    GameScene* scene = enterAndStart();
    engine.advanceSeconds(0.5);
    ASSERT_TRUE(scene->gp_stageSkip->isVisible());
    engine.tap(kPauseButton);
    scene->menuCallback(GameScene::kStageSkipTag);
    EXPECT_EQ(load("DB_GOLD"), 1000);
    EXPECT_EQ(scene->gi_stage, 1);
    EXPECT_TRUE(scene->gp_stageSkip->isVisible());
}

TEST_F(PauseTest, TheStageSkipPaysTheStagesPriceRemovesTheBossAndStartsTheNextStage) {
    struct Case {
        int stage;
        int price;
    };
    for (const Case& row : {Case{1, 400}, Case{2, 1200}, Case{3, 2000}}) {
        SCOPED_TRACE(row.stage);
        restart();
        save("DB_GOLD", 5000);
        GameScene* scene = enterAndStartStill();
        scene->gi_stage = row.stage;
        Enemy* boss = nullptr;
        for (const auto& enemy : scene->gv_enemies) {
            if (enemy->gb_active && enemy->gb_boss) boss = enemy.get();
        }
        ASSERT_NE(boss, nullptr) << "the first wave's boss";
        const int score = scene->gi_score;
        scene->menuCallback(GameScene::kStageSkipTag);
        EXPECT_EQ(load("DB_GOLD"), 5000 - row.price);
        EXPECT_FALSE(boss->gb_active) << "gone without a death";
        EXPECT_EQ(scene->gi_score, score) << "and without a reward";
        EXPECT_EQ(scene->gi_stage, row.stage + 1);
        EXPECT_EQ(scene->gi_subStage, 0);
        engine.advanceSeconds(2.1);  // the bars' refill starts the new stage
        EXPECT_EQ(scene->gi_subStage, 1);
    }
}

TEST_F(PauseTest, ASkipDuringTheRefillOfTheLastIsRefusedAndOneSkipMovesOneStage) {
    save("DB_GetStage", 9);  // every stage was reached before: each offers its skip
    save("DB_GOLD", 5000);
    GameScene* scene = enterAndStart();
    engine.advanceSeconds(1.1);
    ASSERT_TRUE(scene->gp_stageSkip->isVisible());
    engine.tap(gn::DesignSurface::kDesignCentre);
    ASSERT_EQ(scene->gi_stage, 2);

    // Within the 2 s refill the next stage's offer neither shows nor takes a press.
    for (double step : {0.5, 0.5, 0.5}) {
        engine.advanceSeconds(step);
        EXPECT_FALSE(scene->gp_stageSkip->isVisible());
        engine.tap(gn::DesignSurface::kDesignCentre);
        scene->menuCallback(GameScene::kStageSkipTag);
    }
    engine.advanceSeconds(0.5);
    EXPECT_EQ(scene->gi_stage, 2);
    EXPECT_EQ(scene->gi_subStage, 1) << "one refill started the stage";
    EXPECT_EQ(load("DB_GOLD"), 4600) << "charged once";

    // Once the bars are full, the stage's own offer comes a second later and moves one stage.
    engine.advanceSeconds(1.1);
    ASSERT_TRUE(scene->gp_stageSkip->isVisible());
    engine.tap(gn::DesignSurface::kDesignCentre);
    engine.advanceSeconds(2.1);
    EXPECT_EQ(scene->gi_stage, 3);
    EXPECT_EQ(scene->gi_subStage, 1);
    EXPECT_EQ(load("DB_GOLD"), 3400);
}

TEST_F(PauseTest, AMidSaveHandsOverTheRunWithItsBonuses) {
    gn::settings().setBool("dlfo3V5Up", true);
    gn::settings().setBool("MISSION", false);
    save("DB_GetStage", 3);
    GameScene* scene = enterAndStart();
    scene->gi_score = storedCounter(999, kScoreOffset);
    scene->gi_gold = storedCounter(200, kGoldOffset);
    scene->gi_key = storedCounter(3, kKeyOffset);
    scene->gi_essence = storedCounter(4, kEssenceOffset);
    scene->gi_exp = 1000;
    scene->gi_maxCombo = 17;
    scene->gf_scoreBonus = 10;
    scene->gf_goldBonus = 25;
    scene->gf_expBonus = 10;
    scene->gi_stage = 2;
    scene->gi_subStage = 5;
    scene->gb_missionClear = true;
    scene->midSave();
    EXPECT_TRUE(gn::settings().getBool("cniussis"));
    EXPECT_EQ(gn::settings().getInt("dkfmvwpevmp"), 999);
    EXPECT_EQ(load("DB_GetScore"), 1098) << "999 + 99.9, cut";
    EXPECT_EQ(load("DB_GetGold"), 250);
    EXPECT_EQ(load("DB_GetExp"), 1300) << "10 % and the video's 20 %";
    EXPECT_EQ(load("DB_GetKey"), 3);
    EXPECT_EQ(load("DB_GetEvent"), 4);
    EXPECT_EQ(load("DB_GetCombo"), 17);
    EXPECT_EQ(load("DB_GetStage"), 4) << "the boss wave of stage 2";
    EXPECT_EQ(gn::settings().getInt("ShareStage"), 4);
    EXPECT_EQ(gn::settings().getInt("ShareSubStage"), 5);
    EXPECT_TRUE(gn::settings().getBool("MISSION"));
    scene->midSave();
    EXPECT_EQ(load("DB_GetExp"), 1300) << "the same bonus at every save";

    // The stage reached is only ever raised; a stored value out of range counts as 1 (so 0 stays
    // at stage 1, and 12 is replaced).
    struct Case {
        int stored;
        int stage;
        int subStage;
        int after;
    };
    for (const Case& row :
         {Case{6, 2, 5, 6}, Case{3, 1, 1, 3}, Case{0, 1, 2, 0}, Case{12, 3, 1, 5}, Case{8, 5, 0, 8}}) {
        SCOPED_TRACE(std::to_string(row.stored) + " at " + std::to_string(row.stage));
        save("DB_GetStage", row.stored);
        scene->gi_stage = row.stage;
        scene->gi_subStage = row.subStage;
        scene->midSave();
        EXPECT_EQ(load("DB_GetStage"), row.after);
    }
    EXPECT_EQ(gn::settings().getInt("ShareStage"), 8) << "a finished run reached every stage";

    // A quit after the saves: no result waits, the stage reached stays.
    scene->menuCallback(GameScene::kQuitTag);
    EXPECT_FALSE(gn::settings().getBool("cniussis", true));
    EXPECT_EQ(load("DB_GetStage"), 8);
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
