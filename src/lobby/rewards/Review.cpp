// The review request: after every few main-mode results the lobby asks the player to review
// the game in the store. The request is four nodes on the lobby (backdrop, text, the review
// and the cancel buttons), built anew at each request; the buttons are the menu handler's
// (tag 800 opens the store page and thanks the player, 801 closes it). It grants nothing.
#include "lobby/HelloWorld.h"
#include "lobby/LobbyNodes.h"
#include "lobby/LobbyPopup.h"
#include "lobby/LobbyTexts.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Label.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Sprite.h"
#include "platform/store/SettingsStore.h"
#include "shell/SaveStore.h"
#include "shell/SettingsKeys.h"
#include "shell/TextTable.h"

#include <string>

namespace gravenook {
namespace {

constexpr int kReviewZ = 4;
enum ReviewNode { kBackdrop, kText, kReviewButton, kCancelButton };

// The backdrop fades in from transparent.
constexpr ImageRow kBackdropRow{.art = frame("Main_ReviewBackground.png"),
                                .position = {568, 360},
                                .z = kReviewZ,
                                .scale = 1.25f,
                                .opacity = 0};
constexpr LabelRow kTextRow = lobbyCaption(35, {568, 310}, kReviewZ, textSlot("Menu", 29));
constexpr ButtonRow kReviewButtonRow{.tag = HelloWorld::tagReviewOk,
                                     .normal = frame("Main_Review_Out.png"),
                                     .pressed = frame("Main_Review_In.png"),
                                     .position = {985, 226},
                                     .z = kReviewZ};
constexpr ButtonRow kCancelButtonRow{.tag = HelloWorld::tagReviewCancel,
                                     .normal = frame("Main_Cancel_Out.png"),
                                     .pressed = frame("Main_Cancel_In.png"),
                                     .position = {154, 226},
                                     .z = kReviewZ};
constexpr float kFadeSeconds = 0.1f;

// Once the player went to the store page the request never comes back.
constexpr int kReviewGiven = 1000;
// The thanks pops in, stays and shrinks away; the backdrop fades out once it has gone.
constexpr float kThanksResetSeconds = 0.01f;
constexpr float kThanksGrowSeconds = 0.3f;
constexpr float kThanksGrowScale = 1.4f;
constexpr float kThanksSettleSeconds = 0.1f;
constexpr float kThanksSettleScale = 1.25f;
constexpr float kThanksStaySeconds = 3.0f;
constexpr float kThanksShrinkSeconds = 0.2f;
constexpr float kBackdropStaySeconds = 3.5f;

}  // namespace

void HelloWorld::setReview() {
    if (gp_mainMenu) gp_mainMenu->setEnabled(false);
    const RowContext rows = popupRows(*this);
    gn::Sprite* backdrop = addImage(this, kBackdropRow);
    gn::Label* text = addLabel(this, kTextRow, rows);
    gn::Menu* review = addButton(this, kReviewButtonRow, rows.pressed);
    gn::Menu* cancel = addButton(this, kCancelButtonRow, rows.pressed);
    backdrop->runAction(gn::FadeIn::create(kFadeSeconds));

    gp_review[kBackdrop] = gn::RefPtr<gn::Node>(backdrop);
    gp_review[kText] = gn::RefPtr<gn::Node>(text);
    gp_review[kReviewButton] = gn::RefPtr<gn::Node>(review);
    gp_review[kCancelButton] = gn::RefPtr<gn::Node>(cancel);
}

void HelloWorld::getReviewReward() {
    gn::SettingsStore& plain = gn::settings();
    plain.setInt(kReviewCounterKey, kReviewGiven);
    flushSettings(plain, "HelloWorld");

    if (gp_mainMenu) gp_mainMenu->setEnabled(true);
    for (ReviewNode button : {kReviewButton, kCancelButton}) {
        if (gp_review[button]) gp_review[button]->setVisible(false);
    }
    if (auto* text = dynamic_cast<gn::Label*>(gp_review[kText].get())) {
        text->setString(gs_text[textSlot("Menu", 30)]);
        text->runAction(gn::Sequence::create(gn::ScaleTo::create(kThanksResetSeconds, 0.0f),
                                             gn::ScaleTo::create(kThanksGrowSeconds, kThanksGrowScale),
                                             gn::ScaleTo::create(kThanksSettleSeconds, kThanksSettleScale),
                                             gn::DelayTime::create(kThanksStaySeconds),
                                             gn::ScaleTo::create(kThanksShrinkSeconds, 0.0f)));
    }
    if (gp_review[kBackdrop]) {
        gp_review[kBackdrop]->runAction(gn::Sequence::create(gn::DelayTime::create(kBackdropStaySeconds),
                                                             gn::FadeOut::create(kFadeSeconds)));
    }
}

}  // namespace gravenook
