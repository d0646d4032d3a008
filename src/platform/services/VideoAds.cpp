#include "platform/services/VideoAds.h"

#include "platform/services/ServiceSlot.h"
#include "platform/services/fakes/RecordingVideoAds.h"

#include <utility>

namespace gn {
namespace {

ServiceSlot<VideoAds, RecordingVideoAds>& slot() {
    static ServiceSlot<VideoAds, RecordingVideoAds> service;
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
