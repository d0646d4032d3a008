// Video ads for tests: keeps every call; whether a video can be shown is scripted.
#pragma once

#include "platform/services/VideoAds.h"

#include <string>
#include <vector>

namespace gn {

class RecordingVideoAds final : public VideoAds {
public:
    void initialise() override { calls_.push_back("initialise"); }
    bool canShowVideo() override {
        calls_.push_back("canShowVideo");
        return canShow_;
    }
    void showVideo() override { calls_.push_back("showVideo"); }
    void showPlacement(const std::string& placement) override {
        calls_.push_back("showPlacement " + placement);
    }

    void setCanShow(bool canShow) { canShow_ = canShow; }
    // "initialise", "canShowVideo", "showVideo", "showPlacement <name>", in call order.
    const std::vector<std::string>& calls() const { return calls_; }

private:
    std::vector<std::string> calls_;
    bool canShow_ = true;
};

}  // namespace gn
