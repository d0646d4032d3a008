// The account popup: the e-mail and password boxes, sign-up, login and password reset, and the
// active account's identity once the progress is kept online.
#include "lobby/HelloWorld.h"
#include "lobby/LobbyNodes.h"
#include "lobby/LobbyPopup.h"
#include "lobby/rewards/OnlineAccount.h"
#include "platform/scene/EditBox.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/store/SettingsStore.h"
#include "shell/TextTable.h"

#include <array>
#include <string>
#include <string_view>

namespace gravenook {
namespace {

using H = HelloWorld;

constexpr gn::Size kBoxSize{376, 50};
constexpr std::string_view kBoxFrame = "Tilte_Bar.png";
constexpr float kPlaceholderSize = 20;
// Applies to both boxes, so an e-mail address longer than 50 characters cannot be typed in full.
constexpr int kBoxMaxCharacters = 50;
constexpr gn::Vec2 kEmailBoxAt{512, 346};
// 71 below the e-mail box; with boxes 50 high, that leaves a gap of 21 between them.
constexpr gn::Vec2 kPasswordBoxAt{512, 275};
constexpr gn::Vec2 kStateAt{569, 400};
constexpr float kStateSize = 30;

// The popup's buttons and captions in drawing order; `ui` is the gp_loginUi entry (-1: none).
// The buttons answer loginCallback.
struct AccountChild {
    // The alternative held decides whether initLoginPopup builds the entry with addButton or
    // addLabel.
    std::variant<ButtonRow, LabelRow> row;
    int ui;
};

// Each caption comes right after its button and shares its position, so it is drawn on top. The
// `ui` numbers do not follow this order: buttons take 0 to 2 and captions 3 and 4, so sign-up is
// the pair 1 and 3, login 0 and 4.
constexpr std::array kAccountChildren{
    AccountChild{popupButton("Tilte_button2_Out.png", "Tilte_button2_In.png", {768, 309}, H::tagSignUp), 1},
    AccountChild{popupCaption(textSlot("Menu", 14), 27, {768, 309}), 3},
    AccountChild{popupButton("Tilte_button2_Out.png", "Tilte_button2_In.png", {889, 309}, H::tagLogin), 0},
    AccountChild{popupCaption(textSlot("Menu", 15), 27, {889, 309}), 4},
    AccountChild{popupButton("Tilte_button3_Out.png", "Tilte_button3_In.png", {80, 416}, H::tagPasswordReset),
                 2},
    AccountChild{popupCaption(textSlot("Menu", 16), 18, {80, 416}), -1},
    AccountChild{closeButton({970, 436}, kPopupZ, H::tagAccountClose), -1},
};

constexpr auto kAccountPanel = std::to_array<ScreenRow>({
    popupFile("Stage_background_popup.png", {568, 320}, 1.25f),
});
constexpr LabelRow kState = popupCaption(textSlot("Menu", 17), kStateSize, kStateAt);

// Returns the box without a parent; the caller has to keep it and add it to the popup. The
// placeholder and font come from gs_text and gi_fontIndex, so both must be set before the popup is
// built.
gn::EditBox* accountBox(HelloWorld& lobby, int placeholderSlot, bool password, gn::Vec2 position) {
    gn::EditBox* box =
        gn::EditBox::create(kBoxSize, gn::Scale9Sprite::createWithSpriteFrameName(std::string(kBoxFrame)));
    box->setPosition(position);
    box->setFont(std::string(fontFile(Font::Text, lobby.gi_fontIndex)), kPlaceholderSize);
    box->setFontColor({255, 255, 255});
    box->setPlaceHolder(lobby.gs_text[placeholderSlot]);
    box->setPlaceholderFontSize(kPlaceholderSize);
    box->setMaxLength(kBoxMaxCharacters);
    box->setReturnType(gn::EditBox::ReturnType::Done);
    box->setInputMode(gn::EditBox::InputMode::SingleLine);
    if (password) box->setInputFlag(gn::EditBox::InputFlag::Password);
    // The box reports its editing events to the lobby, which therefore has to stay alive as long
    // as the box does.
    box->setDelegate(&lobby);
    return box;
}

}  // namespace

void HelloWorld::initLoginPopup() {
    // Only the address is restored from the settings; the password starts empty on every build.
    gs_email = gn::settings().getString(kEmailKey);
    gs_password.clear();
    gp_loginPopup = gn::RefPtr<gn::Layer>(buildPopup(*this, kAccountPanel));

    const RowContext rows = popupRows(*this);
    gp_loginState = gn::RefPtr<gn::Label>(addLabel(gp_loginPopup.get(), kState, rows));

    gp_emailBox = gn::RefPtr<gn::EditBox>(accountBox(*this, textSlot("Menu", 19), false, kEmailBoxAt));
    gp_loginPopup->addChild(gp_emailBox.get(), kPopupZ);
    gp_passwordBox = gn::RefPtr<gn::EditBox>(accountBox(*this, textSlot("Menu", 20), true, kPasswordBoxAt));
    gp_loginPopup->addChild(gp_passwordBox.get(), kPopupZ);

    const auto login = [this](int tag) { loginCallback(tag); };
    for (const AccountChild& child : kAccountChildren) {
        gn::Node* node = nullptr;
        if (const auto* button = std::get_if<ButtonRow>(&child.row)) {
            node = addButton(gp_loginPopup.get(), *button, login);
        } else {
            // std::get relies on the row having just two alternatives: a third kind would throw
            // here.
            gn::Label* caption = addLabel(gp_loginPopup.get(), std::get<LabelRow>(child.row), rows);
            // The reset caption is the one label with -1, so it is recognised by that; another
            // such label would overwrite it. The close button also has -1 but never reaches this
            // branch.
            if (child.ui < 0) gp_passwordResetLabel = gn::RefPtr<gn::Label>(caption);
            node = caption;
        }
        if (child.ui >= 0) gp_loginUi[static_cast<std::size_t>(child.ui)] = gn::RefPtr<gn::Node>(node);
    }

    // Comes last, when the boxes, the state label and gp_loginUi are all filled.
    if (gn::settings().getBool(kLoginKey)) showAccountActive(kActiveAtBuildFormat);
}

}  // namespace gravenook
