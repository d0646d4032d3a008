#include "stages/StageScene.h"

#include "platform/scene/Scene.h"

namespace gravenook {

gn::Scene* StageScene::createScene() {
    gn::Scene* scene = gn::Scene::create();
    if (StageScene* layer = create()) scene->addChild(layer);
    return scene;
}

StageScene* StageScene::create() {
    return gn::makeAutoreleased<StageScene>(&StageScene::init);
}

bool StageScene::init() {
    return gn::Layer::init();
}

}  // namespace gravenook
