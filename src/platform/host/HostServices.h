// The real services of the desktop program, installed from the command line's options before
// the application launches, and taken down (settings committed, files closed) after it ends.
#pragma once

#include "platform/host/HostOptions.h"
#include "platform/services/DesktopPurchases.h"
#include "platform/services/DesktopVideoAds.h"
#include "platform/services/Device.h"

#include <optional>
#include <string>

namespace gn::host {

// Whether the run makes sound: a window run opens SDL audio, a headless run stays silent.
enum class Sound { Sdl, Silent };

// Sets the writable folder, the asset search order, the placeholder policy for missing art,
// the settings and protected stores, the outside services, the device, the random generator,
// the log copy and audio. The desktop video ads report a watched video to `watchedVideo`, on
// the engine thread, as a platform part reports it to the game; the desktop store reports the
// result code of every bought product to `purchaseResult`, right after the listener's success.
// Returns an error text for what
// the run cannot go on without (the log file cannot be opened); a store that cannot be opened
// is logged and replaced by one in memory, so the game still runs.
[[nodiscard]] std::string installDesktopServices(const HostOptions& options, Sound sound,
                                                 DesktopVideoAds::WatchedReport watchedVideo,
                                                 DesktopPurchases::ResultReport purchaseResult = nullptr);
// Commits the settings store, closes audio and the log copy. Safe to call more than once.
void shutDownDesktopServices();

// The computer's device with the language the command line asked for, if any.
class HostDevice final : public Device {
public:
    explicit HostDevice(std::optional<DeviceLanguage> language) : language_(language) {}
    DeviceLanguage language() const override { return language_ ? *language_ : system_.language(); }
    LocalTime localTime() const override { return system_.localTime(); }

private:
    std::optional<DeviceLanguage> language_;
    SystemDevice system_;
};

}  // namespace gn::host
