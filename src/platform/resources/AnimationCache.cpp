/*
 * Answers a request for a frame animation from a map keyed by names, delay and loop count, once
 * the timing is brought to one form. An entry is a hit only while its stored generation equals the
 * sprite-frame cache's; otherwise the frames are looked up again and the entry is added or
 * replaced. Clean-up goes by reference count.
 */
#include "platform/resources/AnimationCache.h"

#include "platform/resources/MissingFileLog.h"
#include "platform/resources/SpriteFrameCache.h"

#include <iterator>

namespace gn {
namespace {

constexpr const char* kLogName = "Animation";

}  // namespace

AnimationCache& AnimationCache::shared() {
    static AnimationCache instance;
    return instance;
}

Animation* AnimationCache::animationFor(const std::vector<std::string>& names, float delayPerUnit,
                                        unsigned loops) {
    SpriteFrameCache& frameCache = SpriteFrameCache::shared();
    // One key for the timings Animation treats alike (a negative or NaN delay is no delay, no
    // loop count is one), and never a NaN in the map's order.
    const float delay = delayPerUnit > 0.0f ? delayPerUnit : 0.0f;
    loops = loops == 0 ? 1 : loops;
    const KeyView view{names, delay, loops};
    auto known = entries_.find(view);
    // A null animation is a hit too, so names that gave no frames are not searched again until the
    // generation changes.
    if (known != entries_.end() && known->second.frames == frameCache.generation())
        return known->second.animation.get();

    std::vector<SpriteFrame*> frames;
    frames.reserve(names.size());
    for (const std::string& name : names) {
        SpriteFrame* frame = frameCache.spriteFrameByName(name);
        if (!frame) reportMissingFrame(kLogName, name);
        frames.push_back(frame);
    }
    Animation* animation = Animation::create(frames, delay, loops);
    Entry entry{RefPtr<Animation>(animation), frameCache.generation()};
    if (known != entries_.end()) {
        known->second = std::move(entry);
    } else {
        entries_.emplace(Key{names, delay, loops}, std::move(entry));
    }
    return animation;
}

void AnimationCache::removeUnusedAnimations() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        const Animation* animation = it->second.animation.get();
        // A count of 1 is the entry's own reference; null entries go as well, and their names are
        // searched afresh when next asked for.
        it = !animation || animation->referenceCount() == 1 ? entries_.erase(it) : std::next(it);
    }
}

void AnimationCache::removeAll() {
    entries_.clear();
}

}  // namespace gn
