/*
 * Stateless arithmetic behind the card strip's drag, tap and snap; the caller keeps the drag's
 * starting values and passes them in.
 */
#include "stages/StripRules.h"

#include <cmath>

namespace gravenook::stages {

std::optional<float> draggedStripX(float layerStartX, float scrollPoX, float touchX) {
    const float target = layerStartX + (touchX - scrollPoX);
    // An overshoot is refused, not clamped: from -449, a finger travel of +500 gives 51, so no
    // position.
    if (target <= 0 && target > kStripFarthestX) return target;
    return std::nullopt;
}

bool stripReleaseIsTap(float layerStartX, float stripX) {
    return std::fabs(layerStartX - stripX) < kTapMoveLimit;
}

bool stripTapSelects(int page, float scrollPoX, float touchX) {
    return page == 0 || std::fabs(scrollPoX - touchX) <= kTapSlideLimit;
}

int stripSnapPage(float stripX) {
    // The bounds must stay in descending order, since the first match wins: -210 fails -200, meets
    // -670 and gives page 1.
    for (const SnapBound& bound : kSnapBounds) {
        if (stripX >= bound.lowestX) return bound.page;
    }
    return kLastStripPage;
}

}  // namespace gravenook::stages
