// The two rewarded-video providers. The first is asked whether a video can be shown, then
// shown; the game grants its reward right after the show call. The second is shown by
// placement name and reports a watched video later through a native entry point of the
// platform bridge, not through this interface.
#pragma once

#include <memory>
#include <string>

namespace gn {

class VideoAds {
public:
    virtual ~VideoAds() = default;
    virtual void initialise() = 0;

    // First provider.
    virtual bool canShowVideo() = 0;
    virtual void showVideo() = 0;

    // Second provider ("reward" is the game's placement).
    virtual void showPlacement(const std::string& placement) = 0;
};

VideoAds& videoAds();
std::unique_ptr<VideoAds> installVideoAds(std::unique_ptr<VideoAds> service);

}  // namespace gn
