// Video ads on a computer: no video plays. The first provider always has a "video" ready;
// a placement show reports a watched video through the hook the host wires to the game's
// native entry point, on the engine thread at the next frame, as a platform would after the
// video closed.
#pragma once

#include "platform/services/VideoAds.h"

#include <functional>
#include <string>

namespace gn {

class DesktopVideoAds final : public VideoAds {
public:
    using WatchedReport = std::function<void(bool watched)>;

    explicit DesktopVideoAds(WatchedReport watchedReport = nullptr);

    void initialise() override;
    bool canShowVideo() override { return true; }
    void showVideo() override;
    void showPlacement(const std::string& placement) override;

    void setWatchedReport(WatchedReport report) { watchedReport_ = std::move(report); }

private:
    WatchedReport watchedReport_;
};

}  // namespace gn
