/*
 * Turns a screen's key list into filled text slots. A language row is chosen first, its file is
 * found, read and parsed, and fillFromRoot then walks the sections and keys and passes each text
 * to storeText, which guards the table's bounds. fillTextTable enters at the parsing step with the
 * text already in hand, so both ways in share the same filling.
 */
#include "shell/TextTable.h"

#include "platform/base/Log.h"
#include "platform/json/Json.h"
#include "platform/resources/FileUtils.h"
#include "platform/resources/MissingFileLog.h"
#include "platform/store/SettingsStore.h"

#include <algorithm>

namespace gravenook {

const LanguageFile& languageFile(TextLanguage language) {
    const auto found = std::find_if(languageFiles.begin(), languageFiles.end(),
                                    [language](const LanguageFile& row) { return row.language == language; });
    // Index 1 is the English row, the fallback for a language without a row.
    return found != languageFiles.end() ? *found : languageFiles[1];
}

// askDevice runs only when no row has the setting, and an empty function counts as English. A
// setting of 0, for example, matches none of the rows and goes to the device.
const LanguageFile& chooseLanguage(int setting, const std::function<TextLanguage()>& askDevice) {
    const auto chosen = std::find_if(languageFiles.begin(), languageFiles.end(),
                                     [setting](const LanguageFile& row) { return row.setting == setting; });
    if (chosen != languageFiles.end()) return *chosen;
    return languageFile(askDevice ? askDevice() : TextLanguage::English);
}

namespace {

void storeText(std::span<std::string> table, int slot, std::string text, std::string_view key) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= table.size()) {
        // A string_view need not end in a null character, so the key's length is passed as the
        // precision.
        gn::engineLog("text slot %d for key %.*s is outside a table of %zu", slot,
                      static_cast<int>(key.size()), key.data(), table.size());
        return;
    }
    table[static_cast<std::size_t>(slot)] = std::move(text);
}

}  // namespace

namespace {

constexpr const char* kLoaderLogName = "TextTable";

// A null or non-object root reads as empty sections, so every key gets the empty text.
void fillFromRoot(const nlohmann::json& root, std::span<const TextSection> sections,
                  std::span<std::string> table) {
    for (const TextSection& section : sections) {
        const nlohmann::json& texts = gn::json::child(root, section.name);
        for (const TextKey& key : section.keys) {
            if (!key.isRun()) {
                storeText(table, key.slot, gn::json::stringMember(texts, key.name), key.name);
                continue;
            }
            // A run {"Tip", 10, 0, 2} reads "Tip0", "Tip1" and "Tip2" into slots 10, 11 and 12;
            // the numbers carry no leading zeros.
            for (int number = key.first; number <= key.last; ++number) {
                const std::string name = std::string(key.name) + std::to_string(number);
                storeText(table, key.slot + (number - key.first), gn::json::stringMember(texts, name), name);
            }
        }
    }
}

}  // namespace

void fillTextTable(std::string_view fileText, std::span<const TextSection> sections,
                   std::span<std::string> table) {
    fillFromRoot(gn::json::parse(fileText), sections, table);
}

const LanguageFile& loadTextTable(std::span<const TextSection> sections, std::span<std::string> table) {
    const LanguageFile& language = currentLanguage();
    const std::string file(language.file);
    const std::string path = gn::FileUtils::shared().fullPathForFilename(file);
    nlohmann::json root;
    if (path.empty()) {
        gn::reportMissingFile(kLoaderLogName, file);
    } else {
        const std::string text = gn::FileUtils::readFile(path);
        root = gn::json::parse(text);
        // Empty text is tested first because it gives no object either and would otherwise be
        // logged as "not a JSON object".
        if (text.empty()) {
            gn::reportUnreadableFile(kLoaderLogName, file, "unreadable or empty");
        } else if (!root.is_object()) {
            gn::reportUnreadableFile(kLoaderLogName, file, "not a JSON object");
        } else {
            gn::engineLog("%s", kTextsLoadedLogLine);
        }
    }
    // Without a usable file every listed slot is emptied all the same, so no stale text stays.
    fillFromRoot(root, sections, table);
    return language;
}

}  // namespace gravenook
