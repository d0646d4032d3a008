// The mailboxes on the SQLite store. The free-reward mailbox's press: the take (read, removal and
// commit under one hold of the lock) beside the read, the write of 0 and the flush it replaces,
// each after the platform's flushed write of a code. And a purchase code's grant (below).
#include "BenchStore.h"
#include "grants/PurchaseGrants.h"
#include "platform/store/SqliteSettingsStore.h"
#include "shell/PlatformEntryPoints.h"
#include "shell/SaveStore.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr const char* kMailbox = "freeRwd";

template <typename Read>
void mailboxRound(benchmark::State& state, Read read) {
    gn::testing::TempFolder folder;
    auto store = gravenook::bench::openBenchStore(state, folder);
    if (!store) return;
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

// A limited set found in the purchase mailbox at the lobby start, on the SQLite store: its
// store changes from the grant table (the souls' two counters included) after the take, as
// the lobby grants it (the take and every write in one batch, one commit) beside the baseline
// of a commit after every write, the take's own included.
namespace {

void grantSet(const gravenook::SaveStore& saved) {
    using gravenook::PurchaseStepKind;
    for (const gravenook::PurchaseStep& step : gravenook::kLimitedSetBSteps) {
        const std::string key(step.key);
        switch (step.kind) {
            case PurchaseStepKind::Flag:
                saved.save(key, step.amount, step.index, 1);
                break;
            case PurchaseStepKind::Add:
                saved.save(key, saved.load(key, step.index, 1) + step.amount, step.index, 1);
                break;
            case PurchaseStepKind::Souls:
                saved.save("DB_GOLD", saved.load("DB_GOLD", 0, 1) + step.amount, 0, 1);
                break;
            case PurchaseStepKind::SoulCounters:
                saved.save("ACHV_Num", saved.load("ACHV_Num", 10, 1) + step.amount, 10, 1);
                saved.save("DB_Profile", saved.load("DB_Profile", 9, 1) + step.amount, 9, 1);
                break;
        }
    }
}

template <typename Grant>
void setRound(benchmark::State& state, Grant grant) {
    gn::testing::TempFolder folder;
    auto store = gravenook::bench::openBenchStore(state, folder);
    if (!store) return;
    const gravenook::SaveStore saved(*store);
    for (auto _ : state) {
        store->setInt(gravenook::kPurchaseMailboxKey, gravenook::kLimitedSetBCode);  // the platform's report
        if (!store->flush()) state.SkipWithError("flush failed");
        grant(*store, saved);
    }
}

void BM_PurchaseTakeAndGrantInOneBatch(benchmark::State& state) {
    setRound(state, [](gn::SettingsStore& store, const gravenook::SaveStore& saved) {
        (void)store.writeBatch([&] {
            if (store.takeInt(gravenook::kPurchaseMailboxKey) == gravenook::kLimitedSetBCode) grantSet(saved);
        });
    });
}
BENCHMARK(BM_PurchaseTakeAndGrantInOneBatch)->Unit(benchmark::kMicrosecond);

void BM_PurchaseTakeThenGrantFlushingEachWrite(benchmark::State& state) {
    setRound(state, [](gn::SettingsStore& store, const gravenook::SaveStore& saved) {
        if (store.takeInt(gravenook::kPurchaseMailboxKey) == gravenook::kLimitedSetBCode) grantSet(saved);
    });
}
BENCHMARK(BM_PurchaseTakeThenGrantFlushingEachWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
