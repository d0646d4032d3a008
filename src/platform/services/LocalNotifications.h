// Local notifications: one text shown after a delay, scheduled and cancelled by an id the
// game chooses. Scheduling an id again replaces its earlier notification.
#pragma once

#include <memory>
#include <string>

namespace gn {

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    virtual void schedule(int id, const std::string& text, int delaySeconds) = 0;
    virtual void cancel(int id) = 0;
};

LocalNotifications& localNotifications();
std::unique_ptr<LocalNotifications> installLocalNotifications(std::unique_ptr<LocalNotifications> service);

// The desktop notifications: one log line per call; nothing is shown.
class LogNotifications final : public LocalNotifications {
public:
    void schedule(int id, const std::string& text, int delaySeconds) override;
    void cancel(int id) override;
};

}  // namespace gn
