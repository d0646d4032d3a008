// The servant slots as every screen numbers them: 0 for none, 1 to 15 for the fifteen servants
// in the lobby's and the shop's order ("DB_UnitSlot"; servantNumForSlot in ServantStats.h gives
// each its servant number). Slots 1 to 9 are drawn from frame sheets, 10 to 15 as skeletons; two
// slots' shots explode where they land, and six servants walk up and down beside the hero. The
// battle, the lobby, the shop and the result screen read these facts here.
#pragma once

#include <algorithm>
#include <array>

namespace gravenook {

inline constexpr int kNoServantSlot = 0;
inline constexpr int kFirstServantSlot = 1;
inline constexpr int kLastServantSlot = 15;
inline constexpr int kFirstSkeletonServantSlot = 10;

[[nodiscard]] constexpr bool isServantSlot(int slot) {
    return slot >= kFirstServantSlot && slot <= kLastServantSlot;
}

// The servants drawn as skeletons; the others are frame sprites.
[[nodiscard]] constexpr bool isSkeletonServantSlot(int slot) {
    return slot >= kFirstSkeletonServantSlot && slot <= kLastServantSlot;
}

// The shots that explode where they land: the blast's beside the shot's own hit, the cluster's
// explosion as the shot's only hit.
inline constexpr int kBlastServantSlot = 4;
inline constexpr int kClusterServantSlot = 7;

// The patrol heights of the walking servants (their x stays where they stand).
inline constexpr float kPatrolTop = 500;
inline constexpr float kPatrolBottom = 240;
inline constexpr float kLowPatrolBottom = 160;

// One walking servant: it goes to the top, then the bottom, and back for ever, each leg taking
// its move time.
struct ServantPatrol {
    int slot;
    float top;
    float bottom;
    bool attacksFirst;  // its first attack comes before its attack timer starts, else right after
};

inline constexpr std::array kServantPatrols{
    ServantPatrol{1, kPatrolTop, kPatrolBottom, true},  ServantPatrol{2, kPatrolTop, kPatrolBottom, true},
    ServantPatrol{5, kPatrolTop, kPatrolBottom, false}, ServantPatrol{7, kPatrolTop, kPatrolBottom, true},
    ServantPatrol{10, kPatrolTop, kPatrolBottom, true}, ServantPatrol{13, kPatrolTop, kLowPatrolBottom, true},
};

// Null for a servant that stays where it stands.
[[nodiscard]] constexpr const ServantPatrol* servantPatrol(int slot) {
    const auto* row = std::ranges::find(kServantPatrols, slot, &ServantPatrol::slot);
    return row == kServantPatrols.end() ? nullptr : row;
}

}  // namespace gravenook
