/*
 * Creates the result layer, alone or inside a scene, handing init to the shared creation helper.
 */
#include "results/GameResult.h"

#include "shell/ScreenScene.h"

namespace gravenook {

gn::Scene* GameResult::createScene() {
    return screenScene<GameResult>("GameResult");
}

GameResult* GameResult::create() {
    return gn::makeAutoreleased<GameResult>(&GameResult::init);
}

// Adds no step of its own to the base layer's.
bool GameResult::init() {
    return gn::Layer::init();
}

}  // namespace gravenook
