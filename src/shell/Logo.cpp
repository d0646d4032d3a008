/*
 * Creates the title layer and wraps it in a scene; if the layer fails to initialise, the scene
 * stays empty.
 */
#include "shell/Logo.h"

#include "platform/scene/Scene.h"

namespace gravenook {

gn::Scene* Logo::createScene() {
    gn::Scene* scene = gn::Scene::create();
    if (Logo* layer = create()) scene->addChild(layer);
    return scene;
}

Logo* Logo::create() {
    return gn::makeAutoreleased<Logo>(&Logo::init);
}

bool Logo::init() {
    return gn::Layer::init();
}

}  // namespace gravenook
