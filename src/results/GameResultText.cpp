// The result screen's text table: which translated text of the "PLAY" section goes into which
// of the 120 slots. Slots no key names stay empty.
#include "results/GameResult.h"
#include "shell/TextTable.h"

#include <array>

namespace gravenook {
namespace {

constexpr std::array resultPlayKeys{
    TextKey{"ResultStage", kResultStageTitleTextSlot, 0, kResultStageTitleCount - 1},
    TextKey{"LvInfo", kResultStatCaptionTextSlot, 1, kResultStatCaptionCount},
    TextKey{"BattleMission", kResultMissionTextSlots.battleMission, 1, 50},
    TextKey{"TimeMission", kResultMissionTextSlots.timeMission, 1, 11},
};

constexpr std::array resultTextSections{
    TextSection{"PLAY", resultPlayKeys},
};

}  // namespace

void GameResult::TransiationString() {
    const LanguageFile& language = loadTextTable(resultTextSections, gs_text);
    gi_fontIndex = language.fontIndex;
}

}  // namespace gravenook
