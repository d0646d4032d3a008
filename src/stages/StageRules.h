// The stage screens' rules over stored numbers, apart from any node: how the open stage and the
// open floor are read (and repaired), when the next unlock step is due, and whether play may
// enter the chosen stage or floor. The screens read the store and apply these.
#pragma once

#include "data/BattleMode.h"
#include "stages/StageTables.h"

#include <optional>

namespace gravenook::stages {

inline constexpr int kFirstOpenStage = 1;

// ---- the time-attack screen

// What initData makes of "DB_Stage" and "DB_GetStage": the open stage the strip draws (the
// stages earned in the main mode count as open from the start of the screen) and whether the
// stored open stage must be repaired to 1.
struct TimeAttackOpening {
    int openStage;
    bool repairStored;
};
[[nodiscard]] TimeAttackOpening timeAttackOpening(int storedOpen, int earned);

// The stage the next unlock step opens, or nothing when none is due: none once stage 8 is open,
// none for an earned value above 8, none while the open stage has caught up with the earned one
// (values below 1 counting as 1).
[[nodiscard]] std::optional<int> nextUnlockStage(int storedOpen, int earned);

// At the end of a step: another step is still due.
[[nodiscard]] constexpr bool anotherUnlockDue(int storedOpen, int earned) {
    return storedOpen < earned;
}

// Play enters the card's stage only with its price in keys and the stage opened in the store
// (not merely drawn open).
[[nodiscard]] constexpr bool mayEnterStage(const StageCard& card, int keys, int storedOpen) {
    return keys >= card.keyPrice && card.stage <= storedOpen;
}

// ---- the tower screen

// What initData makes of "DB_Stage2". The open floor is at least 1 (a smaller stored value is
// repaired); past the last floor, the store holds one more than the floor won last, which reads
// as every floor cleared: the open floor is then one past the last, and the list opens on the
// last floor, so the choice is always a floor that exists.
struct TowerOpening {
    int openFloor;    // 1 to 51
    int choiceIndex;  // 0 to 49
    bool repairStored;
};
[[nodiscard]] TowerOpening towerOpening(int storedOpen);

[[nodiscard]] constexpr bool everyFloorCleared(int openFloor) {
    return openFloor > kInfinityFloorCount;
}

// The floor at `index` (0 to 49) is won already: it lies below the open floor.
[[nodiscard]] constexpr bool floorCleared(int index, int openFloor) {
    return index < openFloor - 1;
}

// Play on the tower enters only the open floor, with its group's price in keys; the price, when
// it may.
[[nodiscard]] std::optional<int> towerEntryPrice(int choiceIndex, int openFloor, int keys);

}  // namespace gravenook::stages
