// The tower screen's preview of the chosen floor: the title of its reward's kind, its mission
// text, the reward as an icon with its amount (the random box has none) and the clear stamp of a
// floor already won. The floor table is the one the battle plays and the result pays, so a floor
// previews what it pays.
#include "data/InfinityFloors.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "stages/StageRules.h"
#include "stages/StageScene2.h"
#include "stages/StageTables.h"
#include "stages/StageTexts.h"

namespace gravenook {

using namespace stages;

void StageScene2::stageChange(int index) {
    const std::optional<InfinityFloor> floor = infinityFloor(index + 1);
    if (!floor) return;
    gp_floorClearMark->setVisible(floorCleared(index, gi_openStage));
    gp_floorRewardLabel->setVisible(true);
    for (const FloorRewardLook& look : kFloorRewardLooks) rewardIcon(look.kind)->setVisible(false);
    gp_missionLabel->setString(gs_text[static_cast<std::size_t>(floorMissionSlot(floor->floor))]);
    const FloorRewardLook* look = floorRewardLook(floor->rewardKind);
    if (!look) return;
    gp_titleLabel->setString(gs_text[static_cast<std::size_t>(look->titleSlot)]);
    rewardIcon(look->kind)->setVisible(true);
    const std::string amount = floorRewardText(*floor);
    // The box has no amount: the label goes until a floor with one is chosen.
    if (amount.empty()) {
        gp_floorRewardLabel->setVisible(false);
    } else {
        gp_floorRewardLabel->setString(amount);
    }
}

gn::RefPtr<gn::Sprite>& StageScene2::rewardIcon(FloorRewardKind kind) {
    switch (kind) {
        case FloorRewardKind::Gold:
            return gp_floorRewardSoul;
        case FloorRewardKind::Diamonds:
            return gp_floorRewardDiamond;
        case FloorRewardKind::UnitTicket1:
            return gp_floorRewardTicket[0];
        case FloorRewardKind::UnitTicket2:
            return gp_floorRewardTicket[1];
        case FloorRewardKind::UnitTicket3:
            return gp_floorRewardTicket[2];
        case FloorRewardKind::RandomBox:
            break;
    }
    return gp_floorRewardBox;
}

}  // namespace gravenook
