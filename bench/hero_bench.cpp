// The shots' half of a battle frame: the 100 pooled shots in flight tested against the monster
// pool, with the pool empty beside the pool full (41 monsters within reach in x, none hit), in a
// headless battle in play. Run together so each figure has its baseline from the same run.
#include "BattleRun.h"
#include "battle/hero/Bullet.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ShotStepByMonstersInReach(benchmark::State& state) {
    gn::testing::TempFolder folder;
    gn::bench::GameRun run(folder.path(), gn::bench::battleOfMode(0));
    gravenook::GameScene* battle = gn::bench::startBattle(run, state);
    if (!battle) return;
    // Runners along the ground; the shots hang still high above them, so every shot tests
    // every monster's box and none is spent.
    for (int i = 0; i < state.range(0); ++i)
        battle->monster(1, 5, 700.0f + 5.0f * static_cast<float>(i), 170, 1.0f);
    for (const auto& shot : battle->gv_bullets) {
        shot->fire(gravenook::kShotValtrix, gravenook::kTypeSingle, 10, {800, 650}, {0, 0});
    }
    for (auto _ : state) {
        // The monsters' boxes are kept over the shots' step, as in the frame.
        const gravenook::HitBoxCache::Step boxes(battle->gv_hitBoxes, battle->gv_enemies.size());
        for (const auto& shot : battle->gv_bullets) {
            if (shot->gb_active) shot->update();
        }
    }
    state.counters["shots"] = static_cast<double>(gravenook::kBulletPoolSize);
}
BENCHMARK(BM_ShotStepByMonstersInReach)->Arg(0)->Arg(41)->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
