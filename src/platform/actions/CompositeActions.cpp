/*
 * Drives inner actions from one outer clock. Sequence, Spawn and Repeat turn their own t back into
 * seconds or a count of runs and call update on the inner actions directly; RepeatForever has no
 * length, so it passes on dt through step instead. The first three also record which inner actions
 * have started or finished, so that stop reaches just those still running. cancel is passed down
 * to the inner actions, and the loops test the flag again after updates, since an update may run a
 * call-back that cancels the whole run.
 */
#include "platform/actions/CompositeActions.h"

#include "platform/scene/Node.h"

#include <algorithm>

namespace gn {
namespace {

// A repeat whose inner action ends exactly on a frame boundary must wrap in that frame.
constexpr int kMaxWrapsPerStep = 1000;

}  // namespace

// ---- Sequence

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& steps) {
    return makeAutoreleased<Sequence>(&Sequence::init, steps);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& steps) {
    float total = 0.0f;
    for (FiniteTimeAction* step : steps) {
        if (!step) continue;
        steps_.emplace_back(step);
        total += step->getDuration();
        // Running sums, one per kept step: lengths 1, 0 and 0.5 give ends 1, 1 and 1.5, so an
        // instant step shares its end with the step before it.
        ends_.push_back(total);
    }
    if (steps_.empty()) return false;
    return initWithDuration(total);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Finished steps were already stopped by update and later ones never started, so at most the
    // current step needs a stop.
    if (current_ < steps_.size() && currentStarted_) steps_[current_]->stop();
    currentStarted_ = false;
}

void Sequence::cancel() {
    ActionInterval::cancel();
    for (auto& step : steps_) step->cancel();
}

// Catches up with the clock in one call. With ends 1, 1 and 1.5 and now = 1.2, it finishes the
// first step, starts and finishes the instant one, then starts the third and gives it (1.2 - 1) /
// 0.5 = 0.4.
void Sequence::update(float t) {
    const float now = t >= 1.0f ? duration_ : t * duration_;
    while (current_ < steps_.size() && !isCancelled()) {
        // Holds a reference of its own while the step's update may run game code.
        RefPtr<FiniteTimeAction> step = steps_[current_];
        const float begin = current_ == 0 ? 0.0f : ends_[current_ - 1];
        if (!currentStarted_) {
            // Set before the start call, so a stop that arrives during it still reaches this step.
            currentStarted_ = true;
            step->startWithTarget(target_);
        }
        if (now + kTimeEpsilonSeconds >= ends_[current_]) {
            step->update(1.0f);
            // A call-back in the step may have cancelled the run. The step stays marked as
            // started, so a later stop() on the sequence still reaches it.
            if (isCancelled()) return;
            step->stop();
            currentStarted_ = false;
            ++current_;
            continue;
        }
        const float length = step->getDuration();
        // Reached only before the step's end. The clamp absorbs rounding in the running sums,
        // which could put now slightly before begin.
        step->update(length > 0.0f ? std::clamp((now - begin) / length, 0.0f, 1.0f) : 1.0f);
        return;
    }
}

// ---- Spawn

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return makeAutoreleased<Spawn>(&Spawn::init, actions);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        actions_.emplace_back(action);
        // The group lasts as long as its longest member; shorter ones finish early and are then
        // left alone.
        longest = std::max(longest, action->getDuration());
    }
    if (actions_.empty()) return false;
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    // All members start here, before any of them is updated, so each reads its start values from
    // the untouched node. A sequence step reads them only when its turn comes.
    for (auto& action : actions_) action->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        // Members that ended were stopped in update and must not be stopped twice. Before the
        // first start the finished list is empty, so nothing is stopped.
        if (i < finished_.size() && !finished_[i]) actions_[i]->stop();
    }
}

void Spawn::cancel() {
    ActionInterval::cancel();
    for (auto& action : actions_) action->cancel();
}

void Spawn::update(float t) {
    const float now = t >= 1.0f ? duration_ : t * duration_;
    for (std::size_t i = 0; i < actions_.size() && !isCancelled(); ++i) {
        if (finished_[i]) continue;
        RefPtr<FiniteTimeAction> action = actions_[i];
        const float length = action->getDuration();
        const bool done = now + kTimeEpsilonSeconds >= length;
        // A zero-length member is done at the first update and gets exactly 1, which also avoids a
        // division by zero. With length 0.5 and now = 0.2 a member gets 0.4.
        action->update(done || length <= 0.0f ? 1.0f : std::clamp(now / length, 0.0f, 1.0f));
        if (done && !isCancelled()) {
            finished_[i] = true;
            action->stop();
        }
    }
}

// ---- Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return makeAutoreleased<Repeat>(&Repeat::init, action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    // Zero times would leave nothing to run, so it is refused like a missing action.
    if (!action || times == 0) return false;
    inner_ = RefPtr<FiniteTimeAction>(action);
    times_ = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerRunning_ = false;
}

void Repeat::stop() {
    if (innerRunning_) inner_->stop();
    innerRunning_ = false;
}

void Repeat::cancel() {
    ActionInterval::cancel();
    inner_->cancel();
}

void Repeat::update(float t) {
    const float length = inner_->getDuration();
    // Time counted in runs: 3 times at t = 0.5 gives 1.5, so one run is complete and the second is
    // half way.
    const float total = t >= 1.0f ? static_cast<float>(times_) : t * static_cast<float>(times_);
    // The tolerance in seconds converted to runs: for an inner length of 0.5 s it is 1e-5 / 0.5 =
    // 2e-5 of a run.
    const float epsilon = length > 0.0f ? kTimeEpsilonSeconds / length : 1.0f;
    // Completes each run whose end has passed, so a long frame still gives every skipped run its
    // start, final update and stop. The next run is started below, at the same update, and reads
    // its start values from where the last one left the node.
    while (completed_ < times_ && total + epsilon >= static_cast<float>(completed_ + 1)) {
        if (!innerRunning_) {
            innerRunning_ = true;
            inner_->startWithTarget(target_);
        }
        inner_->update(1.0f);
        if (isCancelled()) return;
        inner_->stop();
        innerRunning_ = false;
        ++completed_;
    }
    if (completed_ >= times_ || isCancelled()) return;
    if (!innerRunning_) {
        innerRunning_ = true;
        inner_->startWithTarget(target_);
    }
    inner_->update(std::clamp(total - static_cast<float>(completed_), 0.0f, 1.0f));
}

// ---- RepeatForever

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return makeAutoreleased<RepeatForever>(&RepeatForever::init, action);
}

bool RepeatForever::init(ActionInterval* action) {
    if (!action) return false;
    inner_ = RefPtr<ActionInterval>(action);
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // The inner action starts at once and is restarted right after each end, so stop can pass
    // straight on without a flag.
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
}

void RepeatForever::cancel() {
    Action::cancel();
    inner_->cancel();
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    int wraps = 0;
    // Time past the end carries over: a 0.5 s action that has reached 0.52 is restarted and
    // stepped by 0.02, so loops do not drift. The overshoot must be read before the restart, which
    // resets the elapsed time. The wrap limit bounds the work when one dt covers a great many
    // short runs; the time left over is then dropped.
    while (!isCancelled() && inner_->isDone()) {
        const float over = inner_->getElapsed() - inner_->getDuration();
        inner_->stop();
        inner_->startWithTarget(target_);
        // A zero-length action runs once per step; a long frame wraps as often as it covers.
        if (inner_->getDuration() <= kTimeEpsilonSeconds || ++wraps > kMaxWrapsPerStep) break;
        inner_->step(std::max(over, 0.0f));
    }
}

}  // namespace gn
