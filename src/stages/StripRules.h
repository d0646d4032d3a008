// The time-attack card strip's touch rules, apart from any node: which touches arm a drag, which
// moves the strip accepts, when a release is a tap, whether a tap on a card selects it, and the
// page a snap lands on. The screen's touch handlers (StageSceneStrip.cpp) apply them in order.
#pragma once

#include <array>
#include <optional>

namespace gravenook::stages {

// Page p rests with the strip at x = -449 p, which brings its cards to x 260 on the screen.
inline constexpr float kStripPagePitch = 449;
// The strip's x stays in (kStripFarthestX, 0].
inline constexpr float kStripFarthestX = -1800;
// Only touches that begin strictly inside this band of heights arm a drag.
inline constexpr float kDragBandBottom = 200;
inline constexpr float kDragBandTop = 455;
// A release with the strip moved less than this is a tap.
inline constexpr float kTapMoveLimit = 40;
// A tap on a card of a later page selects it only with the finger slid no farther than this.
inline constexpr float kTapSlideLimit = 10;

// The snap's bounds: the strip's x at or above `lowestX` lands on `page`, tested in order; any x
// below the last bound lands on the last page. They are not the midpoints between the pages.
struct SnapBound {
    float lowestX;
    int page;
};
inline constexpr std::array<SnapBound, 3> kSnapBounds{{{-200, 0}, {-670, 1}, {-1140, 2}}};
inline constexpr int kLastStripPage = 3;

[[nodiscard]] constexpr float stripPagePosition(int page) {
    return -kStripPagePitch * static_cast<float>(page);
}

[[nodiscard]] constexpr bool armsStripDrag(float touchY) {
    return touchY > kDragBandBottom && touchY < kDragBandTop;
}

// Where a move puts the strip: the drag's start plus the finger's travel, when that stays in
// (-1800, 0]; nothing otherwise, and the strip stays where the last accepted move put it.
[[nodiscard]] std::optional<float> draggedStripX(float layerStartX, float scrollPoX, float touchX);

// A release counts as a tap while the strip moved less than 40 points since the drag was armed.
[[nodiscard]] bool stripReleaseIsTap(float layerStartX, float stripX);

// A tap on the card of `page` selects it: page 0 however far the finger slid, the others only
// with the finger slid at most 10 points from where the drag was armed.
[[nodiscard]] bool stripTapSelects(int page, float scrollPoX, float touchX);

// The page a snap chooses at the strip's x.
[[nodiscard]] int stripSnapPage(float stripX);

}  // namespace gravenook::stages
