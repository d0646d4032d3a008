#include "shell/StoryScene.h"

#include "platform/scene/Scene.h"

namespace gravenook {

gn::Scene* StoryScene::createScene() {
    gn::Scene* scene = gn::Scene::create();
    if (StoryScene* layer = create()) scene->addChild(layer);
    return scene;
}

StoryScene* StoryScene::create() {
    return gn::makeAutoreleased<StoryScene>(&StoryScene::init);
}

bool StoryScene::init() {
    return gn::Layer::init();
}

}  // namespace gravenook
