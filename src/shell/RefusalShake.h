// The shake of what the player pressed but may not have (too few diamonds, gold or keys): right,
// twice as far left, back. The screen plays its own refusal sound beside it.
#pragma once

#include "platform/actions/Actions.h"
#include "platform/scene/Node.h"

namespace gravenook {

// Shakes `node`, when there is one. Each step is relative, so a shake started during another
// still ends where the node stood.
inline void shakeRefused(gn::Node* node) {
    constexpr float kStepSeconds = 0.1f;
    constexpr float kReach = 15;
    if (!node) return;
    node->runAction(gn::Sequence::create(gn::MoveBy::create(kStepSeconds, {kReach, 0}),
                                         gn::MoveBy::create(kStepSeconds, {-2 * kReach, 0}),
                                         gn::MoveBy::create(kStepSeconds, {kReach, 0})));
}

}  // namespace gravenook
