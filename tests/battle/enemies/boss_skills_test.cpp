// The boss skills: the warning and its sounds, the skill of each stage with its timing and its
// end, and the scene's halves: the first boss's timed end, the second boss's projectile, shock
// wave and bombers, the fourth boss's summoned trap and its drain over an area.
#include "battle/enemies/BossFightSupport.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gravenook::test {
namespace {

// Starts boss skills by hand and follows them along the engine's clock. A skill begins on the
// Enemy (skillModeStart() for the warning, skillMode() for the skill itself) and in several stages
// goes on in the scene, through scheduled methods such as boss02SkillAttack, bossTanCol and
// boss04Ability. Tests that call skillMode() directly set gb_skill first, as the warning would
// have done, and then watch it fall back to false. Times are checked just before and just after a
// change is due, and the hero can be lifted out of reach to test a miss.
class BossSkillsTest : public BossFightTest {
protected:
    // The hero far above every blow, or back on the ground.
    void heroOutOfReach(bool away) { scene->gp_valtrixLayer->setPositionY(away ? 2000.0f : 0.0f); }
    bool heroHurt() const { return scene->gf_hp < kHeroHp; }
    // The first active pool entry of `kind`, or null.
    Enemy* firstOfKind(int kind) const {
        for (const auto& enemy : scene->gv_enemies) {
            if (enemy->gb_active && enemy->gi_kind == kind) return enemy.get();
        }
        return nullptr;
    }
};

TEST_F(BossSkillsTest, TheWarningBlinksForTwoSecondsWithThreeSoundsOnEachOfItsNodes) {
    buildMode(0, 1, 4);
    Enemy& boss = spawn(101);
    boss.skillModeStart();
    EXPECT_TRUE(boss.gb_skill);
    EXPECT_TRUE(scene->gp_danger->isVisible() && scene->gp_dangerLabel->isVisible());
    afterSeconds(1.9);
    // Three plays for each of the two nodes, the danger sign and its label, make six.
    EXPECT_EQ(timesPlayed("IE04.wav"), 6);
    EXPECT_FLOAT_EQ(boss.gf_attack, 40) << "the skill itself has not started";
    afterSeconds(0.2);
    // The stat block gives attack 40 and a skill attack of 50, read as a percentage: 40 x 1.5 =
    // 60. The speed is replaced by the block's skill speed, so 3 becomes 6.
    EXPECT_FLOAT_EQ(boss.gf_attack, 60) << "raised by 50 %";
    EXPECT_FLOAT_EQ(boss.gf_speed, 6);
}

TEST_F(BossSkillsTest, StageOneWalksAndStrikesHarderForFiveSecondsUntilTheSceneEndsIt) {
    buildMode(0, 1, 4);
    Enemy& boss = spawn(101);
    boss.gb_skill = true;
    boss.skillMode();
    EXPECT_EQ(timesPlayed("ME07.wav"), 1);
    EXPECT_EQ(spine(boss)->getCurrentAnimation(0), "Ak2");
    EXPECT_TRUE(spine(boss)->isLooping(0));
    afterSeconds(4.9);
    EXPECT_TRUE(boss.gb_skill);
    // Goes from 4.9 s to beyond the 5 s limit; the raised attack and speed must then be back at
    // the block's 40 and 3.
    afterSeconds(0.2);
    EXPECT_FALSE(boss.gb_skill);
    EXPECT_FLOAT_EQ(boss.gf_attack, 40);
    EXPECT_FLOAT_EQ(boss.gf_speed, 3);
    EXPECT_EQ(spine(boss)->getCurrentAnimation(0), "Mv");
}

TEST_F(BossSkillsTest, StageTwoSendsAShockWaveThatStunsAFiringHeroWhileItIsActive) {
    buildMode(0, 2, 3);
    Enemy& boss = spawn(102, {900, 400});
    boss.gb_skill = true;
    boss.skillMode();
    EXPECT_EQ(timesPlayed("ME10.wav"), 1);
    afterSeconds(0.9);
    EXPECT_FALSE(scene->isScheduled(&GameScene::boss02SkillAttack)) << "still growing";
    afterSeconds(0.2);
    EXPECT_TRUE(scene->isScheduled(&GameScene::boss02SkillAttack));

    // The barrier is tried first, with the hero firing. It must come before the stun, since the
    // stun clears gb_attack and the protected case could then no longer be seen.
    scene->gb_barrier = true;
    scene->gb_attack = true;
    engine.stepFrames(2);
    EXPECT_TRUE(scene->gb_attack) << "the barrier protects";
    EXPECT_FALSE(scene->gb_stop);
    scene->gb_barrier = false;
    engine.stepFrames(2);
    EXPECT_FALSE(scene->gb_attack);
    EXPECT_TRUE(scene->gb_stop);

    // Runs past the end of the shock wave's window, which unschedules the check and also clears
    // gb_stop, so the hero is not left stunned.
    afterSeconds(1.4);
    EXPECT_FALSE(scene->isScheduled(&GameScene::boss02SkillAttack));
    EXPECT_FALSE(scene->gb_stop) << "the end of the window lifts the stun";
    EXPECT_FALSE(boss.gb_skill) << "the boss's own skill ended after 1.26 s";
}

TEST_F(BossSkillsTest, StageThreeSinksBurstsUpUnderTheHeroAndSurfacesAtNineHundred) {
    buildMode(0, 3, 5);
    Enemy& boss = spawn(103, {1050, 100});
    // The fallen state and the hidden second effect are set up front, so that the checks at the
    // end show the skill itself clearing gb_bossDown and making the effect visible again.
    boss.gb_bossDown = true;
    boss.gp_effect2.get()->setVisible(false);
    boss.gb_skill = true;
    boss.skillMode();
    afterSeconds(3.6);
    EXPECT_EQ(boss.gp_effect.get(), nullptr) << "still unseen";
    afterSeconds(0.2);
    ASSERT_NE(boss.gp_effect.get(), nullptr);
    EXPECT_EQ(madeFrom(boss.gp_effect.get()), "Ak_Ef01_SDM003_01.png") << "the boss wave's look";
    EXPECT_FLOAT_EQ(holder(boss)->getRotation(), 90);

    // The strike: the 200 x 140 area over the burst point meets the hero's box.
    const gn::Rect area{{100, 130}, {200, 140}};
    // Worked out from the hero's box before the strike, as a knocked hero is thrown up afterwards.
    // The area spans x 100 to 300 and y 130 to 270.
    const bool reaches = area.intersectsRect(scene->valtrixRect());
    afterSeconds(0.5);
    EXPECT_EQ(timesPlayed("ME11.wav"), 1);
    EXPECT_EQ(heroHurt(), reaches);
    EXPECT_EQ(scene->gb_knock, reaches);
    afterSeconds(2.2);
    EXPECT_FALSE(boss.gb_skill);
    EXPECT_FALSE(boss.gb_bossDown);
    EXPECT_TRUE(boss.gp_effect2.get()->isVisible());
    EXPECT_FLOAT_EQ(holder(boss)->getRotation(), 0);
    EXPECT_EQ(holder(boss)->getPosition(), (gn::Vec2{900, 100}));
}

TEST_F(BossSkillsTest, TheStageThreeStrikeMissesAHeroOutsideItsArea) {
    buildMode(0, 3, 3);
    Enemy& boss = spawn(103, {1050, 100});
    heroOutOfReach(true);
    holder(boss)->setPosition({100, -215});
    // Calls the strike alone, without the dive before it. The sound plays even on a miss; damage
    // and knock depend on the hero's box.
    boss.skillModeAttack();
    EXPECT_EQ(timesPlayed("ME11.wav"), 1);
    EXPECT_FALSE(heroHurt());
    EXPECT_FALSE(scene->gb_knock);
}

TEST_F(BossSkillsTest, StageFourSummonsATrapBesideItselfAtTheSubStagesLevel) {
    for (const int subStage : {2, 5}) {
        SCOPED_TRACE(subStage);
        restart();
        buildMode(0, 4, subStage);
        Enemy& boss = spawn(104, {850, 400});
        boss.gb_skill = true;
        // Counted as a difference, so plays from before the skill do not matter.
        const int before = timesPlayed("ME15.wav");
        boss.skillMode();
        EXPECT_EQ(timesPlayed("ME15.wav"), before + 1);
        const Enemy* trap = firstOfKind(39);
        ASSERT_NE(trap, nullptr);
        // The trap appears 100 to the left of the boss, 850 - 100 = 750, and at height 173
        // whatever the boss's own height.
        EXPECT_EQ(trap->gt_spawn, (gn::Vec2{750, 173}));
        // The table's numbers of the expected level (the scene's block is the spawner's scratch).
        scene->loadMonsterData(39, subStage == 5 ? 6 : subStage);
        EXPECT_FLOAT_EQ(trap->gf_maxHp, scene->gf_monHp);
        afterSeconds(1.3);
        EXPECT_FALSE(boss.gb_skill);
    }
}

TEST_F(BossSkillsTest, TheProjectileHitsAndGoesOrMissesAndIsRemovedAtTheEdge) {
    for (const bool misses : {false, true}) {
        SCOPED_TRACE(misses ? "miss" : "hit");
        restart();
        buildMode(0, 2, 5);
        heroOutOfReach(misses);
        scene->boss02Attack({1000, 400}, 70);
        gn::Sprite* shot = scene->gp_bossTan.get();
        ASSERT_NE(shot, nullptr);
        // The shot starts 180 to the left of the given point and 60 below it: 1000 - 180 = 820 and
        // 400 - 60 = 340.
        EXPECT_EQ(shot->getPosition(), (gn::Vec2{820, 340}));
        EXPECT_FLOAT_EQ(shot->getScale(), 3);
        EXPECT_EQ(shot->getOpacity(), 0);
        afterSeconds(1.8);
        // By now the collision check has stopped in both cases, after the hit or at the edge of
        // the field.
        EXPECT_FALSE(scene->isScheduled(&GameScene::bossTanCol));
        EXPECT_EQ(heroHurt(), !misses);
        if (!misses) {
            EXPECT_FLOAT_EQ(scene->gf_hp, kHeroHp - 70);
        }
        afterSeconds(0.6);
        EXPECT_EQ(shot->getParent(), nullptr) << "removed after its impact or its flight";
    }
}

TEST_F(BossSkillsTest, TheDashBackSendsEightBombersOffTheRightEdge) {
    buildMode(0, 2, 1);
    // Pairs of x and y draws. An x is 1200 + draw % 200 + 1 and a y is 340 + draw % 180 + 1, so 0
    // and 0 give the lowest point (1201, 341) and 199 and 179 the highest (1400, 520). The third
    // pair tests the remainder: 1234 gives 34 and x 1235, 5678 gives 98 and y 439.
    random->setValues({0, 0, 199, 179, 1234, 5678});
    scene->boss02Dash();
    std::vector<gn::Vec2> at;
    for (const auto& enemy : scene->gv_enemies) {
        if (enemy->gb_active && enemy->gi_kind == 13) at.push_back(enemy->gt_spawn);
    }
    ASSERT_EQ(at.size(), 8u);
    EXPECT_EQ(at[0], (gn::Vec2{1201, 341}));
    EXPECT_EQ(at[1], (gn::Vec2{1400, 520}));
    EXPECT_EQ(at[2], (gn::Vec2{1200 + 1234 % 200 + 1, 340 + 5678 % 180 + 1}));
}

TEST_F(BossSkillsTest, TheDrainHurtsTheHeroWithinReachAndShowsTheIconBehindTheOthers) {
    buildMode(0, 4, 1);
    const float heroX = scene->gp_valtrix->getPositionX();
    // The drain reaches its range of 300 plus 60, measured along x, so 360 is the last distance
    // that still hurts.
    Enemy& boss = spawn(104, {heroX + 300 + 60, 400});
    scene->gp_status[0]->setVisible(true);
    scene->boss04AbilityStart(1.0f, 25, 300);
    scene->boss04AbilityStart(1.0f, 25, 300);  // a second start keeps the one timer
    EXPECT_EQ(timesPlayed("ME16.wav"), 2);
    afterSeconds(0.12);
    // A second timer would have taken 50 here; both starts play the sound, but the damage comes
    // once.
    EXPECT_FLOAT_EQ(scene->gf_hp, kHeroHp - 25) << "one tick, exactly at the edge of its reach";
    EXPECT_EQ(scene->gp_valtrix->getColor(), (gn::Color3B{255, 0, 0}));
    EXPECT_TRUE(scene->gp_status[1]->isVisible());
    EXPECT_EQ(scene->gp_status[1]->getPosition(), (gn::Vec2{155, 155}));

    // One step beyond the reach: the health must stay as it is and the red tint must go, although
    // the drain is still running.
    holder(boss)->setPositionX(heroX + 361);
    const float before = scene->gf_hp;
    afterSeconds(0.1);
    EXPECT_FLOAT_EQ(scene->gf_hp, before) << "out of reach";
    EXPECT_EQ(scene->gp_valtrix->getColor(), (gn::Color3B{255, 255, 255}));

    // Passes the 1 s given at the start; the timer then unschedules itself and hides its icon.
    afterSeconds(1.0);
    EXPECT_FALSE(scene->isScheduled(&GameScene::boss04Ability));
    EXPECT_FALSE(scene->gp_status[1]->isVisible());
}

}  // namespace
}  // namespace gravenook::test
