// The monster pool in a headless battle in play (main mode, started as `--scene battle` starts
// it, without art): one frame with the pool empty beside one frame with all 41 entries alive,
// and a whole pool launched and given back, beside one empty frame. Run together so each
// figure has its baseline from the same run.
#include "BattleRun.h"
#include "battle/GameScene.h"
#include "battle/enemies/Enemy.h"
#include "platform/engine/Director.h"
#include "platform/scene/Scene.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using gn::bench::battleOfMode;
using gn::bench::startBattle;

constexpr int kMeasuredFrames = 1200;

// Diving monsters of every height across the right half, as a busy wave has them.
void fillPool(gravenook::GameScene& battle) {
    for (int i = 0; i < gravenook::kEnemyPoolSize; ++i) {
        battle.monster(11, 5, 600.0f + 12.0f * static_cast<float>(i), 250, 1.0f);
    }
}

const std::vector<std::string> kMainBattle = battleOfMode(0);

void BM_BattleFrameByLivingMonsters(benchmark::State& state) {
    gn::testing::TempFolder folder;
    gn::bench::GameRun run(folder.path(), kMainBattle);
    gravenook::GameScene* battle = startBattle(run, state);
    if (!battle) return;
    // The first wave's spawns and boss would fill the "empty" pool; the divers sink off the
    // field over the measured frames as they do in play.
    gn::bench::emptyTheField(*battle);
    if (state.range(0) > 0) fillPool(*battle);
    for (auto _ : state) {
        if (!run.frame()) state.SkipWithError("the battle ended");
    }
}
BENCHMARK(BM_BattleFrameByLivingMonsters)
    ->Arg(0)
    ->Arg(41)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMicrosecond);

void BM_LaunchAndReturnTheWholePool(benchmark::State& state) {
    gn::testing::TempFolder folder;
    gn::bench::GameRun run(folder.path(), kMainBattle);
    gravenook::GameScene* battle = startBattle(run, state);
    if (!battle) return;
    for (auto _ : state) {
        fillPool(*battle);
        for (const auto& enemy : battle->gv_enemies) enemy->death();
        // The removed nodes go at the frame's end, as in play.
        run.frame();
    }
}
BENCHMARK(BM_LaunchAndReturnTheWholePool)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
