// A hit on a monster or a boss: what dying and shielded enemies ignore, the shield of boss 103
// and its break, the gauge of boss 104, the skill thresholds of every mode, stage and
// sub-stage, one skill per hit, and the time-attack phases.
#include "battle/enemies/BossFightSupport.h"
#include "platform/scene/ProgressTimer.h"

#include <gtest/gtest.h>

#include <vector>

namespace gravenook::test {
namespace {

using EnemyDamageTest = BossFightTest;

// The flags are set straight on the enemies, so what is tested is how damage() itself treats them,
// not how play reaches those states. While gb_skill is set, boss 103 loses neither shield nor
// health, so a hit is dropped whole rather than passed from one to the other.
TEST_F(EnemyDamageTest, ADyingMonsterAndTheShieldBossDuringItsSkillIgnoreHits) {
    buildMode();
    Enemy& dying = spawn(1);
    dying.gb_dead = true;
    dying.damage(50);
    EXPECT_FLOAT_EQ(dying.gf_hp, kBossHp);

    Enemy& shielded = spawn(103, {700, 100}, 1);
    shielded.gb_skill = true;
    shielded.damage(50);
    EXPECT_FLOAT_EQ(shielded.gf_shield, 100);
    EXPECT_FLOAT_EQ(shielded.gf_hp, kBossHp);
}

// The first hit leaves 10 - 15 = -5 and sets gb_dead; the second must change nothing, or the kill
// would be counted twice. Health stays at -5 because an ordinary monster is not clamped at 0,
// unlike the boss in the killing-hit test below.
TEST_F(EnemyDamageTest, AMonsterDiesOnceWhateverHitsFollowInTheSameFrame) {
    buildMode();
    Enemy& monster = spawn(1);
    monster.gf_hp = 10;
    monster.damage(15);
    EXPECT_TRUE(monster.gb_dead);
    EXPECT_EQ(scene->gi_kill, 1);
    monster.damage(15);
    EXPECT_EQ(scene->gi_kill, 1);
    EXPECT_FLOAT_EQ(monster.gf_hp, -5);
}

TEST_F(EnemyDamageTest, TheShieldTakesEveryHitUntilItBreaksAndIsWholeTenSecondsLater) {
    buildMode(0, 3, 1);
    Enemy& boss = spawn(1103, {700, 100});
    gn::Node* shield = boss.gp_effect2.get();
    ASSERT_NE(shield, nullptr);
    // Hidden first, so that finding it visible after the hit proves that the hit itself shows it.
    shield->setVisible(false);

    boss.damage(30);
    EXPECT_TRUE(shield->isVisible());
    EXPECT_FLOAT_EQ(boss.gf_shield, 70);
    // Green and blue match twice the shield that is left: 70 gives 140 here, and the broken shield
    // gives 0 further down.
    EXPECT_EQ(shield->getColor(), (gn::Color3B{255, 140, 140}));
    EXPECT_FLOAT_EQ(boss.gf_speed, 1) << "the shield's walking speed";
    EXPECT_FLOAT_EQ(boss.gf_hp, kBossHp);

    boss.damage(500);  // breaks it; what goes beyond is lost
    EXPECT_TRUE(boss.gb_bossDown);
    EXPECT_FALSE(shield->isVisible());
    EXPECT_EQ(shield->getColor(), (gn::Color3B{255, 0, 0}));
    EXPECT_FLOAT_EQ(boss.gf_hp, kBossHp);
    afterSeconds(0.6);
    EXPECT_FLOAT_EQ(holder(boss)->getPositionY(), 200) << "lifted by the break";

    // The limit lies between these two positions: at x 198 the hit is ignored, at 199 it counts.
    // With the shield down the 10 points reach health, and 10 of 1000 leaves the bar at 99.
    holder(boss)->setPositionX(198);
    boss.damage(10);
    EXPECT_FLOAT_EQ(boss.gf_hp, kBossHp) << "too far left to be hurt";
    holder(boss)->setPositionX(199);
    boss.damage(10);
    EXPECT_FLOAT_EQ(boss.gf_hp, kBossHp - 10);
    EXPECT_FLOAT_EQ(boss.gf_speed, 3) << "back at its base speed";
    EXPECT_FLOAT_EQ(scene->gp_bossGauge[0]->getPercentage(), 99);

    // Together with the 0.6 seconds already waited this is past ten seconds from the break, so the
    // shield is full and the boss is down from 200 to 100 again.
    afterSeconds(10);
    EXPECT_FALSE(boss.gb_bossDown);
    EXPECT_TRUE(shield->isVisible());
    EXPECT_FLOAT_EQ(boss.gf_shield, 100);
    EXPECT_FLOAT_EQ(holder(boss)->getPositionY(), 100);
}

// Unlike the shield of boss 103, the gauge protects nothing: both hits also come off health in
// full, 60 + 200 = 260. The first leaves 40 in the gauge and tints the boss to 80, twice that. The
// second overshoots by 160, yet the gauge restarts at a full 100 with no remainder carried over
// and only one ability scheduled.
TEST_F(EnemyDamageTest, AGaugeEmptiedByTwiceItsSizeStartsOneAbilityAndIsFullAgain) {
    buildMode(0, 4, 1);
    Enemy& boss = spawn(104, {700, 400});
    boss.damage(60);
    EXPECT_EQ(spine(boss)->getColor(), (gn::Color3B{255, 80, 80}));
    EXPECT_FALSE(scene->isScheduled(&GameScene::boss04Ability));

    boss.damage(200);
    EXPECT_FLOAT_EQ(boss.gf_gauge, 100);
    EXPECT_EQ(spine(boss)->getColor(), (gn::Color3B{255, 255, 255}));
    EXPECT_TRUE(boss.gp_effect3.get()->isVisible());
    EXPECT_TRUE(scene->isScheduled(&GameScene::boss04Ability));
    EXPECT_FLOAT_EQ(scene->gf_bossSkillDamage, 25);
    EXPECT_FLOAT_EQ(scene->gf_bossSkillRange, 300);
    EXPECT_FLOAT_EQ(boss.gf_hp, kBossHp - 260);
    afterSeconds(2.1);
    EXPECT_FALSE(boss.gp_effect3.get()->isVisible());
    EXPECT_FALSE(scene->isScheduled(&GameScene::boss04Ability));
}

// Each threshold starts its skill when the boss's health reaches it, not a little above.
TEST_F(EnemyDamageTest, SkillThresholdsByModeStageAndSubStage) {
    struct Case {
        int mode;
        int stage;
        int subStage;
        std::vector<float> thresholds;
    };
    // Main mode rows sit on the edges where the number of skills changes: stage 1 has none at
    // sub-stage 3, two at 4 and three at 5, while stage 4 already has two at sub-stage 2.
    const Case cases[] = {
        {0, 1, 3, {}},           {0, 1, 4, {80, 30}},     {0, 1, 5, {80, 50, 20}}, {0, 2, 2, {}},
        {0, 2, 3, {80, 30}},     {0, 3, 4, {80, 30}},     {0, 3, 5, {80, 50, 20}}, {0, 4, 1, {}},
        {0, 4, 2, {80, 30}},     {0, 4, 5, {80, 50, 20}}, {1, 1, 1, {50, 20}},     {7, 4, 1, {50, 20}},
        {2, 1, 1, {80, 50, 20}}, {8, 4, 1, {80, 50, 20}}, {101, 1, 1, {60, 30}},   {150, 4, 1, {60, 30}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << row.mode << " stage " << row.stage << "-" << row.subStage);
        restart();
        buildMode(row.mode, row.stage, row.subStage);
        Enemy& boss = spawn(101);
        std::vector<float> started;
        // Steps of a half are exact in a float, so the recorded values can be compared for
        // equality. A skill due at 80 that started early would be recorded as 80.5. The last step
        // is 1 percent, so the boss is never killed.
        for (float percent = 99.5f; percent > 0.5f; percent -= 0.5f) {
            // Time attack's phases change the sub-stage; the thresholds there do not read it.
            scene->gi_subStage = row.subStage;
            hitTo(boss, percent);
            if (boss.gb_skill) {
                started.push_back(percent);
                // No skill starts while another runs, so each must be ended here for the next
                // threshold to be seen.
                boss.skillModeEnd();
            }
        }
        EXPECT_EQ(started, row.thresholds);
    }
}

TEST_F(EnemyDamageTest, OneBigHitStartsOneSkillAndThePassedOnesFollowAfterEachEnds) {
    buildMode(0, 1, 5);
    Enemy& boss = spawn(101);
    hitTo(boss, 85);
    // This hit passes 80, 50 and 20 together, but only the first skill starts. The other two stay
    // pending and each needs a further hit after the running skill has ended, here at 8 and at 7
    // percent.
    hitTo(boss, 10);
    EXPECT_TRUE(boss.gb_skill1 && boss.gb_skill);
    EXPECT_FALSE(boss.gb_skill2);
    hitTo(boss, 9);
    EXPECT_FALSE(boss.gb_skill2) << "none while a skill runs";
    boss.skillModeEnd();
    hitTo(boss, 8);
    EXPECT_TRUE(boss.gb_skill2);
    EXPECT_FALSE(boss.gb_skill3);
    boss.skillModeEnd();
    hitTo(boss, 7);
    EXPECT_TRUE(boss.gb_skill3);
}

TEST_F(EnemyDamageTest, AKillingHitStillStartsTheSkillItPassed) {
    buildMode(101);
    Enemy& boss = spawn(102, {900, 400});
    // Mode 101 has its first threshold at 60, which this hit passes on the way to -5. The skill
    // check therefore still runs for a blow that kills.
    boss.damage(kBossHp + 5);
    EXPECT_TRUE(boss.gb_dead && boss.gb_bossDead);
    EXPECT_TRUE(boss.gb_skill1);
    EXPECT_FLOAT_EQ(boss.gf_hp, 0) << "clamped for the bar";
    EXPECT_EQ(scene->gi_killLeft, 0);
}

TEST_F(EnemyDamageTest, TimeAttackPhasesAdvanceOneStepPerHit) {
    buildMode(1, 1, 1);
    Enemy& boss = spawn(101);
    // A drop to 20 percent is deep enough for every phase, but each hit moves the sub-stage by
    // one. Two more hits of 1 bring it to 4, where it stays. Three points off 200 leave 197 of
    // 1000, hence 19.7.
    hitTo(boss, 20);
    EXPECT_EQ(scene->gi_subStage, 2);
    boss.damage(1);
    EXPECT_EQ(scene->gi_subStage, 3);
    boss.damage(1);
    EXPECT_EQ(scene->gi_subStage, 4);
    boss.damage(1);
    EXPECT_EQ(scene->gi_subStage, 4);
    EXPECT_NEAR(scene->gp_bossGauge[0]->getPercentage(), 19.7f, 0.01f);

    // A phase is also reached during a skill.
    restart();
    buildMode(2, 1, 1);
    Enemy& skilled = spawn(101);
    // At 75 percent the first skill of mode 2, due at 80, would start. The running skill holds
    // that back, but not the phase change.
    skilled.gb_skill = true;
    hitTo(skilled, 75);
    EXPECT_EQ(scene->gi_subStage, 2);
    EXPECT_FALSE(skilled.gb_skill1);
}

}  // namespace
}  // namespace gravenook::test
