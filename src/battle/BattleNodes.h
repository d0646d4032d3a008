// Small builders the battle's screen files share: a label in one call, the stopwatch's text;
// and, through the shell, the node builders of every screen, numbered image names and looping
// frame animations.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "shell/FrameAnimation.h"
#include "shell/SceneNodes.h"

#include <string>
#include <string_view>

namespace gn {
class Label;
}

namespace gravenook {

// A TrueType label of the battle; never null for a positive size.
gn::Label* makeBattleLabel(const std::string& text, std::string_view font, float size);

// A time in milliseconds as minutes, seconds and hundredths ("01:23:45"); the thousandths are
// cut and there is no hours field, so an hour or more shows minutes above 59.
std::string stopwatchText(int milliseconds);

}  // namespace gravenook
