// Sprite-frame animation: frames shown in turn, each for the same delay, a number of loops. The
// sprite keeps the last frame when the animation ends, unless asked to restore the first one it
// had.
#pragma once

#include "platform/actions/Action.h"
#include "platform/resources/SpriteFrame.h"

#include <string>
#include <vector>

namespace gn {

class Animation : public Ref {
public:
    // Null frames are skipped; null when no frame is left.
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops = 1);
    // Frames from the sprite-frame cache by name (a missing name is skipped, logged once). The
    // animation is the one AnimationCache shares for these names and timing: run it, do not
    // change it (make one with create() for that).
    static Animation* createWithFrameNames(const std::vector<std::string>& names, float delayPerUnit,
                                           unsigned loops = 1);

    void addSpriteFrame(SpriteFrame* frame);
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delay_; }
    void setDelayPerUnit(float seconds) { delay_ = seconds; }
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops == 0 ? 1 : loops; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    float getDuration() const { return delay_ * static_cast<float>(frames_.size() * loops_); }

    Animation() = default;

private:
    bool init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops);

    std::vector<RefPtr<SpriteFrame>> frames_;
    float delay_ = 0.0f;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

class Animate : public ActionInterval {
public:
    // Runs on a Sprite; on any other node it does nothing.
    static Animate* create(Animation* animation);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Animation* getAnimation() const { return animation_.get(); }

private:
    bool init(Animation* animation);
    RefPtr<Animation> animation_;
    RefPtr<SpriteFrame> original_;
    int shown_ = -1;
};

}  // namespace gn
