#include "platform/services/DesktopVideoAds.h"

#include "platform/base/Log.h"
#include "platform/bridge/PlatformBridge.h"

#include <utility>

namespace gn {

DesktopVideoAds::DesktopVideoAds(WatchedReport watchedReport) : watchedReport_(std::move(watchedReport)) {}

void DesktopVideoAds::initialise() {
    engineLog("video ads: desktop stand-in ready");
}

void DesktopVideoAds::showVideo() {
    engineLog("video ads: video shown (desktop stand-in)");
}

void DesktopVideoAds::showPlacement(const std::string& placement) {
    engineLog("video ads: placement %s shown (desktop stand-in)", placement.c_str());
    if (watchedReport_) bridge::deliverBool(watchedReport_, true);
}

}  // namespace gn
