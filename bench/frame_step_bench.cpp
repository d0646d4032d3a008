// The battle's frame on the headless engine (main mode, HUD up, started as `--scene battle`
// starts it, without art): with both pools empty beside the same frame with all 41 monsters
// and all 100 shots live; and a minute of a wave in each mode run as fast as it goes, in game
// seconds per wall second. Run together so each figure has its baseline from the same run.
#include "BattleRun.h"
#include "battle/GameScene.h"
#include "battle/enemies/Enemy.h"
#include "battle/hero/Bullet.h"
#include "platform/engine/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using gn::bench::battleOfMode;
using gn::bench::startBattle;

constexpr int kMeasuredFrames = 1200;
constexpr int kFramesPerMinute = 60 * 60;

// A field held still: no new spawns, every pool entry free; then 41 brawlers standing out of
// the hero's reach (they walk exactly as fast as the world scrolls) and 100 shots hanging
// where no monster is, so every shot tests every monster each frame.
void holdTheField(gravenook::GameScene& battle, bool monsters, bool shots) {
    gn::bench::emptyTheField(battle);
    for (int i = 0; monsters && i < gravenook::kEnemyPoolSize; ++i) {
        battle.monster(3, 5, 600.0f + 12.0f * static_cast<float>(i), 173, 1.0f);
    }
    for (const auto& enemy : battle.gv_enemies) enemy->gf_speed = battle.gf_scrollSpeed;
    for (int i = 0; shots && i < gravenook::kBulletPoolSize; ++i) {
        battle.gv_bullets[static_cast<std::size_t>(i)]->fire(
            1, 1, 1, {300.0f + 2.0f * static_cast<float>(i), 560}, {0, 0});
    }
}

void BM_BattleFrameWithPools(benchmark::State& state) {
    gn::testing::TempFolder folder;
    gn::bench::GameRun run(folder.path(), battleOfMode(0));
    gravenook::GameScene* battle = startBattle(run, state);
    if (!battle) return;
    // 0: both pools empty; 1: both full; 2: only the monsters; 3: only the shots.
    const auto fill = state.range(0);
    holdTheField(*battle, fill == 1 || fill == 2, fill == 1 || fill == 3);
    for (auto _ : state) {
        if (!run.frame()) state.SkipWithError("the battle ended");
    }
    int liveMonsters = 0;
    int liveShots = 0;
    for (const auto& enemy : battle->gv_enemies) liveMonsters += enemy->gb_active ? 1 : 0;
    for (const auto& shot : battle->gv_bullets) liveShots += shot->gb_active ? 1 : 0;
    state.counters["monsters"] = liveMonsters;
    state.counters["shots"] = liveShots;
}
BENCHMARK(BM_BattleFrameWithPools)
    ->DenseRange(0, 3)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMicrosecond);

// One minute of play from the start of the first wave: main mode, time attack map 1, tower
// floor 1. The hero neither fights back nor falls (a barrier turns every hit away), so the
// waves fill the field as they come and every frame runs the whole step.
void BM_OneMinuteOfAWave(benchmark::State& state) {
    gn::testing::TempFolder folder;
    gn::bench::GameRun run(folder.path(), battleOfMode(static_cast<int>(state.range(0))));
    gravenook::GameScene* battle = startBattle(run, state);
    if (!battle) return;
    battle->gb_barrier = true;
    for (auto _ : state) {
        for (int i = 0; i < kFramesPerMinute; ++i) {
            if (!run.frame()) break;
        }
    }
    int liveMonsters = 0;
    for (const auto& enemy : battle->gv_enemies) liveMonsters += enemy->gb_active ? 1 : 0;
    state.counters["monsters_at_end"] = liveMonsters;
    state.counters["game_s_per_wall_s"] =
        benchmark::Counter(60.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OneMinuteOfAWave)->Arg(0)->Arg(1)->Arg(101)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
