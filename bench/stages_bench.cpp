// Each stage screen's build, from the third texture completion to the end of the build: the
// screen's data, every node of the strip or the floor list, the labels, the key shop and the
// first details. The game runs headless on the screen first so its sheets are cached; each timed
// build is a fresh screen on a store in memory, so the figure is the nodes'. And one step of a
// drag on the running tower's floor list: a finger's move, as the engine hands it over. Each is
// meant to stay within one frame (16.67 ms).
#include "GameRun.h"
#include "platform/base/Ref.h"
#include "platform/engine/Director.h"
#include "platform/engine/Touch.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "platform/store/SettingsStore.h"
#include "stages/StageScene.h"
#include "stages/StageScene2.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kFramesToLoad = 60;  // the screen's 0.1 s delay and its three loads
constexpr int kFramesToDrop = 3;   // the made screens' own requests complete and find them gone
constexpr int kStageBuilds = 300;  // a fixed count, so two builds of the game compare the same work

// The game run until its screen is built; false (the benchmark skipped) when it could
// not be started.
bool startOn(gn::bench::GameRun& run, benchmark::State& state) {
    if (!run.error().empty()) {
        state.SkipWithError(run.error().c_str());
        return false;
    }
    for (int i = 0; i < kFramesToLoad; ++i) run.frame();
    return true;
}

template <typename Screen>
void buildScreen(benchmark::State& state, const char* scene) {
    gn::testing::TempFolder folder;
    gn::bench::GameRun run(folder.path(), {"--seed", "7", "--scene", scene});
    if (!startOn(run, state)) return;
    auto own = gn::installSettings(std::make_unique<gn::MemorySettingsStore>());
    for (auto _ : state) {
        state.PauseTiming();
        gn::installSettings(std::make_unique<gn::MemorySettingsStore>());
        gn::RefPtr<Screen> screen(Screen::create());
        if (!screen) {
            state.SkipWithError("the screen was not made");
            break;
        }
        screen->loadImages(0);
        screen->textureBatch.complete(nullptr);
        screen->textureBatch.complete(nullptr);
        state.ResumeTiming();
        screen->textureBatch.complete(nullptr);
        state.PauseTiming();
        if (!screen->gp_buyConfirm) {
            state.SkipWithError("the screen was not built");
            break;
        }
        screen->cleanup();
        screen = nullptr;
        for (int i = 0; i < kFramesToDrop; ++i) run.frame();
        gn::AutoreleasePool::shared().drain();
        state.ResumeTiming();
    }
    (void)gn::installSettings(std::move(own));
}

void BM_TimeAttackScreenBuild(benchmark::State& state) {
    buildScreen<gravenook::StageScene>(state, "stages");
}
BENCHMARK(BM_TimeAttackScreenBuild)->Iterations(kStageBuilds)->Unit(benchmark::kMicrosecond);

void BM_TowerScreenBuild(benchmark::State& state) {
    buildScreen<gravenook::StageScene2>(state, "tower");
}
BENCHMARK(BM_TowerScreenBuild)->Iterations(kStageBuilds)->Unit(benchmark::kMicrosecond);

// A finger held inside the list's band moves up and down by a floor's height, so every move is
// one the list accepts.
void BM_TowerListDragStep(benchmark::State& state) {
    gn::testing::TempFolder folder;
    gn::bench::GameRun run(folder.path(), {"--seed", "7", "--scene", "tower"});
    if (!startOn(run, state)) return;
    gn::Scene* running = gn::Director::shared().getRunningScene();
    auto* tower = running && !running->getChildren().empty()
                      ? dynamic_cast<gravenook::StageScene2*>(running->getChildren().front().get())
                      : nullptr;
    if (!tower || !tower->gp_scrollLayer) {
        state.SkipWithError("the tower was not built");
        return;
    }
    constexpr gn::Vec2 kHold{428, 300};
    gn::Touch finger(1, kHold);
    const std::vector<gn::Touch*> touches{&finger};
    tower->onTouchesBegan(touches, nullptr);
    float travel = 0;
    for (auto _ : state) {
        travel = travel > 0 ? 0 : 90;
        finger.moveTo({kHold.x, kHold.y + travel});
        tower->onTouchesMoved(touches, nullptr);
    }
    benchmark::DoNotOptimize(tower->gp_scrollLayer->getPosition());
    tower->onTouchesEnded(touches, nullptr);
}
BENCHMARK(BM_TowerListDragStep)->Unit(benchmark::kMicrosecond);

}  // namespace
