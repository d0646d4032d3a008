/*
 * Fits the design size into the window with one scale and converts points both ways through that
 * scale and the centred viewport.
 */
#include "platform/engine/DesignSurface.h"

#include <algorithm>

namespace gn {

void DesignSurface::setDesignResolutionSize(Size design, Policy policy) {
    // A size that is not positive keeps the previous one, though the policy is still taken.
    if (design.width > 0 && design.height > 0) design_ = design;
    policy_ = policy;
}

float DesignSurface::scale() const {
    if (design_.width <= 0 || design_.height <= 0) return 1.0f;
    return std::min(frame_.width / design_.width, frame_.height / design_.height);
}

// A 1280 × 640 window at the default design size gives scale 1 and side borders of (1280 - 1136) /
// 2 = 72, so screen point (72, 640) is design point (0, 0).
Rect DesignSurface::viewport() const {
    const float s = scale();
    const Size shown{design_.width * s, design_.height * s};
    return {(frame_.width - shown.width) / 2, (frame_.height - shown.height) / 2, shown.width, shown.height};
}

Vec2 DesignSurface::screenToDesign(Vec2 screen) const {
    const float s = scale();
    if (s <= 0) return {};
    const Rect view = viewport();
    return {(screen.x - view.minX()) / s, (frame_.height - screen.y - view.minY()) / s};
}

Vec2 DesignSurface::designToScreen(Vec2 design) const {
    const float s = scale();
    const Rect view = viewport();
    return {design.x * s + view.minX(), frame_.height - (design.y * s + view.minY())};
}

}  // namespace gn
