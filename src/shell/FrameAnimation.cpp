/*
 * Builds numbered image names from a printf pattern and turns a run of them into an endless
 * animation, looking each frame up in the shared sprite frame cache.
 */
#include "shell/FrameAnimation.h"

#include "platform/actions/Actions.h"
#include "platform/resources/SpriteFrameCache.h"

#include <cstdio>
#include <vector>

namespace gravenook {

std::string numbered(const char* pattern, int value) {
    // Names longer than 63 characters are cut to fit; the pattern must take exactly one int.
    char name[64];
    std::snprintf(name, sizeof name, pattern, value);
    return name;
}

std::vector<std::string> frameNames(const char* pattern, int first, int last) {
    std::vector<std::string> names;
    // Both ends are included, and a `last` below `first` gives an empty list.
    for (int i = first; i <= last; ++i) names.push_back(numbered(pattern, i));
    return names;
}

gn::Action* loopingFrames(const char* pattern, int first, int last, float secondsPerFrame) {
    std::vector<gn::SpriteFrame*> frames;
    for (int i = first; i <= last; ++i) {
        frames.push_back(gn::SpriteFrameCache::shared().spriteFrameByName(numbered(pattern, i)));
    }
    // The animation skips the missing frames and is null when none is left.
    gn::Animation* animation = gn::Animation::create(frames, secondsPerFrame);
    if (!animation) return nullptr;
    return gn::RepeatForever::create(gn::Animate::create(animation));
}

}  // namespace gravenook
