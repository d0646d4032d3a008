/*
 * Turns a reward draw into a prize, and a prize into the picture and text that show it. boxPrize
 * finds the row by its key, then the tier by the draw; the two display functions share one table
 * of looks, searched by reward kind. Nothing here draws a number or keeps state, so the same
 * inputs give the same prize.
 */
#include "results/RewardBoxes.h"

#include "shell/RewardDraw.h"
#include "shell/SafeFormat.h"

#include <algorithm>

namespace gravenook {
namespace {

// Every row ends at the top of the draw, so every draw finds a tier.
constexpr bool endsAtTheTop(std::span<const BoxRow> table) {
    // Checked at compile time, so a row edited to end at another bound stops the build.
    return std::all_of(table.begin(), table.end(),
                       [](const BoxRow& row) { return row.tiers.back().upTo == kRewardDrawTop; });
}
static_assert(endsAtTheTop(clearBoxTable) && endsAtTheTop(missionBoxTable) && endsAtTheTop(towerBoxTable));

struct PrizeLook {
    FloorRewardKind kind;
    const char* picture;
    bool counted;  // shown as "x" and the amount
};
// The order is free because lookOf compares kinds; a new kind needs an entry here to get a
// picture.
constexpr std::array kPrizeLooks{
    PrizeLook{FloorRewardKind::Gold, "Result_Itembox31.png", true},
    PrizeLook{FloorRewardKind::UnitTicket1, "Result_Itembox11.png", true},
    PrizeLook{FloorRewardKind::UnitTicket2, "Result_Itembox41.png", true},
    PrizeLook{FloorRewardKind::UnitTicket3, "Result_Itembox51.png", true},
    PrizeLook{FloorRewardKind::Diamonds, "Result_Itembox21.png", false},
};

const PrizeLook* lookOf(FloorRewardKind kind) {
    const auto found = std::find_if(kPrizeLooks.begin(), kPrizeLooks.end(),
                                    [kind](const PrizeLook& look) { return look.kind == kind; });
    return found == kPrizeLooks.end() ? nullptr : &*found;
}

}  // namespace

std::optional<BoxPrize> boxPrize(std::span<const BoxRow> table, int key, int r) {
    const auto row =
        std::find_if(table.begin(), table.end(), [key](const BoxRow& entry) { return entry.key == key; });
    if (row == table.end()) return std::nullopt;
    // In the clear box of mode 2, draw 93 pays three of UnitTicket1, 94 pays five and 100 pays one
    // of UnitTicket2.
    const BoxTier* tier = tierOf(std::span<const BoxTier>(row->tiers), r);
    if (!tier) return std::nullopt;
    return BoxPrize{tier->kind, tier->amount};
}

const char* prizePicture(FloorRewardKind kind) {
    const PrizeLook* look = lookOf(kind);
    return look ? look->picture : "";
}

// A kind without a look is shown as the number alone, like diamonds.
std::string prizeText(const BoxPrize& prize) {
    const PrizeLook* look = lookOf(prize.kind);
    if (look && look->counted) return safeFormat("x%d", {prize.amount});
    return safeFormat("%d", {prize.amount});
}

}  // namespace gravenook
