// The translation loader every screen shares: which language file to read (the "Language"
// setting, else the device language), the font that goes with it, and the copy of a screen's
// keys into the slots of its text table. A screen only supplies its key list.
//
// Nothing here fails loudly: a missing file, a malformed file, a missing section or key all
// leave empty texts, so a screen still builds with blank labels in the right font.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace gravenook {

// The three font files. Translated texts use the entry of the screen's gi_fontIndex; labels
// that show numbers use kNumberFontIndex in every language.
inline constexpr std::array<std::string_view, 3> fontList{
    "fonts/POP.otf",                  // Japanese texts
    "fonts/terminator_real_nfi.ttf",  // numbers
    "fonts/SeoulNamsanEB.otf",        // Korean and English texts
};
inline constexpr int kNumberFontIndex = 1;

// What the loader logs when the language file was read; a missing or unreadable file is logged
// by name instead (once per file).
inline constexpr const char* kTextsLoadedLogLine = "Transiation OK";

enum class TextLanguage { Korean, English, Japanese };

struct LanguageFile {
    TextLanguage language;
    int setting;  // the value of "Language" that picks it
    std::string_view file;
    int fontIndex;     // into fontList
    int languageCode;  // the second numbering some screens keep: 1 English, 2 Korean, 3 Japanese
};

inline constexpr std::array languageFiles{
    LanguageFile{TextLanguage::Korean, 1, "translationGN_kr.json", 2, 2},
    LanguageFile{TextLanguage::English, 2, "translationGN_en.json", 2, 1},
    LanguageFile{TextLanguage::Japanese, 3, "translationGN_jp.json", 0, 3},
};

// The row for `language`.
[[nodiscard]] const LanguageFile& languageFile(TextLanguage language);

// The setting wins when it is 1, 2 or 3; only otherwise is the device asked (Korean, Japanese,
// English for any other device language).
[[nodiscard]] const LanguageFile& chooseLanguage(int setting, const std::function<TextLanguage()>& askDevice);

// chooseLanguage with the shared settings store and the device's language.
[[nodiscard]] const LanguageFile& currentLanguage();

// One entry of a screen's key list: a key and its slot, or a numbered run of keys
// (`name` followed by first..last, which may start at 0) into consecutive slots from `slot`.
struct TextKey {
    std::string_view name;
    int slot;
    int first = 0;
    int last = -1;  // below `first`: a single key

    [[nodiscard]] constexpr bool isRun() const { return last >= first; }
};

// The keys a screen reads from one section of the file, in reading order.
struct TextSection {
    std::string_view name;
    std::span<const TextKey> keys;
};

// Fills `table` from the JSON text of a translation file. Every listed key's slot receives its
// text, or the empty text when the file, the section or the key is missing or not a string;
// slots no key names are left as they are. A slot outside the table is logged and skipped.
void fillTextTable(std::string_view fileText, std::span<const TextSection> sections,
                   std::span<std::string> table);

// The whole load for a screen: chooses the language, reads its file through the resource
// search order, fills `table` and logs the outcome. Returns the chosen row, for the font index
// and language code.
const LanguageFile& loadTextTable(std::span<const TextSection> sections, std::span<std::string> table);

}  // namespace gravenook
