/*
 * Bends the clock of an inner action while keeping its length. ActionEase counts the time itself
 * and passes the eased share to the inner action's update, never calling its step; start, stop and
 * cancel are passed straight on. Each curve only supplies ease(t).
 */
#include "platform/actions/EaseActions.h"

#include <cmath>
#include <numbers>

namespace gn {
namespace {

constexpr float kHalfPi = std::numbers::pi_v<float> / 2.0f;

}  // namespace

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) return false;
    inner_ = RefPtr<ActionInterval>(action);
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
}

void ActionEase::cancel() {
    ActionInterval::cancel();
    inner_->cancel();
}

void ActionEase::update(float t) {
    // The end bypasses the curve, so the inner action gets exactly 1 and can land on its end
    // values.
    inner_->update(t >= 1.0f ? 1.0f : ease(t));
}

float EaseSineIn::ease(float t) const {
    return 1.0f - std::cos(t * kHalfPi);
}
float EaseSineOut::ease(float t) const {
    return std::sin(t * kHalfPi);
}
float EaseSineInOut::ease(float t) const {
    return -0.5f * (std::cos(std::numbers::pi_v<float> * t) - 1.0f);
}
float EaseExponentialIn::ease(float t) const {
    // The formula alone gives 2^-10, about 0.001, at t = 0, so the start is pinned to 0 to avoid a
    // small jump.
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
}
float EaseExponentialOut::ease(float t) const {
    return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
}

}  // namespace gn
