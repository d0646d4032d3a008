#include "results/GameResult.h"

#include "platform/scene/Scene.h"

namespace gravenook {

gn::Scene* GameResult::createScene() {
    gn::Scene* scene = gn::Scene::create();
    if (GameResult* layer = create()) scene->addChild(layer);
    return scene;
}

GameResult* GameResult::create() {
    return gn::makeAutoreleased<GameResult>(&GameResult::init);
}

bool GameResult::init() {
    return gn::Layer::init();
}

}  // namespace gravenook
