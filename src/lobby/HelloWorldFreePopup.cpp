// The free-video popup on which the video rows are placed, and the three cooldowns restored
// from their stored ends at every lobby build.
#include "lobby/HelloWorld.h"
#include "lobby/LobbyPopup.h"
#include "lobby/LobbyTexts.h"

#include <array>

namespace gravenook {
namespace {

constexpr float kCaptionSize = 20;

// The frame, shared in look with the achievement popup, the title and the close button.
constexpr auto kFreePopup = std::to_array<ScreenRow>({
    kPopupLeftHalf,
    kPopupRightHalf,
    popupCaption(textSlot("Menu", 32), kCaptionSize, {570, 549}),
    kPopupTopBar,
    kPopupBottomBar,
    popupFrame("Main_Free.png", {279, 565}),
    popupCaption(textSlot("Menu", 31), kCaptionSize, {279, 540}),
    closeButton({895, 574}, kPopupZ, HelloWorld::tagFreePopupClose),
});

}  // namespace

void HelloWorld::initFreePopup() {
    gp_freePopup = buildPopup(*this, kFreePopup);
    restoreFreeCooldowns();
}

}  // namespace gravenook
