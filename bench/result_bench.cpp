// The result screen's counters as it stores them when its sequence ends and when it is left: the
// 18 achievement and 9 profile counters through the save store on the SQLite store, in one batch
// with one flush, beside the same 27 writes each flushed on its own.
#include "BenchStore.h"
#include "platform/store/SqliteSettingsStore.h"
#include "shell/SaveStore.h"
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

}  // namespace
