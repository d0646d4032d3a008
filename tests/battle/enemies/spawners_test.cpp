// The spawners on the fixed pool: the first free entry in pool order, the stat block of the
// spawner's own table, an ordinary spawn lost on a full pool, a boss that waits and comes once
// an entry frees, and the stage boss re-armed in place.
#include "battle/enemies/EnemyTestSupport.h"

#include <gtest/gtest.h>

namespace gravenook::test {
namespace {

using SpawnersTest = EnemyTest;

constexpr gn::Vec2 kSpawn{1400, 173};

// Needs a scene with a free pool. Kind 3 marks the filling, so a test can tell a newcomer from it
// by gi_kind.
void fillPool(GameScene& scene) {
    for (int i = 0; i < kEnemyPoolSize; ++i) scene.monster(3, 1, 1000, 200, 1.0f);
}

// Expected values come from the loaders the game uses, so these tests check which table and level
// a spawner picks and do not break when the numbers in a table change.
MonsterStatBlock tableStats(void (*fill)(MonsterStatBlock&, int, int), int kind, int level) {
    MonsterStatBlock block;
    fill(block, kind, level);
    return block;
}

TEST_F(SpawnersTest, APoolOfFortyOneIsReusedEntryByEntry) {
    GameScene* scene = build();
    ASSERT_EQ(scene->gv_enemies.size(), static_cast<std::size_t>(kEnemyPoolSize));
    // The addresses are noted before anything spawns, so the end of the test can tell an entry
    // that was replaced from one that was reused.
    std::vector<Enemy*> entries;
    for (const auto& enemy : scene->gv_enemies) entries.push_back(enemy.get());

    fillPool(*scene);
    for (const auto& enemy : scene->gv_enemies) EXPECT_TRUE(enemy->gb_active);
    // Two monsters leave; the next two spawns take their entries, lowest first.
    scene->gv_enemies[30]->death();
    scene->gv_enemies[12]->death();
    // Entry 30 was freed before entry 12, yet 12 is filled first: the search goes by position in
    // the pool, not by the order of leaving.
    scene->monster(11, 2, 900, 300, 1.0f);
    EXPECT_EQ(scene->gv_enemies[12]->gi_kind, 11);
    scene->monster(13, 2, 900, 300, 1.0f);
    EXPECT_EQ(scene->gv_enemies[30]->gi_kind, 13);
    // The only free entry is the last one.
    scene->gv_enemies[40]->death();
    scene->monster(14, 2, 900, 300, 1.0f);
    EXPECT_EQ(scene->gv_enemies[40]->gi_kind, 14);
    EXPECT_TRUE(scene->gv_enemies[40]->gb_active);

    ASSERT_EQ(scene->gv_enemies.size(), entries.size()) << "never grows";
    for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(scene->gv_enemies[i].get(), entries[i]);
}

TEST_F(SpawnersTest, EachSpawnerLaunchesWithItsOwnTable) {
    GameScene* scene = build();
    scene->monster(1, 7, 900, 200, 1.2f);
    scene->monster02(1, 7, 900, 200, 1.2f);
    const MonsterStatBlock main = tableStats(&gravenook::loadMonsterData, 1, 7);
    const MonsterStatBlock tower = tableStats(&gravenook::loadMonster02Data, 1, 7);
    // If the two tables agreed here, the health checks below would pass even with the wrong table.
    ASSERT_NE(main.gf_monHp, tower.gf_monHp) << "the two tables differ for this kind";
    EXPECT_FLOAT_EQ(scene->gv_enemies[0]->gf_hp, main.gf_monHp);
    EXPECT_FLOAT_EQ(scene->gv_enemies[0]->gf_exp, main.gf_monExp);
    EXPECT_FLOAT_EQ(scene->gv_enemies[1]->gf_hp, tower.gf_monHp);
    EXPECT_EQ(scene->gv_enemies[1]->gt_spawn, (gn::Vec2{900, 200}));
    EXPECT_FLOAT_EQ(scene->gv_enemies[1]->gf_scale, 1.2f);
}

TEST_F(SpawnersTest, AFullPoolLosesAnOrdinarySpawnAndLeavesTheStatBlock) {
    GameScene* scene = build();
    fillPool(*scene);
    // A marker value. Spawners load their table into the scene's stat block, so finding it
    // untouched shows that the free entry is looked for before anything is loaded.
    scene->gf_monHp = 12345;
    scene->monster(11, 5, 900, 300, 1.0f);
    scene->monster02(14, 5, 900, 300, 1.0f);
    EXPECT_FLOAT_EQ(scene->gf_monHp, 12345);
    for (const auto& enemy : scene->gv_enemies) EXPECT_EQ(enemy->gi_kind, 3);
    EXPECT_TRUE(scene->gv_pendingBosses.empty());
    // Only bosses are worth a retry, so an ordinary spawn must not start the per-frame one.
    EXPECT_FALSE(scene->isScheduled(&GameScene::retryPendingBosses));
}

TEST_F(SpawnersTest, ABossOnAFullPoolWaitsAndComesOnceAnEntryFrees) {
    // Mode 112 leaves a boss's health as its table has it, so gf_maxHp can be compared with the
    // table directly.
    GameScene* scene = build(112);
    fillPool(*scene);
    // The two bosses come from different spawners, so each waiting record has to remember its
    // table along with kind, level, place and scale.
    scene->monster02(102, 4, kSpawn.x, kSpawn.y, 1.6f);
    scene->monster(101, 3, kSpawn.x, kSpawn.y, 1.8f);
    ASSERT_EQ(scene->gv_pendingBosses.size(), 2u);
    engine.stepFrames(3);
    EXPECT_EQ(scene->gv_pendingBosses.size(), 2u) << "tried every frame, still no room";

    // One entry is freed at a time, so only the boss at the head of the queue can come in.
    scene->gv_enemies[7]->death();
    engine.stepFrames(1);
    const Enemy& first = *scene->gv_enemies[7];
    EXPECT_EQ(first.gi_kind, 102) << "the oldest waiting boss first";
    EXPECT_FLOAT_EQ(first.gf_maxHp, tableStats(&gravenook::loadMonster02Data, 102, 4).gf_monHp)
        << "with the tower table, as its first try";
    EXPECT_EQ(first.gt_spawn, kSpawn);
    EXPECT_FLOAT_EQ(first.gf_scale, 1.6f);
    ASSERT_EQ(scene->gv_pendingBosses.size(), 1u);

    scene->gv_enemies[40]->death();
    engine.stepFrames(1);
    const Enemy& second = *scene->gv_enemies[40];
    EXPECT_EQ(second.gi_kind, 101);
    EXPECT_FLOAT_EQ(second.gf_maxHp, tableStats(&gravenook::loadMonsterData, 101, 3).gf_monHp);
    EXPECT_TRUE(second.gb_boss);
    EXPECT_TRUE(scene->gv_pendingBosses.empty());
    EXPECT_FALSE(scene->isScheduled(&GameScene::retryPendingBosses)) << "nothing left to try";
}

TEST_F(SpawnersTest, TheStageBossIsReArmedInItsOwnEntry) {
    GameScene* scene = build();
    scene->monster(3, 1, 1000, 200, 1.0f);
    scene->monster(101, 1, kSpawn.x, kSpawn.y, 1.8f);
    // The boss now sits in entry 1 between two ordinary monsters, so re-arming the wrong entry
    // would show in entry 0 or 2.
    scene->monster(3, 1, 1000, 200, 1.0f);
    Enemy& boss = *scene->gv_enemies[1];
    boss.gb_dead = true;  // retreating after its defeat, still in use

    scene->boss(101, 2, 1.8f);
    EXPECT_FLOAT_EQ(boss.gf_hp, tableStats(&gravenook::loadMonsterData, 101, 2).gf_monHp);
    EXPECT_EQ(boss.gi_kind, 101);
    EXPECT_TRUE(boss.gb_dead) << "vulnerable only once grown";
    // The neighbours still have their level 1 health; the level 2 block went to the boss alone.
    EXPECT_FLOAT_EQ(scene->gv_enemies[0]->gf_hp, tableStats(&gravenook::loadMonsterData, 3, 1).gf_monHp);
    EXPECT_FLOAT_EQ(scene->gv_enemies[2]->gf_hp, tableStats(&gravenook::loadMonsterData, 3, 1).gf_monHp);
}

TEST_F(SpawnersTest, ReArmingWithoutABossChangesNothing) {
    GameScene* scene = build();
    scene->monster(3, 1, 1000, 200, 1.0f);
    // Another marker: with no boss to re-arm, the call has to return before it loads the table.
    scene->gf_monHp = 777;
    scene->boss(101, 2, 1.8f);
    EXPECT_FLOAT_EQ(scene->gf_monHp, 777);
    EXPECT_EQ(scene->gv_enemies[0]->gi_kind, 3);
    EXPECT_TRUE(engine.logged("no boss entry to re-arm"));

    // A boss given back to the pool keeps its flag but has nothing left on the field.
    scene->monster(101, 1, kSpawn.x, kSpawn.y, 1.8f);
    // Entry 0 still holds the ordinary monster, so the boss landed in entry 1.
    Enemy& gone = *scene->gv_enemies[1];
    gone.death();
    scene->boss(101, 2, 1.8f);
    // The flag alone is not enough to re-arm: the entry stays free and gets no holder, and the log
    // tells this case from the one without any boss entry.
    EXPECT_FALSE(gone.gb_active);
    EXPECT_EQ(gone.gp_holder.get(), nullptr);
    EXPECT_TRUE(engine.logged("has no boss on the field to re-arm"));
}

}  // namespace
}  // namespace gravenook::test
