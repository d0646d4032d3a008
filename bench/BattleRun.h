// What the battle benchmarks share: the arguments that start a headless battle of a mode as
// `--scene battle` starts it (without art), and that battle run past its loading and start
// animation into play.
#pragma once

#include "GameRun.h"
#include "battle/GameScene.h"
#include "battle/enemies/Enemy.h"
#include "battle/hero/Bullet.h"
#include "platform/engine/Director.h"
#include "platform/engine/InputDispatcher.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace gn::bench {

inline constexpr int kFramesToPlay = 150;  // loading, then the start animation of at most 1.5 s

inline std::vector<std::string> battleOfMode(int mode) {
    return {"--seed", "7", "--set", "Lmmwmk23ed=" + std::to_string(mode), "--scene", "battle"};
}

inline gravenook::GameScene* runningBattle() {
    gn::Scene* scene = gn::Director::shared().getRunningScene();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<gravenook::GameScene*>(scene->getChildren().front().get());
}

// The battle in play; null (the benchmark skipped) when it could not be started.
inline gravenook::GameScene* startBattle(GameRun& run, benchmark::State& state) {
    if (!run.error().empty()) {
        state.SkipWithError(run.error().c_str());
        return nullptr;
    }
    for (int i = 0; i < kFramesToPlay; ++i) run.frame();
    gravenook::GameScene* battle = runningBattle();
    if (!battle) state.SkipWithError("no battle running");
    return battle;
}

inline constexpr gn::Vec2 kAutoFireButton{904, 125};

// A touch that begins and ends at `at` (design points), played at the start of the next frame.
inline void tap(gn::Vec2 at) {
    gn::InputDispatcher& input = gn::Director::shared().getInput();
    input.touchesBegan({{1, at}});
    input.touchesEnded({{1, at}});
}

// The hero fires on his own, as after a tap on the auto-fire button.
inline void turnOnAutoFire(GameRun& run) {
    tap(kAutoFireButton);
    run.frame();
}

// No wave spawns any more, and every monster and shot is back in its pool.
inline void emptyTheField(gravenook::GameScene& battle) {
    for (const auto& spawner : battle.gp_spawner) spawner->stopAllActions();
    for (const auto& enemy : battle.gv_enemies) {
        if (enemy->gb_active) enemy->death();
    }
    for (const auto& shot : battle.gv_bullets) {
        if (shot->gb_active) shot->reset();
    }
}

}  // namespace gn::bench
