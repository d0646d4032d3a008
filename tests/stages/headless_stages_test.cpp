// The stage screens played from the built program, as a player would: a save whose main-mode
// progress has earned two time-attack stages not yet open. The time-attack screen plays both
// unlocks, the script buys keys in the key shop, chooses a newly opened stage by drag, tap and
// toggle and plays it; the battle, left alone, returns to the screen. On the tower screen a tap
// chooses a locked floor, which play refuses, and a drag brings the open floor back, which play
// enters.
#include "support/PresetSaveStore.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gravenook {
namespace {

// Runs the program on the given save folder with the time service set to none and a fixed seed, so
// that the scripted touches meet the same run each time. The frame count must reach past the last
// line of the script.
gn::testing::ProgramRun play(const gn::testing::TempFolder& folder, const std::string& data,
                             const char* scene, int frames, const std::string& script) {
    return gn::testing::runHeadless(
        folder, {.data = data,
                 .frames = frames,
                 .args = {"--set", "timeServiceBase=none", "--scene", scene, "--seed", "3"},
                 .script = script});
}

// Counts plain substrings, moving on one character after each hit, so a longer line that contains
// the text counts too.
std::size_t countOf(const std::string& text, const std::string& line) {
    std::size_t count = 0;
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++count;
    return count;
}

TEST(HeadlessStages, EarnedStagesOpenKeysAreBoughtAndANewStageIsPlayedAndLeftBackToTheScreen) {
    gn::testing::TempFolder folder;
    // DB_Stage 1 against DB_GetStage 3 leaves two unlocks to play. No keys are preset, so the
    // stage can only be entered after the purchase, which the 20 diamonds cover.
    const std::string data = gn::testing::presetDataFolder(folder, {{"DB_Story", 0, 2},
                                                                    {"DB_Choice", 0, 1},
                                                                    {"DB_Lv", 1, 1},
                                                                    {"DB_Stage", 0, 1},
                                                                    {"DB_GetStage", 0, 3},
                                                                    {"DB_CASH", 0, 20}});
    // The drag moves the strip by 400 - 700 = -300, which snaps to page 1, the page of stages 3
    // and 4. The pause until frame 360 lets the slide end, since the card is at x 260 only with
    // the strip at rest: 709 - 449.
    const std::string script =
        "300 tap 390 59      # the key shop, once both unlocks have played\n"
        "310 tap 379 329     # package 2: 6 keys for 5 diamonds\n"
        "320 tap 403 236     # yes\n"
        "330 tap 1071 459    # close the shop\n"
        "340 down 700 300    # drag the strip one page on\n"
        "341 move 620 300\n"
        "342 move 520 300\n"
        "343 move 400 300\n"
        "344 up 400 300\n"
        "360 tap 260 300     # map 2's card, now in front\n"
        "380 tap 1048 568    # the ultimate cards: stage 4, still locked\n"
        "390 tap 1048 568    # back to the normal cards: stage 3\n"
        "400 tap 792 103     # play\n";
    // Play is tapped at frame 400; the 2400 frames after it give the battle time to be lost
    // without any input.
    const gn::testing::ProgramRun run = play(folder, data, "stages", 400 + 40 * 60, script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(countOf(run.output, "DB_Stage = 1"), 1u) << run.output;
    EXPECT_EQ(countOf(run.output, "DB_Stage = 2"), 1u) << "two unlock steps:\n" << run.output;
    const std::size_t entered = run.output.find("goStage = 3");
    ASSERT_NE(entered, std::string::npos) << run.output;
    // Searching from the entry onwards checks the order as well: the game over must follow the
    // start of stage 3.
    EXPECT_NE(run.output.find("gameOver: mode 3, won 0", entered), std::string::npos) << run.output;
    // The screen logs the same line when it first opens, so the search starts at the game over.
    // Were that missing, the search would start past the end and fail instead of finding the
    // earlier line.
    EXPECT_NE(run.output.find("StageScene: built", run.output.find("gameOver: mode 3")), std::string::npos)
        << "the lost battle returns to the screen:\n"
        << run.output;

    // The save is opened only after the program has ended, so these checks cover what was really
    // written and not just what was logged.
    auto store = gn::testing::openDataFolder(data);
    ASSERT_NE(store, nullptr);
    const SaveStore save(*store);
    EXPECT_EQ(save.load("DB_Stage", 0, 1), 3) << "both earned stages opened";
    // 20 diamonds less the 5 for package 2.
    EXPECT_EQ(save.load("DB_CASH", 0, 1), 15);
    EXPECT_EQ(save.load("DB_KEY", 0, 1), 4) << "6 bought, 2 paid for stage 3";
    EXPECT_EQ(store->getInt("Lmmwmk23ed"), 3);
}

// Floor 7 is open, so the list rests at 6 * 90 = 540. Floor 8's bar lies at 380 - 7 * 90 = -250
// within the list and so at y 290 on the screen, where the first tap goes. Choosing it moves the
// list to 630, and the drag from 300 to 210 takes it back by 90 to floor 7.
TEST(HeadlessStages, TheTowerListIsTappedAndDraggedAndItsOpenFloorEntered) {
    gn::testing::TempFolder folder;
    const std::string data = gn::testing::presetDataFolder(
        folder,
        {{"DB_Story", 0, 2}, {"DB_Choice", 0, 1}, {"DB_Lv", 1, 1}, {"DB_Stage2", 0, 7}, {"DB_KEY", 0, 3}});
    const std::string script =
        "60 tap 428 290     # floor 8's bar, under the open floor 7: chosen\n"
        "70 tap 792 103     # play: floor 8 is locked, refused\n"
        "90 down 428 300    # drag the list one floor down\n"
        "91 move 428 260\n"
        "92 move 428 210\n"
        "93 up 428 210      # it snaps to floor 7\n"
        "110 tap 792 103    # play\n";
    // Ends 30 frames after the last tap: the entry is checked here, not the battle.
    const gn::testing::ProgramRun run = play(folder, data, "tower", 140, script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::size_t built = run.output.find("StageScene2: built");
    ASSERT_NE(built, std::string::npos) << run.output;
    // The logged choice is an index, so 7 stands for floor 8, one past the open floor 7.
    const std::size_t refused = run.output.find("gi_choiceStage = 7, gi_openStage = 7", built);
    EXPECT_NE(refused, std::string::npos) << "floor 8 chosen and refused:\n" << run.output;
    // Searched from the refusal on, so an entry logged before it would not count.
    EXPECT_NE(run.output.find("goStage = 106", refused), std::string::npos) << run.output;
    auto store = gn::testing::openDataFolder(data);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(SaveStore(*store).load("DB_KEY", 0, 1), 1) << "floor 7 costs 2 keys, floor 8 nothing";
    // For the same floor 7 the log names 106 and the save holds 107.
    EXPECT_EQ(store->getInt("Lmmwmk23ed"), 107);
}

}  // namespace
}  // namespace gravenook
