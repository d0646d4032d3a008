// A settings store file of the benchmark's own, in a folder that goes with the benchmark.
#pragma once

#include "platform/store/SqliteSettingsStore.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace gravenook::bench {

// Opens the store in `folder`, or marks the benchmark skipped and gives null.
inline std::unique_ptr<gn::SqliteSettingsStore> openBenchStore(benchmark::State& state,
                                                               const gn::testing::TempFolder& folder) {
    auto store = gn::SqliteSettingsStore::open(folder.file(gn::SqliteSettingsStore::kDefaultFileName));
    if (!store) state.SkipWithError("cannot open the store");
    return store;
}

}  // namespace gravenook::bench
