/*
 * Writes each call to the engine log. No timer starts and no id is remembered, so cancelling an
 * unknown id logs the same line.
 */
#include "platform/services/LocalNotifications.h"

#include "platform/base/Log.h"

#include <memory>
#include <utility>

namespace gn {
void LogNotifications::schedule(int id, const std::string& text, int delaySeconds) {
    engineLog("notification %d scheduled in %d s: %s", id, delaySeconds, text.c_str());
}

void LogNotifications::cancel(int id) {
    engineLog("notification %d cancelled", id);
}

}  // namespace gn
