// A monster's launch with real-sized art: its skeleton is a .json of about 100 kB (made by the
// test support's fixture, not shipped art). Beside the launch that finds its skeleton shared
// (every launch after the first), the same launch with the skeleton cache emptied before it, so
// it reads and parses the file as every launch once did. Each batch launches the whole pool;
// the figure is the time of one launch. Run together so the ratio comes from the same run.
#include "BattleRun.h"
#include "battle/enemies/Enemy.h"
#include "platform/resources/FileUtils.h"
#include "platform/resources/SkeletonDataCache.h"
#include "platform/scene/SkeletonNode.h"
#include "support/SkeletonFixture.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace {

constexpr int kRunner = 1;  // the first wave's monster, whose skeleton is Mo_M001

void BM_MonsterLaunchWithARealSizedSkeleton(benchmark::State& state) {
    const bool shared = state.range(0) == 1;
    gn::testing::TempFolder folder;
    gn::testing::TempFolder art;
    std::ofstream(art.file("Mo_M001.json")) << gn::testing::skeletonJson();
    gn::bench::GameRun run(folder.path(), gn::bench::battleOfMode(0));
    gravenook::GameScene* battle = gn::bench::startBattle(run, state);
    if (!battle) return;
    gn::bench::emptyTheField(*battle);
    run.frame();
    gn::FileUtils::shared().addSearchPathFront(art.path());
    gn::SkeletonDataCache& skeletons = gn::SkeletonDataCache::shared();
    gravenook::Enemy& first = *battle->gv_enemies.front();
    first.launch(kRunner, {900, 170}, 1.0f, {});  // the first launch reads the file
    if (!first.gp_spine.get() || first.gp_spine.get()->getData()->isPlaceholder()) {
        state.SkipWithError("the skeleton file was not read");
        return;
    }
    first.death();

    for (auto _ : state) {
        for (const auto& enemy : battle->gv_enemies) {
            if (!shared) skeletons.removeAll();
            enemy->launch(kRunner, {900, 170}, 1.0f, {});
        }
        state.PauseTiming();
        for (const auto& enemy : battle->gv_enemies) enemy->death();
        run.frame();
        state.ResumeTiming();
    }
    state.counters["per_launch"] =
        benchmark::Counter(static_cast<double>(gravenook::kEnemyPoolSize),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["file_bytes"] = static_cast<double>(gn::testing::skeletonJson().size());
}
BENCHMARK(BM_MonsterLaunchWithARealSizedSkeleton)
    ->ArgName("shared")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(30)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
