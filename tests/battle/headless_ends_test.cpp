// The program started straight into a battle that the player leaves alone, as a developer
// does with --scene: each mode's battle ends by its own rules and reaches the screen that end
// leads to, and the store holds what that end hands over.
#include "support/PresetSaveStore.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gravenook {
namespace {

using gn::testing::StoredValue;

struct LeftAlone {
    const char* what;
    int mode;
    std::vector<StoredValue> player;
    int frames;
    const char* ending;  // the line the end of the battle logs
    const char* next;    // a line only the next screen logs
};

gn::testing::ProgramRun runBattle(const gn::testing::TempFolder& folder, const std::string& data,
                                  const LeftAlone& run) {
    return gn::testing::runHeadless(
        folder, {.data = data,
                 .frames = run.frames,
                 .args = {"--set", "timeServiceBase=none", "--set", "Lmmwmk23ed=" + std::to_string(run.mode),
                          "--scene", "battle"}});
}

std::size_t countOf(const std::string& text, const std::string& line) {
    std::size_t count = 0;
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++count;
    return count;
}

// Left alone, the hero falls to the first wave's monsters well within its minute (none of them
// dies while the hero does not fire), so the run is lost to them, not to the reaper; the
// reaper's entrance and blows are pinned by the clock's tests. The result screen shows the
// run from the hand-over the end wrote.
TEST(HeadlessEnds, AMainModeBattleLeftAloneIsLostAndShowsItsResult) {
    gn::testing::TempFolder folder;
    const std::string data = gn::testing::presetDataFolder(folder, {{"DB_Story", 0, 2},
                                                                    {"DB_Choice", 0, 1},
                                                                    {"DB_Lv", 1, 1},
                                                                    {"DB_GetStage", 0, 1},
                                                                    {"DB_GetGold", 0, 999},
                                                                    {"DB_GetExp", 0, 999}});
    const gn::testing::ProgramRun run = runBattle(folder, data, {"main mode", 0, {}, 40 * 60, "", ""});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(countOf(run.output, "gameOver: mode 0, won 0"), 1u) << run.output;
    EXPECT_NE(run.output.find("GameResult: built for mode 0"), std::string::npos) << run.output;

    auto store = gn::testing::openDataFolder(data);
    ASSERT_NE(store, nullptr);
    const SaveStore save(*store);
    EXPECT_FALSE(store->getBool("cniussis")) << "the result screen has read the hand-over";
    EXPECT_EQ(store->getInt("dkfmvwpevmp"), 0) << "nothing scored";
    EXPECT_EQ(save.load("DB_GetExp", 0, 1), 0) << "this run's, not the last one's";
    EXPECT_EQ(save.load("DB_GetStage", 0, 1), 1) << "stage 1 opens time-attack stage 1";
    EXPECT_EQ(store->getInt("ShareStage"), 1);
    EXPECT_EQ(store->getInt("ShareSubStage"), 1);
    EXPECT_GE(save.load("DB_Profile", 1, 1), 5) << "the seconds played";
    EXPECT_EQ(save.load("DB_Profile", 2, 1), 1) << "one battle played";
}

TEST(HeadlessEnds, TimeAttackAndTowerBattlesLeftAloneEndByTheirOwnRules) {
    const LeftAlone runs[] = {
        // The hero falls: back to the map screen, with no result.
        {"time attack, map 1",
         1,
         {{"DB_Story", 0, 2}, {"DB_Choice", 0, 1}, {"DB_Lv", 1, 1}},
         40 * 60,
         "gameOver: mode 1, won 0",
         "StageScene: "},
        // A survival floor: the hero falls before its minute is up, which loses it.
        {"tower floor 4, survive",
         104,
         {{"DB_Story", 0, 2}, {"DB_Choice", 0, 1}, {"DB_Lv", 1, 1}, {"DB_Stage2", 0, 4}},
         40 * 60,
         "gameOver: mode 104, won 0",
         "StageScene2: "},
    };
    for (const LeftAlone& row : runs) {
        SCOPED_TRACE(row.what);
        gn::testing::TempFolder folder;
        const std::string data = gn::testing::presetDataFolder(folder, row.player);
        const gn::testing::ProgramRun run = runBattle(folder, data, row);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(countOf(run.output, row.ending), 1u) << run.output;
        EXPECT_NE(run.output.find(row.next), std::string::npos) << run.output;
        auto store = gn::testing::openDataFolder(data);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(SaveStore(*store).load("DB_Profile", 2, 1), 1) << "one battle played";
        EXPECT_FALSE(store->getBool("cniussis")) << "no result waits";
        if (row.mode == 104) {
            EXPECT_EQ(SaveStore(*store).load("DB_Stage2", 0, 1), 4) << "no floor opens";
        }
    }
}

}  // namespace
}  // namespace gravenook
