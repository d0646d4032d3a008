#include "battle/BattleNodes.h"

#include "platform/scene/Label.h"

#include <cstdio>

namespace gravenook {

gn::Label* makeBattleLabel(const std::string& text, std::string_view font, float size) {
    return gn::Label::createWithTTF(text, std::string(font), size);
}

std::string stopwatchText(int milliseconds) {
    const int hundredths = (milliseconds / 10) % 100;
    const int totalSeconds = milliseconds / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", totalSeconds / 60, totalSeconds % 60, hundredths);
    return text;
}

}  // namespace gravenook
