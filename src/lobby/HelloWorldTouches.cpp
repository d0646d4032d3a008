// The lobby's raw input: touches on the nodes that are no menu buttons (the help page's sound
// switches, the sign-in mark of the game-services menu, the hero arrow, the slide menu's
// holder and the info button), the back key, the account popup's text boxes, and leaving the
// screen.
#include "lobby/HelloWorld.h"
#include "lobby/LobbyNodes.h"
#include "lobby/LobbyTexts.h"
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/engine/Touch.h"
#include "platform/scene/Sprite.h"
#include "platform/services/GameServices.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/Purchases.h"
#include "platform/store/SettingsStore.h"
#include "shell/NodeState.h"
#include "shell/SaveStore.h"
#include "shell/SettingsKeys.h"

#include <algorithm>
#include <string_view>

namespace gravenook {
namespace {

constexpr float kFlashInSeconds = 0.1f;
constexpr float kFlashHoldSeconds = 0.3f;
constexpr float kFlashOutSeconds = 0.1f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideFadeSeconds = 0.01f;
constexpr gn::Vec2 kSlideOut{501.5f, 14.5f};
constexpr gn::Vec2 kSlideAway{1043.5f, 14.5f};

// A cooldown this short or shorter is over before a reminder would matter.
constexpr int kReminderThresholdSeconds = 10;

void storeMute(std::string_view key, bool muted) {
    gn::SettingsStore& plain = gn::settings();
    plain.setBool(key, muted);
    flushSettings(plain, "HelloWorld");
}

// Whether the touch lies in the node's box, hidden or transparent alike.
bool hits(const gn::Node* node, const gn::Touch* touch) {
    if (!node || !node->getParent()) return false;
    return node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(touch->getLocation()));
}

}  // namespace

void HelloWorld::onTouchesBegan(const std::vector<gn::Touch*>& touches, gn::Event* /*event*/) {
    if (isShownNode(gp_unlockPopup.get()) || isShownNode(gp_achvPopup.get()) ||
        isShownNode(gp_freePopup.get()))
        return;
    if (isShownNode(gp_helpPopup.get())) {
        // The page takes the first touch alone; nothing under it reacts.
        if (touches.empty()) return;
        if (hits(gp_bgmOn.get(), touches.front())) {
            toggleMusic();
        } else if (hits(gp_effOn.get(), touches.front())) {
            toggleEffects();
        }
        return;
    }
    for (const gn::Touch* touch : touches) {
        if (isShownNode(gp_gameServicesLayer.get()) && hits(gp_signOutMark.get(), touch)) {
            if (gp_signOutMark->isVisible()) {
                gn::gameServices().signIn();
                gp_signOutMark->setVisible(false);
                gb_signIn = true;
            } else {
                gn::gameServices().signOut();
                gp_gameServicesLayer->setVisible(false);
                gb_signIn = false;
            }
        }
        if (hits(gp_valtrixChangeIn.get(), touch) && !gb_valtrixChange) {
            gp_valtrixChangeIn->runAction(gn::Sequence::create(gn::FadeIn::create(kFlashInSeconds),
                                                               gn::DelayTime::create(kFlashHoldSeconds),
                                                               gn::FadeOut::create(kFlashOutSeconds)));
            valtrixChange();
        }
        if (hits(gp_menuSlide.get(), touch)) {
            playClose();
            toggleSlideMenu();
        }
        if (hits(gp_infoOn.get(), touch)) {
            playClose();
            toggleInfoPanel();
        }
    }
}

void HelloWorld::toggleSlideMenu() {
    // The holder turns opaque only once it has slid away, so its opacity tells the state.
    if (gp_menuSlide->getOpacity() == 255) {
        gp_menuSlide->setOpacity(0);
        gp_menuSlide->runAction(gn::EaseSineOut::create(gn::MoveTo::create(kSlideSeconds, kSlideOut)));
        gp_menuBar->setOpacity(255);
        return;
    }
    gp_menuSlide->stopAllActions();
    gp_menuBar->stopAllActions();
    gp_menuSlide->runAction(
        gn::Sequence::create(gn::EaseSineOut::create(gn::MoveTo::create(kSlideSeconds, kSlideAway)),
                             gn::FadeTo::create(kSlideFadeSeconds, 255)));
    gp_menuBar->runAction(
        gn::Sequence::create(gn::DelayTime::create(kSlideSeconds), gn::FadeTo::create(kSlideFadeSeconds, 0)));
}

void HelloWorld::toggleInfoPanel() {
    if (!gp_infoOn->isVisible()) {
        openInfoPanel();
    } else if (!heroLocked(gi_choiceValtrix)) {
        // A locked hero's panel stays open until the hero is unlocked or the player moves on.
        closeInfoPanel();
    }
}

void HelloWorld::toggleMusic() {
    const bool turnOn = !gp_bgmOn->isVisible();
    gp_bgmOn->setVisible(turnOn);
    gn::audio().setBackgroundMusicVolume(turnOn ? 1.0f : 0.0f);
    storeMute(kMusicMutedKey, !turnOn);
    playClose();
}

void HelloWorld::toggleEffects() {
    // The sound comes before the change, at the volume the player is leaving.
    const bool turnOn = !gp_effOn->isVisible();
    gp_effOn->setVisible(turnOn);
    playClose();
    gn::audio().setEffectsVolume(turnOn ? 1.0f : 0.0f);
    storeMute(kEffectsMutedKey, !turnOn);
}

void HelloWorld::onTouchesMoved(const std::vector<gn::Touch*>& /*touches*/, gn::Event* /*event*/) {}

void HelloWorld::onTouchesEnded(const std::vector<gn::Touch*>& /*touches*/, gn::Event* /*event*/) {}

void HelloWorld::onKeyPressed(gn::KeyCode /*key*/, gn::Event* /*event*/) {}

// The back key closes the topmost open popup, or else asks whether to leave the game.
void HelloWorld::onKeyReleased(gn::KeyCode key, gn::Event* /*event*/) {
    if (key != gn::KeyCode::Back) return;
    if (isShownNode(gp_loginPopup.get())) {
        playClose();
        gp_loginPopup->setVisible(false);
    } else if (isShownNode(gp_helpPopup.get()) || isShownNode(gp_achvPopup.get())) {
        menuCallback(tagClose);
    } else if (isShownNode(gp_freePopup.get())) {
        menuCallback(tagFreePopupClose);
    } else if (isShownNode(gp_infoOn.get())) {
        playClose();
        if (!heroLocked(gi_choiceValtrix)) {
            closeInfoPanel();
        } else {
            // A locked hero's panel stays: the player has to switch to an owned hero first.
            gp_exitPopup->setVisible(false);
        }
    } else if (isShownNode(gp_exitPopup.get())) {
        playClose();
        gp_exitPopup->setVisible(false);
        gn::localNotifications().cancel(kExitNotificationId);
    } else {
        askToExit();
    }
}

void HelloWorld::askToExit() {
    playClose();
    if (gp_exitPopup) gp_exitPopup->setVisible(true);
    // A reminder for when the longest free-video cooldown is over.
    const int longest = *std::ranges::max_element(gi_time_second);
    if (longest > kReminderThresholdSeconds)
        gn::localNotifications().schedule(kExitNotificationId, gs_text[textSlot("Push")], longest);
}

void HelloWorld::editBoxEditingDidBegin(gn::EditBox* /*box*/) {}

void HelloWorld::editBoxEditingDidEnd(gn::EditBox* /*box*/) {}

void HelloWorld::editBoxTextChanged(gn::EditBox* box, const std::string& text) {
    // A password stays in its own string: the typed text is what the coupon line shows and
    // sends, and a password must never reach it.
    if (box != nullptr && box == gp_passwordBox.get()) {
        gs_password = text;
        return;
    }
    gs_input = text;
    if (box != nullptr && box == gp_emailBox.get()) gs_email = text;
}

void HelloWorld::editBoxReturn(gn::EditBox* /*box*/) {}

void HelloWorld::onExit() {
    // Purchase results must not reach a lobby that is going.
    gn::purchases().removeListener();
    setKeyboardEnabled(false);
    gn::Layer::onExit();
}

}  // namespace gravenook
