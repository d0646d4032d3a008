// The result screen's text table: the keys of the "PLAY" section and the slots they fill, the
// font that goes with the language, and a translated mission text used as a format.
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "results/ResultTestSupport.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace gravenook::test {
namespace {

using TextTest = ResultTest;

// Walks all slots and not just the filled ones, so a text landing in an unused slot, such as 8 to
// 35, fails too. The ranges are stages at 0 to 7, stat names at 36 to 39, missions at 40 to 87,
// the closing text and title at 88 and 89, and challenges at 90 to 100.
TEST_F(TextTest, FillsItsSlotsFromThePlaySectionAndLeavesTheRestEmpty) {
    GameResult* result = enter();
    EXPECT_TRUE(engine.logged("Transiation OK"));
    EXPECT_EQ(result->gi_fontIndex, 2);
    for (int slot = 0; slot < kResultTextSlots; ++slot) {
        std::string expected;
        if (slot < 8 && slot != 3)
            expected = "Stage " + std::to_string(slot + 1);  // "ResultStage3" is missing
        if (slot >= 36 && slot <= 39)
            expected = std::vector<std::string>{"Attack", "Health", "Fire rate", "Speed"}[slot - 36];
        // Slot 40 holds mission 1 and slot 87 mission 48, so the mission number is the slot minus
        // 39.
        if (slot >= 40 && slot <= 87) expected = "Mission text " + std::to_string(slot - 39) + ": %d";
        if (slot == 88) expected = "All missions done %d";
        if (slot == 89) expected = "MISSION %d-%d";
        if (slot >= 90 && slot <= 100) expected = "Challenge " + std::to_string(slot - 89) + ": %d";
        EXPECT_EQ(result->gs_text[static_cast<std::size_t>(slot)], expected) << slot;
    }
}

TEST_F(TextTest, JapaneseTakesItsOwnFontAndAMissingFileGivesEmptyTexts) {
    gn::settings().setInt("Language", 3);  // the fixtures hold no Japanese file
    GameResult* result = enter();
    // The font follows the language setting and not the file: index 0 is chosen even though no
    // text could be loaded.
    EXPECT_EQ(result->gi_fontIndex, 0);
    EXPECT_EQ(result->gs_text[36], "");
    EXPECT_TRUE(engine.logged("TextTable: missing file translationGN_jp.json"));
    EXPECT_FALSE(engine.logged("Transiation OK"));
}

TEST_F(TextTest, MissionTextsAreFormattedSafelyAndAPlainTextStandsAsItIs) {
    gn::testing::TempFolder folder;
    // Mission 1 has no placeholder and mission 2 has two that do not fit a number. BattleMission50
    // supplies the title, here with one placeholder where the usual text has two.
    std::ofstream(folder.file("translationGN_en.json"))
        << R"({"PLAY": {"BattleMission1": "Clear the field", "BattleMission2": "Score %s %n %d",
                        "BattleMission50": "MISSION %d"}})";
    engine.setFixtureFolder(folder.path());
    struct Case {
        int mission;
        const char* text;
        const char* title;
    };
    for (const Case& row : {Case{1, "Clear the field", "MISSION 1"}, Case{2, "Score %s %n 5", "MISSION 2"}}) {
        restart();
        engine.setFixtureFolder(folder.path());
        gn::settings().setBool("MISSION", true);
        // The screen shows the mission after the stored one, so the wanted number is stored less
        // one.
        save("DB_Mission", row.mission - 1);
        GameResult* result = enterAndBuild();
        std::vector<std::string> texts;
        for (const auto& child : result->gp_missionBanner->getChildren()) {
            if (auto* label = dynamic_cast<const gn::Label*>(child.get()))
                texts.push_back(label->getString());
        }
        ASSERT_EQ(texts.size(), 3u);
        // In printf, %s and %n would take the number as a pointer; here they stay as plain text
        // and %d alone is replaced, by 5.
        EXPECT_EQ(texts[0], row.text);
        EXPECT_EQ(texts[1], row.title) << "a title with one placeholder takes the first number";
    }
}

}  // namespace
}  // namespace gravenook::test
