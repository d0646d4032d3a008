// The battle's clocks (GameSceneClock.cpp): the main mode's countdown with its warning, the
// time-out reaper's entrance, strikes and departure, the tower's time limits, time attack's
// stopwatch under the engine's time scale, and the regeneration.
#include "battle/BattleTestSupport.h"
#include "platform/scene/Label.h"

#include <gtest/gtest.h>

#include <string>

namespace gravenook::test {
namespace {

constexpr gn::Vec2 kReaperEntry{1400, 800};
// The reaper comes in from the entry point above and stops here, in front of the hero at x 170, at
// the same height where it waited hidden.
constexpr gn::Vec2 kReaperStand{335, 396};

class ClockTest : public BattleTest {
protected:
    // A battle in play whose monsters stand still and whose clock ticks only when told, with a
    // hero who survives any blow and no defence to cut it.
    GameScene* quietBattle() {
        GameScene* scene = enterAndStartStill();
        // With the schedule removed, the countdown moves only when a test calls timeSum, so
        // running the engine for several seconds doesn't use up the clock.
        scene->unschedule(&GameScene::timeSum);
        // At a billion, neighbouring floats lie 64 apart. A blow of 48000 is 750 times 64, so
        // health minus the blow is exact and can be compared with EXPECT_EQ; a blow that isn't a
        // multiple of 64 would be rounded.
        scene->gf_maxHp = 1e9f;
        scene->gf_hp = 1e9f;
        scene->abilityUN_defense = 0;
        return scene;
    }
    // The warning swaps two labels, so both are checked: the white one must be gone and the red
    // one shown.
    static bool warned(const GameScene* scene) {
        return !scene->gp_timeLabel->isVisible() && scene->gp_timeLabelRed->isVisible();
    }
    static float scale() { return gn::Director::shared().getScheduler().getTimeScale(); }
};

// timeSum takes off a second and then updates the labels. From 12, the first tick gives 11 without
// a warning and the second gives 10 with it, so 10 itself already counts as low.
TEST_F(ClockTest, TheCountdownTurnsRedAtTenSecondsUntilTimeIsAdded) {
    GameScene* scene = quietBattle();
    scene->gi_timeLeft = 12;
    // Both counters are read before the first tick, because the test depends only on their growth:
    // one for each second ticked.
    const int played = scene->gi_profile[0];
    const int achievementSeconds = scene->gi_achvNum[12];
    scene->timeSum(0);
    EXPECT_EQ(scene->gp_timeLabel->getString(), "11");
    EXPECT_FALSE(warned(scene));
    scene->timeSum(0);
    EXPECT_EQ(scene->gp_timeLabelRed->getString(), "10");
    EXPECT_TRUE(warned(scene));
    EXPECT_EQ(scene->gi_profile[0], played + 2);
    EXPECT_EQ(scene->gi_achvNum[12], achievementSeconds + 2);

    // A sandglass: the white label shows the new time at once, the warning ends at the next tick.
    scene->timeSumPlus(3);
    // The two ticks left 10, and 3 more make 13. timeSumPlus doesn't touch the warning, so the red
    // label stays until the next timeSum finds the time above 10.
    EXPECT_EQ(scene->gi_timeLeft, 13);
    EXPECT_EQ(scene->gp_timeLabel->getString(), "13");
    EXPECT_TRUE(warned(scene));
    scene->timeSum(0);
    EXPECT_FALSE(warned(scene));
    EXPECT_EQ(scene->gp_timeLabel->getString(), "12");

    // The clock stops at 0.
    scene->gi_timeLeft = 0;
    scene->timeSum(0);
    EXPECT_EQ(scene->gi_timeLeft, 0);
}

TEST_F(ClockTest, TheReaperEntersAtTheTimeOutAndStrikesOnItsCycle) {
    GameScene* scene = quietBattle();
    scene->gi_stage = 4;
    scene->gi_subStage = 5;
    // One second left makes the next tick reach 0, which starts the time-out within that same
    // call.
    scene->gi_timeLeft = 1;
    scene->timeSum(0);
    ASSERT_TRUE(scene->gb_timeOut);
    gn::SkeletonNode* reaper = scene->gp_ghost.get();
    EXPECT_TRUE(reaper->isVisible());
    EXPECT_EQ(reaper->getPosition(), kReaperEntry);
    EXPECT_EQ(reaper->getCurrentAnimation(0), "Mv");
    EXPECT_EQ(scene->gf_monAttack, 48000) << "level 6 in the boss wave of stage 4";

    engine.advanceSeconds(1.6);
    EXPECT_EQ(reaper->getPosition(), kReaperStand);
    // The first blow lands 5.7 s after the time-out, the next 6.2 s after it.
    const float full = scene->gf_hp;
    // Time is counted from the time-out, and 1.6 s have passed, so this stops at 5.6 s, just short
    // of the blow. The strike animation is already playing there; the further 0.15 s reach 5.75 s,
    // past the blow at 5.7 s.
    engine.advanceSeconds(5.6 - 1.6);
    EXPECT_EQ(scene->gf_hp, full);
    EXPECT_EQ(reaper->getCurrentAnimation(0), "Ak");
    engine.advanceSeconds(0.15);
    EXPECT_EQ(scene->gf_hp, full - 48000);
    EXPECT_TRUE(scene->gb_knock) << "the blow knocks the hero back";
    // A spawn refilling the stat block does not change the reaper's blows.
    scene->loadMonsterData(1, 1);
    // From 5.75 s this runs to 11.95 s, just past the second blow due at 11.9 s and well before a
    // third.
    engine.advanceSeconds(6.2);
    EXPECT_EQ(scene->gf_hp, full - 2 * 48000);
}

TEST_F(ClockTest, TheReaperLevelFollowsStageAndSubStage) {
    struct Case {
        int stage;
        int subStage;
        float blow;
    };
    GameScene* scene = quietBattle();
    // The level is the stage, plus 1 from sub-stage 3 and plus 2 in sub-stage 5, and each level
    // adds 8000 to the blow. Stage 2-4 gives level 3 and 24000; stage 3-5 gives level 5 and 40000.
    for (const Case& row : {Case{1, 1, 8000}, Case{1, 2, 8000}, Case{1, 3, 16000}, Case{2, 4, 24000},
                            Case{3, 5, 40000}, Case{4, 1, 32000}}) {
        SCOPED_TRACE(std::to_string(row.stage) + "-" + std::to_string(row.subStage));
        // Clears the last row's time-out, so the tick below starts a new one and works out the
        // blow again.
        scene->gb_timeOut = false;
        scene->gi_stage = row.stage;
        scene->gi_subStage = row.subStage;
        scene->gi_timeLeft = 1;
        scene->timeSum(0);
        EXPECT_EQ(scene->gf_monAttack, row.blow);
        EXPECT_EQ(scene->gf_monAttackTime, 5.0f);
    }
}

TEST_F(ClockTest, TimeOnTheClockSendsTheReaperAwayUntilTheNextTimeOut) {
    GameScene* scene = quietBattle();
    scene->gi_timeLeft = 1;
    scene->timeSum(0);
    // Longer than the 1.6 s entrance, so the reaper has stopped and the place read next is where
    // it should fade.
    engine.advanceSeconds(2);
    const gn::Vec2 stood = scene->gp_ghost->getPosition();
    scene->timeSumPlus(3);
    // Three seconds were added at 0 and this tick takes one, leaving 2. The added time alone
    // doesn't end the time-out; the tick does.
    scene->timeSum(0);
    EXPECT_FALSE(scene->gb_timeOut);
    EXPECT_EQ(scene->gp_ghost->getCurrentAnimation(0), "Mv");
    const float hp = scene->gf_hp;
    engine.advanceSeconds(1.1);
    EXPECT_FALSE(scene->gp_ghost->isVisible());
    EXPECT_EQ(scene->gp_ghost->getPosition(), stood) << "it fades where it stood";
    // With the 1.1 s before it, this outlasts a whole strike cycle of 6.2 s, so a blow still
    // pending would show in the hero's health.
    engine.advanceSeconds(6);
    EXPECT_EQ(scene->gf_hp, hp) << "no more blows";

    // The 2 seconds left run out in two ticks. The second entrance must undo the fade, giving full
    // opacity and the entry point again.
    scene->timeSum(0);
    scene->timeSum(0);
    ASSERT_TRUE(scene->gb_timeOut);
    EXPECT_TRUE(scene->gp_ghost->isVisible());
    EXPECT_EQ(scene->gp_ghost->getOpacity(), 255);
    EXPECT_EQ(scene->gp_ghost->getPosition(), kReaperEntry);
}

TEST_F(ClockTest, TheTowersTimedFloorsEndAtTheirLimit) {
    struct Case {
        int floorType;
        float timeScale;  // right after the limit
        bool won;
    };
    for (const Case& row : {Case{3, 0.2f, true}, Case{4, 0.1f, false}}) {
        SCOPED_TRACE("floor type " + std::to_string(row.floorType));
        restart();
        setMode(110);
        GameScene* scene = quietBattle();
        scene->gi_stage2GameMode = row.floorType;
        scene->gi_timeLeft = 2;
        scene->timeSum(0);
        EXPECT_EQ(scene->gp_timeLabel->getString(), "1");
        scene->timeSum(0);
        EXPECT_TRUE(scene->gb_timeOut);
        EXPECT_EQ(scene->gb_clear, row.won);
        EXPECT_FLOAT_EQ(scale(), row.timeScale);
        // Looks through the scene's direct children by picture name, so the check needs no member
        // that points to the picture.
        bool picture = false;
        for (const auto& child : scene->getChildren())
            picture = picture || madeFrom(child.get()) == "Play_Gameover.png";
        EXPECT_EQ(picture, !row.won) << "the lost floor's game-over picture";
        // 0.3 s of game time later the floor ends: won to the result screen, lost to the tower.
        engine.advanceSeconds(0.3 / row.timeScale + 0.1);
        EXPECT_FLOAT_EQ(scale(), 1.0f);
        engine.stepFrames(3);
        EXPECT_NE(battle(), scene);
    }

    // Floors of the other types count down unseen and nothing happens at 0.
    for (int floorType : {1, 2}) {
        restart();
        setMode(101);
        GameScene* scene = quietBattle();
        scene->gi_stage2GameMode = floorType;
        scene->gi_timeLeft = 1;
        // These floors may have no time label. The text is kept only if there is one, and the same
        // test guards the comparison after the ticks.
        const std::string shown = scene->gp_timeLabel ? scene->gp_timeLabel->getString() : "";
        scene->timeSum(0);
        scene->timeSum(0);
        EXPECT_EQ(scene->gi_timeLeft, 0);
        EXPECT_FALSE(scene->gb_timeOut);
        EXPECT_FALSE(scene->gb_clear);
        if (scene->gp_timeLabel) {
            EXPECT_EQ(scene->gp_timeLabel->getString(), shown);
        }
    }
}

TEST_F(ClockTest, TheStopwatchCountsSixteenMillisecondsAFrameStepUnderTheTimeScale) {
    setMode(2);
    GameScene* scene = quietBattle();
    // The score is stored with an offset, so the test goes through the helpers both ways. The step
    // adds 16 to 61424 and makes 61440 ms, which is one minute, one second and 44 hundredths.
    scene->gi_score = storedCounter(61'440 - 16, kScoreOffset);
    scene->gameTime(0);
    EXPECT_EQ(scene->gp_scoreLabel->getString(), "01:01:44");

    scene->gi_score = storedCounter(0, kScoreOffset);
    engine.advanceSeconds(1.0);
    EXPECT_EQ(trueCounter(scene->gi_score, kScoreOffset), 960) << "60 frames";
    gn::Director::shared().getScheduler().setTimeScale(0.5f);
    // At half speed, one second runs only 30 steps of 16 ms, which adds 480.
    engine.advanceSeconds(1.0);
    EXPECT_EQ(trueCounter(scene->gi_score, kScoreOffset), 960 + 480);
    // The scheduler is shared by the whole process, so a scale left at 0.5 would slow the tests
    // that run after this one.
    gn::Director::shared().getScheduler().setTimeScale(1.0f);
}

TEST_F(ClockTest, RegenerationHealsAndRestoresToTheMaximumAndNotTheDeadsHealth) {
    GameScene* plain = enterAndStart();
    EXPECT_FALSE(plain->isScheduled(&GameScene::abilityRecover)) << "the first hero has none";

    GameScene* scene = quietBattle();
    scene->gf_maxHp = 1000;
    scene->gf_hp = 995;
    scene->gf_maxMp = 100;
    scene->gf_mp = 50;
    scene->gf_hpRecover = 10;
    scene->gf_mpRecover = 0;
    // Health would reach 1005 and is held at the maximum of 1000. A mana rate of 0 leaves the 50
    // as it was.
    scene->abilityRecover(0);
    EXPECT_EQ(scene->gf_hp, 1000);
    EXPECT_EQ(scene->gf_mp, 50);

    scene->gf_mpRecover = 8;
    scene->gf_hp = 0;
    scene->gi_knightState = GameScene::kKnightDead;
    // A dead hero's health stays at 0 so regeneration can't revive him, but mana still rises from
    // 50 to 58.
    scene->abilityRecover(0);
    EXPECT_EQ(scene->gf_hp, 0);
    EXPECT_EQ(scene->gf_mp, 58);
}

}  // namespace
}  // namespace gravenook::test
