#include "platform/engine/Director.h"

#include "platform/base/Log.h"
#include "platform/base/TaskQueue.h"
#include "platform/resources/AnimationCache.h"
#include "platform/resources/SkeletonDataCache.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/Scene.h"

namespace gn {
namespace {

bool gDirectorAlive = false;

}  // namespace

Director& Director::shared() {
    static Director director;
    return director;
}

bool Director::exists() {
    return gDirectorAlive;
}

Director::Director() {
    gDirectorAlive = true;
}

Director::~Director() {
    gDirectorAlive = false;
    next_.reset();
    running_.reset();
}

void Director::runWithScene(Scene* scene) {
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        engineLog("Director::replaceScene: null scene ignored");
        return;
    }
    next_ = RefPtr<Scene>(scene);
}

void Director::pause() {
    paused_ = true;
}

void Director::resume() {
    paused_ = false;
}

void Director::end() {
    endPending_ = true;
    ended_ = true;
}

void Director::purgeCachedData() {
    // Animations hold frames and frames hold textures: each cache lets go before the next looks.
    AnimationCache::shared().removeUnusedAnimations();
    SkeletonDataCache::shared().removeUnusedData();
    SpriteFrameCache::shared().removeUnusedSpriteFrames();
    TextureCache::shared().removeUnusedTextures();
}

void Director::setAnimationInterval(double seconds) {
    if (seconds <= 0) return;
    animationInterval_ = seconds;
    scheduler_.setFrameInterval(static_cast<float>(seconds));
}

void Director::dropRunningScene() {
    if (!running_) return;
    RefPtr<Scene> old = std::move(running_);
    running_.reset();
    input_.forgetTouches();
    if (old->isRunning()) old->onExit();
    old->cleanup();
    // `old` goes here: the old scene is released before the next one enters.
}

void Director::applyPendingScene() {
    if (endPending_) {
        endPending_ = false;
        next_.reset();
        dropRunningScene();
        return;
    }
    if (!next_) return;
    RefPtr<Scene> incoming = std::move(next_);
    next_.reset();
    dropRunningScene();
    running_ = incoming;
    incoming->onEnter();
    incoming->onEnterTransitionDidFinish();
}

void Director::mainLoop(float dt) {
    scheduler_.beginFrame();
    ++totalFrames_;
    // 1. Platform bridge work, also while paused or stopped.
    engineThreadTasks().drain();
    if (!animating_) {
        scheduler_.endFrame();
        return;
    }
    // 2. Completions of asynchronous work, held back while paused.
    if (!paused_) asyncCompletions().drain();
    // 3. The scene switch asked for since the last frame.
    applyPendingScene();
    if (!paused_) {
        const float scaled = dt * scheduler_.getTimeScale();
        // 4. Actions.
        actionManager_.update(scaled);
        // 5. Engine widgets that advance with time.
        scheduler_.runTicks(dt);
        // 6. Per-frame steps, in scheduling order.
        scheduler_.runFrameSteps(dt);
        // 7. Interval and one-shot timers.
        scheduler_.runIntervalTimers(dt);
    }
    // 8. Drawing, by the host.
    if (drawHook_ && running_) drawHook_(*running_);
    // 9. Objects nobody kept this frame.
    AutoreleasePool::shared().drain();
    scheduler_.endFrame();
}

void Director::reset() {
    next_.reset();
    dropRunningScene();
    actionManager_.removeAllActions();
    scheduler_.reset();
    input_.reset();
    surface_.reset();
    drawHook_ = nullptr;
    animationInterval_ = 1.0 / 60.0;
    totalFrames_ = 0;
    paused_ = false;
    animating_ = true;
    ended_ = false;
    endPending_ = false;
    displayStats_ = false;
}

}  // namespace gn
