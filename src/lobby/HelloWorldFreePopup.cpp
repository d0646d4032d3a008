// The free-video popup on which the video rows are placed, and the three cooldowns restored
// from their stored ends at every lobby build.
#include "lobby/HelloWorld.h"
#include "lobby/LobbyPopup.h"
#include "lobby/LobbyTexts.h"

#include <array>

namespace gravenook {
namespace {

using K = PopupChild::Kind;

constexpr float kCaptionSize = 20;

// The frame, shared in look with the achievement popup, the title and the close button.
constexpr std::array kFreePopup{
    PopupChild{.kind = K::File, .image = "Common_Popup.png", .position = {399, 319}},
    PopupChild{.kind = K::File, .image = "Common_Popup.png", .position = {741, 319}, .mirrored = true},
    popupCaption(textSlot("Menu", 32), kCaptionSize, {570, 549}),
    popupFrame("Achv_Bar.png", {569, 515}),
    PopupChild{.kind = K::Frame, .image = "Achv_Bar.png", .position = {569, 71}, .upsideDown = true},
    popupFrame("Main_Free.png", {279, 565}),
    popupCaption(textSlot("Menu", 31), kCaptionSize, {279, 540}),
    popupButton("CashShop_Close_Out.png", "CashShop_Close_In.png", {895, 574}, HelloWorld::tagFreePopupClose),
};

}  // namespace

void HelloWorld::initFreePopup() {
    gp_freePopup = buildPopup(*this, kFreePopup);
    restoreFreeCooldowns();
}

}  // namespace gravenook
