// The lobby's menu handler: every button of the lobby and its popups passes its tag here.
#include "lobby/HelloWorld.h"
#include "lobby/LobbyNodes.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/scene/Sprite.h"
#include "platform/services/LocalNotifications.h"
#include "platform/store/SettingsStore.h"
#include "shell/SaveStore.h"
#include "shell/ScreenRegistry.h"

namespace gravenook {
namespace {

// The records screen opens on the page this names; from the lobby always the profile (0).
constexpr const char* kRecordsPageKey = "Profile";
constexpr int kRecordsProfilePage = 0;
// The reminder the lobby schedules; leaving the lobby for another screen cancels it.
constexpr int kReminderNotification = 1;
constexpr const char* kPressSound = "IE01.wav";

}  // namespace

// The rest of the lobby's navigation is not built yet: any other press is only logged, so every
// button shows that it reaches the handler with its tag.
void HelloWorld::menuCallback(int tag) {
    gn::engineLog("menuCallback = %d", tag);
    if (tag != tagRecords) return;
    if (isShown(gp_infoOn.get())) return;
    // The records show the hero on screen, once the player owns it.
    if (gi_valtrixLv[static_cast<std::size_t>(gi_choiceValtrix)] > 0)
        SaveData("DB_Choice", gi_choiceValtrix + 1, 0);
    gn::SettingsStore& plain = gn::settings();
    plain.setInt(kRecordsPageKey, kRecordsProfilePage);
    flushSettings(plain, "HelloWorld");
    gn::localNotifications().cancel(kReminderNotification);
    goTo(Screen::Records);
    gn::audio().playEffect(kPressSound);
}

}  // namespace gravenook
