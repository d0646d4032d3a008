// Named notifications on the engine thread: a screen observes a name with a callback bound to
// itself, anyone posts the name, every live observer of that name is called in the order it was
// added.
//
// The centre does not keep its targets alive. An observer is never called once it was removed
// or once its target was destroyed, even when that happens in the middle of a post (an earlier
// observer's callback may remove a later one, or release its screen).
#pragma once

#include "platform/base/Ref.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gn {

class NotificationCenter {
public:
    using Callback = std::function<void(Ref* object)>;

    static NotificationCenter& shared();

    // Calls `callback` on every post of `name` while `target` lives. A target already observing
    // `name` keeps its first callback: a screen that runs its set-up twice is still called once.
    // A null target observes until removed with a null target.
    void addObserver(Ref* target, Callback callback, const std::string& name);
    void removeObserver(Ref* target, const std::string& name);
    void removeAllObservers(Ref* target);
    // Forgets every observer, also those without a target (tests and shutdown).
    void removeEveryObserver();
    // Calls the observers of `name` with `object`. Observers added during the post wait for the
    // next one.
    void postNotification(const std::string& name, Ref* object = nullptr);

    // Observers still registered whose target is alive (tests, leak checks).
    std::size_t observerCount() const;

private:
    struct Observer {
        const Ref* target = nullptr;  // identity for removal only; never dereferenced
        WeakRef<Ref> life;            // null once the target is destroyed
        Callback callback;
        std::string name;
        bool removed = false;

        bool live() const { return !removed && (target == nullptr || life.get() != nullptr); }
    };

    void dropDeadObservers();

    std::vector<std::shared_ptr<Observer>> observers_;  // in the order they were added
};

}  // namespace gn
