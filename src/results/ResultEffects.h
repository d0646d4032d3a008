// The result screen's recurring animations: a closed box's pulse, a bonus figure that pops in,
// and a comment picture that lands squeezed and settles into its shape.
#pragma once

#include "platform/base/Geometry.h"
#include "results/ResultNodes.h"

#include <functional>
#include <string>

namespace gn {
class Action;
class FiniteTimeAction;
class Label;
class Node;
class Sprite;
}  // namespace gn

namespace gravenook {

// The pulse carries this tag, so opening a box stops the pulse and nothing else the box runs.
inline constexpr int kBoxPulseTag = 1;

// Scale to 1.0 in 0.3 s, then to 1.2 in 0.3 s, for ever; from scale 0 the box grows in first.
gn::Action* boxPulse();

// "BONUS +20%": the bonus in whole percent.
[[nodiscard]] std::string bonusText(float bonus);
// A bonus figure in the bonus gold, at scale 0: it grows to 1.2 in 0.3 s and settles to 1.0 in
// 0.1 s, then runs `landed` when there is one.
gn::Label* addBonusLabel(gn::Node* parent, const LabelRow& row, float bonus, int fontIndex,
                         std::function<void()> landed = {});

// How a comment picture lands: it starts at `startScale` and transparent, waits, shrinks to
// `landScale` in 0.5 s (sine ease-in) while fading in over 0.3 s, then settles to `restScale`
// in 0.1 s.
struct CommentLanding {
    gn::Vec2 startScale;
    gn::Vec2 landScale;
    gn::Vec2 restScale;
    float waitSeconds;
};
// The picture on `parent`, landing; `then` runs after it has settled.
gn::Sprite* addLandingComment(gn::Node* parent, const ImageRow& image, const CommentLanding& landing,
                              gn::FiniteTimeAction* then = nullptr);

}  // namespace gravenook
