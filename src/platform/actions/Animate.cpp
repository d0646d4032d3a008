/*
 * Turns elapsed time into sprite frames. An Animation holds the frames, the delay and the loop
 * count; an Animate takes its length from one at init and maps the time share t to a frame index
 * on each update. startWithTarget has to run before update, because it saves the sprite's frame
 * and clears the record of the last index shown. stop uses the saved frame if a restore was asked
 * for, then lets it go.
 */
#include "platform/actions/Animate.h"

#include "platform/resources/AnimationCache.h"
#include "platform/scene/Sprite.h"

#include <algorithm>

namespace gn {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    return makeAutoreleased<Animation>(&Animation::init, frames, delayPerUnit, loops);
}

Animation* Animation::createWithFrameNames(const std::vector<std::string>& names, float delayPerUnit,
                                           unsigned loops) {
    return AnimationCache::shared().animationFor(names, delayPerUnit, loops);
}

bool Animation::init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    for (SpriteFrame* frame : frames) addSpriteFrame(frame);
    delay_ = std::max(delayPerUnit, 0.0f);
    setLoops(loops);
    return !frames_.empty();
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) frames_.emplace_back(frame);
}

Animate* Animate::create(Animation* animation) {
    return makeAutoreleased<Animate>(&Animate::init, animation);
}

bool Animate::init(Animation* animation) {
    // An empty list is refused because update takes a remainder by the frame count and subtracts 1
    // from the total.
    if (!animation || animation->getFrames().empty()) return false;
    animation_ = RefPtr<Animation>(animation);
    // The length is fixed here: a later change of delay or loops on the animation does not change
    // how long this action runs.
    return initWithDuration(animation->getDuration());
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* sprite = dynamic_cast<Sprite*>(target);
    original_ = RefPtr<SpriteFrame>(sprite ? sprite->getSpriteFrame() : nullptr);
    // No index equals -1, so the first update of a run sets its frame even if the last run ended
    // on the same one.
    shown_ = -1;
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite) return;
    const auto& frames = animation_->getFrames();
    const std::size_t count = frames.size();
    const std::size_t total = count * animation_->getLoops();
    // Frame k shows from k·delay on; the end shows the last frame.
    std::size_t unit = t >= 1.0f ? total - 1 : static_cast<std::size_t>(t * static_cast<float>(total));
    // With 3 frames and 2 loops the total is 6: t = 0.5 gives unit 3, which is frame 0 of the
    // second loop. The limit catches a product that rounds up to 6 just before the end.
    unit = std::min(unit, total - 1);
    const int index = static_cast<int>(unit % count);
    if (index == shown_) return;
    shown_ = index;
    sprite->setSpriteFrame(frames[static_cast<std::size_t>(index)].get());
}

void Animate::stop() {
    if (animation_->getRestoreOriginalFrame() && original_) {
        if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setSpriteFrame(original_.get());
    }
    original_.reset();
}

}  // namespace gn
