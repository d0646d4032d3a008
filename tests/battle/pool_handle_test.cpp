// The pools' handles on a built battle: a handle reaches its monster or shot while that life
// lasts and goes stale once the entry is released or launched again; the entries hold the
// scene graph's nodes weakly, so a node the graph let go reads as null.
#include "battle/BattleTestSupport.h"
#include "battle/PoolHandle.h"
#include "battle/enemies/Enemy.h"
#include "battle/hero/Bullet.h"
#include "platform/scene/Sprite.h"

#include <gtest/gtest.h>

namespace gravenook::test {
namespace {

using PoolHandleTest = BattleTest;

TEST_F(PoolHandleTest, EveryEntryKnowsItsPlaceInItsPool) {
    GameScene* scene = enterAndLoad();
    for (int i = 0; i < kEnemyPoolSize; ++i) EXPECT_EQ(scene->gv_enemies[i]->poolIndex(), i);
    for (int i = 0; i < kBulletPoolSize; ++i) EXPECT_EQ(scene->gv_bullets[i]->poolIndex(), i);
}

TEST_F(PoolHandleTest, AHandleResolvesOnlyTheLifeItWasTakenIn) {
    GameScene* scene = enterAndLoad();
    scene->monster(1, 1, 900, 200, 1.0f);
    Enemy* first = scene->gv_enemies.front().get();
    ASSERT_TRUE(first->gb_active);
    const PoolHandle<Enemy> handle = PoolHandle<Enemy>::of(*first);
    EXPECT_EQ(handle.index(), 0);
    EXPECT_EQ(handle.resolve(scene->gv_enemies), first);

    // Released: the entry is no longer that monster.
    first->gb_active = false;
    EXPECT_EQ(handle.resolve(scene->gv_enemies), nullptr);

    // Launched again in the same entry: a new monster, the old handle stays stale.
    scene->monster(3, 1, 900, 200, 1.0f);
    ASSERT_TRUE(first->gb_active);
    EXPECT_EQ(handle.resolve(scene->gv_enemies), nullptr);
    const PoolHandle<Enemy> current = PoolHandle<Enemy>::of(*first);
    EXPECT_NE(current, handle);
    EXPECT_EQ(current.resolve(scene->gv_enemies), first);
}

TEST_F(PoolHandleTest, AnEmptyOrForeignHandleResolvesNothing) {
    GameScene* scene = enterAndLoad();
    scene->monster(1, 1, 900, 200, 1.0f);
    EXPECT_TRUE(PoolHandle<Enemy>().empty());
    EXPECT_EQ(PoolHandle<Enemy>().resolve(scene->gv_enemies), nullptr);
    // A handle of a longer pool, past the end of this one.
    const PoolHandle<Enemy> handle = PoolHandle<Enemy>::of(*scene->gv_enemies.front());
    EXPECT_EQ(handle.resolve(std::span<const gn::RefPtr<Enemy>>()), nullptr);
    // A shot never fired is not in use.
    EXPECT_EQ(PoolHandle<Bullet>::of(*scene->gv_bullets.front()).resolve(scene->gv_bullets), nullptr);
}

TEST_F(PoolHandleTest, EntriesHoldTheirNodesWeakly) {
    GameScene* scene = enterAndLoad();
    scene->monster(1, 1, 900, 200, 1.0f);
    Enemy& enemy = *scene->gv_enemies.front();
    Bullet& bullet = *scene->gv_bullets.front();
    ASSERT_NE(enemy.gp_holder.get(), nullptr);
    ASSERT_NE(bullet.gp_sprite.get(), nullptr);
    EXPECT_EQ(enemy.gp_holder.get()->getParent(), scene->gp_playLayer.get());

    // The play layer lets its children go: the entries see it instead of keeping dead pointers.
    scene->gp_playLayer->removeAllChildren();
    engine.stepFrames(1);
    EXPECT_EQ(enemy.gp_holder.get(), nullptr);
    EXPECT_EQ(bullet.gp_sprite.get(), nullptr);
}

}  // namespace
}  // namespace gravenook::test
