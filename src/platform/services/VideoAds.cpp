/*
 * Gives the program one shared video-ads service: a function-local slot, built on first use,
 * serves both access and replacement, with DesktopVideoAds as what its factory makes.
 */
#include "platform/services/VideoAds.h"

#include "platform/services/DesktopVideoAds.h"
#include "platform/services/ServiceSlot.h"

#include <memory>
#include <utility>

namespace gn {
namespace {

ServiceSlot<VideoAds>& slot() {
    static ServiceSlot<VideoAds> service([] { return std::make_unique<DesktopVideoAds>(); });
    return service;
}

}  // namespace

VideoAds& videoAds() {
    return slot().get();
}

std::unique_ptr<VideoAds> installVideoAds(std::unique_ptr<VideoAds> service) {
    return slot().install(std::move(service));
}

}  // namespace gn
