#include "stages/StageScene2.h"

#include "platform/scene/Scene.h"

namespace gravenook {

gn::Scene* StageScene2::createScene() {
    gn::Scene* scene = gn::Scene::create();
    if (StageScene2* layer = create()) scene->addChild(layer);
    return scene;
}

StageScene2* StageScene2::create() {
    return gn::makeAutoreleased<StageScene2>(&StageScene2::init);
}

bool StageScene2::init() {
    return gn::Layer::init();
}

}  // namespace gravenook
