// One frame of a headless battle in play, started as `--scene battle` starts it, without art,
// past its loading and start animation; then a fixed stretch of play so every run measures the
// same frames. The argument is the battle mode: 0 the main mode, 3 a time attack (its
// stopwatch changes every frame).
#include "GameRun.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kFramesToPlay = 150;     // loading, then the start animation of at most 1.5 s
constexpr int kMeasuredFrames = 1200;  // twenty seconds of play

void BM_HeadlessBattleFrame(benchmark::State& state) {
    gn::testing::TempFolder folder;
    const std::string mode = "Lmmwmk23ed=" + std::to_string(state.range(0));
    gn::bench::GameRun run(folder.path(), {"--seed", "7", "--set", mode, "--scene", "battle"});
    if (!run.error().empty()) {
        state.SkipWithError(run.error().c_str());
        return;
    }
    for (int i = 0; i < kFramesToPlay; ++i) run.frame();
    for (auto _ : state) {
        if (!run.frame()) state.SkipWithError("the battle ended");
    }
}
BENCHMARK(BM_HeadlessBattleFrame)->Arg(0)->Arg(3)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
