// The story prologue screen. Until it is built it is an empty screen, so every switch to it already works.
#pragma once

#include "platform/scene/Layer.h"

namespace gn {
class Scene;
}

namespace gravenook {

class StoryScene : public gn::Layer {
public:
    // A new scene whose only child is a fresh StoryScene.
    static gn::Scene* createScene();
    static StoryScene* create();

protected:
    bool init();
};

}  // namespace gravenook
