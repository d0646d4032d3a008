// The battle items: each item's opening, ticks and end with the length its upgrade gives it, the
// shared tick timer when two items overlap, the boosters' speed, the counters, and the revives,
// which clear the field and every item effect.
#include "battle/hero/HeroTestSupport.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"

#include <gtest/gtest.h>

namespace gravenook::test {
namespace {

// Drives a battle scene by item number: a test calls itemSkill, may move the engine's clock by
// hand, and reads back the scene's fields, timers and sprites. A timed item plays an opening
// first; then gi_itemEffect takes its number and itemSkillInfo ticks for it, until itemSkillEnd
// takes the effect back. Waits add up from the itemSkill call, so changing one shifts the checks
// after it.
class ItemsTest : public HeroTest {
protected:
    // Health starts at a tenth of its maximum and mana at zero, so heals and gains have room to
    // show below the cap. Defence 0 lets damage through whole, and day 1 is odd, which keeps the
    // daily count still until a test changes the day.
    GameScene* alive(int mode = 0) {
        GameScene* scene = buildFor(1, mode);
        scene->gf_maxHp = 1000;
        scene->gf_hp = 100;
        scene->gf_maxMp = 200;
        scene->gf_mp = 0;
        scene->abilityUN_defense = 0;
        scene->gf_fireTime = 0.2f;
        scene->gf_runSpeed = 10;
        scene->gi_knightState = GameScene::kKnightAlive;
        scene->gi_Wday = 1;
        return scene;
    }
};

TEST_F(ItemsTest, EachTimedItemTicksFromItsOpeningUntilItsUpgradedEnd) {
    struct Case {
        int id;
        float upgrade;
        float seconds;  // of the effect, after the opening
        float opening;
    };
    // Item 7 runs at both upgrades to show the scaling: 12 s at 0 becomes 30 s at 30, two and a
    // half times as long.
    for (const Case& row : {Case{1, 0, 6, 0.5f}, Case{2, 30, 15, 0.5f}, Case{5, 0, 24, 0.5f},
                            Case{6, 30, 60, 0.5f}, Case{7, 0, 12, 0.2f}, Case{7, 30, 30, 0.2f}}) {
        SCOPED_TRACE("item " + std::to_string(row.id) + ", upgrade " + std::to_string(row.upgrade));
        restart();
        GameScene* scene = alive();
        scene->gf_upgrade[5] = row.upgrade;
        EXPECT_FLOAT_EQ(scene->itemSeconds(row.id), row.seconds);
        scene->itemSkill(row.id);
        EXPECT_TRUE(scene->gp_itemEffect->isVisible());
        EXPECT_NE(scene->gi_itemEffect, row.id) << "the effect starts after the opening";
        engine.advanceSeconds(row.opening + 0.05);
        EXPECT_EQ(scene->gi_itemEffect, row.id);
        // For item 1 the clock goes 0.55, 6.35 and 7.15 s around an end due at 6.5 s, so both an
        // early and a late end fail the row.
        engine.advanceSeconds(row.seconds - 0.2);
        EXPECT_TRUE(scene->gp_itemEffect->isVisible()) << "still running";
        engine.advanceSeconds(0.8);
        EXPECT_FALSE(scene->gp_itemEffect->isVisible()) << "ended";
        EXPECT_FALSE(scene->isScheduled(&GameScene::itemSkillInfo));
        EXPECT_FLOAT_EQ(scene->gf_fireBonus, 0);
        EXPECT_FALSE(scene->gb_barrier);
    }
}

TEST_F(ItemsTest, BatteriesHealOrGiveManaAtOnceAndEveryThirdOfASecond) {
    GameScene* scene = alive();
    scene->itemSkill(1);  // 1.5 % of 1000 a tick
    engine.advanceSeconds(0.55);
    EXPECT_FLOAT_EQ(scene->gf_hp, 115);
    engine.advanceSeconds(0.3);
    EXPECT_FLOAT_EQ(scene->gf_hp, 130);

    // A mana battery used meanwhile becomes the current item: the ticks give mana from then on,
    // and the first battery's end stops them early.
    scene->itemSkill(4);  // 5 % of 200 a tick
    engine.advanceSeconds(0.52);
    // Health is read here instead of worked out, because the first battery goes on healing while
    // the second one's opening plays.
    const float hpThen = scene->gf_hp;
    EXPECT_FLOAT_EQ(scene->gf_mp, 10);
    engine.advanceSeconds(0.3);
    EXPECT_FLOAT_EQ(scene->gf_mp, 20);
    EXPECT_FLOAT_EQ(scene->gf_hp, hpThen);
    engine.advanceSeconds(5);  // past the first battery's end at 6.5 s
    EXPECT_FALSE(scene->isScheduled(&GameScene::itemSkillInfo));
}

TEST_F(ItemsTest, AcceleratorsCutTheFireIntervalAndTheBarrierStopsDamage) {
    GameScene* scene = alive();
    scene->gi_ammo = 30;
    scene->gf_magazine = 30;
    // tanShot must be running before the item comes in, since the item's end has to put the
    // interval back without stopping the fire; the full magazine gives it rounds to shoot.
    scene->AttackIn();
    scene->itemSkill(6);
    engine.advanceSeconds(0.55);
    EXPECT_FLOAT_EQ(scene->gf_fireBonus, 0.1f);
    scene->itemSkillEnd(6);
    EXPECT_FLOAT_EQ(scene->gf_fireBonus, 0);
    EXPECT_TRUE(scene->isScheduled(&GameScene::tanShot)) << "firing goes on at the plain interval";

    scene->itemSkill(7);
    engine.advanceSeconds(0.25);
    EXPECT_TRUE(scene->gb_barrier);
    scene->knightHP_Damage(50);
    EXPECT_FLOAT_EQ(scene->gf_hp, 100);
    scene->itemSkillEnd(7);
    EXPECT_FALSE(scene->gb_barrier);
}

TEST_F(ItemsTest, BoosterItemsSpeedTheWorldAndBreakOffAttacksButTheBosses) {
    GameScene* scene = alive();
    RecordingEnemy& runner = monsterAt(*scene, 0, {600, 200});
    RecordingEnemy& boss = monsterAt(*scene, 1, {800, 200});
    runner.gb_attack = true;
    boss.gb_attack = true;
    boss.gb_boss = true;
    // Item 10 has no opening: its speed is there in the same call, with no wait.
    scene->itemSkill(10);
    EXPECT_FLOAT_EQ(scene->gf_itemSpeedAdd, 5);
    EXPECT_TRUE(scene->gp_itemBooster->isVisible());
    EXPECT_FALSE(runner.gb_attack);
    EXPECT_TRUE(boss.gb_attack);
    engine.advanceSeconds(24.1);
    EXPECT_FLOAT_EQ(scene->gf_itemSpeedAdd, 0);
    EXPECT_FALSE(scene->gp_itemBooster->isVisible());
    // The speed is back at 0 by now, so the 3 is item 9's own and no remainder of item 10's 5.
    scene->itemSkill(9);
    EXPECT_FLOAT_EQ(scene->gf_itemSpeedAdd, 3);
}

TEST_F(ItemsTest, ItemsUsedAndTheEvenDaysDailyCountButTheServantsReviveIsNoItem) {
    GameScene* scene = alive();
    scene->gi_Wday = 2;
    scene->itemSkill(3);
    scene->itemSkill(8);
    EXPECT_EQ(scene->gi_achvNum[7], 2);
    scene->itemSkill(33);
    EXPECT_EQ(scene->gi_achvNum[7], 2);
    // The stored count reads 3 after the calls with 3, 8 and 33, while gi_achvNum[7] leaves 33 out
    // and stays at 2.
    EXPECT_EQ(load("ACHV_Num", 22), 3);
    save("ACHV_Lv", 1, 22);
    scene->itemSkill(3);
    EXPECT_EQ(load("ACHV_Num", 22), 3) << "the daily mission is claimed";
    scene->gi_Wday = 1;
    // The claim is taken back first, so that the odd day alone can hold the count at 3.
    save("ACHV_Lv", 0, 22);
    scene->itemSkill(3);
    EXPECT_EQ(load("ACHV_Num", 22), 3) << "odd days leave it alone";
}

TEST_F(ItemsTest, TheRevivesSetHealthClearTheFieldButPushTheBossBackAndEndEveryEffect) {
    GameScene* scene = alive();
    scene->abilityUN_reviveHp = 30;
    RecordingEnemy& runner = monsterAt(*scene, 0, {600, 200});
    RecordingEnemy& dying = monsterAt(*scene, 1, {650, 200});
    dying.gb_dead = true;
    RecordingEnemy& boss = monsterAt(*scene, 2, {900, 200});
    boss.gb_boss = true;
    scene->itemSkill(10);
    scene->itemSkill(5);
    engine.advanceSeconds(0.6);
    // The accelerator must be running here, or the zero bonus checked after the revive would prove
    // nothing.
    ASSERT_GT(scene->gf_fireBonus, 0);

    scene->gi_knightState = GameScene::kKnightDeadRevivePending;
    scene->itemSkill(8);
    EXPECT_FLOAT_EQ(scene->gf_hp, 500);
    EXPECT_EQ(scene->gi_knightState, GameScene::kKnightAlive);
    EXPECT_TRUE(scene->isScheduled(&GameScene::step));
    EXPECT_TRUE(scene->isScheduled(&GameScene::bgLoop));
    EXPECT_EQ(runner.hits, std::vector<float>{1});
    EXPECT_FLOAT_EQ(runner.gf_hp, 0);
    EXPECT_TRUE(dying.hits.empty()) << "a dying monster is left alone";
    EXPECT_TRUE(boss.hits.empty()) << "the boss dashes back instead";
    engine.advanceSeconds(0.55);
    EXPECT_FLOAT_EQ(scene->gf_fireBonus, 0);
    EXPECT_FLOAT_EQ(scene->gf_itemSpeedAdd, 0);
    EXPECT_FALSE(scene->gp_itemBooster->isVisible());
    EXPECT_FALSE(scene->gp_itemEffect->isVisible());
    // A number left in gi_itemEffect is thus no sign that an effect is running.
    EXPECT_EQ(scene->gi_itemEffect, 5) << "the current item keeps its value";

    // Health is set, not added: 30 % of 1000 replaces the 500 and even lowers it.
    scene->itemSkill(33);
    EXPECT_FLOAT_EQ(scene->gf_hp, 300) << "the servant's revive gives its share of the maximum";
    EXPECT_TRUE(engine.logged("UNIT 33 AdrenalineValve !!"));
}

}  // namespace
}  // namespace gravenook::test
