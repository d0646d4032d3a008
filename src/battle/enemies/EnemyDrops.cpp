/*
 * Turns two rolls into a field item: the family picked by the first selects the bounds that the
 * second is tested against.
 */
#include "battle/enemies/EnemyDrops.h"

#include "shell/RewardDraw.h"

#include <span>

namespace gravenook {

std::optional<DropFamily> dropFamily(int firstRoll) {
    const DropFamily* family = tierOf(std::span<const DropFamily>(kDropFamilies), firstRoll);
    if (!family) return std::nullopt;
    return *family;
}

std::optional<int> dropItem(int stage, int subStage, const DropFamily& family, int secondRoll) {
    if (stage < 1 || stage > kDropStages || subStage < 1 || subStage > kDropSubStages) return std::nullopt;
    // The column is found by first item, which is unique to each family.
    std::size_t index = 0;
    while (index < kDropFamilies.size() && kDropFamilies[index].firstItem != family.firstItem) ++index;
    if (index == kDropFamilies.size()) return std::nullopt;
    const FamilyBounds& bounds =
        kMainModeDrops[static_cast<std::size_t>(stage - 1)][static_cast<std::size_t>(subStage - 1)][index];
    for (std::size_t item = 0; item < bounds.size(); ++item) {
        // At stage 1-3, family 4, roll 90 passes 85, meets 95 and gives item 5; rolls from 1 never
        // meet a 0 bound.
        if (secondRoll <= bounds[item]) return family.firstItem + static_cast<int>(item);
    }
    return std::nullopt;
}

}  // namespace gravenook
