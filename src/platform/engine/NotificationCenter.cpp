#include "platform/engine/NotificationCenter.h"

#include <algorithm>
#include <utility>

namespace gn {

NotificationCenter& NotificationCenter::shared() {
    static NotificationCenter centre;
    return centre;
}

void NotificationCenter::addObserver(Ref* target, Callback callback, const std::string& name) {
    dropDeadObservers();
    const bool observing = std::any_of(observers_.begin(), observers_.end(), [&](const auto& observer) {
        return observer->target == target && observer->name == name;
    });
    if (observing || !callback) return;
    auto observer = std::make_shared<Observer>();
    observer->target = target;
    observer->life = WeakRef<Ref>(target);
    observer->callback = std::move(callback);
    observer->name = name;
    observers_.push_back(std::move(observer));
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    // Marked first, so a post that already holds the observer skips it.
    std::erase_if(observers_, [&](const auto& observer) {
        if (observer->target != target || observer->name != name) return false;
        observer->removed = true;
        return true;
    });
}

void NotificationCenter::removeAllObservers(Ref* target) {
    std::erase_if(observers_, [&](const auto& observer) {
        if (observer->target != target) return false;
        observer->removed = true;
        return true;
    });
}

void NotificationCenter::removeEveryObserver() {
    for (const auto& observer : observers_) observer->removed = true;
    observers_.clear();
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    dropDeadObservers();
    // A snapshot: callbacks may add or remove observers while this post walks the list, and
    // holding each observer keeps a callback alive while it removes its own registration.
    std::vector<std::shared_ptr<Observer>> called;
    for (const auto& observer : observers_) {
        if (observer->name == name) called.push_back(observer);
    }
    for (const auto& observer : called) {
        if (!observer->live()) continue;
        observer->callback(object);
    }
}

std::size_t NotificationCenter::observerCount() const {
    return static_cast<std::size_t>(std::count_if(observers_.begin(), observers_.end(),
                                                  [](const auto& observer) { return observer->live(); }));
}

void NotificationCenter::dropDeadObservers() {
    // A destroyed target's address may be reused by a new object, which must not inherit the
    // old registration.
    std::erase_if(observers_, [](const auto& observer) { return !observer->live(); });
}

}  // namespace gn
