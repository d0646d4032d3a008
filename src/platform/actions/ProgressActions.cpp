/*
 * Moves a progress bar's percentage in a straight line to an end value. The start is read from the
 * bar when the action starts, or, in the from-to form, fixed at creation.
 */
#include "platform/actions/ProgressActions.h"

#include "platform/scene/ProgressTimer.h"

namespace gn {

ProgressTo* ProgressTo::create(float seconds, float percent) {
    return makeAutoreleased<ProgressTo>(&ProgressTo::init, seconds, percent);
}

bool ProgressTo::init(float seconds, float percent) {
    to_ = percent;
    return initWithDuration(seconds);
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (auto* bar = dynamic_cast<ProgressTimer*>(target)) from_ = bar->getPercentage();
}

void ProgressTo::update(float t) {
    auto* bar = dynamic_cast<ProgressTimer*>(target_);
    if (!bar) return;  // only bars have a percentage
    // The last step sets to_ itself, so no rounding is left over. From 20 to 80, t = 0.25 gives
    // 35.
    bar->setPercentage(t >= 1.0f ? to_ : from_ + (to_ - from_) * t);
}

ProgressFromTo* ProgressFromTo::create(float seconds, float fromPercent, float toPercent) {
    return makeAutoreleased<ProgressFromTo>(&ProgressFromTo::initFromTo, seconds, fromPercent, toPercent);
}

bool ProgressFromTo::initFromTo(float seconds, float fromPercent, float toPercent) {
    fixedFrom_ = fromPercent;
    return init(seconds, toPercent);
}

void ProgressFromTo::startWithTarget(Node* target) {
    ProgressTo::startWithTarget(target);
    // Must follow the base call, which has just put the bar's current percentage in from_.
    from_ = fixedFrom_;
}

}  // namespace gn
