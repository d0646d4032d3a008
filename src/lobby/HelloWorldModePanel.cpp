// The battle-mode panel that Play opens, and the two confirmations: the hero unlock and the
// exit. Their buttons are the menu handler's.
#include "lobby/HelloWorld.h"
#include "lobby/LobbyPopup.h"
#include "lobby/LobbyTexts.h"
#include "platform/scene/Layer.h"
#include "shell/Confirmation.h"

#include <array>

namespace gravenook {
namespace {

using H = HelloWorld;

// On the usual scale of 0 to 255 this is about 71 percent, so the lobby stays dimly visible behind
// the panel.
constexpr std::uint8_t kBackdropOpacity = 180;
constexpr float kModeCaptionSize = 23;
constexpr float kModeCaptionSpacing = 346;
constexpr gn::Vec2 kFirstModeCaption{220, 212};

// Captions run left to right at one height: index 0 lies at x 220, 1 at 566 and 2 at 912, each
// within a few units of its button's x in kModePanel. A moved button needs its caption moved too.
constexpr gn::Vec2 modeCaption(int index) {
    return kFirstModeCaption + gn::Vec2{kModeCaptionSpacing * static_cast<float>(index), 0};
}

// menuCallback looks up each button's tag in kMenuRows, so a button added here does nothing until
// it has a row there.
constexpr auto kModePanel = std::to_array<ScreenRow>({
    popupBackdrop("Background_Black.png", kBackdropOpacity),
    popupFile("Stage_background_popup.png", {569, 320}, 1.25f),
    popupFrame("Stage_Gamemode.png", {570, 465}),
    popupButton("Stage_Veskermode_Out.png", "Stage_Veskermode_In.png", {223, 332}, H::tagVeskerMode),
    popupButton("Stage_Timeattack_Out.png", "Stage_Timeattack_In.png", {569, 332}, H::tagTimeAttack),
    popupButton("Stage_Crackofdevildom_Out.png", "Stage_Crackofdevildom_In.png", {916, 304}, H::tagTower),
    closeButton({977, 460}, kPopupZ, H::tagClose),
    popupCaption(textSlot("Stage", 1), kModeCaptionSize, modeCaption(0)),
    popupCaption(textSlot("Stage", 2), kModeCaptionSize, modeCaption(1)),
    popupCaption(textSlot("Stage", 3), kModeCaptionSize, modeCaption(2)),
});

constexpr float kUnlockQuestionSize = 45;
constexpr float kExitQuestionSize = 50;

// The order of the tags matters: kMenuRows ties the first to unlockYes and the second to unlockNo,
// so swapping them would reverse the answers.
constexpr auto kUnlockPopup = confirmationRows(H::tagUnlockYes, H::tagUnlockNo, kPopupZ,
                                               popupCaption(textSlot("BuyTitle"), kUnlockQuestionSize, {}));
constexpr auto kExitPopup = confirmationRows(H::tagExitYes, H::tagExitNo, kPopupZ,
                                             popupCaption(textSlot("Menu", 38), kExitQuestionSize, {}));

}  // namespace

void HelloWorld::initModePanel() {
    gp_modePanel = gn::RefPtr<gn::Layer>(buildPopup(*this, kModePanel));
}

void HelloWorld::initUnlockPopup() {
    gp_unlockPopup = gn::RefPtr<gn::Layer>(buildPopup(*this, kUnlockPopup));
}

// Built last of the popups in initStart, so it draws over the others.
void HelloWorld::initExitPopup() {
    gp_exitPopup = gn::RefPtr<gn::Layer>(buildPopup(*this, kExitPopup));
}

}  // namespace gravenook
