// How often a battle asks the file system about a file: the file-status calls (the stat family)
// of a 20,000-frame main-mode battle started as `--scene battle` starts it, from its loading on,
// with the hero firing on his own and kept standing (the barrier item's guard), as the program's
// stand-in stat functions count them (StatusCalls.h). Beside them, the file layer's own figures:
// the look-ups the battle asked for and the folders it listed to answer them.
#include "BattleRun.h"
#include "StatusCalls.h"
#include "platform/resources/FileUtils.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr int kBattleFrames = 20'000;

void BM_FileStatusCallsOfABattle(benchmark::State& state) {
    gn::testing::TempFolder folder;
    std::uint64_t calls = 0;
    gn::FileStats asked;
    int kills = 0;
    for (auto _ : state) {
        gn::bench::GameRun run(folder.path(), gn::bench::battleOfMode(0));
        if (!run.error().empty()) {
            state.SkipWithError(run.error().c_str());
            return;
        }
        gn::bench::resetStatusCalls();
        gn::FileUtils::resetStats();
        gravenook::GameScene* battle = nullptr;
        for (int frame = 1; frame <= kBattleFrames; ++frame) {
            if (frame == gn::bench::kFramesToPlay) {
                battle = gn::bench::runningBattle();
                if (!battle) break;
                battle->gb_barrier = true;
                gn::bench::turnOnAutoFire(run);
            } else if (!run.frame()) {
                break;
            }
        }
        if (!battle) {
            state.SkipWithError("no battle running");
            return;
        }
        calls = gn::bench::statusCalls();
        kills = battle->gi_kill;
        asked = gn::FileUtils::stats();
        if (gn::bench::runningBattle() != battle) state.SkipWithError("the battle left the screen");
    }
    state.counters["file_status_calls"] = static_cast<double>(calls);
    state.counters["lookups"] = static_cast<double>(asked.lookups);
    state.counters["folders_listed"] = static_cast<double>(asked.folderListings);
    state.counters["paths_asked"] = static_cast<double>(asked.statusChecks);
    state.counters["kills"] = kills;
}
BENCHMARK(BM_FileStatusCallsOfABattle)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
