// The battle's text table: which translated text goes into which of the 200 slots. Slots no
// key names stay empty; the mission banner, the loading screen, the wave and danger labels and
// the tutorial read them by slot.
#include "battle/BattleTextSlots.h"
#include "battle/GameScene.h"
#include "platform/base/Log.h"
#include "shell/TextTable.h"

#include <array>

namespace gravenook {
namespace {

// clang-format off
constexpr std::array battlePlayKeys{
    TextKey{"Loding1", 0},
    TextKey{"Loding1_1", 1},
    TextKey{"Loding1_2", 2},
    TextKey{"Loding2_1", 3},
    TextKey{"Loding2_2", 4},
    TextKey{"Loding3_1", 5},
    TextKey{"Loding3_2", 6},
    TextKey{"Loding4_1", 7},
    TextKey{"Loding4_2", 8},
    TextKey{"UI1", kWaveTextSlot},
    TextKey{"UI2", kBossWaveTextSlot},
    TextKey{"Danger", kFirstDangerTextSlot, 1, 3},
    TextKey{"Tutorial", 20, 1, 13},         // Tutorial1 on the loading screen, 2..13 the overlay
    TextKey{"BattleMission", kBattleMissionTextSlot, 1, 50},  // 49 the closing text, 50 the title
    TextKey{"TimeMission", kTimeMissionTextSlot, 1, 11},
};
constexpr std::array battleStageKeys{
    TextKey{"Stage2GameMode", kFloorMissionTextSlot, 1, 50},
};
// clang-format on

constexpr std::array battleTextSections{
    TextSection{"PLAY", battlePlayKeys},
    TextSection{"STAGE", battleStageKeys},
};

}  // namespace

void GameScene::TransiationString() {
    const LanguageFile& language = loadTextTable(battleTextSections, gs_text);
    gi_fontIndex = language.fontIndex;
    gn::engineLog("%s", kTextsLoadedLogLine);
}

}  // namespace gravenook
