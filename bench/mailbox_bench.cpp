// The free-reward mailbox's press on the SQLite store: the take (read, removal and commit under
// one hold of the lock) beside the read, the write of 0 and the flush it replaces, each after
// the platform's flushed write of a code.
#include "platform/store/SqliteSettingsStore.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace {

constexpr const char* kMailbox = "freeRwd";

template <typename Read>
void mailboxRound(benchmark::State& state, Read read) {
    gn::testing::TempFolder folder;
    auto store = gn::SqliteSettingsStore::open(folder.file(gn::SqliteSettingsStore::kDefaultFileName));
    if (!store) {
        state.SkipWithError("cannot open the store");
        return;
    }
    int code = 0;
    for (auto _ : state) {
        store->setInt(kMailbox, ++code);  // the platform's report
        if (!store->flush()) state.SkipWithError("flush failed");
        benchmark::DoNotOptimize(read(*store));
    }
}

void BM_MailboxTake(benchmark::State& state) {
    mailboxRound(state, [](gn::SettingsStore& store) { return store.takeInt(kMailbox); });
}
BENCHMARK(BM_MailboxTake)->Unit(benchmark::kMicrosecond);

// The baseline: the read and the clear as two steps, with the flush the clear needs.
void BM_MailboxReadThenClear(benchmark::State& state) {
    mailboxRound(state, [](gn::SettingsStore& store) {
        const int code = store.getInt(kMailbox);
        store.setInt(kMailbox, 0);
        (void)store.flush();
        return code;
    });
}
BENCHMARK(BM_MailboxReadThenClear)->Unit(benchmark::kMicrosecond);

}  // namespace
