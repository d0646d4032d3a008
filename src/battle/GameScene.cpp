/*
 * Wraps a freshly made battle layer in a scene of its own.
 */
#include "battle/GameScene.h"

#include "platform/scene/Scene.h"

namespace gravenook {

// When the layer fails to initialise, the caller still gets the scene, without a child.
gn::Scene* GameScene::createScene() {
    gn::Scene* scene = gn::Scene::create();
    if (GameScene* layer = create()) scene->addChild(layer);
    return scene;
}

GameScene* GameScene::create() {
    return gn::makeAutoreleased<GameScene>(&GameScene::init);
}

// Builds no battle nodes itself.
bool GameScene::init() {
    return gn::Layer::init();
}

}  // namespace gravenook
