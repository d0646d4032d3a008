// The shop screen. Until it is built it shows
// its name and "not built yet", and the back key returns to the title.
#pragma once

#include "shell/UnbuiltScreen.h"

namespace gn {
class Scene;
}

namespace gravenook {

class ShopScene : public UnbuiltScreen {
public:
    // A new scene whose only child is a fresh ShopScene.
    static gn::Scene* createScene();
    static ShopScene* create();

protected:
    bool init();
};

}  // namespace gravenook
