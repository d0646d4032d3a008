// The battle's touches and keys: aiming and fire in the field, the reload, jump, skill and
// booster buttons, the auto-fire toggle, and the keys of the four actions. The tutorial's steps
// and the item icons come with the rest of the battle's input.
#include "battle/GameScene.h"
#include "platform/engine/Touch.h"
#include "platform/scene/Sprite.h"

namespace gravenook {
namespace {

// Touches left of or below these lines are not aims.
constexpr float kAimLeft = 150;
constexpr float kAimBottom = 150;
constexpr std::uint8_t kAutoOnOpacity = 150;
constexpr float kAutoSeconds = 0.5f;

bool touched(const gn::RefPtr<gn::Sprite>& control, gn::Vec2 at) {
    return control && control->getBoundingBox().containsPoint(at);
}

}  // namespace

bool GameScene::autoFireOn() const {
    return gp_autoButton && gp_autoButton->getOpacity() != 255;
}

void GameScene::onTouchesBegan(const std::vector<gn::Touch*>& touches, gn::Event* /*event*/) {
    if (gi_knightState == kKnightDead) return;
    for (const gn::Touch* touch : touches) {
        const gn::Vec2 at = touch->getLocation();
        if (gp_autoButton && gp_autoButton->isVisible() && touched(gp_autoButton, at)) {
            const bool turnOn = gp_autoButton->getOpacity() > kAutoOnOpacity;
            gp_autoButton->setOpacity(turnOn ? kAutoOnOpacity : 255);
            if (gp_autoOn) gp_autoOn->setVisible(turnOn);
            if (turnOn) {
                schedule(&GameScene::autoMode, kAutoSeconds);
            } else {
                unschedule(&GameScene::autoMode);
            }
            return;
        }
        if (touched(gp_jumpButton, at)) JumpIn();
        if (touched(gp_skillButton, at)) SkillIn();
        if (touched(gp_boosterButton, at)) BoosterIn();
        // While auto fire aims, a touch neither reloads nor aims.
        if (autoFireOn()) return;
        if (touched(gp_reloadButton, at)) ReloadIn();
        if (at.x > kAimLeft && at.y > kAimBottom) {
            gt_aim = at;
            weaponRotation(at);
            AttackIn();
        }
    }
}

void GameScene::onTouchesMoved(const std::vector<gn::Touch*>& touches, gn::Event* /*event*/) {
    if (gi_knightState == kKnightDead) return;
    for (const gn::Touch* touch : touches) {
        if (autoFireOn()) return;
        const gn::Vec2 at = touch->getLocation();
        if (at.x > kAimLeft && gb_attack) {
            gt_aim = at;
            weaponRotation(at);
        }
    }
}

void GameScene::onTouchesEnded(const std::vector<gn::Touch*>& touches, gn::Event* /*event*/) {
    if (gi_knightState == kKnightDead) return;
    for (const gn::Touch* touch : touches) {
        // Lifting a finger from the jump button leaves the fire going.
        if (touched(gp_jumpButton, touch->getLocation())) continue;
        if (autoFireOn()) return;
        unschedule(&GameScene::tanShot);
        AttackOut();
        gb_attack = false;
        valtrixState();
    }
}

void GameScene::onKeyPressed(gn::KeyCode /*key*/, gn::Event* /*event*/) {}

void GameScene::onKeyReleased(gn::KeyCode key, gn::Event* /*event*/) {
    switch (key) {
        case gn::KeyCode::Back:
            if (gp_pauseLayer && gp_pauseLayer->isVisible()) {
                GameResume();
            } else {
                GamePause();
            }
            break;
        case gn::KeyCode::Space:
            JumpIn();
            break;
        case gn::KeyCode::Z:
            BoosterIn();
            break;
        case gn::KeyCode::X:
            SkillIn();
            break;
        case gn::KeyCode::C:
            ReloadIn();
            break;
    }
}

}  // namespace gravenook
