/*
 * Does its work in a single update: changes visibility or runs a stored closure. The call-back
 * kinds first check that the run and its node are still live, then call a local copy of the
 * closure.
 */
#include "platform/actions/InstantActions.h"

#include "platform/scene/Node.h"

namespace gn {

Show* Show::create() {
    return makeAutoreleased<Show>(&Show::init);
}
void Show::update(float) {
    target_->setVisible(true);
}

Hide* Hide::create() {
    return makeAutoreleased<Hide>(&Hide::init);
}
void Hide::update(float) {
    target_->setVisible(false);
}

CallFunc* CallFunc::create(std::function<void()> callback) {
    return makeAutoreleased<CallFunc>(&CallFunc::init, std::move(callback));
}

bool CallFunc::init(std::function<void()> callback) {
    // Calling an empty std::function throws, so one is refused at creation.
    if (!callback) return false;
    callback_ = std::move(callback);
    return true;
}

void CallFunc::update(float) {
    // The target may be null here, as the closure does not receive it.
    if (isCancelled() || (target_ && target_->isCleanedUp())) return;
    std::function<void()> callback = callback_;  // the call may release this action
    callback();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> callback) {
    return makeAutoreleased<CallFuncN>(&CallFuncN::init, std::move(callback));
}

bool CallFuncN::init(std::function<void(Node*)> callback) {
    if (!callback) return false;
    callback_ = std::move(callback);
    return true;
}

void CallFuncN::update(float) {
    // Unlike CallFunc, a node is required, because it is handed to the closure.
    if (isCancelled() || !target_ || target_->isCleanedUp()) return;
    // Copied so the closure outlives this action if the call releases it.
    std::function<void(Node*)> callback = callback_;
    callback(target_);
}

}  // namespace gn
