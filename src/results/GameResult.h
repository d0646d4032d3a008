// The result screen shown after a battle. Until it is built it is an empty screen, so every switch to it
// already works.
#pragma once

#include "platform/scene/Layer.h"

namespace gn {
class Scene;
}

namespace gravenook {

class GameResult : public gn::Layer {
public:
    // A new scene whose only child is a fresh GameResult.
    static gn::Scene* createScene();
    static GameResult* create();

protected:
    bool init();
};

}  // namespace gravenook
