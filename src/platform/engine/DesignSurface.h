// The design surface: the game lays everything out on 1136 × 640 points, origin lower left, and
// the show-all policy fits it whole into the window with one uniform scale, leaving borders on
// two opposite sides.
#pragma once

#include "platform/base/Geometry.h"

namespace gn {

class DesignSurface {
public:
    static constexpr Size kDesignSize{1136.0f, 640.0f};
    // Where a node placed "in the middle of the screen" goes.
    static constexpr Vec2 kDesignCentre{kDesignSize.width / 2, kDesignSize.height / 2};
    enum class Policy { ShowAll };

    void setDesignResolutionSize(Size design, Policy policy = Policy::ShowAll);
    Size getDesignResolutionSize() const { return design_; }
    // The window in screen pixels.
    void setFrameSize(Size frame) { frame_ = frame; }
    Size getFrameSize() const { return frame_; }

    float scale() const;
    // Where the design surface lies in the window (screen pixels, origin top left).
    Rect viewport() const;
    // A window point (pixels, origin top left, y down) as a design point (origin lower left).
    Vec2 screenToDesign(Vec2 screen) const;
    Vec2 designToScreen(Vec2 design) const;

    void reset() { *this = DesignSurface{}; }

private:
    Size design_ = kDesignSize;
    Size frame_ = kDesignSize;
    Policy policy_ = Policy::ShowAll;
};

}  // namespace gn
