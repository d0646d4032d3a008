// The battle's text table: which translated text goes into which of the 200 slots. Slots no
// key names stay empty; the mission banner, the loading screen, the wave and danger labels and
// the tutorial read them by slot.
#include "battle/BattleTextSlots.h"
#include "battle/GameScene.h"
#include "shell/TextTable.h"

namespace gravenook {

void GameScene::TransiationString() {
    const LanguageFile& language = loadTextTable(battleTextSections, gs_text);
    gi_fontIndex = language.fontIndex;
}

}  // namespace gravenook
