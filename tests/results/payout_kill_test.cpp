// The result screen's payout killed while it is stored: a child process on a real store puts a
// finished battle of each mode in its hand-over, makes the result screen, and is killed a moment
// into its set-up. After each kill the store holds nothing of the battle paid or all of it; and a
// result screen made again on what the kill left (the lobby returns to a result that waits) pays
// it once in all. Quit during the gold count-up leaves the payout whole.
#include "platform/store/SqliteSettingsStore.h"
#include "results/ResultTestSupport.h"
#include "shell/SettingsKeys.h"
#include "support/KillDuringRounds.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace gravenook::test {
namespace {

struct ModeCase {
    const char* name;
    int mode;
};
constexpr ModeCase kModes[] = {{"main mode", 0}, {"time attack", 3}, {"tower floor 2", 102}};

// A finished battle of `mode`: keys, essences, souls, experience and its mission, on hero 1 at
// level 1 with its mission number and the tower's next floor.
void handOverBattle(gn::SettingsStore& store, int mode) {
    const SaveStore save(store);
    store.setInt("Language", 2);
    store.setInt("Lmmwmk23ed", mode);
    save.save("DB_Choice", 1, 0, 1);
    save.save("DB_Lv", 1, 1, 1);
    for (const char* key : {"DB_KEY", "DB_GOLD", "DB_EventItem2", "DB_Score", "DB_Mission"})
        save.save(key, 0, 0, 1);
    save.save("DB_Stage2", mode > 100 ? mode - 100 + 1 : 0, 0, 1);
    BattleOutcome run;
    run.resultWaiting = true;
    run.score = 4000;
    run.gold = 1500;
    run.keys = 7;
    run.essences = 3;
    run.experience = 2500;
    run.missionCleared = true;
    using enum OutcomeValue;
    run.write(store,
              {ResultWaiting, Score, Gold, Keys, Essences, Experience, MissionCleared, Paid, BoxOpened});
}

// What a payout moves, as a store holds it.
std::vector<int> paidValues(gn::SettingsStore& store) {
    const SaveStore save(store);
    std::vector<int> values;
    for (const char* key : {"DB_KEY", "DB_GOLD", "DB_Score", "DB_Mission"})
        values.push_back(save.load(key, 0, 1));
    values.push_back(save.load("DB_EventItem2", 0, 1));
    values.push_back(save.load("DB_EventItem2", 1, 1));
    values.push_back(save.load("DB_Lv", 1, 1));
    values.push_back(save.load("DB_Exp", 1, 1));
    values.push_back(save.load("DB_Rank", 1, 1));
    values.push_back(save.load("DB_RankTime", 3, 1));
    values.push_back(save.load("DB_TimeMission", 3, 1));
    values.push_back(save.load("ACHV_Num", 11, 1));
    values.push_back(save.load("DB_Profile", 3, 1));
    values.push_back(save.load("DB_Profile", 9, 1));
    values.push_back(store.getBool(std::string(kMissionClearedKey)) ? 1 : 0);
    return values;
}

class PayoutKillTest : public ResultTest {};

TEST_F(PayoutKillTest, AKillDuringTheSetUpLeavesTheBattleUnpaidOrPaidWholeAndARestartPaysItOnce) {
    constexpr int kKills = 12;
    constexpr std::chrono::microseconds kDelayStep{400};
    for (const ModeCase& c : kModes) {
        SCOPED_TRACE(c.name);
        // The two states a kill may leave, worked out on the memory store.
        handOverBattle(gn::settings(), c.mode);
        const std::vector<int> unpaid = paidValues(gn::settings());
        (void)enter();
        const std::vector<int> whole = paidValues(gn::settings());
        ASSERT_NE(unpaid, whole);
        engine.runScene(gn::Scene::create());

        int nothing = 0;
        int all = 0;
        for (int kill = 0; kill < kKills; ++kill) {
            SCOPED_TRACE(kill);
            gn::testing::TempFolder folder;
            const std::string path = folder.file(gn::SqliteSettingsStore::kDefaultFileName);
            gn::SettingsStore* childStore = nullptr;
            ASSERT_TRUE(gn::testing::killDuringRound(2, kDelayStep * kill, [&](int round) {
                if (round == 1) {
                    auto opened = gn::SqliteSettingsStore::open(path);
                    if (!opened) ::_exit(2);
                    childStore = opened.get();
                    (void)gn::installSettings(std::move(opened)).release();  // the fixture's, left as is
                    if (!childStore->writeBatch([&] { handOverBattle(*childStore, c.mode); })) ::_exit(3);
                    return;
                }
                engine.runScene(GameResult::createScene());
            })) << "the child stopped on its own";

            auto reopened = gn::SqliteSettingsStore::open(path);
            ASSERT_NE(reopened, nullptr);
            const std::vector<int> found = paidValues(*reopened);
            ASSERT_TRUE(found == unpaid || found == whole) << "a part of the payout";
            (found == whole ? all : nothing) += 1;

            // The screen again on what the kill left: paid once in all.
            auto recording = gn::installSettings(std::move(reopened));  // kept: the fixture's `store`
            (void)enter();
            engine.advanceSeconds(1);
            EXPECT_EQ(paidValues(gn::settings()), whole);
            engine.runScene(gn::Scene::create());
            restart();
        }
        std::printf("%s result: %d kills, %d left it unpaid, %d paid whole\n", c.name, kKills, nothing, all);
    }
}

TEST_F(PayoutKillTest, QuitDuringTheGoldCountUpLeavesThePayoutWholeAndItsValuesUnchanged) {
    handOverBattle(gn::settings(), 0);
    GameResult* result = enterAndBuild();
    const std::vector<int> whole = paidValues(gn::settings());
    // Into the count-up, then quit as soon as the buttons would take it.
    engine.advanceSeconds(2.0);
    result->menuCallback(GameResult::kQuitTag);
    EXPECT_EQ(paidValues(gn::settings()), whole) << "quit writes the counters with the same values";
    EXPECT_TRUE(gn::settings().getBool(std::string(kResultPaidKey)));
}

}  // namespace
}  // namespace gravenook::test
