// The battle's text table: which translated text lands in which slot, the font by language,
// and the danger notice each map shows.
#include "battle/BattleTestSupport.h"
#include "platform/scene/Label.h"
#include "shell/TextTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace gravenook::test {
namespace {

using TextTest = BattleTest;

// The slots are fixed positions with gaps between the groups. Within a group the slot is the
// text's number plus a constant: BattleMission n is at 39 + n, TimeMission n at 89 + n and
// Stage2GameMode n at 109 + n. The rows check the edges of the groups and the empty slots beside
// them.
TEST_F(TextTest, FillsTheSlotsOfEveryKeyAndLeavesTheRestEmpty) {
    GameScene* scene = enter();
    const auto& text = scene->gs_text;
    struct Slot {
        int slot;
        const char* text;
    };
    for (const Slot& row : {Slot{0, "Loding1"},
                            Slot{1, "Loding1_1"},
                            Slot{8, "Loding4_2"},
                            Slot{9, ""},
                            Slot{10, " WAVE"},
                            Slot{11, "UI2"},
                            Slot{12, "Danger1"},
                            Slot{14, "Danger3"},
                            Slot{15, ""},
                            Slot{19, ""},
                            Slot{20, "Tutorial1"},
                            Slot{21, "Tutorial2"},
                            Slot{32, "Tutorial13"},
                            Slot{33, ""},
                            Slot{40, "BattleMission1"},
                            Slot{87, "BattleMission48"},
                            Slot{88, "BattleMission49"},
                            Slot{89, "BattleMission50"},
                            Slot{90, "TimeMission1"},
                            Slot{100, "TimeMission11"},
                            Slot{101, ""},
                            Slot{110, "Stage2GameMode1"},
                            Slot{159, "Stage2GameMode50"},
                            Slot{160, ""},
                            Slot{199, ""}}) {
        EXPECT_EQ(text[row.slot], row.text) << "slot " << row.slot;
    }
    // Catches a text in a slot the rows do not list. The groups add up as 9 + 5 + 13 + 50 + 11 +
    // 50 = 138.
    EXPECT_EQ(std::count_if(text.begin(), text.end(), [](const std::string& t) { return !t.empty(); }), 138);
    EXPECT_EQ(scene->gi_fontIndex, 2);
}

// A missing section must not stop the load or shift other texts: slot 89 still holds its mission,
// and the fifty slots from 110 stay empty strings.
TEST_F(TextTest, AFileWithoutTheStageSectionLeavesOnlyTheFloorTextsEmpty) {
    gn::settings().setInt("Language", 3);
    GameScene* scene = enter();
    EXPECT_EQ(scene->gi_fontIndex, 0);
    EXPECT_EQ(scene->gs_text[0], "jp-Loding1");
    EXPECT_EQ(scene->gs_text[89], "jp-BattleMission50");
    for (int slot = 110; slot <= 159; ++slot) EXPECT_EQ(scene->gs_text[slot], "") << slot;

    // Translated labels use the language's font, number labels the number font.
    engine.advanceSeconds(0.1);
    // enter() leaves the battle on its loading screen, so the loading is carried through here
    // before the labels are read.
    engine.finishTextureLoads();
    EXPECT_EQ(scene->gp_waveLabel->getFontFile(), "fonts/POP.otf");
    EXPECT_EQ(scene->gp_dangerLabel->getFontFile(), "fonts/POP.otf");
    EXPECT_EQ(scene->gp_scoreLabel->getFontFile(), "fonts/terminator_real_nfi.ttf");
}

// Modes 7 and 150 are on the fourth map, which has no notice of its own and shows Danger1. The
// outline depends on the mode instead: 2 in the main mode and 1 elsewhere, even where the text is
// the same.
TEST_F(TextTest, TheDangerNoticeFollowsTheMapAndTheFourthRepeatsTheFirst) {
    struct Case {
        int mode;
        const char* text;
        int outline;
    };
    for (const Case& row : {Case{0, "Danger1", 2}, Case{3, "Danger2", 1}, Case{5, "Danger3", 1},
                            Case{7, "Danger1", 1}, Case{137, "Danger3", 1}, Case{150, "Danger1", 1}}) {
        setMode(row.mode);
        GameScene* scene = enterAndLoad();
        ASSERT_TRUE(scene->gp_dangerLabel);
        EXPECT_EQ(scene->gp_dangerLabel->getString(), row.text) << row.mode;
        EXPECT_EQ(scene->gp_dangerLabel->getOutlineWidth(), row.outline) << row.mode;
        // The notice starts both hidden and fully transparent, so showing it takes a change of
        // visibility and of opacity.
        EXPECT_FALSE(scene->gp_dangerLabel->isVisible());
        EXPECT_EQ(scene->gp_dangerLabel->getOpacity(), 0);
    }
}

// The limit applies to the joined text, wave number included: "1" takes one of the 99 characters
// and leaves 98 for the translated part.
TEST_F(TextTest, TheWaveLabelIsCutAtNinetyNineCharacters) {
    gn::settings().setInt("Language", 1);  // a file whose wave text is 150 characters long
    GameScene* scene = enterAndLoad();
    EXPECT_EQ(scene->gp_waveLabel->getString(), "1" + std::string(98, 'x'));
}

}  // namespace
}  // namespace gravenook::test
