// Small helpers the shop's files share to move the nodes the build made; showing, hiding and
// filling them go through the helpers every screen shares (shell/NodeState.h). Each takes a node
// that may be missing, so a handler never needs to ask first.
#pragma once

#include "platform/actions/Actions.h"
#include "platform/base/Geometry.h"
#include "platform/scene/Node.h"
#include "shell/NodeState.h"

namespace gravenook {

// A bought card's (or exchange's) hop: two jumps on the spot, the second lower and shorter. A hop
// cut short, or a shake, would leave the node off its place, and the next hop, being relative,
// would keep it there: each hop starts from where the node rests.
inline void hopInPlace(gn::Node* node, gn::Vec2 restingPlace) {
    constexpr float kHopSeconds = 0.3f;
    constexpr float kHopHeight = 40;
    constexpr float kReboundSeconds = 0.2f;
    constexpr float kReboundHeight = 25;
    if (!node) return;
    node->stopAllActions();
    node->setPosition(restingPlace);
    node->runAction(gn::Sequence::create(gn::JumpBy::create(kHopSeconds, {0, 0}, kHopHeight, 1),
                                         gn::JumpBy::create(kReboundSeconds, {0, 0}, kReboundHeight, 1)));
}

}  // namespace gravenook
