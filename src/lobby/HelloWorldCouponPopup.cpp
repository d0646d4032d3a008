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

#include <array>
#include <cstdio>
#include <string>

namespace gravenook {
namespace {

using H = HelloWorld;

constexpr auto kBackdrop = std::to_array<ScreenRow>({popupBackdrop("Background_Black.png", 180)});
// The panel is stretched upwards only, to hold the keyboard under the input bar.
constexpr ImageRow kPanel = popupFile("Stage_background_popup.png", {568, 300});
constexpr float kPanelVerticalScale = 1.25f;

// The line shows the typed code, or the answer to a check; hidden until there is one.
constexpr gn::Vec2 kLinePosition{569, 495};
constexpr auto kInputBar = std::to_array<ScreenRow>({popupFrame("Coupon_Bar.png", kLinePosition)});
constexpr LabelRow kLine{.font = Font::Text,
                         .size = 30,
                         .position = kLinePosition,
                         .z = kPopupZ,
                         .edge = kBlackOutline,
                         .hidden = true};

constexpr gn::Vec2 kConfirmPosition{862, 495};
constexpr auto kConfirm = std::to_array<ScreenRow>({
    popupButton("Main_Confirm_Out.png", "Main_Confirm_In.png", kConfirmPosition, H::tagCouponOk),
    LabelRow{.font = Font::Text,
             .size = 20,
             .position = kConfirmPosition,
             .z = kPopupZ,
             .edge = kShadow,
             .text = "OK"},
    closeButton({965, 498}, kPopupZ, H::tagClose),
});

}  // namespace

void HelloWorld::initCouponPopup() {
    gp_couponPopup = gn::RefPtr<gn::Layer>(buildPopup(*this, kBackdrop));
    gn::Layer* popup = gp_couponPopup.get();

    addImage(popup, kPanel)->setScaleY(kPanelVerticalScale);
    addPopupChildren(*this, popup, kInputBar);
    gp_couponLabel = gn::RefPtr<gn::Label>(addLabel(popup, kLine, {}, gi_fontIndex));
    addPopupChildren(*this, popup, kConfirm);

    const auto type = [this](int tag) { CuponCallback(tag); };
    for (const CouponKey& key : kCouponKeys) {
        char image[32];
        std::snprintf(image, sizeof image, "Keyboard_%02d.png", key.tag);
        (void)addButton(popup, popupButton(image, image, couponKeyPosition(key), key.tag), type);
    }
}

}  // namespace gravenook
