// Arming a pool entry: the stat block as the entry keeps it, the look of every kind on the play
// layer, the entry motions, the bosses' dash and time-attack health, the re-armed boss, and a
// relaunch that starts from a clean entry.
#include "battle/enemies/EnemyTestSupport.h"
#include "platform/resources/FileUtils.h"
#include "platform/scene/Sprite.h"
#include "support/SkeletonFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace gravenook::test {
namespace {

using EnemyLaunchTest = EnemyTest;

// Whole-number coordinates let the tests below compare positions exactly and read expected points
// by plain addition, such as 900 + 350 for a runner's landing. The bosses that dash are launched
// further right, at x 1400, instead.
constexpr gn::Vec2 kSpawn{900, 200};

TEST_F(EnemyLaunchTest, KeepsTheStatBlockWithoutTheAttackIntervalAndStartsCleared) {
    GameScene* scene = build();
    // An entry from the middle of the pool, dirtied by hand. A fresh entry may have these flags
    // down already, so only flags raised beforehand show that launch lowers them itself.
    Enemy& enemy = *scene->gv_enemies[5];
    enemy.gb_dead = enemy.gb_attack = enemy.gb_skill2 = enemy.gb_bossDown = true;
    // Kind 3 suits a plain copy check because its speed is taken as given. Kind 1 rescales its
    // speed by a drawn variant, and boss 103 starts at its shield speed, so word 5 would not come
    // through unchanged for either.
    enemy.launch(3, kSpawn, 1.25f, countingStats());

    EXPECT_EQ(enemy.gi_kind, 3);
    EXPECT_EQ(enemy.gt_spawn, kSpawn);
    EXPECT_FLOAT_EQ(enemy.gf_scale, 1.25f);
    // Word n of the block holds n: the attack interval (4), the reserved words (6, 19 extra,
    // 22) go nowhere.
    struct Field {
        const char* name;
        float value;
        float expected;
    };
    // Since a word holds its own number, a wrong value names the word it was copied from: an exp
    // of 8 would mean the score was read instead. Some words feed two fields, a maximum or base
    // and the current value that starts at it: 1 for health, 2 for attack, 5 for speed, 21 for the
    // shield and 24 for the gauge.
    for (const Field& field : {Field{"maxHp", enemy.gf_maxHp, 1},
                               Field{"hp", enemy.gf_hp, 1},
                               Field{"attackBase", enemy.gf_attackBase, 2},
                               Field{"attack", enemy.gf_attack, 2},
                               Field{"range", enemy.gf_range, 3},
                               Field{"speedBase", enemy.gf_speedBase, 5},
                               Field{"speed", enemy.gf_speed, 5},
                               Field{"exp", enemy.gf_exp, 7},
                               Field{"score", enemy.gf_score, 8},
                               Field{"gold", enemy.gf_gold, 9},
                               Field{"bonus", enemy.gf_bonus, 10},
                               Field{"stun", enemy.gf_stun, 11},
                               Field{"holdDamage", enemy.gf_holdDamage, 12},
                               Field{"count", enemy.gf_count, 13},
                               Field{"burnDamage", enemy.gf_burnDamage, 14},
                               Field{"burnTime", enemy.gf_burnTime, 15},
                               Field{"skillAttack", enemy.gf_skillAttack, 16},
                               Field{"skillSpeed", enemy.gf_skillSpeed, 17},
                               Field{"delay", enemy.gf_delay, 18},
                               Field{"shieldSpeed", enemy.gf_shieldSpeed, 20},
                               Field{"shieldMax", enemy.gf_shieldMax, 21},
                               Field{"shield", enemy.gf_shield, 21},
                               Field{"slow", enemy.gf_slow, 23},
                               Field{"gauge", enemy.gf_gauge, 24},
                               Field{"gaugeMax", enemy.gf_gaugeMax, 24},
                               Field{"abilityDamage", enemy.gf_abilityDamage, 25},
                               Field{"abilityRange", enemy.gf_abilityRange, 26},
                               Field{"abilityTime", enemy.gf_abilityTime, 27}}) {
        EXPECT_FLOAT_EQ(field.value, field.expected) << field.name;
    }
    EXPECT_TRUE(enemy.gb_active);
    // gb_boss was not raised above; it is checked here because it depends on the kind, and kind 3
    // is not a boss.
    EXPECT_FALSE(enemy.gb_dead || enemy.gb_attack || enemy.gb_skill2 || enemy.gb_bossDown || enemy.gb_boss);
}

TEST_F(EnemyLaunchTest, EveryKindGetsItsLookOnThePlayLayer) {
    struct Case {
        int kind;
        const char* skeleton;  // null: the holder is the trap frame
        const char* trapFrame;
        const char* animation;
        bool loops;
        bool boss;
    };
    // Only kinds 2 and 32 have no skeleton, so their animation is null as well and their last two
    // columns are false. Kinds 21 and 1021 are the ones whose "Mv" plays once. A kind above 1000
    // differs from its base kind in the skeleton file alone.
    const Case cases[] = {
        {1, "Mo_M001.json", nullptr, "Mv", true, false},
        {1001, "Mo_SM001.json", nullptr, "Mv", true, false},
        {2, nullptr, "Ak_TR001.png", nullptr, false, false},
        {3, "Mo_M011.json", nullptr, "Mv", true, false},
        {1003, "Mo_SM011.json", nullptr, "Mv", true, false},
        {11, "Mo_M002.json", nullptr, "Mv", true, false},
        {1011, "Mo_SM002.json", nullptr, "Mv", true, false},
        {12, "TR002.json", nullptr, "Mv", true, false},
        {13, "Mo_M012.json", nullptr, "Mv", true, false},
        {14, "Mo_M022.json", nullptr, "St", true, false},
        {1014, "Mo_SM022.json", nullptr, "St", true, false},
        {21, "Mo_M003.json", nullptr, "Mv", false, false},
        {1021, "Mo_SM003.json", nullptr, "Mv", false, false},
        {22, "TR003.json", nullptr, "Mv", true, false},
        {23, "Mo_M013.json", nullptr, "St", true, false},
        {1023, "Mo_SM013.json", nullptr, "St", true, false},
        {31, "Mo_M004.json", nullptr, "Mv", true, false},
        {1031, "Mo_SM004.json", nullptr, "Mv", true, false},
        {32, nullptr, "TR004_01.png", nullptr, false, false},
        {33, "Mo_M014.json", nullptr, "St", true, false},
        {1033, "Mo_SM014.json", nullptr, "St", true, false},
        {39, "TR014.json", nullptr, "St", true, false},
        {101, "Mo_DM001.json", nullptr, "Mv", true, true},
        {102, "Mo_DM002.json", nullptr, "Mv", true, true},
        {103, "Mo_DM003.json", nullptr, "Mv", true, true},
        // Boss 104 stands for the first 0.8 s of its dash.
        {104, "Mo_DM004.json", nullptr, "St", false, true},
        {1101, "Mo_SDM001.json", nullptr, "Mv", true, true},
        {1102, "Mo_SDM002.json", nullptr, "Mv", true, true},
        {1103, "Mo_SDM003.json", nullptr, "Mv", true, true},
        {1104, "Mo_SDM004.json", nullptr, "St", false, true},
    };
    GameScene* scene = build();
    int index = 0;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.kind);
        // Each row uses a fresh entry, so nothing can carry over from the row before. The 30 rows
        // fit in the pool of 41, but the table cannot grow past the pool's size without reusing
        // entries.
        Enemy& enemy = *scene->gv_enemies[index++];
        enemy.launch(row.kind, kSpawn, 1.5f, countingStats());
        gn::Node* body = holder(enemy);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->getParent(), scene->gp_playLayer.get());
        EXPECT_EQ(body->getLocalZOrder(), 2);
        // No time passes between the launch and these checks, so a kind with an entry motion is
        // still exactly at its spawn point and shows its first animation.
        EXPECT_EQ(body->getPosition(), kSpawn);
        EXPECT_EQ(enemy.gb_boss, row.boss);
        if (!row.skeleton) {
            EXPECT_EQ(spine(enemy), nullptr);
            // The cast is unchecked and relies on launch making the holder a sprite for both
            // looks: the trap's own frame here, the "null.png" carrier below.
            EXPECT_EQ(static_cast<gn::Sprite*>(body)->getResourceName(), row.trapFrame);
            EXPECT_EQ(body->getOpacity(), 255);
            // A trap has no skeleton to look at, so the rest of the loop body would dereference
            // null.
            continue;
        }
        EXPECT_EQ(static_cast<gn::Sprite*>(body)->getResourceName(), "null.png");
        EXPECT_EQ(body->getOpacity(), row.boss ? 255 : 0) << "only a boss's holder is drawn";
        // Anchored at the middle of its bottom edge, the holder's position is the point the
        // monster stands on, which is what lets spawn points be given as ground points.
        EXPECT_EQ(body->getAnchorPoint(), (gn::Vec2{0.5f, 0}));
        gn::SkeletonNode* skeleton = spine(enemy);
        ASSERT_NE(skeleton, nullptr);
        EXPECT_EQ(skeleton->getParent(), body);
        EXPECT_EQ(skeleton->getData()->jsonFile(), row.skeleton);
        EXPECT_EQ(skeleton->getAnchorPoint(), (gn::Vec2{0, 0}));
        // The launch scale lands on the skeleton, not on the holder.
        EXPECT_FLOAT_EQ(skeleton->getScale(), 1.5f);
        EXPECT_EQ(skeleton->getCurrentAnimation(0), row.animation);
        EXPECT_EQ(skeleton->isLooping(0), row.loops);
    }
}

TEST_F(EnemyLaunchTest, AnUnknownKindLeavesTheEntryFree) {
    GameScene* scene = build();
    Enemy& enemy = *scene->gv_enemies[0];
    // 1000 lies between the base kinds and their variants from 1001 on. Launch has to turn it down
    // before it marks the entry used or builds a holder, otherwise the entry would be lost to the
    // spawners.
    enemy.launch(1000, kSpawn, 1.0f, countingStats());
    EXPECT_FALSE(enemy.gb_active);
    EXPECT_EQ(holder(enemy), nullptr);
    EXPECT_TRUE(engine.logged("no monster of kind 1000"));
}

// Hop height and speed come from the same draw, so they are tested as pairs. A draw of 9 gives 9 %
// 5 + 1 = variant 5, with a hop of 280 and 10 * 0.97 = 9.7 speed, which also shows that draws past
// 4 wrap around.
TEST_F(EnemyLaunchTest, ARunnersVariantSetsItsHopsAndItsSpeed) {
    struct Case {
        int draw;  // the variant is draw % 5 + 1
        float hop;
        float speed;  // of a stat speed of 10
    };
    GameScene* scene = build();
    int index = 0;
    for (const Case& row : {Case{0, 120, 10.6f}, Case{1, 160, 10.3f}, Case{2, 200, 10.0f}, Case{3, 240, 9.4f},
                            Case{9, 280, 9.7f}}) {
        SCOPED_TRACE(row.draw);
        // The scripted draw has to be in place before launch, which is where the variant is
        // chosen.
        random->setValues({row.draw});
        MonsterStatBlock stats = countingStats();
        stats.gf_monSpeed = 10;
        Enemy& runner = *scene->gv_enemies[index++];
        runner.launch(1, kSpawn, 1.0f, stats);
        // Base and current speed both carry the variant's factor, so the base is not the table's
        // speed for a runner.
        EXPECT_FLOAT_EQ(runner.gf_speedBase, row.speed);
        EXPECT_FLOAT_EQ(runner.gf_speed, row.speed);
        // Halfway through the first hop it is at its top, a quarter of the way forward.
        afterSeconds(0.5);
        EXPECT_NEAR(holder(runner)->getPositionY(), kSpawn.y + row.hop, 2.0f);
        // A quarter of the way being 75 points makes the first hop 300 long, which leaves 50 of
        // the 350 for the second.
        EXPECT_NEAR(holder(runner)->getPositionX(), kSpawn.x + 75, 6.0f);
        // The second hop is a third as high (whole points) and ends 350 points on, on the ground.
        afterSeconds(0.5 + 0.35);
        // The clock is at 1.35 s here, the top of the second hop. The height is divided as whole
        // numbers: 160 gives 53 and 280 gives 93.
        EXPECT_NEAR(holder(runner)->getPositionY(), kSpawn.y + static_cast<int>(row.hop) / 3, 4.0f);
        afterSeconds(0.5);
        // By 1.85 s both hops are over, so the position is compared exactly: a landing that was
        // off by a fraction would leave the runner above or below its ground line.
        EXPECT_EQ(holder(runner)->getPosition(), (gn::Vec2{kSpawn.x + 350, kSpawn.y}));
        runner.death();
    }
}

TEST_F(EnemyLaunchTest, DiversClimbToAWholePointHeightAndTheFireDiverBobs) {
    GameScene* scene = build();
    // The draw counts from 0 and k from 1, hence 9 for 10.
    random->setValues({9});  // k = 10: 40 points up
    Enemy& diver = *scene->gv_enemies[0];
    diver.launch(11, {900, 300.5f}, 1.0f, countingStats());
    Enemy& fire = *scene->gv_enemies[1];
    fire.launch(31, {900, 300.5f}, 1.0f, countingStats());
    afterSeconds(0.1);
    // 300.5 + 40 is 340.5, and the fraction is cut off. The half point in the spawn height is
    // there to make that visible.
    EXPECT_EQ(holder(diver)->getPosition(), (gn::Vec2{900, 340}));
    // The fire diver climbs as much and dips 100 below its course 0.3 s into its bob.
    afterSeconds(0.2);
    // The clock is at 0.3 s after the launch, and the low point is 240. At 0.8 s, below, the high
    // point is 440. Eight points of tolerance are small against a swing of 200, so a bob with the
    // wrong sign or timing still fails.
    EXPECT_NEAR(holder(fire)->getPositionY(), 340 - 100, 8.0f);
    afterSeconds(0.5);
    EXPECT_NEAR(holder(fire)->getPositionY(), 340 + 100, 8.0f) << "then rises 100 above it";
}

TEST_F(EnemyLaunchTest, TrapsSpinOrFallTilted) {
    GameScene* scene = build();
    Enemy& rolling = *scene->gv_enemies[0];
    rolling.launch(2, kSpawn, 1.0f, countingStats());
    Enemy& falling = *scene->gv_enemies[1];
    falling.launch(32, kSpawn, 1.0f, countingStats());
    EXPECT_FLOAT_EQ(holder(falling)->getRotation(), -30);
    // The trap was launched at scale 1, so the doubling belongs to the kind. The hit box depends
    // on it, since a trap is measured through its holder.
    EXPECT_FLOAT_EQ(holder(falling)->getScale(), 2);
    engine.advanceSeconds(1.0);
    // Turning 360 degrees a second, the trap covers 7 degrees in about 0.02 s, so the tolerance
    // allows for a slip of that length and no more.
    EXPECT_NEAR(holder(rolling)->getRotation(), -360, 7.0f) << "half a turn back every half second";
}

TEST_F(EnemyLaunchTest, AGrabberThatCatchesNothingIsGoneAfterItsLeap) {
    GameScene* scene = build();
    // The order of the two values matters: the first draw sets the height of the leap and the
    // second the offset of the effect, so the effect is expected at 900 - 30 = 870.
    random->setValues({59, 29});  // a = 60 (leap 300 high), b = 30 (effect 30 left of the spawn)
    Enemy& grabber = *scene->gv_enemies[0];
    grabber.launch(21, kSpawn, 1.0f, countingStats());
    EXPECT_FLOAT_EQ(holder(grabber)->getRotation(), 90);
    gn::Node* effect = grabber.gp_effect.get();
    ASSERT_NE(effect, nullptr);
    // The effect hangs on the play layer beside the grabber, not under its holder, so it does not
    // follow the leap, and it has to be removed separately when the grabber goes.
    EXPECT_EQ(effect->getParent(), scene->gp_playLayer.get());
    EXPECT_EQ(static_cast<gn::Sprite*>(effect)->getResourceName(), "Ak_Ef01_DM003_01.png");
    EXPECT_EQ(effect->getPosition(), (gn::Vec2{870, 200}));
    EXPECT_FLOAT_EQ(effect->getScale(), 2);
    EXPECT_EQ(grabber.gi_frame, 0);

    // The leap lasts 1.5 s, so this is its top. The turn from 90 to -70 covers 160 degrees, and
    // half of that leaves 90 - 80 = 10.
    afterSeconds(0.75);
    EXPECT_NEAR(holder(grabber)->getPositionY(), kSpawn.y + 300, 4.0f);
    EXPECT_NEAR(holder(grabber)->getRotation(), 10, 4.0f) << "turning from 90 to -70";
    afterSeconds(0.75);
    EXPECT_FALSE(grabber.gb_active) << "back in the pool";
    EXPECT_EQ(grabber.gp_holder.get(), nullptr);
    EXPECT_EQ(grabber.gp_effect.get(), nullptr);
    // The shots stay on the play layer for good, so a count equal to their pool shows that both
    // the holder and the separate effect were taken off.
    EXPECT_EQ(scene->gp_playLayer->getChildren().size(), static_cast<std::size_t>(kBulletPoolSize))
        << "only the shots are left";
}

TEST_F(EnemyLaunchTest, TheStunnerWaitsASecondAndTheSummonedTrapSlowsTheHeroWhileItLives) {
    GameScene* scene = build();
    // The list of sounds is compared as a whole, so anything played while the scene was built has
    // to be dropped first.
    audio->clearCalls();
    Enemy& stunner = *scene->gv_enemies[0];
    stunner.launch(33, kSpawn, 1.0f, countingStats());
    EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"ME17.wav"});

    MonsterStatBlock trapStats = countingStats();
    // Counting stats would give a slow of 23 and a lifetime of 18 s; the smaller values keep the
    // test short. gf_monDelay is the trap's lifetime here.
    trapStats.gf_monSlow = 3;
    trapStats.gf_monDelay = 2;
    Enemy& trap = *scene->gv_enemies[1];
    trap.launch(39, kSpawn, 1.0f, trapStats);
    // The slow reaches the scene as soon as the trap is launched, before a frame has passed.
    EXPECT_FLOAT_EQ(scene->gf_slow, 3);

    afterSeconds(0.6);
    // At 0.6 s the trap has already changed from "St" to "Mv" while the stunner still waits; the
    // stunner's change comes at 1.0 s.
    EXPECT_EQ(spine(trap)->getCurrentAnimation(0), "Mv");
    EXPECT_EQ(spine(stunner)->getCurrentAnimation(0), "St");
    afterSeconds(0.4);
    EXPECT_EQ(spine(stunner)->getCurrentAnimation(0), "Mv");
    EXPECT_TRUE(trap.gb_active);
    // 0.6 + 0.4 + 1.0 reaches the trap's 2 s. Its end has to take the slow back, or the hero would
    // stay slowed with no trap on the field.
    afterSeconds(1.0);
    EXPECT_FALSE(trap.gb_active) << "its lifetime is over, never hit";
    EXPECT_FLOAT_EQ(scene->gf_slow, 0);
}

TEST_F(EnemyLaunchTest, BossesDashToTheirStationsWithTheirExtras) {
    struct Case {
        int kind;
        float station;
        const char* sound;
    };
    GameScene* scene = build();
    int index = 0;
    // The order of the rows counts after the loop: boss 103 is expected in entry 2 and boss 1104
    // in entry 3.
    for (const Case& row : {Case{101, 700, "ME03.wav"}, Case{1102, 1000, "ME04.wav"},
                            Case{103, 1050, "ME03.wav"}, Case{1104, 850, "ME12.wav"}}) {
        SCOPED_TRACE(row.kind);
        audio->clearCalls();
        Enemy& boss = *scene->gv_enemies[index++];
        boss.launch(row.kind, {1400, 173}, 1.0f, countingStats());
        EXPECT_TRUE(boss.gb_dash);
        EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{row.sound});
        // The distance differs from boss to boss, 700 points for 101 and 350 for 103, but the dash
        // takes 0.8 s for each of them.
        afterSeconds(0.8);
        EXPECT_EQ(holder(boss)->getPosition(), (gn::Vec2{row.station, 173}));
        EXPECT_FALSE(boss.gb_dash) << "the dash's end lets it walk";
    }
    // Boss 103 carries its bobbing shield and walks at its shielded speed.
    const Enemy& shielded = *scene->gv_enemies[2];
    ASSERT_NE(shielded.gp_effect2.get(), nullptr);
    // As a child of the holder, the shield moves with the boss and goes when the holder goes.
    EXPECT_EQ(shielded.gp_effect2.get()->getParent(), holder(shielded));
    EXPECT_EQ(static_cast<gn::Sprite*>(shielded.gp_effect2.get())->getResourceName(), "Ef_SDM003_01.png");
    // The block's ordinary speed is 5, so 20 can only have come from the shield speed.
    EXPECT_FLOAT_EQ(shielded.gf_speed, 20) << "the shield speed, word 20";
    // Boss 1104 carries its aura, hidden until its ability, and stands a moment before walking.
    const Enemy& aura = *scene->gv_enemies[3];
    ASSERT_NE(aura.gp_effect3.get(), nullptr);
    EXPECT_EQ(aura.gp_effect3.get()->getParent(), holder(aura));
    EXPECT_EQ(aura.gp_effect3.get()->getData()->jsonFile(), "Ef06_DM004.json");
    EXPECT_EQ(aura.gp_effect3.get()->getPosition(), (gn::Vec2{0, -210}));
    EXPECT_FALSE(aura.gp_effect3.get()->isVisible());
    EXPECT_EQ(spine(aura)->getCurrentAnimation(0), "Mv") << "\"St\" for 0.8 s, then walking";
}

TEST_F(EnemyLaunchTest, TimeAttackBossesHaveTheirModesHealth) {
    struct Case {
        int mode;
        float health;  // of a table health of 1000
    };
    // The factors are 1.9, 2.1, 2.0, 1.6 and 1.8 for modes 1, 2, 4, 5 and 8. Modes 0 and 112 leave
    // the table's health alone.
    for (const Case& row : {Case{0, 1000}, Case{1, 1900}, Case{2, 2100}, Case{4, 2000}, Case{5, 1600},
                            Case{8, 1800}, Case{112, 1000}}) {
        SCOPED_TRACE(row.mode);
        // The mode belongs to the scene, so each row builds its own and restarts at the end of the
        // loop body.
        GameScene* scene = build(row.mode);
        MonsterStatBlock stats = countingStats();
        stats.gf_monHp = 1000;
        Enemy& boss = *scene->gv_enemies[0];
        boss.launch(102, {1400, 173}, 1.0f, stats);
        EXPECT_FLOAT_EQ(boss.gf_hp, row.health);
        EXPECT_FLOAT_EQ(boss.gf_maxHp, row.health);
        // An ordinary monster has its table health in every mode.
        Enemy& runner = *scene->gv_enemies[1];
        // Launched from the same block after the boss, the runner also shows that the boss's
        // factor was not written back into the block.
        runner.launch(3, kSpawn, 1.0f, stats);
        EXPECT_FLOAT_EQ(runner.gf_hp, 1000);
        restart();
    }
}

TEST_F(EnemyLaunchTest, AReArmedBossWalksToItsMarkGrowsAndOnlyThenCanBeHurt) {
    GameScene* scene = build();
    Enemy& boss = *scene->gv_enemies[0];
    boss.launch(101, {1400, 173}, 1.8f, countingStats());
    // The opening dash has to finish first, or its motion would still be moving the holder when
    // the test places it by hand.
    afterSeconds(0.8);
    // As a retreat leaves it: still in use, dying, shrunk by its fall.
    boss.gb_dead = true;
    spine(boss)->setScale(0.5f);
    holder(boss)->setPosition(600, 173);
    audio->clearCalls();

    // The doubled block gives a health of 2 and a gauge of 48, which cannot be mistaken for the
    // first launch's 1 and 24.
    boss.BossLaunch(1.8f, countingStats(2));
    EXPECT_TRUE(boss.gb_active);
    EXPECT_FLOAT_EQ(boss.gf_hp, 2);
    EXPECT_FLOAT_EQ(boss.gf_gauge, 48);
    EXPECT_FLOAT_EQ(boss.gf_gaugeMax, 24) << "the launch's maximum stays";
    EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"ME03.wav"});
    // The awakening effect is the child added last, hence back(). The cast yields null if
    // something else ends up there, and the assertion then stops the test.
    const auto& children = holder(boss)->getChildren();
    const auto* awaken = dynamic_cast<gn::SkeletonNode*>(children.back().get());
    ASSERT_NE(awaken, nullptr);
    EXPECT_EQ(awaken->getData()->jsonFile(), "Ef_Awaken.json");
    EXPECT_EQ(awaken->getPosition(), (gn::Vec2{315, 220}));
    EXPECT_EQ(awaken->getCurrentAnimation(0), "St");

    // Growing takes 0.5 s and the walk from 600 back to 700 takes 0.8 s. gb_dead stays up until
    // the growth ends, so the boss can be hurt while it is still walking.
    afterSeconds(0.4);
    EXPECT_TRUE(boss.gb_dead) << "growing: shots pass through";
    afterSeconds(0.1);
    EXPECT_FALSE(boss.gb_dead);
    EXPECT_FLOAT_EQ(spine(boss)->getScale(), 1.8f);
    afterSeconds(0.3);
    EXPECT_EQ(holder(boss)->getPosition(), (gn::Vec2{700, 173}));
}

TEST_F(EnemyLaunchTest, ARelaunchStartsFromACleanEntry) {
    GameScene* scene = build();
    Enemy& enemy = *scene->gv_enemies[0];
    enemy.launch(21, kSpawn, 1.0f, countingStats());
    // Taken while the grabber lives, as a shot or an effect that remembers its target would do.
    const PoolHandle<Enemy> first = PoolHandle<Enemy>::of(enemy);
    // The grabber held the hero and went through a jump.
    enemy.gb_work = true;
    enemy.gf_work1 = 260;
    enemy.gf_work2 = 40;
    enemy.gi_frame = 55;
    // Its leap effect was taken away by someone else and is gone.
    enemy.gp_effect.get()->removeFromParent();
    // After one frame the entry's reference reads null by itself; nothing in the test cleared it.
    // The death that follows therefore has to cope with an effect that is already gone.
    engine.stepFrames(1);
    EXPECT_EQ(enemy.gp_effect.get(), nullptr);
    enemy.death();

    enemy.launch(3, kSpawn, 1.0f, countingStats());
    EXPECT_NE(PoolHandle<Enemy>::of(enemy), first);
    // The same entry is in use again, yet the old handle finds nothing. A handle stands for one
    // launch, not for the slot, so whoever remembered the grabber cannot reach the monster that
    // replaced it.
    EXPECT_EQ(first.resolve(scene->gv_enemies), nullptr);
    EXPECT_FALSE(enemy.gb_work);
    EXPECT_FLOAT_EQ(enemy.gf_work1, 0);
    EXPECT_FLOAT_EQ(enemy.gf_work2, 0);
    EXPECT_EQ(enemy.gi_frame, 0);
    EXPECT_EQ(enemy.gp_effect.get(), nullptr);
    EXPECT_EQ(enemy.gp_effect2.get(), nullptr);
    EXPECT_EQ(enemy.gp_effect3.get(), nullptr);
}

// With real-sized art, a wave's spawns would cost whole frames if each launch read and parsed
// its skeleton again: two launches of the same monster share one skeleton, and the second reads
// no file and asks the file system nothing.
TEST_F(EnemyLaunchTest, TwoLaunchesOfOneMonsterShareItsSkeletonAndTheSecondReadsNoFile) {
    gn::testing::TempFolder art;
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the first launch reads it.
    std::ofstream(art.file("Mo_M001.json")) << gn::testing::skeletonJson();
    GameScene* scene = build();
    gn::FileUtils::shared().addSearchPathFront(art.path());
    Enemy& first = *scene->gv_enemies[0];
    Enemy& second = *scene->gv_enemies[1];

    first.launch(1, kSpawn, 1.0f, countingStats());
    // Without this check the test could pass on placeholder art, which needs no file and would
    // prove nothing about reading.
    ASSERT_FALSE(spine(first)->getData()->isPlaceholder());
    // Reset after the first launch, which is allowed to read; from here on the counters belong to
    // the relaunches.
    gn::FileUtils::resetStats();
    second.launch(1, kSpawn, 1.0f, countingStats());
    // Both sides are the same skeleton data object, not two equal copies.
    EXPECT_EQ(spine(second)->getData(), spine(first)->getData());
    const gn::FileStats asked = gn::FileUtils::stats();
    EXPECT_EQ(asked.reads, 0u);
    EXPECT_EQ(asked.folderListings + asked.statusChecks, 0u);

    // Given back and launched again: still the same data, still nothing read.
    second.death();
    engine.stepFrames(1);
    second.launch(1, kSpawn, 1.0f, countingStats());
    EXPECT_EQ(spine(second)->getData(), spine(first)->getData());
    // The counters were not reset in between, so this zero covers the second and the third launch
    // together.
    EXPECT_EQ(gn::FileUtils::stats().reads, 0u);
}

}  // namespace
}  // namespace gravenook::test
