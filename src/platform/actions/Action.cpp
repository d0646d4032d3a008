/*
 * Turns frame times into action progress. Starting an action resets its state, so it can run
 * again; each step then passes update a value from 0 to 1.
 */
#include "platform/actions/Action.h"

#include <algorithm>

namespace gn {

void Action::startWithTarget(Node* target) {
    target_ = target;
    cancelled_ = false;
}

void Action::stop() {}

bool ActionInterval::initWithDuration(float seconds) {
    duration_ = std::max(seconds, 0.0f);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0.0f;
}

void ActionInterval::step(float dt) {
    elapsed_ += dt;
    // Testing isDone first keeps a zero duration out of the division and ends on exactly 1.
    update(isDone() ? 1.0f : std::clamp(elapsed_ / duration_, 0.0f, 1.0f));
}

bool ActionInterval::isDone() const {
    return elapsed_ + kTimeEpsilonSeconds >= duration_;
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    done_ = true;
    update(1.0f);
}

}  // namespace gn
