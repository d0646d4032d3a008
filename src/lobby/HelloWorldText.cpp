// The lobby's text table: the "TITLE" section of the player's language, slot by slot as
// LobbyTexts.h lays it out, and the font and language code that go with the file.
#include "lobby/HelloWorld.h"
#include "lobby/LobbyTexts.h"
#include "shell/TextTable.h"

namespace gravenook {

void HelloWorld::TransiationString() {
    const LanguageFile& language = loadTextTable(lobbyTextSections, gs_text);
    gi_fontIndex = language.fontIndex;
    gi_languageCode = language.languageCode;
}

}  // namespace gravenook
