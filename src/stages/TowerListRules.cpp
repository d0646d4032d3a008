#include "stages/TowerListRules.h"

#include <algorithm>
#include <cmath>

namespace gravenook::stages {

std::optional<float> draggedListY(float layerStartY, float scrollPoY, float touchY) {
    const float target = layerStartY + (touchY - scrollPoY);
    if (target >= 0 && target < kListEnd) return target;
    return std::nullopt;
}

bool listReleaseIsTap(float layerStartY, float listY, float touchY) {
    return std::fabs(layerStartY - listY) < kListTapMoveLimit && touchY > kListTapLineY;
}

int listSnapIndex(float listY) {
    // The list never rests outside its range; a y from outside it still names a floor.
    const int index = static_cast<int>(listY / kFloorPitch);
    return std::clamp(index, 0, kLastFloorIndex);
}

}  // namespace gravenook::stages
