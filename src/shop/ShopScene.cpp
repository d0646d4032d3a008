#include "shop/ShopScene.h"

#include "platform/scene/Scene.h"

namespace gravenook {

gn::Scene* ShopScene::createScene() {
    gn::Scene* scene = gn::Scene::create();
    if (ShopScene* layer = create()) scene->addChild(layer);
    return scene;
}

ShopScene* ShopScene::create() {
    return gn::makeAutoreleased<ShopScene>(&ShopScene::init);
}

bool ShopScene::init() {
    return gn::Layer::init();
}

}  // namespace gravenook
