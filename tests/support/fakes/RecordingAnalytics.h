// Analytics for tests: keeps every screen name and event.
#pragma once

#include "platform/services/Analytics.h"

#include <string>
#include <vector>

namespace gn {

// Screen names and events go into separate lists, so order is kept within each list but not
// between the two. Neither list is ever cleared: a test sees everything since the object was made.
class RecordingAnalytics final : public Analytics {
public:
    struct Event {
        std::string category, action, label;
        long long value = 0;
        // Lets a test compare whole events; all four fields must match.
        bool operator==(const Event&) const = default;
    };

    void setScreenName(const std::string& name) override { screens_.push_back(name); }
    void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                   long long value) override {
        events_.push_back({category, action, label, value});
    }

    const std::vector<std::string>& screenNames() const { return screens_; }
    const std::vector<Event>& events() const { return events_; }

private:
    std::vector<std::string> screens_;
    std::vector<Event> events_;
};

}  // namespace gn
