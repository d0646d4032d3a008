// The battle's touches and keys. The hero's controls and the tutorial's steps come with the
// battle's input.
#include "battle/GameScene.h"

namespace gravenook {

void GameScene::onTouchesBegan(const std::vector<gn::Touch*>& touches, gn::Event* event) {
    gn::Layer::onTouchesBegan(touches, event);
}

void GameScene::onTouchesMoved(const std::vector<gn::Touch*>& touches, gn::Event* event) {
    gn::Layer::onTouchesMoved(touches, event);
}

void GameScene::onTouchesEnded(const std::vector<gn::Touch*>& touches, gn::Event* event) {
    gn::Layer::onTouchesEnded(touches, event);
}

void GameScene::onKeyPressed(gn::KeyCode key, gn::Event* event) {
    gn::Layer::onKeyPressed(key, event);
}

void GameScene::onKeyReleased(gn::KeyCode key, gn::Event* event) {
    gn::Layer::onKeyReleased(key, event);
}

}  // namespace gravenook
