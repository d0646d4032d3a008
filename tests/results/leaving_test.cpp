// Leaving the result screen: quit to the screen each mode is started from and retry of the
// main mode, both storing the cached counters; the back key once the quit button has arrived;
// the counters stored in one batch as the sequence ends; a player who leaves while levels are
// still being shown keeps them.
#include "battle/GameScene.h"
#include "lobby/HelloWorld.h"
#include "platform/engine/Director.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "results/ResultTestSupport.h"
#include "stages/StageScene.h"
#include "stages/StageScene2.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace gravenook::test {
namespace {

// The buttons' resting places serve both as tap points and as the position the tests compare
// against; before they slide in, quit waits off screen at x -210.
constexpr gn::Vec2 kQuit{190, 85};
constexpr gn::Vec2 kRetry{947, 85};
constexpr gn::Vec2 kBox{807, 346};

// The screen is driven through real taps and keys, then judged by the store, the recorded audio
// and the type of the layer that is running afterwards.
class LeavingTest : public ResultTest {
protected:
    // Runs the screen until the quit button rests on screen, opening the box a result offers.
    GameResult* untilTheButtonsRest(int mode) {
        setMode(mode);
        GameResult* result = enterAndBuild();
        // Only modes 1 to 99 get their box opened here. A tower result such as 104 that also waits
        // on a box is left closed, and its test opens it at a different point.
        if (mode >= 1 && mode <= 99) {
            engine.advanceSeconds(0.6);  // the clear box grows in first
            engine.tap(kBox);
        }
        // The wait is bounded at 600 frames, ten seconds at 1/60 s each, and returns the result
        // even when the button never came. Callers therefore have to check the position
        // themselves; mode 104 uses up the whole wait.
        for (int frame = 0; frame < 600 && result->gp_quitMenu->getPositionX() != kQuit.x; ++frame)
            engine.stepFrames(1);
        return result;
    }

    // Distinct values in every cached counter, so a test sees each stored from the cache.
    static void markCounters(GameResult* result) {
        // The arrays count from 0 and the stored slots from 1, so gi_achvNum[0] = 100 is expected
        // in ACHV_Num 1 as 99 + 1, and gi_profile[8] = 208 in DB_Profile 9 as 199 + 9.
        for (std::size_t k = 0; k < result->gi_achvNum.size(); ++k)
            result->gi_achvNum[k] = 100 + static_cast<int>(k);
        for (std::size_t k = 0; k < result->gi_profile.size(); ++k)
            result->gi_profile[k] = 200 + static_cast<int>(k);
    }
    static void expectMarkedCounters() {
        for (int k = 1; k <= 18; ++k) EXPECT_EQ(load("ACHV_Num", k), 99 + k) << k;
        for (int k = 1; k <= 9; ++k) EXPECT_EQ(load("DB_Profile", k), 199 + k) << k;
    }

    // Gives the dynamic type of the scene's single child, or null when no scene runs or the scene
    // does not hold exactly one child, so callers test for null before dereferencing.
    static const std::type_info* runningLayer() {
        gn::Scene* scene = gn::Director::shared().getRunningScene();
        if (!scene || scene->getChildrenCount() != 1) return nullptr;
        const gn::Node& layer = *scene->getChildren().front();
        return &typeid(layer);
    }
    // Down and up on a button, without the frame that would already build the next screen.
    void press(gn::Vec2 point) {
        // The release is the last thing done, so the caller sees the store and the audio exactly
        // as the button's handler left them. The caller then steps two frames before asking which
        // layer runs.
        engine.touchDown(point);
        engine.stepFrames(1);
        engine.touchUp(point);
    }

    // Steps two frames first, because a scene change asked for by the key shows only once frames
    // have run; the call thus moves the test's clock on.
    bool stillOnTheResult() {
        engine.stepFrames(2);
        return runningLayer() == &typeid(GameResult);
    }
};

TEST_F(LeavingTest, QuitStoresTheCountersAndReturnsToWhereTheModeIsStarted) {
    struct Case {
        int mode;
        const std::type_info& next;
    };
    for (const Case& row :
         {Case{0, typeid(HelloWorld)}, Case{3, typeid(StageScene)}, Case{8, typeid(StageScene)},
          Case{105, typeid(StageScene2)}, Case{104, typeid(StageScene2)}}) {
        SCOPED_TRACE(row.mode);
        restart();
        GameResult* result = untilTheButtonsRest(row.mode);
        if (row.mode == 104) {
            EXPECT_EQ(result->gp_quitMenu->getPositionX(), -210) << "the tower box is still closed";
            engine.tap({815, 355});
            engine.advanceSeconds(0.45);
        }
        ASSERT_EQ(result->gp_quitMenu->getPosition(), kQuit);
        // Marked only after the buttons rest, so nothing the screen stored earlier can satisfy the
        // check: the marked values reach the store only through the press.
        markCounters(result);
        audio->clearCalls();
        press(kQuit);
        expectMarkedCounters();
        ASSERT_FALSE(audio->calls().empty());
        EXPECT_EQ(audio->calls().front().kind, gn::AudioCall::Kind::PlayMusic);
        EXPECT_EQ(audio->calls().front().file, "BGM001.ogg");
        EXPECT_TRUE(audio->calls().front().loop);
        EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"IE02.wav"});
        engine.stepFrames(2);
        ASSERT_NE(runningLayer(), nullptr);
        EXPECT_EQ(*runningLayer(), row.next);
    }
}

TEST_F(LeavingTest, RetryStoresTheCountersAndStartsTheSameBattleAgain) {
    GameResult* result = untilTheButtonsRest(0);
    ASSERT_EQ(result->gp_retryMenu->getPosition(), kRetry);
    markCounters(result);
    audio->clearCalls();
    press(kRetry);
    expectMarkedCounters();
    EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"IE01.wav"});
    // Unlike quit, retry starts no music of its own, and the mode setting must still read 0 so
    // that the battle scene opens in the same mode.
    for (const gn::AudioCall& call : audio->calls()) EXPECT_NE(call.kind, gn::AudioCall::Kind::PlayMusic);
    EXPECT_EQ(gn::settings().getInt("Lmmwmk23ed"), 0);
    engine.stepFrames(2);
    ASSERT_NE(runningLayer(), nullptr);
    EXPECT_EQ(*runningLayer(), typeid(GameScene));
}

TEST_F(LeavingTest, TheBackKeyQuitsTheMainModeOnceTheQuitButtonHasArrived) {
    setMode(0);
    GameResult* result = enterAndBuild();
    // Stops on the first frame that moves the button off -210; six more frames are about 0.1 s,
    // which leaves it partway to 190.
    for (int frame = 0; frame < 600 && result->gp_quitMenu->getPositionX() == -210; ++frame)
        engine.stepFrames(1);
    engine.stepFrames(6);
    ASSERT_GT(result->gp_quitMenu->getPositionX(), -210);
    ASSERT_LT(result->gp_quitMenu->getPositionX(), kQuit.x);
    engine.tapKey(gn::KeyCode::Back);
    EXPECT_TRUE(stillOnTheResult()) << "ignored while the button slides in";
    engine.advanceSeconds(0.4);
    // Press and release are sent apart to show that the release is what quits.
    engine.pressKey(gn::KeyCode::Back);
    EXPECT_TRUE(stillOnTheResult()) << "a press does nothing";
    engine.releaseKey(gn::KeyCode::Back);
    engine.stepFrames(2);
    EXPECT_EQ(runningLayer(), &typeid(HelloWorld));
}

TEST_F(LeavingTest, TheBackKeyDoesNothingOnTimeAttackAndTowerResults) {
    for (const int mode : {3, 105}) {
        SCOPED_TRACE(mode);
        restart();
        GameResult* result = untilTheButtonsRest(mode);
        // The button must already rest here, otherwise the ignored key could be put down to the
        // slide.
        ASSERT_EQ(result->gp_quitMenu->getPosition(), kQuit);
        engine.tapKey(gn::KeyCode::Back);
        EXPECT_TRUE(stillOnTheResult());
    }
}

TEST_F(LeavingTest, TheSequenceEndStoresTheCountersInOneBatch) {
    save("DB_GetGold", 2500);
    GameResult* result = enterAndBuild();
    // One frame per turn, with the batch count and the write log taken afresh before it, so that
    // what is checked belongs to the very frame in which gb_experienceStored turns true.
    for (int frame = 0; frame < 600 && load("DB_Lv", 1) == 1 && result->gb_experienceStored == false;
         ++frame) {
        const int batches = store->batchCount();
        store->clearWrites();
        engine.stepFrames(1);
        if (result->gb_experienceStored) {
            EXPECT_EQ(store->batchCount(), batches + 1);
            const std::vector<std::string> written = writes();
            const std::vector<std::string> counters = counterWrites(result);
            // Guards the iterator arithmetic below, which would start before the beginning of a
            // shorter list. Only the tail is compared, so other writes may come earlier in the
            // same frame.
            ASSERT_GE(written.size(), counters.size());
            EXPECT_EQ(
                std::vector<std::string>(written.end() - static_cast<long>(counters.size()), written.end()),
                counters);
        }
    }
    // Without this the test would pass with none of the checks in the loop having run.
    ASSERT_TRUE(result->gb_experienceStored);
    EXPECT_EQ(load("DB_Profile", 9), 2500) << "the gold gained, kept if the game is killed now";
    EXPECT_EQ(load("ACHV_Num", 10), 2500);
}

TEST_F(LeavingTest, LeavingWhileLevelUpsAreShownKeepsEveryLevelGained) {
    gn::settings().setBool("MISSION", true);
    save("DB_Mission", 7);  // mission 8 fills the first group: its box brings the buttons early
    // The sum is what levels 1, 2 and 3 need, plus 100, so the hero ends at level 4 with 100 left
    // over.
    save("DB_GetExp", 6400 + 11'200 + 19'200 + 100);
    GameResult* result = enterAndBuild();
    for (int frame = 0; frame < 400 && !result->gp_rewardBox->isVisible(); ++frame) engine.stepFrames(1);
    engine.tap(kBox);
    engine.advanceSeconds(0.45);
    ASSERT_EQ(result->gp_quitMenu->getPosition(), kQuit);
    // The screen must still lag behind level 4, or leaving early would prove nothing; the store is
    // then expected to hold all three levels.
    ASSERT_LT(result->gi_valtrixLv, 4) << "the level-ups are still being shown";
    press(kQuit);
    EXPECT_EQ(load("DB_Lv", 1), 4);
    EXPECT_EQ(load("DB_Exp", 1), 100);
    EXPECT_EQ(load("ACHV_Num", 16), 3);
    engine.stepFrames(2);
    EXPECT_EQ(runningLayer(), &typeid(HelloWorld));
}

}  // namespace
}  // namespace gravenook::test
