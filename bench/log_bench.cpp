// A busy battle's frame (main mode, the waves coming, the hero firing on his own and kept
// standing by the barrier item's guard) with the engine log copied to a file, beside the same
// frames with the log going nowhere. Run together so the ratio comes from the same run; the
// counter is the lines the measured frames wrote to the file.
#include "BattleRun.h"
#include "platform/base/Log.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr int kWarmUpFrames = 600;  // ten seconds: the first wave is on the field
constexpr int kMeasuredFrames = 3600;

void BM_BusyBattleFrameByLog(benchmark::State& state) {
    const bool toFile = state.range(0) == 1;
    gn::testing::TempFolder folder;
    gn::bench::GameRun run(folder.path(), gn::bench::battleOfMode(0));
    gravenook::GameScene* battle = gn::bench::startBattle(run, state);
    if (!battle) return;
    battle->gb_barrier = true;
    gn::bench::turnOnAutoFire(run);
    for (int i = 0; i < kWarmUpFrames; ++i) run.frame();
    const int killsBefore = battle->gi_kill;

    const std::string logFile = folder.file("battle.log");
    if (toFile && !gn::logging::setLogFile(logFile)) {
        state.SkipWithError("cannot open the log file");
        return;
    }
    for (auto _ : state) {
        if (!run.frame()) state.SkipWithError("the battle ended");
    }
    gn::logging::setLogFile({});
    state.counters["auto_fire"] = battle->autoFireOn() ? 1 : 0;
    state.counters["kills"] = battle->gi_kill - killsBefore;
    if (gn::bench::runningBattle() != battle) state.SkipWithError("the battle left the screen");
    if (toFile) {
        std::ifstream in(logFile);
        state.counters["log_lines"] = static_cast<double>(
            std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n'));
    }
}
BENCHMARK(BM_BusyBattleFrameByLog)
    ->ArgName("to_file")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
