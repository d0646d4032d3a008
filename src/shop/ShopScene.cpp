/*
 * Creates the shop layer and the scene that carries it.
 */
#include "shop/ShopScene.h"

#include "shell/ScreenScene.h"

namespace gravenook {

gn::Scene* ShopScene::createScene() {
    return screenScene<ShopScene>("ShopScene");
}

// init is protected, so its address must be taken inside a member.
ShopScene* ShopScene::create() {
    return gn::makeAutoreleased<ShopScene>(&ShopScene::init);
}

bool ShopScene::init() {
    return UnbuiltScreen::init("ShopScene");
}

}  // namespace gravenook
