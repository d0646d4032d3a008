// URL opening for tests: keeps every URL; the answer is scripted (true by default).
#pragma once

#include "platform/services/UrlOpener.h"

#include <string>
#include <vector>

namespace gn {

class RecordingUrlOpener final : public UrlOpener {
public:
    bool open(const std::string& url) override {
        opened_.push_back(url);
        return answer_;
    }
    void setAnswer(bool answer) { answer_ = answer; }
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
    bool answer_ = true;
};

}  // namespace gn
