// A death and what it pays: the ordinary death's rewards, tumble and return to the pool, the
// bomber that pays only score and experience, the drop tables of each mode, the boss defeats
// of each mode and sub-stage with their keys, essences, score bonus and continuations, the boss
// mission, the grabber's second payout, and the servant's half-second halt.
#include "battle/enemies/BossFightSupport.h"
#include "battle/enemies/EnemyDrops.h"
#include "platform/engine/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/SkeletonNode.h"

#include <gtest/gtest.h>

#include <vector>

namespace gravenook::test {
namespace {

// Hides the base fixture's buildMode, so the tests here get a scene whose gf_soulDouble is 0. It
// is set after the base call because that call prepares the scene.
class EnemyDeathTest : public BossFightTest {
protected:
    void buildMode(int mode = 0, int stage = 1, int subStage = 1) {
        BossFightTest::buildMode(mode, stage, subStage);
        scene->gf_soulDouble = 0;
    }
};

TEST_F(EnemyDeathTest, AnOrdinaryKillPaysDropsTumblesAndIsBackInThePoolAfterSevenTenths) {
    buildMode(0, 1, 1);
    Enemy& monster = spawn(33);
    // Rolls are used in the order drawn: 5 picks the family, 95 the item within it, and 50 decides
    // the gold. At stage 1-1 an item roll above 90 gives item 2 instead of 1.
    rolls({5, 95, 50});  // a heart, the larger one; the gold is not doubled
    const std::size_t drawn = random->draws();
    monster.damage(kBossHp);
    EXPECT_EQ(trueScore(), 8);
    EXPECT_EQ(scene->gi_exp, 7);
    EXPECT_EQ(trueGold(), 9);
    EXPECT_EQ(scene->gi_kill, 1);
    EXPECT_EQ(fieldItems(), std::vector<int>{2});
    EXPECT_EQ(timesPlayed("ME19.wav"), 1) << "the stunner's own death cry";
    EXPECT_EQ(timesPlayed("ME02.wav"), 1);
    EXPECT_EQ(random->draws() - drawn, 3u);
    // Still active after 0.6 seconds and gone after 0.8: the two checks bracket the 0.7 seconds of
    // the tumble.
    afterSeconds(0.6);
    EXPECT_TRUE(monster.gb_active);
    afterSeconds(0.2);
    EXPECT_FALSE(monster.gb_active);
}

// The bomber gives the same 8 points and 7 experience as an ordinary kill, but no random number is
// drawn and the kill is not counted. A draw added on this path would shift the rolls of whatever
// follows.
TEST_F(EnemyDeathTest, TheBomberPaysScoreAndExperienceOnly) {
    buildMode(0, 1, 1);
    Enemy& bomber = spawn(13);
    const std::size_t drawn = random->draws();
    bomber.damage(kBossHp);
    EXPECT_EQ(trueScore(), 8);
    EXPECT_EQ(scene->gi_exp, 7);
    EXPECT_EQ(trueGold(), 0);
    EXPECT_EQ(scene->gi_kill, 0);
    EXPECT_TRUE(fieldItems().empty());
    EXPECT_EQ(random->draws(), drawn);
    EXPECT_EQ(timesPlayed("ME02.wav"), 1);
}

TEST_F(EnemyDeathTest, MainModeDropsByStageAndSubStage) {
    struct Case {
        int stage;
        int subStage;
        int familyRoll;
        int itemRoll;
        int item;  // 0: nothing
    };
    // Rows come in pairs around the edges. Family rolls 10 and 11 fall in different families, as
    // do 33 and 34, and 46 falls in none. Item roll 90 gives item 1 where 91 gives item 2. The
    // last four rows ask for stages or sub-stages outside the tables and must yield nothing.
    const Case cases[] = {
        {1, 1, 10, 90, 1}, {1, 1, 10, 91, 2}, {1, 1, 11, 91, 5}, {1, 1, 23, 100, 7}, {1, 1, 45, 100, 11},
        {1, 1, 46, 1, 0},  {2, 5, 1, 91, 3},  {3, 4, 15, 91, 6}, {4, 5, 33, 66, 10}, {4, 5, 34, 65, 11},
        {2, 2, 16, 96, 8}, {0, 1, 1, 1, 0},   {1, 0, 1, 1, 0},   {5, 1, 1, 1, 0},    {1, 6, 1, 1, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.stage << "-" << row.subStage << " rolls " << row.familyRoll
                                        << ", " << row.itemRoll);
        const std::optional<DropFamily> family = dropFamily(row.familyRoll);
        const std::optional<int> item =
            family ? dropItem(row.stage, row.subStage, *family, row.itemRoll) : std::nullopt;
        EXPECT_EQ(item.value_or(0), row.item);
    }
    // The first two waves of the first stage never give the larger items.
    for (int subStage = 1; subStage <= 2; ++subStage) {
        // Every family is tried with every roll from 1 to 100, so this covers the whole table for
        // these two waves rather than samples of it.
        for (const DropFamily& family : kDropFamilies) {
            for (int roll = 1; roll <= 100; ++roll) {
                const int item = dropItem(1, subStage, family, roll).value_or(0);
                EXPECT_TRUE(item != 3 && item != 6 && item != 8 && item != 10 && item != 12) << item;
            }
        }
    }
}

TEST_F(EnemyDeathTest, TimeAttackDropsSuperAttacksAndEssencesAndPaysNoGold) {
    struct Case {
        int mode;
        bool event;
        std::vector<int> rolls;
        std::vector<int> items;
    };
    // The first roll decides whether an item drops, the second which one, and the last, drawn only
    // during the event, whether an essence follows. In mode 8 a 24 drops an item and a 25 does
    // not, which leaves the 8 as the essence roll. An essence roll of 7 succeeds in mode 8 but
    // fails in mode 6.
    const Case cases[] = {
        {8, true, {24, 51, 7}, {12, 777}}, {8, true, {25, 8}, {}},    {1, false, {15, 90}, {11}},
        {1, false, {15, 91}, {12}},        {3, true, {19, 4}, {777}}, {6, true, {21, 60, 7}, {11}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.mode);
        restart();
        buildMode(row.mode);
        scene->gb_event = row.event;
        Enemy& monster = spawn(1);
        rolls(row.rolls);
        const std::size_t drawn = random->draws();
        monster.damage(kBossHp);
        EXPECT_EQ(fieldItems(), row.items);
        // The number of draws matters as much as the result: a failed first roll must skip the
        // item roll, and without the event there is no essence roll. No roll is spent on gold
        // either.
        EXPECT_EQ(random->draws() - drawn, row.rolls.size());
        EXPECT_EQ(trueGold(), 0);
        EXPECT_EQ(scene->gi_exp, 7);
        EXPECT_EQ(scene->gi_kill, 1);
    }
}

TEST_F(EnemyDeathTest, OnTheTowerAKillDropsNothingPaysNoGoldAndCountsOnlyOnQuotaFloors) {
    struct Case {
        int floorType;
        int target;
        bool counts;
    };
    // Floor type 1 counts the kill. Type 4 counts it only when a target is set, and type 2 does
    // not count it even with a target of 50.
    for (const Case row : {Case{1, 50, true}, Case{4, 0, false}, Case{4, 30, true}, Case{2, 50, false}}) {
        SCOPED_TRACE(row.floorType);
        restart();
        buildMode(110);
        // With the event on, the unchanged draw count shows that the tower skips the essence roll
        // too.
        scene->gb_event = true;
        scene->gi_stage2GameMode = row.floorType;
        scene->gi_killMax = scene->gi_killTarget = row.target;
        scene->gi_killLeft = 10;
        Enemy& monster = spawn(1);
        const std::size_t drawn = random->draws();
        monster.damage(kBossHp);
        EXPECT_TRUE(fieldItems().empty());
        EXPECT_EQ(random->draws(), drawn);
        EXPECT_EQ(trueGold(), 0);
        EXPECT_EQ(scene->gi_killLeft, row.counts ? 9 : 10);
    }
}

TEST_F(EnemyDeathTest, AMainModeBossRetreatsOrDiesBySubStageWithItsKeyOdds) {
    struct Case {
        int subStage;
        int keyUpTo;
        bool dies;
    };
    for (const Case row :
         {Case{1, 5, false}, Case{2, 50, false}, Case{3, 10, false}, Case{4, 30, true}, Case{5, 100, true}}) {
        // Zero tests the highest roll that still gives the key, one the first roll that does not.
        // At sub-stage 5 the limit is 100, so the second case cannot be rolled and is skipped.
        for (const int over : {0, 1}) {
            if (row.keyUpTo + over > 100) continue;
            SCOPED_TRACE(testing::Message()
                         << "sub-stage " << row.subStage << " roll " << row.keyUpTo + over);
            restart();
            buildMode(0, 1, row.subStage);
            Enemy& boss = spawn(101, {800, 173});
            boss.gt_spawn = {1400, 173};
            rolls({row.keyUpTo + over});
            // Only cries from the killing hit should count, so the number so far is taken just
            // before it.
            const int cries = timesPlayed("ME06.wav");
            boss.damage(kBossHp);
            EXPECT_TRUE(boss.gb_dead && boss.gb_bossDead);
            EXPECT_EQ(fieldItems(), over ? std::vector<int>{} : std::vector<int>{111});
            if (!over) {
                // The key lies 400 right of and 150 above the first boss.
                EXPECT_EQ(scene->gp_fieldItem[0]->getTag(), 111);
            }
            EXPECT_EQ(timesPlayed("ME06.wav") - cries, row.dies ? 1 : 0);
            EXPECT_EQ(scene->gi_exp, 7);
            EXPECT_EQ(trueGold(), 9);
            if (row.dies) {
                EXPECT_EQ(spine(boss)->getCurrentAnimation(0), "Dt");
                afterSeconds(3.1);
                EXPECT_FALSE(boss.gb_active) << "back in the pool after its fall";
            } else {
                // Halfway to its mark at x 600 after half a second, then on to the next wave.
                engine.advanceSeconds(0.5);
                EXPECT_NEAR(holder(boss)->getPositionX(), 700, 5);
                afterSeconds(0.6);
                EXPECT_FALSE(boss.gb_bossDead) << "BossLvUp ran";
                EXPECT_TRUE(boss.gb_active && boss.gb_dead) << "it waits to be re-armed";
            }
        }
    }
}

TEST_F(EnemyDeathTest, ABossPaysATenthOfTheScoreAndDropsAnEssenceWhileTheEventRuns) {
    buildMode(0, 2, 2);
    scene->gb_event = true;
    // The score is held in a stored form with an offset, so it is written through storedCounter
    // and read back through trueScore. A tenth of 12,345 is 1,234.5, which is paid as 1,230, a
    // whole number of tens. The 8 points of an ordinary kill are not added.
    scene->gi_score = storedCounter(12'345, kScoreOffset);
    Enemy& boss = spawn(102, {800, 400});
    rolls({100, 32});  // no key at 50 %; the essence at 32 %
    boss.damage(kBossHp);
    EXPECT_EQ(trueScore(), 12'345 + 1'230);
    EXPECT_EQ(fieldItems(), std::vector<int>{777});
}

TEST_F(EnemyDeathTest, TheBossWaveBossClearsItsMissionAndTheFinalBossSlowsTheGame) {
    buildMode(0, 4, 5);
    // The mission is set up for the stage being played, 4, and clears with the death of the boss
    // at sub-stage 5.
    scene->gi_missionNum = 96;
    scene->gi_challengeStage = 4;
    Enemy& boss = spawn(1104, {850, 400});
    boss.damage(kBossHp);
    EXPECT_TRUE(scene->gb_missionClear);
    EXPECT_EQ(scene->gp_missionLabel->getString(), "MISSION CLEAR!");
    EXPECT_FLOAT_EQ(gn::Director::shared().getScheduler().getTimeScale(), 0.2f);
    EXPECT_EQ(timesPlayed("ME14.wav"), 1);
    EXPECT_EQ(fieldItems(), std::vector<int>{111}) << "the boss wave always drops its key";
    engine.stepFrames(3);
    EXPECT_TRUE(boss.gb_active) << "the run ends with the final boss on the field";
    // The scheduler belongs to the shared director and not to this scene, so the slowed time is
    // put back by hand. The checks above are EXPECTs, which do not leave the test, so this line is
    // reached even when one of them fails.
    gn::Director::shared().getScheduler().setTimeScale(1.0f);
}

// The event is on, yet nothing is drawn or dropped, and neither experience nor a kill is counted:
// the win takes the place of the usual payout. The boss remains active in its death motion instead
// of returning to the pool.
TEST_F(EnemyDeathTest, ATimeAttackBossWinsTheRunAndPaysNothing) {
    buildMode(4, 2, 4);
    scene->gb_event = true;
    Enemy& boss = spawn(102, {900, 400});
    const std::size_t drawn = random->draws();
    boss.damage(kBossHp);
    EXPECT_TRUE(scene->gb_clear);
    EXPECT_EQ(random->draws(), drawn);
    EXPECT_TRUE(fieldItems().empty());
    EXPECT_EQ(scene->gi_exp, 0);
    EXPECT_EQ(scene->gi_kill, 0);
    EXPECT_EQ(timesPlayed("ME09.wav"), 1);
    EXPECT_EQ(spine(boss)->getCurrentAnimation(0), "Dt");
    EXPECT_TRUE(boss.gb_active);
}

TEST_F(EnemyDeathTest, ATowerBossEndsOnlyABossFloor) {
    // No floor has both a kill quota and a boss: the others are the survival floors.
    for (const int floorType : {2, 4, 3}) {
        SCOPED_TRACE(floorType);
        restart();
        buildMode(107, 2, 1);
        scene->gi_stage2GameMode = floorType;
        Enemy& boss = spawn(103, {900, 100});
        // With its shield up, boss 103 would take this hit on the shield and lose the excess,
        // leaving health untouched. Marking it as down lets the blow reach health and kill.
        boss.gb_bossDown = true;
        boss.damage(kBossHp);
        EXPECT_TRUE(boss.gb_dead);
        engine.stepFrames(2);
        // Types 2 and 4 end the run with the boss's death; on type 3 the boss dies just the same
        // but the run goes on.
        EXPECT_EQ(scene->gb_clear, floorType == 2 || floorType == 4);
        EXPECT_EQ(scene->gi_exp, 0);
        EXPECT_TRUE(boss.gb_active) << "it lies in its death motion";
    }
}

TEST_F(EnemyDeathTest, AReleasedGrabberShotDuringItsTumblePaysASecondTime) {
    buildMode(0, 1, 1);
    Enemy& grabber = spawn(21);
    grabber.gf_hp = 50;
    // Both rolls serve destroy(): the first 100 finds no drop family and the second leaves the
    // gold undoubled.
    rolls({100, 100});
    // destroy() pays out without setting gb_dead, so the grabber can still be hurt. The hit of 60
    // against 50 health then kills it by the normal path and pays again. That sets gb_dead, which
    // makes the third hit do nothing, so the count stops at 2.
    grabber.destroy();  // the end of its release
    EXPECT_EQ(scene->gi_kill, 1);
    EXPECT_FALSE(grabber.gb_dead);
    grabber.damage(60);
    EXPECT_EQ(scene->gi_kill, 2);
    grabber.damage(60);
    EXPECT_EQ(scene->gi_kill, 2);
    afterSeconds(0.8);
    EXPECT_FALSE(grabber.gb_active);
}

TEST_F(EnemyDeathTest, AHaltLastsHalfASecondFromTheFirstCallAndRestoresTheBaseSpeed) {
    buildMode(0, 1, 1);
    Enemy& monster = spawn(1);
    monster.enemyStop();
    EXPECT_FLOAT_EQ(monster.gf_speed, 0);
    afterSeconds(0.2);
    // This second call comes at 0.2 seconds and must not restart the halt. The check at 0.55
    // seconds falls after the first call's end at 0.5 but before 0.7, where a restarted halt would
    // end. The speed of 9 is a marker: it would still be there if nothing had restored the base
    // speed.
    monster.enemyStop();
    monster.gf_speed = 9;
    afterSeconds(0.35);
    EXPECT_FLOAT_EQ(monster.gf_speed, monster.gf_speedBase);
}

}  // namespace
}  // namespace gravenook::test
