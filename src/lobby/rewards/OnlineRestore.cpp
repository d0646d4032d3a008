// A first login on this device: the cloud copy replaces the whole local progress when its heroes'
// levels add up to at least the device's (a tie restores), and the lobby is built anew either
// way. The write-back is one batch of the settings store with one flush, "Login" included, so a
// kill during it leaves the device's progress or the whole restored copy, never a mix.
#include "lobby/HelloWorld.h"
#include "lobby/rewards/OnlineAccount.h"
#include "lobby/rewards/OnlineRecord.h"
#include "platform/base/Log.h"
#include "platform/store/SettingsStore.h"
#include "shell/SaveStore.h"
#include "shell/ScreenRegistry.h"

#include <nlohmann/json.hpp>

namespace gravenook {

void HelloWorld::onlineRestore(const nlohmann::json& reply) {
    gn::SettingsStore& settings = gn::settings();
    // An active account's login only refreshed the session.
    if (settings.getBool(kLoginKey)) return;
    const SaveStore save;
    if (deviceLevelSum(save) > recordLevelSum(reply)) {
        goTo(Screen::Lobby);
        return;
    }
    restoreOnlineCopy(reply, save, settings);
    gn::engineLog("END");
    goTo(Screen::Lobby);
}

}  // namespace gravenook
