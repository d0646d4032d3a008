// A screen's first frames in this process, from the game launched (services installed, store
// open) to the screen up: the lobby started as `--scene lobby` starts it, through the loading
// scene, its textures and its build, beside the title up to its texts (its baseline: the lighter
// screen). Every run starts with nothing looked up yet, as a cold start does: on a fresh data
// folder (the first start) or on the folder a first start left (a later start). The file-status
// calls are the program's stand-in stat functions' count (StatusCalls.h); beside them, the
// look-ups the file layer was asked for.
#include "GameRun.h"
#include "StatusCalls.h"
#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/resources/FileUtils.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Either screen is up within a few seconds of game time; a run that takes longer has gone wrong.
constexpr int kMaxFrames = 600;

enum class Screen { Title, Lobby };

// Runs frames until the screen is up; the frames run, or kMaxFrames when it never came up.
template <typename Up>
int framesUntilUp(gn::bench::GameRun& run, const Up& up) {
    int frames = 0;
    // The title switches input off while it loads and on once its texts are shown.
    do {
        run.frame();
        ++frames;
    } while (!(frames > 1 && up()) && frames < kMaxFrames);
    return frames;
}

void BM_FramesUntilTheScreenIsUp(benchmark::State& state) {
    const auto screen = static_cast<Screen>(state.range(0));
    const bool laterStart = state.range(1) == 1;
    const std::vector<std::string> arguments =
        screen == Screen::Lobby ? std::vector<std::string>{"--scene", "lobby"} : std::vector<std::string>{};
    bool lobbyBuilt = false;
    const int sink = gn::logging::addSink([&](std::string_view line) {
        if (line == "HelloWorld: the lobby is built") lobbyBuilt = true;
    });
    const auto up = [&] {
        return screen == Screen::Lobby ? lobbyBuilt : gn::Director::shared().getInput().isEnabled();
    };
    // A later start finds the data folder a first start left: one run to the screen, not timed.
    gn::testing::TempFolder kept;
    if (laterStart) {
        gn::bench::GameRun first(kept.path(), arguments);
        (void)framesUntilUp(first, up);
        lobbyBuilt = false;
    }
    int frames = 0;
    gn::FileStats asked;
    std::uint64_t statusCalls = 0;
    for (auto _ : state) {
        std::optional<gn::testing::TempFolder> fresh;
        gn::bench::GameRun run(laterStart ? kept.path() : fresh.emplace().path(), arguments);
        if (!run.error().empty()) {
            state.SkipWithError(run.error().c_str());
            break;
        }
        lobbyBuilt = false;
        gn::FileUtils::resetStats();
        gn::bench::resetStatusCalls();
        const auto start = std::chrono::steady_clock::now();
        frames = framesUntilUp(run, up);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        asked = gn::FileUtils::stats();
        statusCalls = gn::bench::statusCalls();
        if (frames == kMaxFrames) {
            state.SkipWithError("the screen never came up");
            break;
        }
    }
    gn::logging::removeSink(sink);
    state.counters["frames"] = frames;
    state.counters["lookups"] = static_cast<double>(asked.lookups);
    state.counters["folders_listed"] = static_cast<double>(asked.folderListings);
    state.counters["file_status_calls"] = static_cast<double>(statusCalls);
}
BENCHMARK(BM_FramesUntilTheScreenIsUp)
    ->ArgNames({"lobby", "later_start"})
    ->Args({static_cast<int>(Screen::Title), 0})
    ->Args({static_cast<int>(Screen::Lobby), 0})
    ->Args({static_cast<int>(Screen::Title), 1})
    ->Args({static_cast<int>(Screen::Lobby), 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
