#include "results/RankScene.h"

#include "platform/scene/Scene.h"

namespace gravenook {

gn::Scene* RankScene::createScene() {
    gn::Scene* scene = gn::Scene::create();
    if (RankScene* layer = create()) scene->addChild(layer);
    return scene;
}

RankScene* RankScene::create() {
    return gn::makeAutoreleased<RankScene>(&RankScene::init);
}

bool RankScene::init() {
    return gn::Layer::init();
}

}  // namespace gravenook
