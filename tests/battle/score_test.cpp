// What a run earns (GameSceneScore.cpp): score with the combo bonus, gold and its doubling,
// kills and combo, the missions that watch them, the day's daily missions in the store and the
// lifetime counters in memory, and the game-services steps.
#include "battle/BattleTestSupport.h"
#include "platform/scene/Label.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/store/SqliteSettingsStore.h"
#include "support/KillDuringRounds.h"
#include "support/RecordingSettingsStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unistd.h>

namespace gravenook::test {
namespace {

class ScoreTest : public BattleTest {
protected:
    // A main-mode battle in play whose mission is `missionNum` (1 to 144, kind + 24 × tier).
    GameScene* startWithMission(int missionNum, int target) {
        GameScene* scene = enterAndStart();
        scene->gi_missionNum = missionNum;
        scene->gi_challenge = target;
        scene->gb_missionClear = false;
        return scene;
    }
    static int score(const GameScene* scene) { return trueCounter(scene->gi_score, kScoreOffset); }
    static int gold(const GameScene* scene) { return trueCounter(scene->gi_gold, kGoldOffset); }
    static std::string mission(const GameScene* scene) { return scene->gp_missionLabel->getString(); }
};

TEST_F(ScoreTest, TheComboAddsUpTo99PerCentCutTowardZero) {
    struct Case {
        int points;
        int combo;
        int added;
    };
    GameScene* scene = enterAndStart();
    for (const Case& row : {Case{480, 50, 720}, Case{480, 150, 955}, Case{170, 3, 175}, Case{100, 0, 100}}) {
        SCOPED_TRACE(std::to_string(row.points) + " at combo " + std::to_string(row.combo));
        const int before = score(scene);
        scene->gi_combo = row.combo;
        scene->gameScore(row.points);
        EXPECT_EQ(score(scene) - before, row.added);
        EXPECT_EQ(scene->gp_scoreLabel->getString(), std::to_string(score(scene)));
    }
}

TEST_F(ScoreTest, OnlyTheMainModeScoresAndEveryModeTakesGoldAndExperience) {
    setMode(3);
    GameScene* scene = enterAndStart();
    const int stopwatch = scene->gi_score;
    const std::string shown = scene->gp_scoreLabel->getString();
    scene->gameScore(500);
    EXPECT_EQ(scene->gi_score, stopwatch) << "time attack's counter is its stopwatch";
    EXPECT_EQ(scene->gp_scoreLabel->getString(), shown);
    scene->gameGold(7);
    scene->gameExp(40);
    EXPECT_EQ(gold(scene), 7);
    EXPECT_EQ(scene->gi_exp, 40);
    EXPECT_EQ(scene->gp_soulLabel->getString(), "7");
}

TEST_F(ScoreTest, GoldIsDoubledWhenTheDrawIsWithinTheHerosChance) {
    GameScene* scene = enterAndStart();
    // Draws 0..99 become 1..100.
    scene->gf_soulDouble = 30;
    random->setValues({29, 30});
    scene->gameGold(10);
    EXPECT_EQ(gold(scene), 20) << "a draw of 30 is within 30 %";
    scene->gameGold(10);
    EXPECT_EQ(gold(scene), 30) << "a draw of 31 is not";
    for (float chance : {0.0f, 100.0f}) {
        scene->gf_soulDouble = chance;
        const int before = gold(scene);
        random->setValues({0, 99});
        scene->gameGold(5);
        scene->gameGold(5);
        EXPECT_EQ(gold(scene) - before, chance > 0 ? 20 : 10) << chance;
    }
}

TEST_F(ScoreTest, AKillCountsItsCountersAndRaisesTheCombo) {
    save("ACHV_Num", 4, 20);
    save("ACHV_Num", 1, 21);
    GameScene* scene = enterAndStart();
    scene->gi_Wday = 1;
    for (int i = 0; i < 3; ++i) scene->enemyKill(GameScene::kKillMonster);
    EXPECT_EQ(scene->gi_kill, 3);
    EXPECT_EQ(scene->gp_killLabel->getString(), "3");
    EXPECT_EQ(scene->gi_combo, 3);
    EXPECT_EQ(scene->gi_maxCombo, 3);
    EXPECT_EQ(scene->gp_comboNumber->getString(), "3");
    EXPECT_EQ(scene->gp_comboBonus->getString(), "2") << "the bonus the third kill's score had";
    EXPECT_EQ(scene->gi_achvNum[0], 3);
    EXPECT_EQ(scene->gi_profile[4], 3);
    EXPECT_EQ(scene->gi_achvNum[3], 3);
    EXPECT_EQ(scene->gi_profile[6], 3);
    EXPECT_EQ(load("ACHV_Num", 20), 7) << "day 1 counts kills";
    EXPECT_EQ(load("ACHV_Num", 21), 3) << "and the day's best combo";

    // A hit breaks the combo; the best of the run stays.
    scene->gi_combo = 0;
    scene->enemyKill(GameScene::kKillMonster);
    EXPECT_EQ(scene->gi_maxCombo, 3);
    EXPECT_EQ(load("ACHV_Num", 21), 3);

    // A claimed daily mission counts no more.
    save("ACHV_Lv", 1, 20);
    scene->enemyKill(GameScene::kKillMonster);
    EXPECT_EQ(load("ACHV_Num", 20), 8);
}

// Each kill on the counting day moves two daily counters: they go to the store in one batch with
// one flush, in the order they always had, and nothing at all is written when neither moves.
TEST_F(ScoreTest, AKillOnTheCountingDayIsOneBatchWithOneFlush) {
    GameScene* scene = enterAndStart();
    scene->gi_Wday = 1;
    auto owned = std::make_unique<RecordingSettingsStore>();
    RecordingSettingsStore& store = *owned;
    gn::installSettings(std::move(owned));

    scene->enemyKill(GameScene::kKillMonster);
    EXPECT_EQ(store.batchCount(), 1);
    EXPECT_EQ(store.flushCount(), 1);
    EXPECT_EQ(storedNamesOf(store.writes()), (std::vector<std::string>{"ACHV_Num20", "ACHV_Num21"}));

    // Both missions claimed: the kill writes nothing.
    save("ACHV_Lv", 1, 20);
    save("ACHV_Lv", 1, 21);
    store.clearWrites();
    scene->enemyKill(GameScene::kKillMonster);
    EXPECT_TRUE(store.writes().empty());
    EXPECT_EQ(store.batchCount(), 1);
}

// A child process plays kill after kill on the counting day, on the SQLite store the game uses;
// killed in the middle of one, it leaves the day's kills and best combo of the same kill (each
// kill raises both by one), never the kills of one and the combo of the one before. Where the
// kill lands is timing, so it is tried at forty points.
TEST_F(ScoreTest, AKillOfTheProcessDuringAKillLeavesNoneOrAllOfItsCounters) {
    GameScene* scene = enterAndStart();
    scene->gi_Wday = 1;
    for (int kills = 1; kills <= 40; ++kills) {
        SCOPED_TRACE(kills);
        gn::testing::TempFolder folder;
        const std::string path = folder.file(gn::SqliteSettingsStore::kDefaultFileName);
        bool opened = false;
        ASSERT_TRUE(gn::testing::killAfterRound(kills, [&](int) {
            if (!opened) {
                auto store = gn::SqliteSettingsStore::open(path);
                if (!store) ::_exit(2);
                gn::installSettings(std::move(store));
                scene->gi_combo = 0;
                opened = true;
            }
            scene->enemyKill(GameScene::kKillMonster);
        })) << "the child stopped on its own";

        auto store = gn::SqliteSettingsStore::open(path);
        ASSERT_NE(store, nullptr);
        SaveStore saved(*store);
        const int dailyKills = saved.load("ACHV_Num", 20, 1);
        EXPECT_GE(dailyKills, kills);
        EXPECT_EQ(saved.load("ACHV_Num", 21, 1), dailyKills) << "the kills and the combo of one kill";
    }
}

TEST_F(ScoreTest, BossKillsCountOnTheSecondDayAndLeaveKillsAndComboAlone) {
    gameServices->setSignedInAnswer(true);
    GameScene* scene = enterAndStart();
    scene->gi_Wday = 2;
    scene->gi_combo = 5;
    gameServices->clearCalls();
    scene->enemyKill(GameScene::kKillBoss);
    scene->enemyKill(GameScene::kKillFinalBoss);
    scene->enemyKill(7);
    EXPECT_EQ(scene->gi_kill, 0);
    EXPECT_EQ(scene->gi_combo, 5);
    EXPECT_EQ(load("ACHV_Num", 21), 1);
    EXPECT_EQ(load("ACHV_Num", 23), 1);
    EXPECT_EQ(scene->gi_achvNum[1], 1);
    EXPECT_EQ(scene->gi_achvNum[2], 1);
    EXPECT_EQ(scene->gi_profile[5], 2) << "both are boss kills";
    EXPECT_EQ(scene->gi_gameCenter[1], 1);
    EXPECT_EQ(scene->gi_gameCenter[2], 1);
    ASSERT_EQ(gameServices->calls().size(), 2u);
    EXPECT_EQ(gameServices->calls()[0].id, "achievement.boss_kills");
    EXPECT_EQ(gameServices->calls()[1].id, "achievement.final_boss_kills");
}

TEST_F(ScoreTest, EveryTenthLifetimeKillIsOneStepWhileSignedIn) {
    save("DB_GameCenter", 18, 11);
    gameServices->setSignedInAnswer(true);
    GameScene* scene = enterAndStart();
    gameServices->clearCalls();
    for (int i = 0; i < 11; ++i) scene->enemyKill(GameScene::kKillMonster);
    ASSERT_EQ(gameServices->calls().size(), 1u) << "at 20 of 19 to 29";
    EXPECT_EQ(gameServices->calls()[0].id, "achievement.kills");
    EXPECT_EQ(gameServices->calls()[0].amount, 1);

    // Signed out: the step at 30 is lost, not kept for later.
    scene->gb_signIn = false;
    gameServices->clearCalls();
    for (int i = 0; i < 10; ++i) scene->enemyKill(GameScene::kKillMonster);
    EXPECT_TRUE(gameServices->calls().empty());
    EXPECT_EQ(scene->gi_gameCenter[0], 39);
}

TEST_F(ScoreTest, AKillMissionSeesTheEarlierKills) {
    GameScene* scene = startWithMission(8, 10);
    for (int i = 0; i < 10; ++i) scene->enemyKill(GameScene::kKillMonster);
    EXPECT_EQ(mission(scene), "MISSION 9/10");
    EXPECT_FALSE(scene->gb_missionClear);
    scene->enemyKill(GameScene::kKillMonster);
    EXPECT_EQ(mission(scene), "MISSION CLEAR!");
    EXPECT_TRUE(scene->gb_missionClear);
    EXPECT_EQ(scene->gp_missionLabel->getTextColor(), (gn::Color4B{0, 210, 255, 255}));
    scene->enemyKill(GameScene::kKillMonster);
    EXPECT_EQ(mission(scene), "MISSION CLEAR!") << "no check once cleared";
}

TEST_F(ScoreTest, EachMissionKindWatchesItsOwnGain) {
    struct Case {
        const char* what;
        int missionNum;
        int target;
        void (*gain)(GameScene&);
        const char* progress;
    };
    const Case rows[] = {
        {"score, tier 2", 50, 1, [](GameScene& s) { s.gameScore(4000); }, "MISSION\n4000\n/10000"},
        {"score, kind 18", 18, 1, [](GameScene& s) { s.gameScore(4000); }, "MISSION\n4000\n/10000"},
        {"gold", 27, 50, [](GameScene& s) { s.gameGold(20); }, "MISSION 20/50"},
        {"combo", 9, 5, [](GameScene& s) { s.enemyKill(GameScene::kKillMonster); }, "MISSION 1/5"},
        {"kills", 43, 5, [](GameScene& s) { s.enemyKill(GameScene::kKillMonster); }, "MISSION 0/5"},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.what);
        restart();
        GameScene* scene = startWithMission(row.missionNum, row.target);
        row.gain(*scene);
        EXPECT_EQ(mission(scene), row.progress);
        EXPECT_FALSE(scene->gb_missionClear);
    }
    // A mission of another kind is not touched, and a target of 0 is met at the first check.
    GameScene* scene = startWithMission(4, 1);
    scene->gi_missionNum = 3;  // gold
    scene->gameScore(20000);
    EXPECT_EQ(mission(scene), "");
    scene->gi_challenge = 0;
    scene->gameGold(1);
    EXPECT_TRUE(scene->gb_missionClear);
}

TEST_F(ScoreTest, TimeAttackKillAndComboChallenges) {
    setMode(1);
    GameScene* scene = enterAndStart();
    scene->gb_missionClear = false;
    scene->gi_missionNum = 0;

    // At most 20 kills: lost from the 22nd kill on, at every further kill.
    scene->gi_challengeNum = 5;
    scene->gi_challenge = 20;
    for (int i = 0; i < 21; ++i) scene->enemyKill(GameScene::kKillMonster);
    EXPECT_EQ(mission(scene), "MISSION 20/20");
    scene->enemyKill(GameScene::kKillMonster);
    EXPECT_EQ(mission(scene), "MISSION FAIL...");
    EXPECT_EQ(scene->gp_missionLabel->getTextColor(), (gn::Color4B{255, 0, 0, 255}));
    EXPECT_FALSE(scene->gb_missionClear);

    // A combo of 25 (the combo runs on from 22).
    scene->gi_challengeNum = 2;
    scene->gi_challenge = 25;
    scene->enemyKill(GameScene::kKillMonster);
    EXPECT_EQ(mission(scene), "MISSION 23/25");
    scene->enemyKill(GameScene::kKillMonster);
    scene->enemyKill(GameScene::kKillMonster);
    EXPECT_TRUE(scene->gb_missionClear);
}

}  // namespace
}  // namespace gravenook::test
