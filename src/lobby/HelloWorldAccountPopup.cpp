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
#include "platform/scene/Sprite.h"
#include "platform/store/SettingsStore.h"
#include "shell/SceneNodes.h"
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
constexpr int kBoxMaxCharacters = 50;
constexpr gn::Vec2 kEmailBoxAt{512, 346};
constexpr gn::Vec2 kPasswordBoxAt{512, 275};
constexpr gn::Vec2 kStateAt{569, 400};
constexpr float kStateSize = 30;

// The popup's buttons and captions in drawing order; `ui` is the gp_loginUi entry (-1: none).
struct AccountChild {
    enum class Kind { Button, Caption } kind;
    int ui;
    gn::Vec2 position;
    std::string_view normal{};
    std::string_view selected{};
    int tag = 0;
    int slot = -1;
    float size = 0;
};

constexpr std::array kAccountChildren{
    AccountChild{AccountChild::Kind::Button,
                 1,
                 {768, 309},
                 "Tilte_button2_Out.png",
                 "Tilte_button2_In.png",
                 H::tagSignUp},
    AccountChild{AccountChild::Kind::Caption, 3, {768, 309}, {}, {}, 0, textSlot("Menu", 14), 27},
    AccountChild{AccountChild::Kind::Button,
                 0,
                 {889, 309},
                 "Tilte_button2_Out.png",
                 "Tilte_button2_In.png",
                 H::tagLogin},
    AccountChild{AccountChild::Kind::Caption, 4, {889, 309}, {}, {}, 0, textSlot("Menu", 15), 27},
    AccountChild{AccountChild::Kind::Button,
                 2,
                 {80, 416},
                 "Tilte_button3_Out.png",
                 "Tilte_button3_In.png",
                 H::tagPasswordReset},
    AccountChild{AccountChild::Kind::Caption, -1, {80, 416}, {}, {}, 0, textSlot("Menu", 16), 18},
    AccountChild{AccountChild::Kind::Button,
                 -1,
                 {970, 436},
                 "CashShop_Close_Out.png",
                 "CashShop_Close_In.png",
                 H::tagAccountClose},
};

constexpr std::array kAccountPanel{
    PopupChild{.kind = PopupChild::Kind::File,
               .image = "Stage_background_popup.png",
               .position = {568, 320},
               .scale = 1.25f},
};

gn::EditBox* accountBox(HelloWorld& lobby, int placeholderSlot, bool password, gn::Vec2 position) {
    gn::EditBox* box =
        gn::EditBox::create(kBoxSize, gn::Scale9Sprite::createWithSpriteFrameName(std::string(kBoxFrame)));
    box->setPosition(position);
    box->setFont(std::string(fontList[lobby.gi_fontIndex]), kPlaceholderSize);
    box->setFontColor({255, 255, 255});
    box->setPlaceHolder(lobby.gs_text[placeholderSlot]);
    box->setPlaceholderFontSize(kPlaceholderSize);
    box->setMaxLength(kBoxMaxCharacters);
    box->setReturnType(gn::EditBox::ReturnType::Done);
    box->setInputMode(gn::EditBox::InputMode::SingleLine);
    if (password) box->setInputFlag(gn::EditBox::InputFlag::Password);
    box->setDelegate(&lobby);
    return box;
}

}  // namespace

void HelloWorld::initLoginPopup() {
    gs_email = gn::settings().getString(kEmailKey);
    gs_password.clear();
    gp_loginPopup = gn::RefPtr<gn::Layer>(buildPopup(*this, kAccountPanel));

    gp_loginState = gn::RefPtr<gn::Label>(
        captionLabel(gs_text[textSlot("Menu", 17)], fontList[gi_fontIndex], kStateSize));
    gp_loginState->setPosition(kStateAt);
    gp_loginPopup->addChild(gp_loginState.get(), kPopupZ);

    gp_emailBox = gn::RefPtr<gn::EditBox>(accountBox(*this, textSlot("Menu", 19), false, kEmailBoxAt));
    gp_loginPopup->addChild(gp_emailBox.get(), kPopupZ);
    gp_passwordBox = gn::RefPtr<gn::EditBox>(accountBox(*this, textSlot("Menu", 20), true, kPasswordBoxAt));
    gp_loginPopup->addChild(gp_passwordBox.get(), kPopupZ);

    for (const AccountChild& child : kAccountChildren) {
        gn::Node* node = nullptr;
        if (child.kind == AccountChild::Kind::Button) {
            node = buttonMenu(
                frameOrEmpty(std::string(child.normal)), frameOrEmpty(std::string(child.selected)), child.tag,
                [this](int tag) { loginCallback(tag); }, child.position);
        } else {
            gn::Label* caption = captionLabel(gs_text[child.slot], fontList[gi_fontIndex], child.size);
            caption->setPosition(child.position);
            if (child.ui < 0) gp_passwordResetLabel = gn::RefPtr<gn::Label>(caption);
            node = caption;
        }
        if (child.ui >= 0) gp_loginUi[static_cast<std::size_t>(child.ui)] = gn::RefPtr<gn::Node>(node);
        gp_loginPopup->addChild(node, kPopupZ);
    }

    if (gn::settings().getBool(kLoginKey)) showAccountActive(kActiveAtBuildFormat);
}

}  // namespace gravenook
