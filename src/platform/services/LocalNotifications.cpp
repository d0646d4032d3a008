#include "platform/services/LocalNotifications.h"

#include "platform/base/Log.h"
#include "platform/services/ServiceSlot.h"

#include <memory>
#include <utility>

namespace gn {
namespace {

ServiceSlot<LocalNotifications>& slot() {
    static ServiceSlot<LocalNotifications> service([] { return std::make_unique<LogNotifications>(); });
    return service;
}

}  // namespace

LocalNotifications& localNotifications() {
    return slot().get();
}

std::unique_ptr<LocalNotifications> installLocalNotifications(std::unique_ptr<LocalNotifications> service) {
    return slot().install(std::move(service));
}

void LogNotifications::schedule(int id, const std::string& text, int delaySeconds) {
    engineLog("notification %d scheduled in %d s: %s", id, delaySeconds, text.c_str());
}

void LogNotifications::cancel(int id) {
    engineLog("notification %d cancelled", id);
}

}  // namespace gn
