// Showing, hiding and filling the nodes a screen's build made. Each helper takes a node that may
// be missing (a build that failed part way, a popup not built yet), so a handler never needs to
// ask first.
#pragma once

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

inline void setText(const gn::RefPtr<gn::Label>& label, const std::string& text) {
    if (label) label->setString(text);
}

}  // namespace gravenook
