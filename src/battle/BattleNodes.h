// Small builders the battle's screen files share: a label and a skeleton in one call; and, through the shell,
// the node builders of every screen, the stopwatch's text, numbered image names and looping
// frame animations.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "shell/FrameAnimation.h"
#include "shell/SceneNodes.h"
#include "shell/StopwatchText.h"

#include <string>
#include <string_view>

namespace gn {
class FiniteTimeAction;
class Label;
class SkeletonNode;
}  // namespace gn

namespace gravenook {

// A TrueType label of the battle; never null for a positive size.
gn::Label* makeBattleLabel(const std::string& text, std::string_view font, float size);

// The skeleton of the .json / .atlas pair named by `stem`, at data scale 1; never null.
gn::SkeletonNode* makeSkeleton(const std::string& stem);

// The HUD's pop-up: up to `peak` (1.2, icons 1.3) in 0.15 s and back to 1 in 0.05 s; the
// pictures then hold 0.6 s and shrink away in 0.1 s.
inline constexpr float kPopUpPeak = 1.2f;
inline constexpr float kIconPopUpPeak = 1.3f;
gn::FiniteTimeAction* popUp(float peak);
gn::FiniteTimeAction* popUpAndShrink();

}  // namespace gravenook
