// Sharing for tests: keeps every share.
#pragma once

#include "platform/services/Sharing.h"

#include <vector>

namespace gn {

class RecordingSharing final : public Sharing {
public:
    void share(const ShareContent& content) override { shares_.push_back(content); }
    const std::vector<ShareContent>& shares() const { return shares_; }

private:
    std::vector<ShareContent> shares_;
};

}  // namespace gn
