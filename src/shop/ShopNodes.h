// Small helpers the shop's files share to show, hide and fill the nodes the build made. Each
// takes a node that may be missing, so a handler never needs to ask first.
#pragma once

#include "platform/actions/Actions.h"
#include "platform/base/Ref.h"
#include "platform/scene/Label.h"
#include "platform/scene/Node.h"

#include <string>

namespace gravenook {

inline void setShown(gn::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
template <typename T>
void setShown(const gn::RefPtr<T>& node, bool shown) {
    setShown(node.get(), shown);
}

// Built and visible itself; a node not built, or hidden, is not shown.
[[nodiscard]] inline bool isShownNode(const gn::Node* node) {
    return node && node->isVisible();
}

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

inline void setText(const gn::RefPtr<gn::Label>& label, const std::string& text) {
    if (label) label->setString(text);
}

}  // namespace gravenook
