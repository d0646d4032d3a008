// One frame of a headless battle in play, started as `--scene battle` starts it, without art,
// past its loading and start animation; then a fixed stretch of play so every run measures the
// same frames. The argument is the battle mode: 0 the main mode, 3 a time attack (its
// stopwatch changes every frame). The hero is kept standing (the barrier item's guard), so the
// monsters' blows do not end the battle inside the measured stretch.
//
// Beside it, the hand-over a main-mode battle writes at every sub-stage change, on the SQLite
// store the program uses: the mid-battle save in one batch with one flush, beside the same keys
// each flushed on its own.
//
// And the head-up display's build (every bar, counter, button, panel and label initUiSprite and
// initFont add) on a battle of each kind, built again on the running battle and taken down
// between the timed builds. The build only reads the store.
#include "BattleRun.h"
#include "platform/base/Ref.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <string>
#include <unordered_set>
#include <vector>

namespace {

constexpr int kMeasuredFrames = 1200;  // twenty seconds of play

void BM_HeadlessBattleFrame(benchmark::State& state) {
    gn::testing::TempFolder folder;
    gn::bench::GameRun run(folder.path(), gn::bench::battleOfMode(static_cast<int>(state.range(0))));
    gravenook::GameScene* battle = gn::bench::startBattle(run, state);
    if (!battle) return;
    battle->gb_barrier = true;
    for (auto _ : state) {
        if (!run.frame()) state.SkipWithError("the battle ended");
    }
    if (gn::bench::runningBattle() != battle) state.SkipWithError("the battle left the screen");
}
BENCHMARK(BM_HeadlessBattleFrame)->Arg(0)->Arg(3)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

void BM_MidBattleSave(benchmark::State& state) {
    gn::testing::TempFolder folder;
    gn::bench::GameRun run(folder.path(), gn::bench::battleOfMode(0));
    gravenook::GameScene* battle = gn::bench::startBattle(run, state);
    if (!battle) return;
    for (auto _ : state) battle->midSave();
}
BENCHMARK(BM_MidBattleSave)->Unit(benchmark::kMicrosecond);

void BM_MidBattleSaveEachFlushed(benchmark::State& state) {
    gn::testing::TempFolder folder;
    gn::bench::GameRun run(folder.path(), gn::bench::battleOfMode(0));
    gravenook::GameScene* battle = gn::bench::startBattle(run, state);
    if (!battle) return;
    for (auto _ : state) battle->writeHandOver();
}
BENCHMARK(BM_MidBattleSaveEachFlushed)->Unit(benchmark::kMicrosecond);

void BM_HudBuild(benchmark::State& state) {
    gn::testing::TempFolder folder;
    gn::bench::GameRun run(folder.path(), gn::bench::battleOfMode(static_cast<int>(state.range(0))));
    gravenook::GameScene* battle = gn::bench::startBattle(run, state);
    if (!battle) return;
    std::unordered_set<const gn::Node*> before;
    for (const auto& child : battle->getChildren()) before.insert(child.get());
    // What a build added, held until the next one has replaced it in the battle's members, so no
    // node of a build is destroyed inside the next, timed, build.
    std::vector<gn::RefPtr<gn::Node>> lastBuild;
    for (auto _ : state) {
        battle->initUiSprite();
        battle->initFont();
        state.PauseTiming();
        lastBuild.clear();
        for (const auto& child : battle->getChildren()) {
            if (!before.contains(child.get())) lastBuild.push_back(child);
        }
        for (const auto& node : lastBuild) battle->removeChild(node.get(), true);
        // No frame runs between the builds, so the pool is emptied here as a frame's end would.
        gn::AutoreleasePool::shared().drain();
        state.ResumeTiming();
    }
}
// A fixed count of builds, so two builds of the game compare the same work.
constexpr int kHudBuilds = 2000;
BENCHMARK(BM_HudBuild)->Arg(0)->Arg(3)->Arg(101)->Iterations(kHudBuilds)->Unit(benchmark::kMicrosecond);

}  // namespace
