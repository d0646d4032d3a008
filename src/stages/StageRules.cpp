/*
 * Pure functions turn stored progress into values the screens use; they raise low values to 1 and
 * only report a needed repair, leaving the store write to the caller.
 */
#include "stages/StageRules.h"

#include <algorithm>

namespace gravenook::stages {

TimeAttackOpening timeAttackOpening(int storedOpen, int earned) {
    TimeAttackOpening opening{storedOpen, false};
    if (opening.openStage < kFirstOpenStage) {
        opening.openStage = kFirstOpenStage;
        opening.repairStored = true;
    }
    // Stored 0 with 5 earned gives stage 5 and still asks for the repair, so openStage is not the
    // value to store.
    opening.openStage = std::max(opening.openStage, earned);
    return opening;
}

std::optional<int> nextUnlockStage(int storedOpen, int earned) {
    if (storedOpen == kTimeAttackStages || earned > kTimeAttackStages) return std::nullopt;
    const int open = std::max(storedOpen, kFirstOpenStage);
    if (open >= std::max(earned, kFirstOpenStage)) return std::nullopt;
    // Stored 0 with 3 earned opens stage 2, one step at a time.
    return open + 1;
}

TowerOpening towerOpening(int storedOpen) {
    TowerOpening opening{storedOpen, 0, false};
    if (opening.openFloor < kFirstOpenStage) {
        opening.openFloor = kFirstOpenStage;
        opening.repairStored = true;
    }
    // Any value past the last floor means the same: every floor is cleared.
    opening.openFloor = std::min(opening.openFloor, kInfinityFloorCount + 1);
    opening.choiceIndex = std::min(opening.openFloor, kInfinityFloorCount) - 1;
    return opening;
}

std::optional<int> towerEntryPrice(int choiceIndex, int openFloor, int keys) {
    const int floor = choiceIndex + 1;
    // With every floor cleared, openFloor is 51 and the last choice gives 50, so entry is refused.
    if (floor != openFloor) return std::nullopt;
    const std::optional<int> price = towerFloorPrice(floor);
    if (!price || keys < *price) return std::nullopt;
    return price;
}

}  // namespace gravenook::stages
