// What a payout costs on the SQLite store. A reward chain (an offline coupon's used flag and its
// three grants) paid one write at a time, each flushed, as its steps paid it on the panel,
// beside the same chain paid in one batch. And the result screen's payout of a main-mode
// battle (keys and essences, the mission flag, the souls, the level and experience, the
// hand-over's values) in the three separate flushes of its build, its gold count-up and its
// level-up, beside the same writes and the hand-over's result flag in one batch.
#include "BenchStore.h"
#include "data/BattleOutcome.h"
#include "grants/Grants.h"
#include "platform/store/SettingsStore.h"
#include "shell/SaveStore.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

constexpr int kHero = 1;
constexpr std::array<gravenook::RewardGrant, 3> kChain{{
    {"DB_CASH", 30},
    {"DB_Key", 80},
    {"DB_SOUL", 1000},
}};

const gravenook::Payer kPayer{.screen = "bench", .upgradeHero = kHero};

void spendCoupon() {
    gravenook::SaveStore().save("DB_CP", 1, 3, kHero);
}

// The bench's store as the shared one, for the payers that write through it.
class SharedStore {
public:
    explicit SharedStore(benchmark::State& state) {
        auto store = gravenook::bench::openBenchStore(state, folder_);
        if (!store) return;
        previous_ = gn::installSettings(std::move(store));
        ok_ = true;
    }
    ~SharedStore() {
        if (ok_) (void)gn::installSettings(std::move(previous_));
    }
    SharedStore(const SharedStore&) = delete;
    SharedStore& operator=(const SharedStore&) = delete;
    [[nodiscard]] bool ok() const { return ok_; }

private:
    gn::testing::TempFolder folder_;
    std::unique_ptr<gn::SettingsStore> previous_;
    bool ok_ = false;
};

void BM_ChainPaidOneWriteAtATime(benchmark::State& state) {
    SharedStore shared(state);
    if (!shared.ok()) return;
    const gravenook::Grants grants(kPayer);
    for (auto _ : state) {
        spendCoupon();
        for (const gravenook::RewardGrant& grant : kChain) grants.grantReward(grant.name, grant.amount);
    }
}
BENCHMARK(BM_ChainPaidOneWriteAtATime)->Unit(benchmark::kMicrosecond);

void BM_ChainPaidInOneBatch(benchmark::State& state) {
    SharedStore shared(state);
    if (!shared.ok()) return;
    const gravenook::Grants grants(kPayer);
    for (auto _ : state)
        grants.inOneBatch([&] {
            spendCoupon();
            grants.grantRewards(kChain);
        });
}
BENCHMARK(BM_ChainPaidInOneBatch)->Unit(benchmark::kMicrosecond);

// The result screen's three payouts, by the moment each was stored.
void payKeysAndEssences(int round) {
    const gravenook::SaveStore save;
    gravenook::BattleOutcome outcome;
    outcome.write(gn::settings(), {gravenook::OutcomeValue::MissionCleared});
    save.save("DB_KEY", round, 0, kHero);
    outcome.write(gn::settings(), {gravenook::OutcomeValue::Keys});
    save.save("DB_EventItem2", round, 0, kHero);
}
void paySouls(int round) {
    gravenook::SaveStore().save("DB_GOLD", round, 0, kHero);
}
void payExperience(int round) {
    const gravenook::SaveStore save;
    save.save("DB_Lv", round % 50 + 1, kHero, kHero);
    save.save("DB_Exp", round, kHero, kHero);
}

void BM_ResultPaidInThreeFlushes(benchmark::State& state) {
    SharedStore shared(state);
    if (!shared.ok()) return;
    int round = 0;
    for (auto _ : state) {
        ++round;
        payKeysAndEssences(round);
        paySouls(round);
        payExperience(round);
    }
}
BENCHMARK(BM_ResultPaidInThreeFlushes)->Unit(benchmark::kMicrosecond);

void BM_ResultPaidInOneBatch(benchmark::State& state) {
    SharedStore shared(state);
    if (!shared.ok()) return;
    int round = 0;
    for (auto _ : state) {
        ++round;
        gravenook::writeInOneBatch(gn::settings(), "bench", [&] {
            payKeysAndEssences(round);
            paySouls(round);
            payExperience(round);
            const gravenook::BattleOutcome shown;
            shown.write(gn::settings(), {gravenook::OutcomeValue::ResultWaiting});
        });
    }
}
BENCHMARK(BM_ResultPaidInOneBatch)->Unit(benchmark::kMicrosecond);

}  // namespace
