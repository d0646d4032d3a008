#include "battle/BattleNodes.h"

#include "platform/actions/Actions.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"

#include <cstdio>
#include <vector>

namespace gravenook {

gn::Sprite* frameOrEmpty(const std::string& frame) {
    gn::Sprite* sprite = gn::Sprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : gn::Sprite::create();
}

gn::Sprite* fileOrEmpty(const std::string& file) {
    gn::Sprite* sprite = gn::Sprite::create(file);
    return sprite ? sprite : gn::Sprite::create();
}

gn::Label* makeBattleLabel(const std::string& text, std::string_view font, float size) {
    return gn::Label::createWithTTF(text, std::string(font), size);
}

std::string numbered(const char* pattern, int value) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, value);
    return name;
}

std::string stopwatchText(int milliseconds) {
    const int hundredths = (milliseconds / 10) % 100;
    const int totalSeconds = milliseconds / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", totalSeconds / 60, totalSeconds % 60, hundredths);
    return text;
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
