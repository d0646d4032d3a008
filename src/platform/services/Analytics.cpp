/*
 * Turns each analytics call into one line in the engine log. Nothing is stored or sent, so the
 * calls need no order and no setup.
 */
#include "platform/services/Analytics.h"

#include "platform/base/Log.h"

#include <memory>
#include <utility>

namespace gn {
void LogAnalytics::setScreenName(const std::string& name) {
    engineLog("analytics: screen %s", name.c_str());
}

void LogAnalytics::sendEvent(const std::string& category, const std::string& action, const std::string& label,
                             long long value) {
    engineLog("analytics: event %s / %s / %s / %lld", category.c_str(), action.c_str(), label.c_str(), value);
}

}  // namespace gn
