// The time-attack stage selection screen. Until it is built it shows
// its name and "not built yet", and the back key returns to the title.
#pragma once

#include "shell/UnbuiltScreen.h"

namespace gn {
class Scene;
}

namespace gravenook {

class StageScene : public UnbuiltScreen {
public:
    // A new scene whose only child is a fresh StageScene.
    static gn::Scene* createScene();
    static StageScene* create();

protected:
    bool init();
};

}  // namespace gravenook
