// The first start of a fresh install, in this process: from opening the settings store in an
// empty data folder and launching the game to the first frame of the title screen with its
// texts up and its input on. On that first start the title converts the previous version's
// store, so the figure includes every write of the one-time migration.
#include "GameRun.h"
#include "platform/engine/Director.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// The title is up within a second of game time; a run that takes longer has gone wrong.
constexpr int kMaxFramesToTitle = 60;

void BM_FirstStartToTitle(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        gn::testing::TempFolder folder;
        const auto start = std::chrono::steady_clock::now();
        {
            gn::bench::GameRun run(folder.path());
            if (!run.error().empty()) {
                state.SkipWithError(run.error().c_str());
                break;
            }
            // The title switches input off while it loads and on once its texts are shown.
            frames = 0;
            do {
                run.frame();
                ++frames;
            } while (!gn::Director::shared().getInput().isEnabled() && frames < kMaxFramesToTitle);
            const auto end = std::chrono::steady_clock::now();
            state.SetIterationTime(std::chrono::duration<double>(end - start).count());
            if (frames == kMaxFramesToTitle) {
                state.SkipWithError("the title never came up");
                break;
            }
        }
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_FirstStartToTitle)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
