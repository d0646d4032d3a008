// Analytics: the screen the player is on and events (category, action, label, value).
#pragma once

#include <memory>
#include <string>

namespace gn {

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void setScreenName(const std::string& name) = 0;
    virtual void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                           long long value) = 0;
};

Analytics& analytics();
std::unique_ptr<Analytics> installAnalytics(std::unique_ptr<Analytics> service);

// The desktop analytics: one log line per call.
class LogAnalytics final : public Analytics {
public:
    void setScreenName(const std::string& name) override;
    void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                   long long value) override;
};

}  // namespace gn
