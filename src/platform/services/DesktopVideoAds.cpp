/*
 * Logs each call and, for a placement, sets a timer on the engine's scheduler that reports a
 * watched video.
 */
#include "platform/services/DesktopVideoAds.h"

#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scheduler.h"

#include <string>
#include <utility>

namespace gn {

DesktopVideoAds::DesktopVideoAds(WatchedReport watchedReport) : watchedReport_(std::move(watchedReport)) {}

DesktopVideoAds::~DesktopVideoAds() {
    // The timers are registered under clock_'s address, so they must go before clock_ does.
    Director::shared().getScheduler().unscheduleAllForTarget(&clock_);
}

void DesktopVideoAds::initialise() {
    engineLog("video ads: desktop stand-in ready");
}

void DesktopVideoAds::showVideo() {
    engineLog("video ads: video shown (desktop stand-in)");
}

void DesktopVideoAds::showPlacement(const std::string& placement) {
    engineLog("video ads: placement %s shown (desktop stand-in)", placement.c_str());
    if (!watchedReport_) return;
    // The hook is copied, so replacing it later leaves pending reports unchanged. The running
    // number gives each show its own key ("placement 1", "placement 2"), even when the same
    // placement is shown twice within the delay.
    Director::shared().getScheduler().scheduleOnce(
        &clock_, [report = watchedReport_](float) { report(true); }, "placement " + std::to_string(++shows_),
        kPlacementSeconds, false);
}

}  // namespace gn
