#include "lobby/HelloWorld.h"

#include "platform/scene/Scene.h"

namespace gravenook {

gn::Scene* HelloWorld::createScene() {
    gn::Scene* scene = gn::Scene::create();
    if (HelloWorld* layer = create()) scene->addChild(layer);
    return scene;
}

HelloWorld* HelloWorld::create() {
    return gn::makeAutoreleased<HelloWorld>(&HelloWorld::init);
}

bool HelloWorld::init() {
    return gn::Layer::init();
}

}  // namespace gravenook
