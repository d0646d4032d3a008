// The infinity-tower floor selection screen. Until it is built it shows
// its name and "not built yet", and the back key returns to the title.
#pragma once

#include "shell/UnbuiltScreen.h"

namespace gn {
class Scene;
}

namespace gravenook {

class StageScene2 : public UnbuiltScreen {
public:
    // A new scene whose only child is a fresh StageScene2.
    static gn::Scene* createScene();
    static StageScene2* create();

protected:
    bool init();
};

}  // namespace gravenook
