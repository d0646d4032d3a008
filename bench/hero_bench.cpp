// The shots' half of a battle frame: the 100 pooled shots in flight tested against the monster
// pool, with the pool empty beside the pool full (41 monsters within reach in x, none hit), in a
// headless battle in play. Run together so each figure has its baseline from the same run.
#include "GameRun.h"
#include "battle/GameScene.h"
#include "battle/hero/Bullet.h"
#include "platform/engine/Director.h"
#include "platform/scene/Scene.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kFramesToPlay = 150;  // loading, then the start animation of at most 1.5 s

gravenook::GameScene* runningBattle() {
    gn::Scene* scene = gn::Director::shared().getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<gravenook::GameScene*>(scene->getChildren().front().get());
}

const std::vector<std::string> kMainBattle{"--seed", "7", "--set", "Lmmwmk23ed=0", "--scene", "battle"};

void BM_ShotStepByMonstersInReach(benchmark::State& state) {
    gn::testing::TempFolder folder;
    gn::bench::GameRun run(folder.path(), kMainBattle);
    if (!run.error().empty()) {
        state.SkipWithError(run.error().c_str());
        return;
    }
    for (int i = 0; i < kFramesToPlay; ++i) run.frame();
    gravenook::GameScene* battle = runningBattle();
    if (!battle) {
        state.SkipWithError("no battle running");
        return;
    }
    // Runners along the ground; the shots hang still high above them, so every shot tests
    // every monster's box and none is spent.
    for (int i = 0; i < state.range(0); ++i)
        battle->monster(1, 5, 700.0f + 5.0f * static_cast<float>(i), 170, 1.0f);
    for (const auto& shot : battle->gv_bullets) {
        shot->fire(gravenook::kShotValtrix, gravenook::kTypeSingle, 10, {800, 650}, {0, 0});
    }
    for (auto _ : state) {
        for (const auto& shot : battle->gv_bullets) {
            if (shot->gb_active) shot->update();
        }
    }
    state.counters["shots"] = static_cast<double>(gravenook::kBulletPoolSize);
}
BENCHMARK(BM_ShotStepByMonstersInReach)->Arg(0)->Arg(41)->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
