// The ends of a battle (GameSceneEnds.cpp): each mode's end, won and lost, with what it leaves
// in the store and the screen it goes to; time attack's verdict at the boss's fall; the tower's
// won floor in slow motion; play time and hours reported once; and every end run only once.
#include "battle/BattleTestSupport.h"
#include "battle/enemies/Enemy.h"
#include "platform/scene/Label.h"
#include "results/GameResult.h"
#include "stages/StageScene.h"
#include "stages/StageScene2.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <typeinfo>

namespace gravenook::test {
namespace {

// Checks how a battle ends by driving the scene's own end calls and then reading back what they
// left behind. A test starts a battle of one mode, sets the scene's counters and flags by hand,
// and calls gameOver(), timeModeStop() or infinityModeStop(). The outcome is read from the
// settings, the saved slots, the recorded audio and game-service calls, and the type name of the
// screen that follows. Time attack needs its order kept: timeModeStop() gives the verdict at the
// boss's fall, and gameOver() then leaves the battle as won.
class EndsTest : public BattleTest {
protected:
    GameScene* quietBattle(int mode) {
        setMode(mode);
        return enterAndStartStill();
    }
    static float scale() { return gn::Director::shared().getScheduler().getTimeScale(); }
    // Adds up a bool per recorded call, so calls of another kind, such as achievements, count as
    // 0.
    std::size_t leaderboardScores() const {
        std::size_t scores = 0;
        for (const auto& call : gameServices->calls())
            scores += call.kind == gn::RecordingGameServices::Call::Kind::Score;
        return scores;
    }
};

TEST_F(EndsTest, TheMainModeHandsTheRunOverAndShowsTheResult) {
    GameScene* scene = quietBattle(0);
    scene->gi_Wday = 1;
    // The scene holds its score in an offset form, so the test must store it through
    // storedCounter(); the plain 1234 is expected back in the settings.
    scene->gi_score = storedCounter(1234, kScoreOffset);
    scene->gi_achvNum = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    scene->gi_profile = {101, 102, 103, 104, 105, 106, 107, 108, 109};
    // Each value equals the slot it must land in (11, 21, 31), so a swapped pair would show at
    // once.
    scene->gi_gameCenter = {11, 21, 31};
    gn::Director::shared().getScheduler().setTimeScale(0.2f);  // the hero's slowed fall
    scene->gameOver();

    EXPECT_TRUE(gn::settings().getBool("cniussis"));
    EXPECT_EQ(gn::settings().getInt("dkfmvwpevmp"), 1234);
    EXPECT_EQ(load("ACHV_Num", 19), 1) << "day 1 counts main-mode runs";
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    EXPECT_FALSE(scene->isScheduled(&GameScene::timeSum));
    for (int i = 1; i <= 18; ++i) EXPECT_EQ(load("ACHV_Num", i), i) << i;
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(load("DB_Profile", i), 100 + i) << i;
    EXPECT_EQ(load("DB_GameCenter", 11), 11);
    EXPECT_EQ(load("DB_GameCenter", 21), 21);
    EXPECT_EQ(load("DB_GameCenter", 31), 31);

    // A second call (a fall during the run's last moments) counts nothing again.
    scene->gi_profile[0] = 999;
    // With gi_profile[0] now 999, a repeated hand-over would turn slot 1 from 101 into 999 and
    // raise the run count to 2, so both checks below would notice it.
    scene->gameOver();
    EXPECT_EQ(load("ACHV_Num", 19), 1);
    EXPECT_EQ(load("DB_Profile", 1), 101);
    EXPECT_EQ(screenAfterSwitch(), typeid(GameResult).name());
}

TEST_F(EndsTest, ALostTimeAttackOrTowerBattleGoesBackToItsSelection) {
    struct Case {
        int mode;
        // A type_info cannot be copied, so the row keeps a reference; the object behind typeid
        // lasts until the program ends.
        const std::type_info& screen;
    };
    for (const Case& row : {Case{4, typeid(StageScene)}, Case{133, typeid(StageScene2)}}) {
        SCOPED_TRACE(row.mode);
        restart();
        save("DB_GetGold", 77);
        save("DB_Stage2", 5);
        GameScene* scene = quietBattle(row.mode);
        scene->gi_essence = storedCounter(6, kEssenceOffset);
        // Set to true on purpose: the MISSION check below would prove nothing if the mission had
        // not been cleared before the loss.
        scene->gb_missionClear = true;
        audio->clearCalls();
        scene->gameOver();
        EXPECT_EQ(load("DB_GetEvent"), 6);
        EXPECT_EQ(load("DB_GetGold"), 77) << "not written outside the main mode";
        EXPECT_EQ(load("DB_Stage2"), 5);
        EXPECT_FALSE(gn::settings().getBool("MISSION")) << "a lost battle hands no mission over";
        // Stops the test here when nothing was played, because back() on an empty list is
        // undefined.
        ASSERT_FALSE(audio->calls().empty());
        EXPECT_EQ(audio->calls().back().file, "BGM001.ogg");
        EXPECT_EQ(screenAfterSwitch(), row.screen.name());
    }
}

TEST_F(EndsTest, TimeAttacksVerdictAtTheBossesFall) {
    struct Case {
        const char* what;
        int kind;
        int target;
        int elapsed;
        float hp;  // of 1000
        int kills;
        const char* label;
    };
    // Limits are inclusive. A target of 90 s allows 90 x 1000 = 90,000 ms, and 90,016 fails; 50 %
    // of 1000 health passes at 500 and fails at 499.9; 20 kills pass and 21 fail, with the count
    // in the label. For kinds 3 and 9 the target is what is left of an allowance, so 1 passes and
    // 0 fails. Kind 2 gets no verdict at this point, and its label stays empty.
    const Case rows[] = {
        {"in time", 1, 90, 90'000, 1000, 0, "MISSION CLEAR!"},
        {"a frame late", 1, 90, 90'016, 1000, 0, "MISSION FAIL..."},
        {"allowance kept", 3, 1, 0, 1000, 0, "MISSION CLEAR!"},
        {"allowance spent", 9, 0, 0, 1000, 0, "MISSION FAIL..."},
        {"few kills", 5, 20, 0, 1000, 20, "MISSION CLEAR!"},
        {"too many kills", 5, 20, 0, 1000, 21, "MISSION 21/20"},
        {"kept health", 10, 50, 0, 500, 0, "MISSION CLEAR!"},
        {"lost health", 10, 50, 0, 499.9f, 0, "MISSION FAIL..."},
        {"low health", 11, 30, 0, 300, 0, "MISSION CLEAR!"},
        {"decided earlier", 2, 30, 0, 300, 0, ""},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.what);
        restart();
        GameScene* scene = quietBattle(1);
        // Emptied so that text found afterwards was written by timeModeStop(); the "decided
        // earlier" row relies on this.
        scene->gp_missionLabel->setString("");
        scene->gb_missionClear = false;
        scene->gi_challengeNum = row.kind;
        scene->gi_challenge = row.target;
        scene->gi_score = storedCounter(row.elapsed, kScoreOffset);
        scene->gf_maxHp = 1000;
        scene->gf_hp = row.hp;
        scene->gi_kill = row.kills;
        scene->timeModeStop();
        EXPECT_TRUE(scene->gb_clear);
        EXPECT_FALSE(scene->isScheduled(&GameScene::gameTime));
        EXPECT_EQ(load("DB_GetScore"), row.elapsed);
        EXPECT_EQ(scene->gp_missionLabel->getString(), row.label);
        // The expected flag follows from the label: MISSION is true for the rows that read
        // "MISSION CLEAR!" and false for the others, including the one without a verdict.
        EXPECT_EQ(gn::settings().getBool("MISSION"), std::string(row.label) == "MISSION CLEAR!");
    }
}

TEST_F(EndsTest, AWonTimeAttackCountsTheSecondDaysMissionsAndShowsTheResult) {
    GameScene* scene = quietBattle(2);
    scene->gi_Wday = 2;
    scene->gi_challengeNum = 3;
    // Kind 3 with 1 left of its allowance, which the verdict table above counts as cleared.
    scene->gi_challenge = 1;
    scene->gb_missionClear = false;
    // Must come before gameOver(): it sets gb_clear, and a time attack that ends without it counts
    // as lost and goes back to the stage selection.
    scene->timeModeStop();
    scene->gameOver();
    EXPECT_EQ(load("ACHV_Num", 19), 1);
    EXPECT_EQ(load("ACHV_Num", 20), 1) << "won with the mission cleared";
    EXPECT_EQ(screenAfterSwitch(), typeid(GameResult).name());
}

TEST_F(EndsTest, AWonTowerFloorClearsTheFieldSlowsAndOpensTheNextFloorOnce) {
    gameServices->setSignedInAnswer(true);
    GameScene* scene = quietBattle(107);
    scene->monster02(1, 1, 900, 173, 1.0f);
    Enemy* dying = nullptr;
    // Runs before the second launch. The loop keeps the last active entry it meets, so with both
    // monsters out it could pick the wrong one.
    for (const auto& enemy : scene->gv_enemies) {
        if (enemy->gb_active) dying = enemy.get();
    }
    ASSERT_NE(dying, nullptr);
    scene->monster02(1, 1, 1000, 173, 1.0f);
    dying->gb_dead = true;  // finishes its own death

    gameServices->clearCalls();
    scene->infinityModeStop();
    EXPECT_TRUE(scene->gb_clear);
    EXPECT_FLOAT_EQ(scale(), 0.2f);
    int active = 0;
    for (const auto& enemy : scene->gv_enemies) active += enemy->gb_active;
    EXPECT_EQ(active, 1) << "only the dying one is left";
    // A second end would add its own waiting action to the scene, so an unchanged count shows that
    // the repeated call was ignored.
    const std::size_t pending = scene->getNumberOfRunningActions();
    scene->infinityModeStop();  // a further kill on a kill-quota floor
    EXPECT_EQ(scene->getNumberOfRunningActions(), pending) << "one end, not two";

    engine.advanceSeconds(1.4);
    EXPECT_EQ(battle(), scene) << "1.5 s of slow motion";
    // Brings the total to 1.6 s, just past the 1.5 s; the check at 1.4 s found the battle still on
    // screen.
    engine.advanceSeconds(0.2);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    // Mode 107 leaves 8, the number of the floor after the seventh.
    EXPECT_EQ(load("DB_Stage2"), 8);
    EXPECT_EQ(leaderboardScores(), 1u);
    EXPECT_EQ(screenAfterSwitch(), typeid(GameResult).name());
}

TEST_F(EndsTest, PlayHoursAreReportedOnceWhileSignedIn) {
    // The signed-out pass expects 0 in slot 51, which the signed-in pass filled with 7200, so it
    // depends on restart() giving an empty store.
    for (bool signedIn : {true, false}) {
        SCOPED_TRACE(signedIn ? "signed in" : "signed out");
        restart();
        gameServices->setSignedInAnswer(signedIn);
        GameScene* scene = quietBattle(0);
        // 7300 s are two full hours and 100 s. The achievement gets 2, slot 51 keeps the reported
        // 2 x 3600 = 7200, and the leaderboard gets the whole time as 7,300,000 ms.
        scene->gi_profile[0] = 7300;
        gameServices->clearCalls();
        scene->gameOver();
        EXPECT_EQ(load("DB_GameCenter", 51), signedIn ? 7200 : 0);
        bool hoursReported = false;
        for (const auto& call : gameServices->calls()) {
            if (call.id == "achievement.play_hours") hoursReported = call.amount == 2;
            if (call.id == "leaderboard.play_time") {
                EXPECT_EQ(call.amount, 7'300'000);
            }
        }
        EXPECT_EQ(hoursReported, signedIn);
        EXPECT_EQ(leaderboardScores(), signedIn ? 1u : 0u);
    }
}

TEST_F(EndsTest, PlayTimeBeyondTheBoardsRangeIsSubmittedAsItsHighestValue) {
    gameServices->setSignedInAnswer(true);
    save("DB_GameCenter", 3'000'000, 51);  // every hour reported already
    GameScene* scene = quietBattle(0);
    // In milliseconds this is 3,000,000,000, above INT_MAX (2,147,483,647), so the submitted
    // amount must be held at INT_MAX instead of wrapping. The 833 full hours make 2,998,800 s,
    // less than the 3,000,000 already in slot 51, so no hours are due.
    scene->gi_profile[0] = 3'000'000;  // 833 hours
    gameServices->clearCalls();
    scene->gameOver();
    // Asserted before the loop, which would check nothing if no score had been submitted.
    ASSERT_EQ(leaderboardScores(), 1u);
    for (const auto& call : gameServices->calls()) {
        if (call.id == "leaderboard.play_time") {
            EXPECT_EQ(call.amount, INT_MAX);
        }
        EXPECT_NE(call.id, "achievement.play_hours");
    }
}

TEST_F(EndsTest, TheTutorialHasNoEnd) {
    gn::settings().setInt("DB_choiceStory", 1);
    GameScene* scene = enterAndStart();
    // Makes sure the setting really led into the tutorial; otherwise the checks below would be
    // about an ordinary battle.
    ASSERT_EQ(scene->gi_tutorial, 1);
    scene->gameOver();
    EXPECT_FALSE(gn::settings().getBool("cniussis"));
    // An ended main-mode battle has timeSum unscheduled, so finding it still running shows that
    // gameOver() changed nothing.
    EXPECT_TRUE(scene->isScheduled(&GameScene::timeSum));
    EXPECT_EQ(screenAfterSwitch(), typeid(GameScene).name());
}

}  // namespace
}  // namespace gravenook::test
