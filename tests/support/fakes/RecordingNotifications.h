// Local notifications for tests: keeps every call and what is scheduled now, by id.
#pragma once

#include "platform/services/LocalNotifications.h"

#include <map>
#include <string>
#include <vector>

namespace gn {

// Every call updates two records: calls_ is the full history, scheduled_ the state it leads to. No
// clock runs here, so an entry stays until its id is cancelled or scheduled again, whatever its
// delay.
class RecordingNotifications final : public LocalNotifications {
public:
    struct Scheduled {
        std::string text;
        int delaySeconds = 0;
        bool operator==(const Scheduled&) const = default;
    };
    struct Call {
        bool cancel = false;
        int id = 0;
        Scheduled notification;  // schedule only
        bool operator==(const Call&) const = default;
    };

    void schedule(int id, const std::string& text, int delaySeconds) override {
        calls_.push_back({false, id, {text, delaySeconds}});
        // The same id replaces its entry: after (3, "a", 10) and (3, "b", 20) only "b" is
        // scheduled, while calls_ holds both.
        scheduled_[id] = {text, delaySeconds};
    }
    void cancel(int id) override {
        calls_.push_back({true, id, {}});
        // An unknown id erases nothing, yet the call is recorded.
        scheduled_.erase(id);
    }

    const std::vector<Call>& calls() const { return calls_; }
    const std::map<int, Scheduled>& scheduled() const { return scheduled_; }

private:
    std::vector<Call> calls_;
    std::map<int, Scheduled> scheduled_;
};

}  // namespace gn
