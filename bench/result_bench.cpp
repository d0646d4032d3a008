// The result screen's counters as it stores them when its sequence ends and when it is left: the
// 18 achievement and 9 profile counters through the save store on the SQLite store, in one batch
// with one flush, beside the same 27 writes each flushed on its own.
//
// And the screen's build as a finished battle of each kind hands over to it: the layer made
// (the first pictures and labels) and, once its textures are in, the mode's layout, the hero and
// the buttons, up to the start of its sequence. The game runs headless on the result screen so
// its sheets are cached; the timed builds use a store in memory, so the figure is the nodes'.
#include "BenchStore.h"
#include "GameRun.h"
#include "platform/base/Ref.h"
#include "platform/store/SqliteSettingsStore.h"
#include "results/GameResult.h"
#include "shell/SaveStore.h"
#include "shell/SettingsKeys.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kAchievementCounters = 18;
constexpr int kProfileCounters = 9;

void writeCounters(const gravenook::SaveStore& save, int round) {
    for (int k = 1; k <= kAchievementCounters; ++k) save.save("ACHV_Num", round + k, k, 1);
    for (int k = 1; k <= kProfileCounters; ++k) save.save("DB_Profile", round + k, k, 1);
}

void BM_ResultCountersEachFlushed(benchmark::State& state) {
    gn::testing::TempFolder folder;
    auto store = gravenook::bench::openBenchStore(state, folder);
    if (!store) return;
    const gravenook::SaveStore save(*store);
    int round = 0;
    for (auto _ : state) writeCounters(save, ++round);
    state.SetItemsProcessed(state.iterations() * (kAchievementCounters + kProfileCounters));
}
BENCHMARK(BM_ResultCountersEachFlushed)->Unit(benchmark::kMicrosecond);

void BM_ResultCountersInOneBatch(benchmark::State& state) {
    gn::testing::TempFolder folder;
    auto store = gravenook::bench::openBenchStore(state, folder);
    if (!store) return;
    const gravenook::SaveStore save(*store);
    int round = 0;
    for (auto _ : state) {
        ++round;
        gravenook::writeInOneBatch(*store, "bench", [&] { writeCounters(save, round); });
    }
    state.SetItemsProcessed(state.iterations() * (kAchievementCounters + kProfileCounters));
}
BENCHMARK(BM_ResultCountersInOneBatch)->Unit(benchmark::kMicrosecond);

constexpr int kFramesToBuild = 60;  // the result screen's delay and its two texture loads

void BM_ResultScreenBuild(benchmark::State& state) {
    gn::testing::TempFolder folder;
    gn::bench::GameRun run(folder.path(), {"--seed", "7", "--scene", "result"});
    if (!run.error().empty()) {
        state.SkipWithError(run.error().c_str());
        return;
    }
    for (int i = 0; i < kFramesToBuild; ++i) run.frame();
    auto own = gn::installSettings(std::make_unique<gn::MemorySettingsStore>());
    for (auto _ : state) {
        state.PauseTiming();
        // Each build starts from the same hand-over: the mode, and nothing credited yet.
        gn::installSettings(std::make_unique<gn::MemorySettingsStore>());
        gn::settings().setInt(gravenook::kBattleModeKey, static_cast<int>(state.range(0)));
        state.ResumeTiming();
        gn::RefPtr<gravenook::GameResult> result(gravenook::GameResult::create());
        if (!result) {
            state.SkipWithError("the result screen was not made");
            break;
        }
        result->initSprite();
        state.PauseTiming();
        result->cleanup();
        result = nullptr;
        gn::AutoreleasePool::shared().drain();
        state.ResumeTiming();
    }
    (void)gn::installSettings(std::move(own));
}
constexpr int kResultBuilds = 300;  // a fixed count, so two builds of the game compare the same work
BENCHMARK(BM_ResultScreenBuild)
    ->Arg(0)
    ->Arg(3)
    ->Arg(101)
    ->Iterations(kResultBuilds)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
