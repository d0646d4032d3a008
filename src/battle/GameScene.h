// The battle screen. Until it is built it is an empty screen, so every switch to it already works.
#pragma once

#include "platform/scene/Layer.h"

namespace gn {
class Scene;
}

namespace gravenook {

class GameScene : public gn::Layer {
public:
    // A new scene whose only child is a fresh GameScene.
    static gn::Scene* createScene();
    static GameScene* create();

protected:
    bool init();
};

}  // namespace gravenook
