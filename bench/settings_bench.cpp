// The settings store under the cloud restore's load: about 250 values written with a flush
// after each one, the same writes in one transaction, and as many reads, on the SQLite store
// in a temporary folder.
#include "BenchStore.h"
#include "platform/store/SqliteSettingsStore.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kRestoreValues = 250;

std::vector<std::string> restoreKeys() {
    std::vector<std::string> keys;
    keys.reserve(kRestoreValues);
    for (int i = 0; i < kRestoreValues; ++i)
        keys.push_back("REJfTHY" + std::to_string(i));  // Base64-like names
    return keys;
}

void BM_SqliteWriteAndFlush250(benchmark::State& state) {
    gn::testing::TempFolder folder;
    auto store = gravenook::bench::openBenchStore(state, folder);
    if (!store) return;
    const std::vector<std::string> keys = restoreKeys();
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (const std::string& key : keys) {
            store->setString(key, "MTIzNDU" + std::to_string(round));
            if (!store->flush()) state.SkipWithError("flush failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * kRestoreValues);
}
BENCHMARK(BM_SqliteWriteAndFlush250)->Unit(benchmark::kMillisecond);

// The same writes with one flush at the end: one transaction, the floor of the above.
void BM_SqliteWrite250InOneTransaction(benchmark::State& state) {
    gn::testing::TempFolder folder;
    auto store = gravenook::bench::openBenchStore(state, folder);
    if (!store) return;
    const std::vector<std::string> keys = restoreKeys();
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (const std::string& key : keys) store->setString(key, "MTIzNDU" + std::to_string(round));
        if (!store->flush()) state.SkipWithError("flush failed");
    }
    state.SetItemsProcessed(state.iterations() * kRestoreValues);
}
BENCHMARK(BM_SqliteWrite250InOneTransaction)->Unit(benchmark::kMillisecond);

void BM_SqliteRead250(benchmark::State& state) {
    gn::testing::TempFolder folder;
    auto store = gravenook::bench::openBenchStore(state, folder);
    if (!store) return;
    const std::vector<std::string> keys = restoreKeys();
    for (const std::string& key : keys) store->setString(key, "MTIzNDU");
    if (!store->flush()) state.SkipWithError("flush failed");
    for (auto _ : state) {
        for (const std::string& key : keys) benchmark::DoNotOptimize(store->getString(key));
    }
    state.SetItemsProcessed(state.iterations() * kRestoreValues);
}
BENCHMARK(BM_SqliteRead250)->Unit(benchmark::kMicrosecond);

}  // namespace
