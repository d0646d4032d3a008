// The coupon popup: an on-screen keyboard of 44 keys, the line that shows the typed code (and,
// after a check, the answer), the confirm button and the close button. Typing and the check are
// the coupons' (rewards/Coupons.cpp).
#include "lobby/CouponKeys.h"
#include "lobby/HelloWorld.h"
#include "lobby/LobbyNodes.h"
#include "lobby/LobbyPopup.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Sprite.h"
#include "shell/SceneNodes.h"
#include "shell/TextTable.h"

#include <array>
#include <cstdio>
#include <string>

namespace gravenook {
namespace {

using H = HelloWorld;

constexpr std::array kBackdrop{
    PopupChild{.kind = PopupChild::Kind::Frame,
               .image = "Background_Black.png",
               .scale = 10,
               .opacity = 180,
               .cornerAnchor = true},
};
// The panel is stretched upwards only, to hold the keyboard under the input bar.
constexpr std::string_view kPanelImage = "Stage_background_popup.png";
constexpr gn::Vec2 kPanelPosition{568, 300};
constexpr float kPanelVerticalScale = 1.25f;

constexpr gn::Vec2 kLinePosition{569, 495};
constexpr std::array kInputBar{popupFrame("Coupon_Bar.png", kLinePosition)};
constexpr float kLineSize = 30;
constexpr gn::Color4B kBlack{0, 0, 0, 255};
constexpr int kLineOutline = 1;

constexpr gn::Vec2 kConfirmPosition{862, 495};
constexpr std::array kConfirm{
    popupButton("Main_Confirm_Out.png", "Main_Confirm_In.png", kConfirmPosition, H::tagCouponOk)};
constexpr float kConfirmCaptionSize = 20;
constexpr std::array kClose{
    popupButton("CashShop_Close_Out.png", "CashShop_Close_In.png", {965, 498}, H::tagClose)};

}  // namespace

void HelloWorld::initCouponPopup() {
    gp_couponPopup = gn::RefPtr<gn::Layer>(buildPopup(*this, kBackdrop));
    gn::Layer* popup = gp_couponPopup.get();

    gn::Sprite* panel = fileOrEmpty(std::string(kPanelImage));
    panel->setPosition(kPanelPosition);
    panel->setScaleY(kPanelVerticalScale);
    popup->addChild(panel, kPopupZ);

    addPopupChildren(*this, popup, kInputBar);
    gn::Label* line = plainLabel({}, fontList[gi_fontIndex], kLineSize);
    line->enableOutline(kBlack, kLineOutline);
    line->setPosition(kLinePosition);
    line->setVisible(false);
    popup->addChild(line, kPopupZ);
    gp_couponLabel = gn::RefPtr<gn::Label>(line);

    addPopupChildren(*this, popup, kConfirm);
    gn::Label* ok = captionLabel("OK", fontList[gi_fontIndex], kConfirmCaptionSize);
    ok->setPosition(kConfirmPosition);
    popup->addChild(ok, kPopupZ);
    addPopupChildren(*this, popup, kClose);

    const auto type = [this](int tag) { CuponCallback(tag); };
    for (const CouponKey& key : kCouponKeys) {
        char image[32];
        std::snprintf(image, sizeof image, "Keyboard_%02d.png", key.tag);
        popup->addChild(
            buttonMenu(frameOrEmpty(image), frameOrEmpty(image), key.tag, type, couponKeyPosition(key)),
            kPopupZ);
    }
}

}  // namespace gravenook
