// Every button of both stage screens and the two ways out of them: play pays the chosen stage's
// or floor's keys and hands its battle mode to the battle, back returns to the lobby. A refused
// entry plays the refusal sound and shakes what was chosen; nothing is stored then.
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/store/SettingsStore.h"
#include "shell/NodeState.h"
#include "shell/RefusalShake.h"
#include "shell/SaveStore.h"
#include "shell/ScreenRegistry.h"
#include "shell/SettingsKeys.h"
#include "stages/StageSelect.h"

#include <algorithm>
#include <array>

namespace gravenook {
namespace {

constexpr const char* kEnterSound = "IE01.wav";
constexpr const char* kBackSound = "IE02.wav";
constexpr const char* kRefusedSound = "IE15.wav";

// What must hold for a button to act: a popup lying over a button keeps it from acting.
enum class MenuGuard { None, KeyShopClosed, ConfirmationClosed };

struct MenuRow {
    int tag;
    MenuGuard guard;
    void (*press)(StageSelect&);
};

}  // namespace

void StageSelect::menuCallback(int tag) {
    static constexpr std::array<MenuRow, 6> kMenuRows{{
        // The key shop lies over the play button: a tap on it must not pay for a battle behind it.
        {kPlayTag, MenuGuard::KeyShopClosed, [](StageSelect& screen) { screen.play(); }},
        {kBackTag, MenuGuard::None,
         [](StageSelect& screen) {
             gn::audio().playEffect(kBackSound);
             screen.gb_leaving = true;
             goTo(Screen::Lobby);
         }},
        {kKeyShopTag, MenuGuard::None, [](StageSelect& screen) { screen.openKeyShop(); }},
        // The confirmation lies over the shop's close button.
        {kKeyShopCloseTag, MenuGuard::ConfirmationClosed, [](StageSelect& screen) { screen.closeKeyShop(); }},
        {kBuyYesTag, MenuGuard::None, [](StageSelect& screen) { screen.buyKeys(); }},
        {kBuyNoTag, MenuGuard::None, [](StageSelect& screen) { screen.cancelBuy(); }},
    }};
    // Once a press has chosen the next screen, the leaving screen takes no more presses.
    if (gb_leaving) return;
    const auto row = std::ranges::find(kMenuRows, tag, &MenuRow::tag);
    if (row == kMenuRows.end()) return;
    if (row->guard == MenuGuard::KeyShopClosed && isShownNode(gp_keyShop.get())) return;
    if (row->guard == MenuGuard::ConfirmationClosed && isShownNode(gp_buyConfirm.get())) return;
    row->press(*this);
}

void StageSelect::enterBattle(int price, BattleMode mode, int loggedStage) {
    gi_keyCount -= price;
    gn::SettingsStore& plain = gn::settings();
    // The keys paid and the mode they pay for are kept together or not at all.
    writeInOneBatch(plain, kind_.screen, [&] {
        SaveData("DB_KEY", gi_keyCount, 0);
        plain.setInt(kBattleModeKey, mode.number());
        flushSettings(plain, kind_.screen);
    });
    gn::audio().playEffect(kEnterSound);
    gn::engineLog("goStage = %d", loggedStage);
    gb_leaving = true;
    goTo(Screen::Battle);
}

void StageSelect::refuseEntry(gn::Node* shaken) {
    gn::audio().playEffect(kRefusedSound);
    shakeRefused(shaken);
}

}  // namespace gravenook
