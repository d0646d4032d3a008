// The tower's floor list and its touch rules, apart from any node: where each floor's bar rests,
// which touches arm a drag, which moves the list accepts, when a release is a tap, and the floor a
// snap lands on. The screen's touch handlers (StageScene2List.cpp) apply them in order.
#pragma once

#include "data/BattleMode.h"
#include "platform/base/Geometry.h"

#include <optional>

namespace gravenook::stages {

// Bar i rests at (428, 380 - 90 i) in the list, floor 1 on top. With the list at y = 90 a, bar a
// stands in the selection row at screen y 380.
inline constexpr gn::Vec2 kFirstFloorBar{428, 380};
inline constexpr float kFloorPitch = 90;
// The list's y stays in [0, kListEnd): one pitch per floor.
inline constexpr float kListEnd = kFloorPitch * static_cast<float>(kInfinityFloorCount);
// Only touches that begin strictly inside this band of x arm a drag.
inline constexpr float kListBandLeft = 200;
inline constexpr float kListBandRight = 660;
// A release is a tap while the list moved less than this since the drag was armed, and only
// above the tap line; any other release snaps.
inline constexpr float kListTapMoveLimit = 40;
inline constexpr float kListTapLineY = 150;

inline constexpr int kLastFloorIndex = kInfinityFloorCount - 1;

[[nodiscard]] constexpr gn::Vec2 floorBarPosition(int index) {
    return {kFirstFloorBar.x, kFirstFloorBar.y - kFloorPitch * static_cast<float>(index)};
}

// The list's y that brings bar `index` into the selection row.
[[nodiscard]] constexpr float listPositionOf(int index) {
    return kFloorPitch * static_cast<float>(index);
}

[[nodiscard]] constexpr bool armsListDrag(float touchX) {
    return touchX > kListBandLeft && touchX < kListBandRight;
}

// Where a move puts the list: the drag's start plus the finger's travel, when that stays in
// [0, 4500); nothing otherwise, and the list stays where the last accepted move put it.
[[nodiscard]] std::optional<float> draggedListY(float layerStartY, float scrollPoY, float touchY);

// A release is a tap while the list moved less than 40 points since the drag was armed and the
// finger lifts above y 150.
[[nodiscard]] bool listReleaseIsTap(float layerStartY, float listY, float touchY);

// The floor index a snap chooses at the list's y: the bar at or just below the selection row,
// always one of the fifty.
[[nodiscard]] int listSnapIndex(float listY);

}  // namespace gravenook::stages
