// The result screen's text table, filled from the key list of ResultTextSlots.h.
#include "results/GameResult.h"
#include "shell/TextTable.h"

namespace gravenook {

void GameResult::TransiationString() {
    const LanguageFile& language = loadTextTable(resultTextSections, gs_text);
    gi_fontIndex = language.fontIndex;
}

}  // namespace gravenook
