// The lobby's raw input: touches on the nodes that are no menu buttons (the sign-in mark of
// the game-services menu, the hero arrow, the slide menu's holder and the info button), the
// keys, the account popup's text boxes, and leaving the screen.
#include "lobby/HelloWorld.h"
#include "lobby/LobbyNodes.h"
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/engine/Touch.h"
#include "platform/scene/Sprite.h"
#include "platform/services/GameServices.h"
#include "platform/services/Purchases.h"

namespace gravenook {
namespace {

constexpr float kFlashInSeconds = 0.1f;
constexpr float kFlashHoldSeconds = 0.3f;
constexpr float kFlashOutSeconds = 0.1f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideFadeSeconds = 0.01f;
constexpr gn::Vec2 kSlideOut{501.5f, 14.5f};
constexpr gn::Vec2 kSlideAway{1043.5f, 14.5f};

void playClose() {
    gn::audio().playEffect("IE02.wav", false, 1.0f, 0.0f, 1.0f);
}

// Whether the touch lies in the node's box, hidden or transparent alike.
bool hits(const gn::Node* node, const gn::Touch* touch) {
    if (!node || !node->getParent()) return false;
    return node->getBoundingBox().containsPoint(node->getParent()->convertToNodeSpace(touch->getLocation()));
}

}  // namespace

void HelloWorld::onTouchesBegan(const std::vector<gn::Touch*>& touches, gn::Event* /*event*/) {
    if (isShown(gp_unlockPopup.get()) || isShown(gp_achvPopup.get()) || isShown(gp_freePopup.get())) return;
    for (const gn::Touch* touch : touches) {
        if (isShown(gp_gameServicesLayer.get()) && hits(gp_signOutMark.get(), touch)) {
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

void HelloWorld::onTouchesMoved(const std::vector<gn::Touch*>& /*touches*/, gn::Event* /*event*/) {}

void HelloWorld::onTouchesEnded(const std::vector<gn::Touch*>& /*touches*/, gn::Event* /*event*/) {}

void HelloWorld::onKeyPressed(gn::KeyCode /*key*/, gn::Event* /*event*/) {}

// The back key closes the open popups and asks before leaving once the lobby's popups are
// built; until then it does nothing.
void HelloWorld::onKeyReleased(gn::KeyCode /*key*/, gn::Event* /*event*/) {}

void HelloWorld::editBoxEditingDidBegin(gn::EditBox* /*box*/) {}

void HelloWorld::editBoxEditingDidEnd(gn::EditBox* /*box*/) {}

// The account popup's boxes feed the account's strings once the popup is built.
void HelloWorld::editBoxTextChanged(gn::EditBox* /*box*/, const std::string& /*text*/) {}

void HelloWorld::editBoxReturn(gn::EditBox* /*box*/) {}

void HelloWorld::onExit() {
    // Purchase results must not reach a lobby that is going.
    gn::purchases().removeListener();
    setKeyboardEnabled(false);
    gn::Layer::onExit();
}

}  // namespace gravenook
