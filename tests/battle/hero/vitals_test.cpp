// The hero's health and mana: damage through the defence and the barrier, heals and gains up to
// the maximum, the combo broken by a hit, Cavalis's critical chance, and the fall with the
// servant's revive, the revive item, and the slowed game over of each mode.
#include "battle/hero/HeroTestSupport.h"
#include "platform/actions/Actions.h"
#include "platform/engine/Director.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gravenook::test {
namespace {

// Feeds damage, heals and mana changes to a scene in play and reads back the totals, gauges,
// sounds and state. The amounts are signed, negative to heal or gain, and a hit that empties the
// health leads either to a pending revive or to the end. The end slows the shared scheduler, so
// advanceSeconds counts real time while the game's own delays stretch: a game delay divided by the
// time scale gives the wait a test needs.
class VitalsTest : public HeroTest {
protected:
    // A hero of 1000 health and 200 mana in play (the frame step and the scroll running).
    GameScene* alive(int hero = 1, int mode = 0) {
        // Combo 7 and 30 s left are marks: nonzero values that show up a reset or an added bonus.
        // The sounds are cleared last, so played() counts only what the test itself sets off.
        GameScene* scene = buildFor(hero, mode);
        scene->gf_maxHp = scene->gf_hp = 1000;
        scene->gf_maxMp = scene->gf_mp = 200;
        scene->abilityUN_defense = 0;
        scene->gi_knightState = GameScene::kKnightAlive;
        scene->gi_combo = 7;
        scene->gi_timeLeft = 30;
        scene->schedule(&GameScene::step);
        scene->schedule(&GameScene::bgLoop);
        scene->setTouchEnabled(true);
        audio->clearCalls();
        return scene;
    }
    std::size_t played(const std::string& effect) const {
        const auto effects = audio->effectsPlayed();
        return static_cast<std::size_t>(std::count(effects.begin(), effects.end(), effect));
    }
    static float timeScale() { return gn::Director::shared().getScheduler().getTimeScale(); }
};

TEST_F(VitalsTest, DamageGoesThroughTheDefenceAndHealsStopAtTheMaximum) {
    struct Case {
        const char* what;
        float startHp;
        float defence;
        bool barrier;
        float amount;
        float hp;
        bool hitSound;
        int combo;
    };
    // Defence is a percentage taken off: 40 turns 1000 damage into 600, leaving 400. At 100
    // nothing is lost and the combo stands, yet the hit still sounds. The barrier swallows damage
    // without a sound but lets heals through.
    const Case cases[] = {
        {"a heal past the maximum", 900, 0, false, -500, 1000, false, 7},
        {"a heal", 400, 0, false, -100, 500, false, 7},
        {"damage with defence 40", 1000, 40, false, 1000, 400, true, 0},
        {"damage with defence 100", 1000, 100, false, 1000, 1000, true, 7},
        {"damage under the barrier", 1000, 0, true, 300, 1000, false, 7},
        {"a heal under the barrier", 400, 0, true, -100, 500, false, 7},
        {"nothing", 400, 0, false, 0, 400, false, 7},
    };
    GameScene* scene = alive();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        scene->gf_hp = row.startHp;
        scene->abilityUN_defense = row.defence;
        scene->gb_barrier = row.barrier;
        // The rows share one scene, so the combo a damage row broke has to be put back, like the
        // values above.
        scene->gi_combo = 7;
        audio->clearCalls();
        scene->knightHP_Damage(row.amount);
        EXPECT_FLOAT_EQ(scene->gf_hp, row.hp);
        EXPECT_EQ(played("CE05.wav"), row.hitSound ? 1u : 0u);
        EXPECT_EQ(scene->gi_combo, row.combo);
        if (!row.barrier) {
            EXPECT_FLOAT_EQ(scene->gp_hpGauge->getPercentage(), row.hp / 10);
        }
    }
    // The amount is logged before the defence and again after it: 1000 less 40 % is 600.
    EXPECT_TRUE(engine.logged("attack damage = 1000.000000"));
    EXPECT_TRUE(engine.logged("abilityUN_defense = 40.000000, attack damage = 600.000000"));
}

TEST_F(VitalsTest, ManaIsSpentAndGainedUpToItsMaximumWithNoFloor) {
    GameScene* scene = alive();
    scene->knightMP_Damage(150);
    EXPECT_FLOAT_EQ(scene->gf_mp, 50);
    EXPECT_FLOAT_EQ(scene->gp_mpGauge->getPercentage(), 25);
    scene->knightMP_Damage(-500);
    EXPECT_FLOAT_EQ(scene->gf_mp, 200);
    scene->knightMP_Damage(300);
    EXPECT_FLOAT_EQ(scene->gf_mp, -100) << "the spenders check the cost first";
    // Unlike health, mana still changes for a dead hero: -100 + 50 = -50.
    scene->gi_knightState = GameScene::kKnightDead;
    scene->knightMP_Damage(-50);
    EXPECT_FLOAT_EQ(scene->gf_mp, -50) << "in every state";
}

TEST_F(VitalsTest, CavalissCriticalChanceFollowsItsHealth) {
    GameScene* scene = alive(5);
    scene->gf_criticalHighHp = 30;
    scene->gf_criticalLowHp = 60;
    // Half counts as high health: 500 of 1000 keeps 30, and 499 gives 60. The chance is worked out
    // again on heals too, so one point back restores 30.
    scene->knightHP_Damage(500);
    EXPECT_FLOAT_EQ(scene->gf_critical, 30) << "exactly half";
    scene->knightHP_Damage(1);
    EXPECT_FLOAT_EQ(scene->gf_critical, 60);
    scene->knightHP_Damage(-1);
    EXPECT_FLOAT_EQ(scene->gf_critical, 30);
}

TEST_F(VitalsTest, AFallInTheMainModeSlowsTheBattleFivefoldUntilTheGameOver) {
    GameScene* scene = alive();
    // Firing and burning are started first, so that the fall has their timers to take down along
    // with the frame step and the scroll.
    scene->gb_attack = true;
    scene->schedule(&GameScene::tanShot, 0.2f);
    scene->knight_fire(5, 1);
    scene->knightHP_Damage(1500);

    EXPECT_EQ(scene->gi_knightState, GameScene::kKnightDead);
    EXPECT_FLOAT_EQ(scene->gf_hp, 0);
    EXPECT_FLOAT_EQ(scene->gp_hpGauge->getPercentage(), 0);
    EXPECT_FALSE(scene->isScheduled(&GameScene::step));
    EXPECT_FALSE(scene->isScheduled(&GameScene::bgLoop));
    EXPECT_FALSE(scene->isScheduled(&GameScene::tanShot));
    EXPECT_FALSE(scene->isScheduled(&GameScene::knight_fireEnd));
    EXPECT_FLOAT_EQ(scene->gf_burnTime, 0);
    EXPECT_FALSE(scene->gp_burn->isVisible());
    for (const auto& icon : scene->gp_status) EXPECT_FALSE(icon->isVisible());
    EXPECT_EQ(scene->gp_valtrix->getCurrentAnimation(0), "Dt");
    EXPECT_FALSE(scene->gp_weapon->isVisible());
    EXPECT_FALSE(scene->gp_dust->isVisible());
    EXPECT_EQ(played("CE04.wav"), 1u);
    EXPECT_FALSE(scene->isTouchEnabled());
    EXPECT_FLOAT_EQ(timeScale(), 0.2f);
    EXPECT_EQ(scene->gi_timeLeft, 30);

    // A dead hero takes nothing more, not even a heal.
    scene->knightHP_Damage(-500);
    EXPECT_FLOAT_EQ(scene->gf_hp, 0);

    // 0.3 s of game time is 1.5 s at a fifth of the speed.
    engine.advanceSeconds(1.4);
    EXPECT_FLOAT_EQ(timeScale(), 0.2f);
    // This makes 1.6 s of real time in all, or 0.32 s of game time.
    engine.advanceSeconds(0.2);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f) << "the game over ran";
}

TEST_F(VitalsTest, AFallInTheOtherModesStopsTheWavesAndShowsTheGameOverAtATenthOfTheSpeed) {
    for (int mode : {3, 112}) {
        SCOPED_TRACE(mode);
        restart();
        GameScene* scene = alive(1, mode);
        // A long action stands in for a wave under way; at 100 s it cannot run out by itself
        // before the check.
        scene->gp_spawner[2]->runAction(gn::DelayTime::create(100));
        // The children are listed before the fall, so the new sprites can be told from those the
        // scene already had.
        const auto before = childrenOf(*scene);
        scene->knightHP_Damage(1000);
        EXPECT_EQ(scene->gp_spawner[2]->getNumberOfRunningActions(), 0u);
        EXPECT_FLOAT_EQ(timeScale(), 0.1f);
        gn::Sprite* gameOver = nullptr;
        for (gn::Sprite* sprite : only<gn::Sprite>(addedSince(*scene, before))) {
            if (madeFrom(sprite) == "Play_Gameover.png") gameOver = sprite;
        }
        ASSERT_NE(gameOver, nullptr);
        EXPECT_EQ(gameOver->getPosition(), (gn::Vec2{569, 365}));
        EXPECT_EQ(gameOver->getLocalZOrder(), 14);
        EXPECT_EQ(gameOver->getOpacity(), 0);
        EXPECT_TRUE(scene->gp_blackBg->isVisible());
        engine.advanceSeconds(1.05);  // 0.1 s of game time
        EXPECT_EQ(gameOver->getOpacity(), 255);
        EXPECT_EQ(scene->gp_blackBg->getOpacity(), 180);
        // The waits make 2.95 and then 3.15 s around an end due at 3 s. At a tenth of the speed
        // that is 0.3 s of game time, the same delay as in the main mode.
        engine.advanceSeconds(1.9);
        EXPECT_FLOAT_EQ(timeScale(), 0.1f);
        engine.advanceSeconds(0.2);
        EXPECT_FLOAT_EQ(timeScale(), 1.0f) << "3 s later";
    }
}

TEST_F(VitalsTest, TheServantRevivesOnceThenTheReviveItemAndEachAddsTwentySeconds) {
    // This must be stored before alive() builds the scene, which takes its slots from the store.
    // Stored slots count from 1, so slot 2 becomes gi_itemSlot[1].
    save("DB_ItemSlot", 8, 2);
    GameScene* scene = alive();
    ASSERT_EQ(scene->gi_itemSlot[1], 8);
    ASSERT_NE(scene->gp_itemIcon[1], nullptr);
    scene->gi_unitSlot = 12;
    scene->abilityUN_revive = 1;

    scene->knightHP_Damage(400);
    // The 400 damage broke the combo and left 600 health; a fresh 5 shows that the fatal hit
    // leaves the combo alone.
    scene->gi_combo = 5;
    scene->knightHP_Damage(2000);
    EXPECT_EQ(scene->gi_knightState, GameScene::kKnightDeadRevivePending);
    EXPECT_EQ(scene->gi_timeLeft, 50);
    // The servant's revive is used up at the fall, not when the hero rises, so the next fall must
    // find another.
    EXPECT_FLOAT_EQ(scene->abilityUN_revive, 0);
    EXPECT_FLOAT_EQ(scene->gp_hpGauge->getPercentage(), 60) << "the bar keeps its last fill";
    EXPECT_EQ(scene->gi_combo, 5) << "and the combo stands";
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_EQ(load("DB_ItemSlot", 2), 8) << "the item waits for the next fall";

    // A hit while the revive is coming replays the fall, and no second revive.
    audio->clearCalls();
    scene->knightHP_Damage(100);
    EXPECT_FLOAT_EQ(scene->gf_hp, 0);
    EXPECT_EQ(played("CE04.wav"), 1u);
    EXPECT_EQ(scene->gi_timeLeft, 50);
    EXPECT_EQ(scene->gi_itemSlot[1], 8);

    engine.advanceSeconds(1.05);
    EXPECT_EQ(scene->gi_knightState, GameScene::kKnightAlive);
    EXPECT_TRUE(scene->isScheduled(&GameScene::step));
    EXPECT_TRUE(scene->isScheduled(&GameScene::bgLoop));

    // The second fall spends the item from the store at once.
    scene->knightHP_Damage(5000);
    EXPECT_EQ(scene->gi_knightState, GameScene::kKnightDeadRevivePending);
    EXPECT_EQ(scene->gi_timeLeft, 70);
    EXPECT_EQ(scene->gi_itemSlot[1], 0);
    EXPECT_EQ(load("DB_ItemSlot", 2), 0);
    // The icon has grown and faded out by 0.35 s, while the hero is up again only by 1.05 s, the
    // same wait as for the servant's revive.
    engine.advanceSeconds(0.35);
    EXPECT_FLOAT_EQ(scene->gp_itemIcon[1]->getScale(), 2.5f);
    EXPECT_EQ(scene->gp_itemIcon[1]->getOpacity(), 0);
    engine.advanceSeconds(0.7);
    EXPECT_EQ(scene->gi_knightState, GameScene::kKnightAlive);

    // The third is the end.
    scene->knightHP_Damage(5000);
    EXPECT_EQ(scene->gi_knightState, GameScene::kKnightDead);
    EXPECT_FLOAT_EQ(timeScale(), 0.2f);
}

TEST_F(VitalsTest, ATowerFallKeepsTheReviveItemAndEndsTheRun) {
    save("DB_ItemSlot", 8, 1);
    GameScene* scene = alive(1, 120);
    ASSERT_EQ(scene->gi_itemSlot[0], 8);
    scene->knightHP_Damage(1000);
    EXPECT_EQ(scene->gi_knightState, GameScene::kKnightDead);
    // In the main mode this item would have made the revive pending; in mode 120 it stays in both
    // the scene and the store, and the clock gets no extra 20 s.
    EXPECT_EQ(scene->gi_itemSlot[0], 8);
    EXPECT_EQ(load("DB_ItemSlot", 1), 8);
    EXPECT_EQ(scene->gi_timeLeft, 30);
    EXPECT_FLOAT_EQ(timeScale(), 0.1f);
}

}  // namespace
}  // namespace gravenook::test
