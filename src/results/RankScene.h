// The records screen. Until it is built it is an empty screen, so every switch to it already works.
#pragma once

#include "platform/scene/Layer.h"

namespace gn {
class Scene;
}

namespace gravenook {

class RankScene : public gn::Layer {
public:
    // A new scene whose only child is a fresh RankScene.
    static gn::Scene* createScene();
    static RankScene* create();

protected:
    bool init();
};

}  // namespace gravenook
