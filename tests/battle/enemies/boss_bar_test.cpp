// The boss health bar: the value it shows on the bar of the sub-stage, the trail over the
// stretch just lost and its two speeds, the first hit that seeds it, a bar without a full
// value, and the tower's kill-quota floors that end when the quota is met.
#include "battle/enemies/BossFightSupport.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Sprite.h"

#include <gtest/gtest.h>

namespace gravenook::test {
namespace {

using BossBarTest = BossFightTest;

// Feeds bossHP_Decrease() a full value and the health now left, then reads the gauge, the light
// trail and gi_killLeft. That field links one call to the next: it keeps the last value shown, and
// the following call takes the difference as the loss the trail covers. The first call after a
// build therefore only seeds it. On the tower's quota floors the same field and bar count the
// kills still to make. Bars are numbered from 1 here and stored from 0.
float percentOf(const GameScene* scene, int bar) {
    return scene->gp_bossGauge[static_cast<std::size_t>(bar - 1)]->getPercentage();
}

TEST_F(BossBarTest, ABarWithoutAFullValueShowsNothingAndKeepsItsCount) {
    buildMode(0, 1, 1);
    scene->gi_killLeft = 7;
    // Neither value can serve as a divisor for a percentage: 0 has no quotient and -10 would give
    // a negative one. The call must leave the bar at 100 and the count at 7.
    for (const float max : {0.0f, -10.0f}) {
        scene->bossHP_Decrease(max, 5);
        EXPECT_EQ(scene->gi_killLeft, 7);
        EXPECT_FLOAT_EQ(percentOf(scene, 1), 100);
        EXPECT_EQ(scene->gp_bossBarLight->getOpacity(), 0);
    }
}

TEST_F(BossBarTest, TheFirstHitSeedsTheBarAndLaterHitsLeaveATrailOverTheLoss) {
    buildMode(1);
    gn::Sprite* trail = scene->gp_bossBarLight.get();
    scene->bossHP_Decrease(2000, 1500);
    EXPECT_EQ(scene->gi_killLeft, 1500);
    EXPECT_FLOAT_EQ(percentOf(scene, 1), 75);
    EXPECT_FLOAT_EQ(trail->getScaleX(), 0) << "nothing lost yet";

    scene->bossHP_Decrease(2000, 1000);
    // Half of the bar is 362 wide and the bar starts at x 205, so the remaining 1000 of 2000 end
    // at 205 + 362 = 567. The 500 just lost are a quarter, 181 wide, and the scale is half of that
    // width.
    EXPECT_FLOAT_EQ(trail->getPositionX(), 362 + 206 - 1);
    EXPECT_FLOAT_EQ(trail->getPositionY(), 608);
    EXPECT_FLOAT_EQ(trail->getScaleX(), 181.0f / 2);
    EXPECT_FLOAT_EQ(percentOf(scene, 1), 50);
    EXPECT_EQ(scene->gi_killLeft, 1000);

    // The killing hit arrives as 0: the trail reaches from the bar's left end.
    scene->bossHP_Decrease(2000, 0);
    EXPECT_FLOAT_EQ(trail->getPositionX(), 205);
    EXPECT_FLOAT_EQ(trail->getScaleX(), 362.0f / 2);
    EXPECT_FLOAT_EQ(percentOf(scene, 1), 0);
    EXPECT_EQ(scene->gi_killLeft, 0);
}

TEST_F(BossBarTest, ALossOfMoreThan350LeavesTheSlowTrail) {
    struct Case {
        float loss;
        bool slow;
    };
    // The limit is a plain amount of health and 350 itself is still quick. After 0.3 s the quick
    // trail has shrunk to nothing while the slow one still shows; by 1.3 s both are gone.
    for (const Case row : {Case{350, false}, Case{351, true}}) {
        SCOPED_TRACE(row.loss);
        restart();
        buildMode(1);
        // Seeds the bar at 5000, so that the next call is the one that counts as a loss.
        scene->bossHP_Decrease(10000, 5000);
        scene->bossHP_Decrease(10000, 5000 - row.loss);
        engine.advanceSeconds(0.3);
        EXPECT_EQ(scene->gp_bossBarLight->getScaleX() > 0, row.slow);
        engine.advanceSeconds(1.0);
        EXPECT_FLOAT_EQ(scene->gp_bossBarLight->getScaleX(), 0);
        EXPECT_EQ(scene->gp_bossBarLight->getOpacity(), 0);
    }
}

TEST_F(BossBarTest, TheMainModeShowsEachSubStageOnItsOwnBar) {
    buildMode(0, 1, 3);
    scene->bossHP_Decrease(1000, 400);
    // In sub-stage 3 the bars before it are emptied, its own shows 400 of 1000, and the one after
    // it stays full.
    EXPECT_FLOAT_EQ(percentOf(scene, 1), 0);
    EXPECT_FLOAT_EQ(percentOf(scene, 2), 0);
    EXPECT_FLOAT_EQ(percentOf(scene, 3), 40);
    EXPECT_FLOAT_EQ(percentOf(scene, 4), 100);

    scene->gi_subStage = 5;
    scene->gi_killLeft = 0;
    // A value that is neither empty nor full, so that both emptying and refilling this bar would
    // be noticed.
    scene->gp_bossGauge[3]->setPercentage(70);
    scene->bossHP_Decrease(1000, 900);
    EXPECT_FLOAT_EQ(percentOf(scene, 5), 90);
    EXPECT_FLOAT_EQ(percentOf(scene, 4), 70) << "the boss wave's bar leaves the others";
}

TEST_F(BossBarTest, AQuotaFloorIsWonByTheKillThatMeetsItsQuota) {
    for (const int floorType : {1, 3}) {
        SCOPED_TRACE(floorType);
        restart();
        buildMode(101);
        scene->gi_stage2GameMode = floorType;
        scene->gi_killMax = scene->gi_killTarget = 50;
        scene->gi_killLeft = 2;
        Enemy& monster = spawn(1);
        monster.damage(kBossHp);
        if (floorType == 1) {
            EXPECT_EQ(scene->gi_killLeft, 1);
            // One kill of the two missing leaves 1 of 50, which is 2 %.
            EXPECT_FLOAT_EQ(percentOf(scene, 1), 2);
            EXPECT_FALSE(scene->gb_clear);
            // Uses pool entry 1, because the first monster may still be going through its death in
            // entry 0.
            Enemy& last = spawn(1, {700, 173}, 1);
            last.damage(kBossHp);
            EXPECT_EQ(scene->gi_killLeft, 0);
            EXPECT_TRUE(scene->gb_clear) << "the quota is met";
        } else {
            EXPECT_EQ(scene->gi_killLeft, 2) << "only quota floors count kills";
            EXPECT_FALSE(scene->gb_clear);
        }
    }
}

}  // namespace
}  // namespace gravenook::test
