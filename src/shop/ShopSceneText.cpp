// The shop's text table: the "SHOP" section of the player's language, slot by slot as
// ShopTexts.h lays it out, and the font and language code that go with the file. A missing or
// malformed file leaves every text empty; the font and the language code follow the language
// all the same, so prices, pictures and links still match it.
#include "shell/TextTable.h"
#include "shop/ShopScene.h"
#include "shop/ShopTexts.h"

namespace gravenook {

void ShopScene::TransiationString() {
    const LanguageFile& language = loadTextTable(shopTextSections, gs_text);
    gi_fontIndex = language.fontIndex;
    gi_languageCode = language.languageCode;
}

const std::string& ShopScene::shopText(int slot) const {
    static const std::string kNoText;
    if (slot < 0 || slot >= kShopTextSlots) return kNoText;
    return gs_text[static_cast<std::size_t>(slot)];
}

}  // namespace gravenook
