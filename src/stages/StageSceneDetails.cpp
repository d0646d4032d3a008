// The detail panel of the chosen time-attack stage, read from the store at every refresh: an
// open stage's best time ("59:59:99" while it was never cleared) and the missions cleared on it,
// or a locked stage's lock text under the locked title.
#include "platform/scene/Label.h"
#include "shell/SafeFormat.h"
#include "shell/StopwatchText.h"
#include "stages/StageScene.h"
#include "stages/StageTables.h"
#include "stages/StageTexts.h"

#include <algorithm>

namespace gravenook {
namespace {

using namespace stages;

constexpr const char* kNeverClearedText = "59:59:99";
constexpr const char* kMissionClearFormat = "MISSION CLEAR. %d";
// The stored mission number is the next one to play, counted from 1.
constexpr int kFirstMission = 1;

}  // namespace

void StageScene::stageChange(int page) {
    gp_bestTimeLabel->setVisible(false);
    gp_lockLabel->setVisible(false);
    gp_missionClearLabel->setVisible(false);
    const StageCard* card =
        stageCardOf(page, showsNormalCards() ? TimeAttackVariant::Normal : TimeAttackVariant::Ultimate);
    if (!card) return;
    if (stageLocked(card->stage, gi_openStage)) {
        gp_lockLabel->setString(gs_text[static_cast<std::size_t>(card->lockTextSlot)]);
        gp_lockLabel->setVisible(true);
        gp_titleLabel->setString(gs_text[kLockedTitleSlot]);
        return;
    }
    const int bestTime = LoadData("DB_RankTime", card->stage);
    gp_bestTimeLabel->setString(bestTime > 0 ? stopwatchText(bestTime) : kNeverClearedText);
    gp_bestTimeLabel->setVisible(true);
    gp_titleLabel->setString(gs_text[kOpenTitleSlot]);
    const int mission = std::max(LoadData("DB_TimeMission", card->stage), kFirstMission);
    gp_missionClearLabel->setString(safeFormat(kMissionClearFormat, {mission - kFirstMission}));
    gp_missionClearLabel->setVisible(true);
}

}  // namespace gravenook
