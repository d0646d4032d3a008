// The shop screen. Until it is built it is an empty screen, so every switch to it already works.
#pragma once

#include "platform/scene/Layer.h"

namespace gn {
class Scene;
}

namespace gravenook {

class ShopScene : public gn::Layer {
public:
    // A new scene whose only child is a fresh ShopScene.
    static gn::Scene* createScene();
    static ShopScene* create();

protected:
    bool init();
};

}  // namespace gravenook
