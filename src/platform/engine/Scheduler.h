// Timers of engine objects: per-frame steps, interval timers and one-shot timers, under one
// global time scale.
//
// Three kinds of timer, all keyed by (target, key):
//   - Frame step (`scheduleUpdate`, or `schedule` with an interval of 0): runs once per whole
//     game-time frame. Game time is real time × time scale, accumulated across frames; one
//     game-time frame is the frame interval (1/60 s by default). At time scale 1 and a fixed
//     1/60 s frame that is exactly once per frame; at 0.2, once every fifth frame. The callback
//     receives the frame interval. A per-call clock (16 ms per call) therefore slows with the
//     time scale, and a per-call projectile step moves at the same game speed. At most
//     kMaxFrameStepsPerFrame steps run in one frame; game time beyond that is dropped.
//   - Tick (engine widgets: skeletons, particles): every frame, with the scaled frame time.
//   - Interval timer: first call one interval of game time after scheduling; when one frame's
//     game time covers several intervals it catches up, one call per whole interval (each with
//     the interval as its argument), at most kMaxTimerCatchUp calls per frame, the rest dropped.
//     A one-shot timer is an interval timer that is removed after its first call.
// Scheduling an already scheduled key only changes its interval (its phase is kept);
// unscheduling then scheduling again starts a fresh phase. Unscheduling inside a callback takes
// effect at once, also for timers later in the same pass. A timer scheduled during a frame
// starts counting at the end of that frame.
//
// Targets are not retained by their timers, only while one of their callbacks runs. A node's
// clean-up and its destructor unschedule everything it owns; any other target must unschedule
// itself before it goes. Engine thread only.
#pragma once

#include "platform/base/Ref.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace gn {

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;

    static constexpr int kMaxFrameStepsPerFrame = 5;
    static constexpr int kMaxTimerCatchUp = 10;
    static constexpr float kDefaultFrameSeconds = 1.0f / 60.0f;

    // Per-frame step in game-time frames (see above).
    void scheduleUpdate(Ref* target, Callback callback, const std::string& key, bool paused);
    // interval <= 0: a per-frame step.
    void schedule(Ref* target, Callback callback, const std::string& key, float intervalSeconds, bool paused);
    void scheduleOnce(Ref* target, Callback callback, const std::string& key, float delaySeconds,
                      bool paused);
    void scheduleTick(Ref* target, Callback callback, const std::string& key, bool paused);
    void unschedule(Ref* target, const std::string& key);
    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();
    [[nodiscard]] bool isScheduled(const Ref* target, const std::string& key) const;
    std::size_t timerCount() const;

    // A paused target keeps its timers but none of them advances.
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const { return pausedTargets_.count(target) != 0; }

    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    float getTimeScale() const { return timeScale_; }
    // The game-time length of one per-frame step.
    void setFrameInterval(float seconds) { frameInterval_ = seconds > 0.0f ? seconds : kDefaultFrameSeconds; }
    float frameInterval() const { return frameInterval_; }

    // The frame bracket the director sets, so timers and actions started during a frame start
    // counting at its end.
    void beginFrame() {
        ++frameId_;
        inFrame_ = true;
    }
    void endFrame() { inFrame_ = false; }
    std::uint64_t frameId() const { return frameId_; }
    bool inFrame() const { return inFrame_; }

    // The frame's passes, called by the director in this order with the real frame time.
    void runTicks(float realSeconds);
    void runFrameSteps(float realSeconds);
    void runIntervalTimers(float realSeconds);

    // Back to the state at start-up (tests).
    void reset();

private:
    enum class Kind { FrameStep, Tick, Interval };
    struct Timer {
        Ref* target = nullptr;
        std::string key;
        Callback callback;
        // A callback given while this one runs, put in its place once the call returns.
        std::optional<Callback> replacement;
        Kind kind = Kind::Interval;
        float interval = 0.0f;
        float elapsed = 0.0f;
        bool once = false;
        bool alive = true;
        bool firing = false;
        std::uint64_t bornFrame = 0;  // 0: scheduled between frames
    };

    void add(Ref* target, Callback callback, const std::string& key, Kind kind, float interval, bool once,
             bool paused);
    Timer* find(const Ref* target, const std::string& key) const;
    // Calls one timer with its target kept alive for the call.
    void fire(Timer& timer, float dt);
    // Calls `visit` on each live timer of `kind` whose target is not paused, in scheduling
    // order, over the list as it stands: timers added meanwhile wait for the next pass, and
    // removed ones stay in place (dead) until the walk is over.
    template <typename Visit>
    void walk(Kind kind, Visit visit);
    void compact();

    // In scheduling order. Each timer stays where it is while a pass runs, so a callback keeps
    // its own closure while it adds, removes or replaces timers.
    std::vector<std::unique_ptr<Timer>> timers_;
    std::unordered_set<const Ref*> pausedTargets_;
    float timeScale_ = 1.0f;
    float frameInterval_ = kDefaultFrameSeconds;
    double frameStepBacklog_ = 0.0;  // game time not yet spent on frame steps
    std::uint64_t frameId_ = 0;
    bool inFrame_ = false;
    int walking_ = 0;
    bool needsCompact_ = false;
};

}  // namespace gn
