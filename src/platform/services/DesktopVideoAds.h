// Video ads on a computer: no video plays. The first provider always has a "video" ready;
// a placement show reports a watched video through the hook the host wires to the game's
// native entry point, once the stand-in video's length has passed on the engine's clock, as a
// platform would after the video closed (long after the game has gone on from the show call).
#pragma once

#include "platform/base/Ref.h"
#include "platform/services/VideoAds.h"

#include <functional>
#include <string>

namespace gn {

class DesktopVideoAds final : public VideoAds {
public:
    using WatchedReport = std::function<void(bool watched)>;
    // How long a stand-in placement video "plays" before its report, in engine seconds.
    static constexpr float kPlacementSeconds = 3.0f;

    explicit DesktopVideoAds(WatchedReport watchedReport = nullptr);
    ~DesktopVideoAds() override;
    DesktopVideoAds(const DesktopVideoAds&) = delete;
    DesktopVideoAds& operator=(const DesktopVideoAds&) = delete;

    void initialise() override;
    bool canShowVideo() override { return true; }
    void showVideo() override;
    void showPlacement(const std::string& placement) override;

    void setWatchedReport(WatchedReport report) { watchedReport_ = std::move(report); }

private:
    // The target of the reports' timers, which go with the stand-in.
    class Clock final : public Ref {};

    WatchedReport watchedReport_;
    Clock clock_;
    int shows_ = 0;  // each show reports on its own
};

}  // namespace gn
