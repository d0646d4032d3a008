// The battle's touches and keys: aiming and fire in the field, the reload, jump, skill and
// booster buttons, the auto-fire toggle, the item icons, the keys of the four actions, and the
// tutorial's steps, each of which answers only its own controls.
#include "battle/GameScene.h"
#include "platform/engine/Touch.h"
#include "platform/scene/Sprite.h"
#include "shell/GameServiceIds.h"

#include <algorithm>
#include <array>

namespace gravenook {
namespace {

// Touches left of or below these lines are not aims.
constexpr float kAimLeft = 150;
constexpr float kAimBottom = 150;
constexpr std::uint8_t kAutoOnOpacity = 150;
constexpr float kAutoSeconds = 0.5f;
// The main-mode missions (kind 11 at each tier) that using an item fails.
constexpr std::array kNoItemMissions{11, 35, 59, 83, 107, 131};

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
        if (gi_tutorial == 1) {
            // Only the first finger of an event counts in the tutorial.
            tutorialTouch(at);
            return;
        }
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
        if (!battleMode().isTower()) {
            for (int slot = 1; slot <= static_cast<int>(gi_itemSlot.size()); ++slot) {
                const auto index = static_cast<std::size_t>(slot - 1);
                const int item = gi_itemSlot[index];
                if (item == 0 || !touched(gp_itemIcon[index], at)) continue;
                // The revive item waits for the hero's fall.
                if (item == kBattleItemRevive) return;
                spendItemSlot(slot);
                itemSkill(item);
                if (std::find(kNoItemMissions.begin(), kNoItemMissions.end(), gi_missionNum) !=
                    kNoItemMissions.end()) {
                    gi_challengeCount -= 1;
                    if (!gb_missionClear) missionFail();
                }
            }
        }
        // While auto fire aims, a touch neither reloads nor aims.
        if (autoFireOn()) return;
        if (touched(gp_reloadButton, at)) ReloadIn();
        aimAt(at);
    }
}

void GameScene::aimAt(gn::Vec2 at) {
    if (at.x <= kAimLeft || at.y <= kAimBottom) return;
    gt_aim = at;
    weaponRotation(at);
    AttackIn();
}

void GameScene::tutorialTouch(gn::Vec2 at) {
    if (gi_tutorialStep == 1) tutorialFinger(true);
    aimAt(at);
    if (gi_tutorialStep == 1) return;
    if (touched(gp_reloadButton, at)) {
        if (gi_tutorialStep == 2) tutorialStepTo(3);
        ReloadIn();
    }
    if (gi_tutorialStep == 2) return;
    if (touched(gp_jumpButton, at)) {
        if (gi_tutorialStep == 3) tutorialStepTo(4);
        JumpIn();
    }
    if (gi_tutorialStep == 3) return;
    if (touched(gp_skillButton, at)) {
        if (gi_tutorialStep == 4) tutorialStepTo(5);
        SkillIn();
    } else if (touched(gp_boosterButton, at)) {
        if (gi_tutorialStep == 4) tutorialStepTo(5);
        BoosterIn();
    }
    if (gi_tutorialStep == 4) return;
    if (gi_tutorial != gi_story) {
        endTutorial();  // a replay ends as soon as its last page shows
        return;
    }
    for (int slot = 1; slot <= static_cast<int>(gi_itemSlot.size()); ++slot) {
        const auto index = static_cast<std::size_t>(slot - 1);
        if (!gp_itemIcon[index] || !touched(gp_itemIcon[index], at)) continue;
        if (gb_signIn) {
            GameCenterAct(gameServiceIds::achvTutorial, -10);
            GameCenterAct(gameServiceIds::achvServant, -10);
        }
        if (gi_tutorialStep != 5) continue;
        const int item = gi_itemSlot[index];
        endTutorial();
        spendItemSlot(slot);
        itemSkill(item);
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
    if (gi_tutorial == 1 && gi_tutorialStep == 1) {
        tutorialFinger(false);
        return;
    }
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
