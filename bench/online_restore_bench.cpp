// The online restore of a full record (the login reply's text parsed, then every member written
// back in one batch of the SQLite store with its one flush) beside one value written and
// flushed on the same store, the cost every other store write of the game pays.
#include "BenchStore.h"
#include "lobby/rewards/OnlineRecord.h"
#include "platform/json/Json.h"
#include "platform/store/SqliteSettingsStore.h"
#include "shell/SaveStore.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// A login reply's text holding a full record: every member at its full length, distinct values.
std::string fullReply(gn::SettingsStore& store) {
    const gravenook::SaveStore save(store);
    int value = 1;
    nlohmann::json record = gravenook::buildOnlineRecord(save, store);
    for (auto& [name, member] : record.items()) {
        if (member.is_array()) {
            for (auto& element : member) element = ++value % 30;
        } else if (member.is_number()) {
            member = ++value % 30;
        } else {
            member = "2026-12-26 21:00:00";
        }
    }
    record["objectId"] = "Uid1";
    record["sessionToken"] = "r:token";
    return record.dump();
}

void BM_OnlineRestoreOfAFullRecord(benchmark::State& state) {
    gn::testing::TempFolder folder;
    auto store = gravenook::bench::openBenchStore(state, folder);
    if (!store) return;
    const std::string reply = fullReply(*store);
    const gravenook::SaveStore save(*store);
    for (auto _ : state) {
        const nlohmann::json record = gn::json::parse(reply);
        gravenook::restoreOnlineCopy(record, save, *store);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_OnlineRestoreOfAFullRecord)->Unit(benchmark::kMillisecond);

void BM_OneFlushedStoreWrite(benchmark::State& state) {
    gn::testing::TempFolder folder;
    auto store = gravenook::bench::openBenchStore(state, folder);
    if (!store) return;
    const gravenook::SaveStore save(*store);
    int round = 0;
    for (auto _ : state) save.save("DB_CASH", ++round, 0, 1);
}
BENCHMARK(BM_OneFlushedStoreWrite)->Unit(benchmark::kMillisecond);

}  // namespace
