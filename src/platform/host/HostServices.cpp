/*
 * Puts the desktop services in place before the game starts and takes the ones with something to
 * close down again afterwards. The order matters: the log copy comes first so that later messages
 * reach it, the writable folder is set before the stores are opened in it, and the presets are
 * written once the settings store is installed. A bad log file or asset folder ends the
 * installation with an error text, before any service is installed.
 */
#include "platform/host/HostServices.h"

#include "platform/audio/AudioEngine.h"
#include "platform/audio/SilentAudioEngine.h"
#include "platform/base/Log.h"
#include "platform/host/SdlAudio.h"
#include "platform/resources/FileUtils.h"
#include "platform/resources/TextureCache.h"
#include "platform/services/Analytics.h"
#include "platform/services/DesktopGameServices.h"
#include "platform/services/DesktopPurchases.h"
#include "platform/services/DesktopUrlOpener.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/Random.h"
#include "platform/services/Sharing.h"
#include "platform/store/ProtectedStore.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/SqliteSettingsStore.h"

#include <charconv>
#include <filesystem>
#include <memory>
#include <utility>

namespace gn::host {
namespace {

// What a missing image becomes: a box this large, named after its file.
constexpr Size kPlaceholderImageSize{64, 64};

// Writes into whichever settings store is installed at the time, so it has to run after
// installStores(). Presets are written in order, so for a repeated key the later value replaces
// the earlier one.
void writePresets(const std::vector<PresetSetting>& presets) {
    if (presets.empty()) return;
    SettingsStore& store = settings();
    for (const PresetSetting& preset : presets) {
        int number = 0;
        const char* end = preset.value.data() + preset.value.size();
        const auto [ptr, ec] = std::from_chars(preset.value.data(), end, number);
        // Only a text that is wholly an int is stored as one: "12" and "-5" become numbers, and
        // "007" becomes 7. "12x", an empty value and "99999999999", which does not fit an int,
        // stay text.
        if (!preset.value.empty() && ec == std::errc{} && ptr == end)
            store.setInt(preset.key, number);
        else
            store.setString(preset.key, preset.value);
    }
    if (!store.flush()) engineLog("Host: the preset settings could not be flushed");
}

// The two stores are opened independently, so a failure of one does not keep the other from being
// installed.
void installStores(const std::string& folder) {
    // The names are joined as they are, so the folder must end with its separator.
    const std::string settingsPath = folder + SqliteSettingsStore::kDefaultFileName;
    if (auto store = SqliteSettingsStore::open(settingsPath)) {
        installSettings(std::move(store));
    } else {
        engineLog("Host: cannot open the settings store %s; settings are kept in memory for this run",
                  settingsPath.c_str());
    }
    const std::string protectedPath = folder + FileProtectedStore::kDefaultFileName;
    if (auto store = FileProtectedStore::open(protectedPath)) {
        installProtectedStore(std::move(store));
    } else {
        engineLog("Host: cannot open the protected store %s; it is kept in memory for this run",
                  protectedPath.c_str());
    }
}

}  // namespace

std::string installDesktopServices(const HostOptions& options, Sound sound,
                                   DesktopVideoAds::WatchedReport watchedVideo,
                                   DesktopPurchases::ResultReport purchaseResult) {
    if (!options.logFile.empty() && !logging::setLogFile(options.logFile)) {
        return "cannot open the log file " + options.logFile;
    }

    // A mistyped asset folder would silently turn every image into a placeholder.
    for (const std::string& folder : options.assetFolders) {
        // With an error code passed in, is_directory reports a missing or unreadable path as false
        // instead of throwing.
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error)) return "no asset folder " + folder;
    }

    FileUtils& files = FileUtils::shared();
    if (!options.dataFolder.empty()) files.setWritablePath(options.dataFolder);
    // Asset folders, not search folders: the game replaces the search order at start-up.
    files.setAssetFolders(options.assetFolders);
    TextureCache::shared().setMissingImagePolicy(MissingImagePolicy::Placeholder, kPlaceholderImageSize);

    // Read back after the change above, so the stores and the game services use the same folder
    // whether it came from --data or is the default.
    const std::string writable = files.writablePath();
    installStores(writable);
    writePresets(options.presets);

    installPurchases(
        std::make_unique<DesktopPurchases>(DesktopPurchases::Config{}, std::move(purchaseResult)));
    installVideoAds(std::make_unique<DesktopVideoAds>(std::move(watchedVideo)));
    installGameServices(std::make_unique<DesktopGameServices>(writable));
    installAnalytics(std::make_unique<LogAnalytics>());
    installSharing(std::make_unique<LogSharing>());
    installLocalNotifications(std::make_unique<LogNotifications>());
    installUrlOpener(std::make_unique<DesktopUrlOpener>());
    installDevice(std::make_unique<HostDevice>(options.language));
    // Without --seed the generator already in place is kept.
    if (options.seed) installRandom(std::make_unique<StandardRandom>(*options.seed));

    if (sound == Sound::Sdl) {
        // The audio engine receives a lookup function, not a fixed folder, so a sound's path is
        // worked out when the engine asks for it.
        installAudio(std::make_unique<SdlAudioEngine>(
            [](const std::string& file) { return FileUtils::shared().fullPathForFilename(file); }));
    } else {
        installAudio(std::make_unique<SilentAudioEngine>());
    }
    return {};
}

void shutDownDesktopServices() {
    // Replacing the installed engines destroys them: the SQLite store commits what was not
    // flushed yet, the SDL audio engine closes its device.
    installAudio(std::make_unique<SilentAudioEngine>());
    installSettings(std::make_unique<MemorySettingsStore>());
    (void)installProtectedStore(nullptr);
    // The log copy is closed last, so messages logged while the stores and audio shut down can
    // still reach it.
    logging::setLogFile({});
}

}  // namespace gn::host
