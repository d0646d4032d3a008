// Memory over a long run: main-mode battles in a loop as a player retries them (started as
// `--scene battle` starts the first, the hero firing on his own, the result screen between two
// battles, its retry button tapped once it has slid in), with the process's peak resident size
// and its resident size at a quarter, a half, three quarters and the end of the run. Pools,
// caches and screens that give back what they take keep the later figures at the quarter's; a
// leak or a cache that only grows shows as the end above it.
//
// The peak belongs to the whole process, so this benchmark is meant to run on its own
// (--benchmark_filter=BM_SoakOfBattlesInALoop); scripts/bench-table.sh runs it so.
#include "BattleRun.h"
#include "platform/engine/Director.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Scene.h"
#include "results/GameResult.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

constexpr int kSoakFrames = 60 * 60 * 60 * 8;  // eight hours of play
constexpr int kSamples = 4;                    // at each quarter of the run

// The process's peak resident size so far and its resident size now, in kilobytes, as the
// kernel reports them (VmHWM and VmRSS); -1 when it cannot be read.
struct Resident {
    long peak = -1;
    long now = -1;
};

Resident residentKilobytes() {
    Resident resident;
    std::FILE* file = std::fopen("/proc/self/status", "r");
    if (!file) return resident;
    char line[256];
    while (std::fgets(line, sizeof line, file)) {
        long value = 0;
        if (std::sscanf(line, "VmHWM: %ld kB", &value) == 1) resident.peak = value;
        if (std::sscanf(line, "VmRSS: %ld kB", &value) == 1) resident.now = value;
    }
    std::fclose(file);
    return resident;
}

gravenook::GameResult* runningResult() {
    gn::Scene* scene = gn::Director::shared().getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<gravenook::GameResult*>(scene->getChildren().front().get());
}

// Plays one frame of the loop: the hero's auto fire turned on once a battle is in play, and the
// retry tapped once the result screen's button has arrived. Counts the battles started.
class BattleLoop {
public:
    explicit BattleLoop(gn::bench::GameRun& run) : run_(run) {}

    bool frame() {
        if (gravenook::GameScene* battle = gn::bench::runningBattle()) {
            if (battle != battle_) {
                battle_ = battle;
                framesInBattle_ = 0;
                ++battles_;
            }
            if (++framesInBattle_ > gn::bench::kFramesToPlay && !battle->autoFireOn()) {
                gn::bench::tap(gn::bench::kAutoFireButton);
            }
        } else if (gravenook::GameResult* result = runningResult()) {
            battle_ = nullptr;
            if (result->gp_retryMenu &&
                result->gp_retryMenu->getPosition() == gravenook::GameResult::kRetryRestingPosition) {
                gn::bench::tap(gravenook::GameResult::kRetryRestingPosition);
            }
        }
        return run_.frame();
    }

    int battles() const { return battles_; }

private:
    gn::bench::GameRun& run_;
    const gravenook::GameScene* battle_ = nullptr;
    int framesInBattle_ = 0;
    int battles_ = 0;
};

void BM_SoakOfBattlesInALoop(benchmark::State& state) {
    gn::testing::TempFolder folder;
    std::array<Resident, kSamples> samples{};
    int battles = 0;
    for (auto _ : state) {
        gn::bench::GameRun run(folder.path(), gn::bench::battleOfMode(0));
        if (!run.error().empty()) {
            state.SkipWithError(run.error().c_str());
            return;
        }
        BattleLoop loop(run);
        for (int sample = 0; sample < kSamples; ++sample) {
            const int battlesBefore = loop.battles();
            for (int i = 0; i < kSoakFrames / kSamples; ++i) {
                if (!loop.frame()) {
                    state.SkipWithError("the game ended");
                    return;
                }
            }
            // A loop held on one screen would measure an idle game: every stretch starts battles.
            if (loop.battles() == battlesBefore) {
                state.SkipWithError("no battle started in a quarter of the run");
                return;
            }
            samples[static_cast<std::size_t>(sample)] = residentKilobytes();
        }
        battles = loop.battles();
    }
    for (int sample = 0; sample < kSamples; ++sample) {
        const std::string at = std::to_string(sample + 1) + "_4";
        const Resident& resident = samples[static_cast<std::size_t>(sample)];
        state.counters["peak_kb_at_" + at] = static_cast<double>(resident.peak);
        state.counters["rss_kb_at_" + at] = static_cast<double>(resident.now);
    }
    state.counters["battles"] = battles;
    state.counters["hours_played"] = kSoakFrames / (60.0 * 60.0 * 60.0);
}
BENCHMARK(BM_SoakOfBattlesInALoop)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
