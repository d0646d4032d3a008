/*
 * Keeps every timer in one list and drives it in three passes, one per kind, each going through
 * walk(). All schedule calls meet in add(), and callbacks run only from fire(). Cancelling merely
 * marks a timer dead; compact() erases marked timers once no walk is running, so a callback can
 * add, cancel or reschedule while a pass is on the stack. The passes share the time scale, the set
 * of paused targets and the frame id, which tells timers born in the current frame from older
 * ones.
 */
#include "platform/engine/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace gn {
namespace {

// Float time sums of 1/60 s drift by a few ulps; a timer due "now" must not wait a frame.
constexpr double kTimeEpsilonSeconds = 1e-5;

}  // namespace

void Scheduler::scheduleUpdate(Ref* target, Callback callback, const std::string& key, bool paused) {
    add(target, std::move(callback), key, Kind::FrameStep, 0.0f, false, paused);
}

void Scheduler::schedule(Ref* target, Callback callback, const std::string& key, float intervalSeconds,
                         bool paused) {
    const Kind kind = intervalSeconds > 0.0f ? Kind::Interval : Kind::FrameStep;
    add(target, std::move(callback), key, kind, intervalSeconds, false, paused);
}

void Scheduler::scheduleOnce(Ref* target, Callback callback, const std::string& key, float delaySeconds,
                             bool paused) {
    // A delay of 0 or less still makes an interval timer, due at the first interval pass that
    // counts it, whereas schedule() turns such an interval into a frame step.
    add(target, std::move(callback), key, Kind::Interval, std::max(delaySeconds, 0.0f), true, paused);
}

void Scheduler::scheduleTick(Ref* target, Callback callback, const std::string& key, bool paused) {
    add(target, std::move(callback), key, Kind::Tick, 0.0f, false, paused);
}

void Scheduler::add(Ref* target, Callback callback, const std::string& key, Kind kind, float interval,
                    bool once, bool paused) {
    if (!target || !callback) return;
    // Pausing belongs to the target, so this also halts its other timers. Passing false does not
    // resume a target that is already paused.
    if (paused) pausedTargets_.insert(target);
    // `elapsed` is left alone: a timer 0.4 s into a 1 s interval that is rescheduled to 0.5 s is
    // due after another 0.1 s.
    if (Timer* existing = find(target, key)) {
        // Rescheduling keeps the phase and only changes the interval.
        existing->interval = interval;
        existing->kind = kind;
        existing->once = once;
        if (existing->firing)
            existing->replacement = std::move(callback);  // the running closure must outlive its call
        else
            existing->callback = std::move(callback);
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->kind = kind;
    timer->interval = interval;
    timer->once = once;
    // beginFrame() raises the id before a frame's first timer can be born, so 0 never matches a
    // running frame.
    timer->bornFrame = inFrame_ ? frameId_ : 0;
    timers_.push_back(std::move(timer));
}

Scheduler::Timer* Scheduler::find(const Ref* target, const std::string& key) const {
    for (const auto& timer : timers_) {
        if (timer->alive && timer->target == target && timer->key == key) return timer.get();
    }
    return nullptr;
}

void Scheduler::unschedule(Ref* target, const std::string& key) {
    for (auto& timer : timers_) {
        if (timer->alive && timer->target == target && timer->key == key) timer->alive = false;
    }
    needsCompact_ = true;
    compact();
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    for (auto& timer : timers_) {
        if (timer->target == target) timer->alive = false;
    }
    // The pause goes too, so timers scheduled later for this target run unless it is paused again.
    pausedTargets_.erase(target);
    needsCompact_ = true;
    compact();
}

void Scheduler::unscheduleAll() {
    for (auto& timer : timers_) timer->alive = false;
    pausedTargets_.clear();
    needsCompact_ = true;
    compact();
}

bool Scheduler::isScheduled(const Ref* target, const std::string& key) const {
    return find(target, key) != nullptr;
}

std::size_t Scheduler::timerCount() const {
    return static_cast<std::size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const auto& timer) { return timer->alive; }));
}

void Scheduler::pauseTarget(Ref* target) {
    if (target) pausedTargets_.insert(target);
}

void Scheduler::resumeTarget(Ref* target) {
    pausedTargets_.erase(target);
}

void Scheduler::fire(Timer& timer, float dt) {
    RefPtr<Ref> keepAlive(timer.target);
    // Marked dead before the call, so find() no longer sees it and a callback that schedules its
    // own key again gets a new timer.
    if (timer.once) timer.alive = false;
    timer.firing = true;
    timer.callback(dt);
    timer.firing = false;
    if (timer.replacement) {
        timer.callback = std::move(*timer.replacement);
        timer.replacement.reset();
    }
}

template <typename Visit>
void Scheduler::walk(Kind kind, Visit visit) {
    ++walking_;
    // By index, up to the length at the start: the list may grow while a callback runs.
    const std::size_t count = timers_.size();
    // Timers are held by pointer, so this reference stays valid when a callback makes the vector
    // grow.
    for (std::size_t i = 0; i < count; ++i) {
        Timer& timer = *timers_[i];
        if (!timer.alive || timer.kind != kind || isTargetPaused(timer.target)) continue;
        visit(timer);
    }
    --walking_;
}

void Scheduler::runTicks(float realSeconds) {
    const float scaled = realSeconds * timeScale_;
    // A tick born earlier in this frame is still called, but with 0, so no time passes for it yet.
    walk(Kind::Tick,
         [&](Timer& timer) { fire(timer, timer.bornFrame == frameId_ && inFrame_ ? 0.0f : scaled); });
    compact();
}

void Scheduler::runFrameSteps(float realSeconds) {
    // The number of steps is settled before any callback runs. With 7.2 intervals in the backlog,
    // five steps run, 2.2 intervals remain, and fmod keeps only the 0.2.
    frameStepBacklog_ += static_cast<double>(realSeconds) * timeScale_;
    int steps = 0;
    while (frameStepBacklog_ + kTimeEpsilonSeconds >= frameInterval_ && steps < kMaxFrameStepsPerFrame) {
        frameStepBacklog_ -= frameInterval_;
        ++steps;
    }
    if (steps == kMaxFrameStepsPerFrame) frameStepBacklog_ = std::fmod(frameStepBacklog_, frameInterval_);
    // The tolerance can let a step start slightly early, which leaves a tiny negative backlog.
    if (frameStepBacklog_ < 0.0) frameStepBacklog_ = 0.0;
    for (int step = 0; step < steps; ++step)
        walk(Kind::FrameStep, [&](Timer& timer) { fire(timer, frameInterval_); });
    compact();
}

void Scheduler::runIntervalTimers(float realSeconds) {
    const double scaled = static_cast<double>(realSeconds) * timeScale_;
    walk(Kind::Interval, [&](Timer& timer) {
        if (inFrame_ && timer.bornFrame == frameId_) return;  // starts counting at the end of this frame
        timer.elapsed += static_cast<float>(scaled);
        int calls = 0;
        // Every condition is checked again after each call, since the callback may cancel, pause
        // or reschedule its own timer. From zero elapsed, an interval of 0.1 s and a frame of 0.25
        // s give two calls and leave 0.05 s.
        while (timer.alive && timer.kind == Kind::Interval && !isTargetPaused(timer.target) &&
               timer.elapsed + kTimeEpsilonSeconds >= timer.interval && calls < kMaxTimerCatchUp) {
            timer.elapsed = std::max(0.0f, timer.elapsed - timer.interval);
            ++calls;
            fire(timer, timer.interval);
            // A zero interval is always due, so it gets one call per pass; the check below also
            // keeps it away from fmod, which would return NaN.
            if (timer.interval <= 0.0f) break;
        }
        if (calls == kMaxTimerCatchUp && timer.interval > 0.0f)
            timer.elapsed = std::fmod(timer.elapsed, timer.interval);
    });
    compact();
}

void Scheduler::compact() {
    // Erasing during a walk would shift the indexes and could destroy the closure being run. The
    // flag stays set, and the pass compacts after its walk.
    if (walking_ > 0 || !needsCompact_) {
        needsCompact_ = needsCompact_ || walking_ > 0;
        return;
    }
    timers_.erase(
        std::remove_if(timers_.begin(), timers_.end(), [](const auto& timer) { return !timer->alive; }),
        timers_.end());
    needsCompact_ = false;
}

void Scheduler::reset() {
    for (auto& timer : timers_) timer->alive = false;
    needsCompact_ = true;
    compact();  // not while a pass runs: a running callback keeps its closure
    pausedTargets_.clear();
    timeScale_ = 1.0f;
    frameInterval_ = kDefaultFrameSeconds;
    frameStepBacklog_ = 0.0;
    frameId_ = 0;
    inFrame_ = false;
}

}  // namespace gn
