/*
 * Creation of the time-attack screen: create passes init to makeAutoreleased, and init hands
 * UnbuiltScreen the screen's name.
 */
#include "stages/StageScene.h"

#include "shell/ScreenScene.h"

namespace gravenook {

gn::Scene* StageScene::createScene() {
    return screenScene<StageScene>("StageScene");
}

StageScene* StageScene::create() {
    return gn::makeAutoreleased<StageScene>(&StageScene::init);
}

bool StageScene::init() {
    return UnbuiltScreen::init("StageScene");
}

}  // namespace gravenook
