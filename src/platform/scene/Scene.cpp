/*
 * Sets up a design-sized root node whose centred anchor is ignored when it is positioned.
 */
#include "platform/scene/Scene.h"

#include "platform/engine/DesignSurface.h"

namespace gn {

Scene* Scene::create() {
    return makeAutoreleased<Scene>(&Scene::init);
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(DesignSurface::kDesignSize);
    return true;
}

}  // namespace gn
