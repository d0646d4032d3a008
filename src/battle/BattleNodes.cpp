#include "battle/BattleNodes.h"

#include "platform/actions/Actions.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/scene/Label.h"

#include <cstdio>
#include <vector>

namespace gravenook {

gn::Label* makeBattleLabel(const std::string& text, std::string_view font, float size) {
    return gn::Label::createWithTTF(text, std::string(font), size);
}

std::string numbered(const char* pattern, int value) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, value);
    return name;
}

gn::Action* loopingFrames(const char* pattern, int first, int last, float secondsPerFrame) {
    std::vector<gn::SpriteFrame*> frames;
    for (int i = first; i <= last; ++i) {
        frames.push_back(gn::SpriteFrameCache::shared().spriteFrameByName(numbered(pattern, i)));
    }
    gn::Animation* animation = gn::Animation::create(frames, secondsPerFrame);
    if (!animation) return nullptr;
    return gn::RepeatForever::create(gn::Animate::create(animation));
}

}  // namespace gravenook
