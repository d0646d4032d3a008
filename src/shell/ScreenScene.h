// What every screen's `createScene` does: a new scene whose only child is a fresh layer of the
// screen. A layer whose initialisation failed leaves the scene empty and is logged with the
// screen's name, so the switch still lands on a (blank) scene instead of a null one.
//
//   gn::Scene* HelloWorld::createScene() { return screenScene<HelloWorld>("HelloWorld"); }
#pragma once

#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

namespace gravenook {

// T has `static T* create()`, autoreleased, null when its initialisation fails.
template <typename T>
gn::Scene* screenScene(const char* screen) {
    gn::Scene* scene = gn::Scene::create();
    if (T* layer = T::create()) {
        scene->addChild(layer);
    } else {
        gn::engineLog("%s: the layer could not be made", screen);
    }
    return scene;
}

}  // namespace gravenook
