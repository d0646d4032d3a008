// The stand-in asset folder the build writes (scripts/make-stand-in-assets.sh) against the
// screens' own key lists: every key a screen reads is in each translation file, under its
// section, with its own name as its text. The script lists the keys a second time, so this is
// what keeps the two from drifting apart; a screen that gets a key list adds its row here.
#include "battle/BattleTextSlots.h"
#include "platform/json/Json.h"
#include "platform/resources/FileUtils.h"
#include "results/RankScene.h"
#include "results/ResultTextSlots.h"
#include "shell/TextTable.h"
#include "shell/TitleTexts.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace gravenook {
namespace {

struct ScreenKeys {
    const char* screen;
    std::span<const TextSection> sections;
};

const ScreenKeys kScreenKeys[] = {
    {"title", titleTextSections},
    {"battle", battleTextSections},
    {"result", resultTextSections},
    {"records", recordsTextSections},
};

// The names a key list entry stands for: the key itself, or its numbered run.
std::vector<std::string> namesOf(const TextKey& key) {
    if (!key.isRun()) return {std::string(key.name)};
    std::vector<std::string> names;
    for (int number = key.first; number <= key.last; ++number)
        names.push_back(std::string(key.name) + std::to_string(number));
    return names;
}

TEST(StandInAssets, EveryKeyAScreenReadsIsInEachLanguageFileAsItsOwnText) {
    for (const LanguageFile& language : languageFiles) {
        const std::string path = std::string(GRAVENOOK_BINARY_DIR) + "/assets/" + std::string(language.file);
        const nlohmann::json root = gn::json::parse(gn::FileUtils::shared().getStringFromFile(path));
        ASSERT_TRUE(root.is_object()) << path;
        for (const ScreenKeys& screen : kScreenKeys) {
            for (const TextSection& section : screen.sections) {
                const nlohmann::json& texts = gn::json::child(root, section.name);
                for (const TextKey& key : section.keys) {
                    for (const std::string& name : namesOf(key)) {
                        EXPECT_EQ(gn::json::stringMember(texts, name), name)
                            << screen.screen << " reads " << section.name << "/" << name << ", missing from "
                            << path;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace gravenook
