// Battles played by an input script, as a player with the keyboard and the mouse: auto fire
// switched on with a tap, the skill and the booster pressed whenever they may be ready.
#include "shell/SaveStore.h"
#include "support/PresetSaveStore.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gravenook {
namespace {

// Auto fire on once play has begun, then the skill (x) and the booster (z) every second and a
// half until `frames`.
std::string autoFireScript(int frames) {
    std::string script = "150 tap 904 125\n";
    for (int frame = 240; frame < frames; frame += 90) {
        script += std::to_string(frame) + " key x\n";
        script += std::to_string(frame + 45) + " key z\n";
    }
    return script;
}

gn::testing::ProgramRun play(const gn::testing::TempFolder& folder, const std::string& data, int mode,
                             int frames, std::vector<std::string> extra = {}) {
    std::vector<std::string> args{
        "--set", "timeServiceBase=none", "--set", "Lmmwmk23ed=" + std::to_string(mode), "--scene", "battle"};
    args.insert(args.end(), extra.begin(), extra.end());
    return gn::testing::runHeadless(
        folder, {.data = data, .frames = frames, .args = args, .script = autoFireScript(frames)});
}

std::size_t countOf(const std::string& text, const std::string& line) {
    std::size_t count = 0;
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++count;
    return count;
}

// A hero of level 50 with auto fire beats the stage boss four times and the boss wave's final
// boss well within five minutes; the stage change hands the run over to the result screen.
TEST(HeadlessPlay, AMainModeBattleWithAutoFireAndSkillsPlaysThroughItsFirstStage) {
    gn::testing::TempFolder folder;
    const std::string data =
        gn::testing::presetDataFolder(folder, {{"DB_Story", 0, 2}, {"DB_Choice", 0, 1}, {"DB_Lv", 1, 50}});
    const gn::testing::ProgramRun run = play(folder, data, 0, 300 * 60);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(countOf(run.output, "stage 2\n"), 1u) << run.output;
    EXPECT_EQ(countOf(run.output, "gameOver: mode 0"), 1u);

    auto store = gn::testing::openDataFolder(data);
    ASSERT_NE(store, nullptr);
    const SaveStore save(*store);
    EXPECT_GE(store->getInt("ShareStage"), 3) << "stage 2 reached: time-attack stage 3 opens";
    EXPECT_GE(save.load("DB_GetStage", 0, 1), 3);
    EXPECT_GT(save.load("ACHV_Num", 6, 1), 0) << "skills and boosters used";
    EXPECT_GT(save.load("ACHV_Num", 5, 1), 0) << "shots fired";
}

// Time attack's first map, won: the boss falls to the auto fire and the skills, and the result
// screen shows the time handed over.
TEST(HeadlessPlay, ATimeAttackBattleWonByTheScriptedPlayerReachesItsResult) {
    gn::testing::TempFolder folder;
    const std::string data =
        gn::testing::presetDataFolder(folder, {{"DB_Story", 0, 2}, {"DB_Choice", 0, 1}, {"DB_Lv", 1, 50}});
    const gn::testing::ProgramRun run = play(folder, data, 1, 300 * 60);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(countOf(run.output, "gameOver: mode 1, won 1"), 1u) << run.output;
    EXPECT_NE(run.output.find("GameResult: built for mode 1"), std::string::npos);
    auto store = gn::testing::openDataFolder(data);
    ASSERT_NE(store, nullptr);
    const SaveStore save(*store);
    EXPECT_GT(save.load("DB_GetScore", 0, 1), 0) << "the elapsed time in milliseconds";
}

}  // namespace
}  // namespace gravenook
