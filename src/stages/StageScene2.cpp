/*
 * Creation of the tower screen; init returns what UnbuiltScreen's init returns, so a failure there
 * is reported unchanged.
 */
#include "stages/StageScene2.h"

#include "shell/ScreenScene.h"

namespace gravenook {

gn::Scene* StageScene2::createScene() {
    return screenScene<StageScene2>("StageScene2");
}

StageScene2* StageScene2::create() {
    return gn::makeAutoreleased<StageScene2>(&StageScene2::init);
}

bool StageScene2::init() {
    return UnbuiltScreen::init("StageScene2");
}

}  // namespace gravenook
