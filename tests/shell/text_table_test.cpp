#include "platform/resources/FileUtils.h"
#include "platform/resources/MissingFileLog.h"
#include "platform/store/SettingsStore.h"
#include "shell/SettingsKeys.h"
#include "shell/TextTable.h"
#include "shell/TitleTexts.h"
#include "support/TempFolder.h"
#include "support/fakes/FakeDevice.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace gravenook {
namespace {

TEST(LanguageChoice, SettingWinsAndTheDeviceIsAskedOnlyOtherwise) {
    struct Case {
        int setting;
        TextLanguage device;
        bool deviceAsked;
        const char* file;
        int fontIndex;
        int languageCode;
    };
    const Case cases[] = {
        {0, TextLanguage::Korean, true, "translationGN_kr.json", 2, 2},
        {0, TextLanguage::English, true, "translationGN_en.json", 2, 1},  // a French device reads as English
        {0, TextLanguage::Japanese, true, "translationGN_jp.json", 0, 3},
        {4, TextLanguage::Japanese, true, "translationGN_jp.json", 0, 3},
        {-1, TextLanguage::Korean, true, "translationGN_kr.json", 2, 2},
        {1, TextLanguage::Japanese, false, "translationGN_kr.json", 2, 2},
        {2, TextLanguage::Japanese, false, "translationGN_en.json", 2, 1},
        {3, TextLanguage::Korean, false, "translationGN_jp.json", 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        bool asked = false;
        const LanguageFile& chosen = chooseLanguage(c.setting, [&] {
            asked = true;
            return c.device;
        });
        EXPECT_EQ(asked, c.deviceAsked);
        EXPECT_EQ(chosen.file, c.file);
        EXPECT_EQ(chosen.fontIndex, c.fontIndex);
        EXPECT_EQ(chosen.languageCode, c.languageCode);
        EXPECT_EQ(fontList[static_cast<std::size_t>(chosen.fontIndex)],
                  c.fontIndex == 0 ? "fonts/POP.otf" : "fonts/SeoulNamsanEB.otf");
    }
    EXPECT_EQ(fontList[kNumberFontIndex], "fonts/terminator_real_nfi.ttf");
}

// A screen's list mixing single keys, numbered runs (one from 0), a key read into two slots and
// a second section, like the battle's and the result screen's lists.
constexpr std::array kPlayKeys{
    TextKey{"UI1", 0},
    TextKey{"Mission", 2, 1, 3},  // Mission1..Mission3 into slots 2..4
    TextKey{"UI1", 6},
};
constexpr std::array kStageKeys{TextKey{"Floor", 7, 0, 2}};  // Floor0..Floor2 into slots 7..9
constexpr std::array kSections{TextSection{"PLAY", kPlayKeys}, TextSection{"STAGE", kStageKeys}};

TEST(TextTable, CopiesKeysIntoTheirSlotsAndLeavesMissingOnesEmpty) {
    const char* file = R"({
        "PLAY": {"UI1": "Wave", "Mission1": "Kill %d", "Mission3": "Survive", "Mission2": 12},
        "STAGE": {"Floor0": "Ground", "Floor1": "First", "Floor2": "Second"},
        "ETC": {"UI1": "wrong section"}
    })";
    std::array<std::string, 10> table;
    table[5] = "untouched";
    fillTextTable(file, kSections, table);
    const std::array<std::string, 10> expected{"Wave",      "",     "Kill %d", "",      "Survive",
                                               "untouched", "Wave", "Ground",  "First", "Second"};
    EXPECT_EQ(table, expected);  // a number where a text belongs reads as empty
}

TEST(TextTable, BrokenFilesGiveEmptyTextsWithoutFailing) {
    const char* files[] = {
        "",                            // missing or unreadable file
        R"({"PLAY": {"UI1": "Wave")",  // cut short
        "not json at all",
        R"(["PLAY"])",                        // top level not an object
        R"({"PLAY": "UI1"})",                 // section not an object
        R"({"STAGE": {"Floor1": "First"}})",  // no PLAY section
    };
    for (const char* file : files) {
        SCOPED_TRACE(file);
        std::array<std::string, 10> table;
        table.fill("stale");
        fillTextTable(file, kSections, table);
        for (const int slot : {0, 2, 3, 4, 6}) EXPECT_EQ(table[static_cast<std::size_t>(slot)], "");
        EXPECT_EQ(table[5], "stale");
    }
    // Slots beyond a too-small table are skipped rather than written.
    std::array<std::string, 3> small;
    fillTextTable(R"({"PLAY": {"UI1": "Wave", "Mission1": "a"}})", kSections, small);
    EXPECT_EQ(small[0], "Wave");
    EXPECT_EQ(small[2], "a");
}

// Reads real files through the resource lookup, chosen by the "Language" setting.
class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder of this process's own: test cases run side by side in separate processes.
        folder_ = temp_.path();
        write("translationGN_kr.json", R"({"TITLE": {"Logo1": "kr1", "Logo2": "kr2", "Logo3": "kr3"}})");
        write("translationGN_jp.json", R"({"TITLE": {"Logo1": "jp1", "Logo3": "jp3"}})");
        // No English file: the missing-file case.
        savedPaths_ = gn::FileUtils::shared().searchPaths();
        savedRoot_ = gn::FileUtils::shared().resourceRoot();
        gn::FileUtils::shared().setResourceRoot("");
        gn::FileUtils::shared().setSearchPaths({folder_.string()});
        gn::installSettings(std::make_unique<gn::MemorySettingsStore>());
    }
    void TearDown() override {
        gn::FileUtils::shared().setSearchPaths(savedPaths_);
        gn::FileUtils::shared().setResourceRoot(savedRoot_);
        gn::installSettings(std::make_unique<gn::MemorySettingsStore>());
    }
    void write(const char* name, const char* text) { std::ofstream(folder_ / name) << text; }

    gn::testing::TempFolder temp_;
    std::filesystem::path folder_;
    std::vector<std::string> savedPaths_;
    std::string savedRoot_;
};

TEST_F(TextFileTest, TitleTableFollowsTheLanguageSetting) {
    struct Case {
        int setting;
        std::array<std::string, kTitleTextSlots> texts;
        int fontIndex;
    };
    const Case cases[] = {
        {1, {"kr1", "kr2", "kr3"}, 2},
        {3, {"jp1", "", "jp3"}, 0},  // a key missing from the file
        {2, {"", "", ""}, 2},        // the English file is missing: no fallback to another
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        gn::settings().setInt(kLanguageSettingKey, c.setting);
        std::array<std::string, kTitleTextSlots> table;
        const LanguageFile& chosen = loadTextTable(titleTextSections, table);
        EXPECT_EQ(table, c.texts);
        EXPECT_EQ(chosen.fontIndex, c.fontIndex);
    }
}

TEST_F(TextFileTest, UndecidedSettingFollowsTheDevice) {
    auto device = std::make_unique<gn::FakeDevice>();
    gn::FakeDevice* fake = device.get();
    gn::installDevice(std::move(device));
    struct Case {
        gn::DeviceLanguage device;
        const char* firstText;
        int fontIndex;
    };
    const Case cases[] = {
        {gn::DeviceLanguage::Korean, "kr1", 2},
        {gn::DeviceLanguage::Japanese, "jp1", 0},
        {gn::DeviceLanguage::Other, "", 2},  // English, whose file is missing here
    };
    for (const Case& c : cases) {
        fake->setLanguage(c.device);
        std::array<std::string, kTitleTextSlots> table;
        const LanguageFile& chosen = loadTextTable(titleTextSections, table);  // "Language" absent
        EXPECT_EQ(table[0], c.firstText);
        EXPECT_EQ(chosen.fontIndex, c.fontIndex);
    }
    gn::installDevice(nullptr);
}

TEST_F(TextFileTest, TheLogSaysWhetherTheLanguageFileWasRead) {
    // The Japanese file is replaced by one that is not JSON; Korean reads; English is missing.
    write("translationGN_jp.json", "not json");
    gn::forgetMissingFileReports();
    struct Case {
        int setting;
        const char* expected;  // the line this load adds
    };
    const Case cases[] = {
        {1, "Transiation OK"},
        {2, "TextTable: missing file translationGN_en.json"},
        {3, "TextTable: cannot read translationGN_jp.json: not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        gn::testing::LogCapture log;
        gn::settings().setInt(kLanguageSettingKey, c.setting);
        std::array<std::string, kTitleTextSlots> table{"stale", "stale", "stale"};
        (void)loadTextTable(titleTextSections, table);
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.expected});
        if (c.setting != 1) {
            EXPECT_EQ(table, (std::array<std::string, kTitleTextSlots>{}));
        }
    }
    // A missing file is named once, not at every screen that loads it.
    gn::testing::LogCapture again;
    gn::settings().setInt(kLanguageSettingKey, 2);
    std::array<std::string, kTitleTextSlots> table;
    (void)loadTextTable(titleTextSections, table);
    EXPECT_EQ(again.all(), "");
}

}  // namespace
}  // namespace gravenook
