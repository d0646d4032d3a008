// The director: owns the running scene, the scheduler, the action manager, input and the design
// surface, and runs the frame.
//
// One frame, Director::mainLoop(dt), in this order:
//   1. engine-thread tasks (platform bridge work), even while paused;
//   2. asynchronous completions (textures, HTTP replies, services), unless paused;
//   3. the pending scene switch: the old scene exits, is cleaned up and released, then the new
//      one enters and at once finishes its (absent) entering transition; touches in flight are
//      forgotten, and input delivery stays switched on or off as the game left it;
//   4. actions, with the scaled frame time;
//   5. engine widget ticks (skeletons, particles), with the scaled frame time;
//   6. per-frame steps, once per whole game-time frame (see Scheduler.h);
//   7. interval and one-shot timers;
//   8. the draw hook of the host, even while paused;
//   9. the autorelease pool.
// Steps 4 to 7 are skipped while paused. The time scale and the pause belong to the director, not
// to a scene, so they outlive a scene switch. While the loop is stopped (the app in the
// background) a frame only runs step 1.
#pragma once

#include "platform/base/Ref.h"
#include "platform/engine/ActionManager.h"
#include "platform/engine/DesignSurface.h"
#include "platform/engine/InputDispatcher.h"
#include "platform/engine/Scheduler.h"

#include <cstdint>
#include <functional>

namespace gn {

class Scene;

class Director {
public:
    static Director& shared();
    // False once the shared director is gone (static destruction at exit).
    static bool exists();

    Director();
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // ---- scenes
    // Both take effect at the start of the next frame; the later call before it wins and the
    // scene it displaces is released without entering.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_.get(); }
    bool hasPendingScene() const { return static_cast<bool>(next_); }

    // ---- flow
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Asks the host to leave; the running scene exits and is released at the next frame.
    void end();
    bool isEnded() const { return ended_; }
    // Drops every cached animation, skeleton, sprite frame and texture that nothing else uses
    // (on leaving a screen, and what a memory warning calls for).
    void purgeCachedData();

    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return animationInterval_; }
    void setDisplayStats(bool display) { displayStats_ = display; }
    bool isDisplayStats() const { return displayStats_; }

    // ---- parts
    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return actionManager_; }
    InputDispatcher& getInput() { return input_; }
    DesignSurface& getSurface() { return surface_; }
    Size getWinSize() const { return surface_.getDesignResolutionSize(); }
    // Under show-all the whole design surface is visible.
    Size getVisibleSize() const { return surface_.getDesignResolutionSize(); }
    Vec2 getVisibleOrigin() const { return {}; }

    // ---- the frame
    void mainLoop(float dt);
    using DrawHook = std::function<void(Scene& scene)>;
    void setDrawHook(DrawHook hook) { drawHook_ = std::move(hook); }
    std::uint64_t getTotalFrames() const { return totalFrames_; }

    // Back to the state at start-up: scenes exit and go, timers, actions and touches are
    // forgotten, time scale 1, not paused, animating (tests).
    void reset();

private:
    void applyPendingScene();
    void dropRunningScene();

    Scheduler scheduler_;
    ActionManager actionManager_{scheduler_};
    InputDispatcher input_;
    DesignSurface surface_;
    RefPtr<Scene> running_;
    RefPtr<Scene> next_;
    DrawHook drawHook_;
    double animationInterval_ = 1.0 / 60.0;
    std::uint64_t totalFrames_ = 0;
    bool paused_ = false;
    bool animating_ = true;
    bool ended_ = false;
    bool endPending_ = false;
    bool displayStats_ = false;
};

}  // namespace gn
