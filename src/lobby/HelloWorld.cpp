/*
 * Creates the lobby layer and its scene; init runs only the engine layer's setup and builds
 * nothing.
 */
#include "lobby/HelloWorld.h"

#include "shell/ScreenScene.h"

namespace gravenook {

gn::Scene* HelloWorld::createScene() {
    return screenScene<HelloWorld>("HelloWorld");
}

HelloWorld* HelloWorld::create() {
    return gn::makeAutoreleased<HelloWorld>(&HelloWorld::init);
}

bool HelloWorld::init() {
    return gn::Layer::init();
}

}  // namespace gravenook
