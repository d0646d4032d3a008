// The whole road of the game, played by the built program as a player plays it, on one data
// folder that is fresh at its start. Each leg is one headless, seeded run that starts at the
// title; from the second on the title continues the save the last leg left. The scripts read
// screen by screen in their comments:
//   1. the title, a new game, the prologue (skipped), the tutorial played through its steps, the
//      lobby;
//   2. a Vesker battle, fought with auto fire and skills until the hero falls in stage 2, which
//      has earned time-attack stages 2 and 3; its result, run to its end and left;
//   3. the shop, entered from the lobby's upgrades button, where upgrade 1 is bought; left;
//   4. the time-attack screen, where the earned stages open with their animation, keys are
//      bought in the key shop and stage 2 is entered for its keys; the battle, won by the
//      script; its result, its clear box opened, left;
//   5. the tower screen, where a locked floor is looked at and the open floor entered; the floor
//      won by the script; its result, left.
// After each leg the store is checked for what that leg paid and charged, once; at the end for
// everything the road left behind.
#include "data/Challenge.h"
#include "data/InfinityFloors.h"
#include "platform/store/SqliteSettingsStore.h"
#include "results/RewardBoxes.h"
#include "shell/SaveStore.h"
#include "support/PresetSaveStore.h"
#include "support/ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace gravenook::app {
namespace {

// The price of upgrade 1's first level, in gold.
constexpr int kFirstUpgradePrice = 900;
// Key-shop package 2: 6 keys for 5 diamonds. Time-attack stage 2 costs 3 keys, floor 1 one.
constexpr int kPackageKeys = 6;
constexpr int kPackageDiamonds = 5;
constexpr int kStage2Keys = 3;
constexpr int kFloor1Keys = 1;

// What a short script cannot earn, written once the new game has written its defaults: the
// hero's strength, for battles a script wins, and the diamonds the keys are bought with. The
// upgrade's gold is the Vesker battle's.
const std::vector<gn::testing::StoredValue> kPresets{{"DB_Lv", 1, 50}, {"DB_CASH", 0, 20}};

// The skill (x) and the booster (z) every second and a half, from `from` until `until`.
std::string skillsFrom(int from, int until) {
    std::string lines;
    for (int frame = from; frame < until; frame += 90) {
        lines += std::to_string(frame) + " key x\n";
        lines += std::to_string(frame + 45) + " key z\n";
    }
    return lines;
}

// What the title logs when it continues a saved game.
constexpr const char* kContinued = "데이터는 XML 파일이 이미 존재합니다";

struct Leg {
    const char* name;
    int frames;
    std::string script;
    // Lines only the screens and steps of the leg log, in the order they come.
    std::vector<std::string> road;
};

const Leg kNewGame{"a new game up to the lobby",
                   1500,
                   "30 tap 568 320     # the title: the fresh save starts a new game\n"
                   "150 tap 89 601     # the prologue: skip, into the tutorial\n"
                   "400 down 700 400   # tutorial step 1: fire, held until the magazine is empty\n"
                   "700 up 700 400\n"
                   "720 tap 1028 88    # step 2: reload\n"
                   "760 tap 108 89     # step 3: jump\n"
                   "800 tap 334 62     # step 4: the skill\n"
                   "840 tap 685 62     # step 5: the first item; the tutorial closes into the lobby\n",
                   {"Logo: the time service address", "처음 접속", "EXIT",
                    "analytics: screen ScoreGameScreen", "HelloWorld: the lobby is built"}};

const Leg kVeskerBattle{
    "a Vesker battle and its result",
    15000,
    "30 tap 568 320     # the title: continue\n"
    "60 tap 875 247     # the lobby: Play\n"
    "70 tap 223 332     # the Vesker mode\n"
    "300 tap 904 125    # the battle: auto fire\n" +
        skillsFrom(390, 14400) +
        "14800 tap 190 85   # the hero fell in stage 2: the result, run to its end, quit to the lobby\n",
    {kContinued, "HelloWorld: the lobby is built", "menuCallback = 781", "gi_stage = 1", "stage 2",
     "gameOver: mode 0, won 0", "GameResult: built for mode 0", "HelloWorld: the lobby is built"}};

const Leg kShop{"the shop",
                400,
                "30 tap 568 320     # the title: continue\n"
                "60 tap 669 93      # the lobby: the upgrades button, into the shop's first tab\n"
                "200 tap 281 321    # the shop: upgrade 1's card\n"
                "220 tap 281 292    # its upgrade button: the confirmation\n"
                "240 tap 403 236    # yes, for 900 gold\n"
                "260 tap 101 587    # back to the lobby\n",
                {kContinued, "HelloWorld: the lobby is built", "menuCallback = 11",
                 "ShopScene: the shop is built on tab 1", "HelloWorld: the lobby is built"}};

const Leg kTimeAttack{
    "the time-attack screen, a won battle and its result",
    3400,
    "30 tap 568 320     # the title: continue\n"
    "60 tap 875 247     # the lobby: Play\n"
    "70 tap 569 332     # time attack: stages 2 and 3 open, one after the other\n"
    "400 tap 390 59     # the key shop\n"
    "410 tap 379 329    # package 2: 6 keys for 5 diamonds\n"
    "420 tap 403 236    # yes\n"
    "430 tap 1071 459   # close the key shop\n"
    "440 tap 1048 568   # the ultimate cards: map 1's is stage 2\n"
    "450 tap 792 103    # play, for 3 keys\n"
    "680 tap 904 125    # the battle: auto fire\n" +
        skillsFrom(770, 2600) +
        "2900 tap 807 346   # the boss fell: the result's clear box\n"
        "3100 tap 190 85    # quit, back to the time-attack screen\n"
        "3200 tap 101 587   # back to the lobby\n",
    {kContinued, "HelloWorld: the lobby is built", "menuCallback = 782", "DB_Stage = 1", "StageScene: built",
     "DB_Stage = 2", "goStage = 2", "gameOver: mode 2, won 1", "GameResult: built for mode 2",
     "StageScene: built", "HelloWorld: the lobby is built"}};

const Leg kTower{"the tower screen, a won floor and its result",
                 3000,
                 "30 tap 568 320     # the title: continue\n"
                 "60 tap 875 247     # the lobby: Play\n"
                 "70 tap 916 304     # the tower: floor 1 in the selection row\n"
                 "150 tap 428 290    # floor 2's bar, locked: chosen and previewed\n"
                 "170 tap 428 470    # floor 1's bar, back in the row\n"
                 "200 tap 792 103    # play, for 1 key\n"
                 "400 down 800 330   # the battle: fire, held\n" +
                     skillsFrom(490, 2300) +
                     "2300 up 800 330\n"
                     "2700 tap 190 85    # the floor won: the result, quit, back to the tower screen\n"
                     "2800 tap 101 587   # back to the lobby\n",
                 {kContinued, "HelloWorld: the lobby is built", "menuCallback = 783", "StageScene2: built",
                  "goStage = 100", "gameOver: mode 101, won 1", "GameResult: built for mode 101",
                  "StageScene2: built", "HelloWorld: the lobby is built"}};

// The values a leg is checked by, read from the store it left.
struct Snapshot {
    int gold = 0;
    int diamonds = 0;
    int keys = 0;
    int tickets = 0;  // unit tickets of the three tiers
    int mode = 0;     // "Lmmwmk23ed": the last battle handed over
};

class WholeRoad : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(folder_.path().empty()); }

    std::string data() const { return folder_.file("data") + "/"; }

    // Runs the leg and checks that it reached its screens in order.
    void play(const Leg& leg) {
        SCOPED_TRACE(leg.name);
        const gn::testing::ProgramRun run =
            gn::testing::runHeadless(folder_, {.data = data(),
                                               .frames = leg.frames,
                                               .args = {"--set", "timeServiceBase=none", "--seed", "5"},
                                               .script = leg.script});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        std::size_t at = 0;
        for (const std::string& line : leg.road) {
            const std::size_t found = run.output.find(line, at);
            ASSERT_NE(found, std::string::npos) << "never reached \"" << line << "\":\n" << run.output;
            at = found + line.size();
        }
    }

    std::unique_ptr<gn::SqliteSettingsStore> store() const { return gn::testing::openDataFolder(data()); }

    Snapshot snapshot() const {
        auto opened = store();
        if (!opened) return {};
        const SaveStore save(*opened);
        return {save.load("DB_GOLD", 0, 1), save.load("DB_CASH", 0, 1), save.load("DB_KEY", 0, 1),
                save.load("DB_Gotcha", 0, 1) + save.load("DB_Gotcha", 1, 1) + save.load("DB_Gotcha", 2, 1),
                opened->getInt("Lmmwmk23ed")};
    }

    gn::testing::TempFolder folder_;
};

TEST_F(WholeRoad, FromTheTitleOfAFreshInstallToAWonTowerFloor) {
    play(kNewGame);
    {
        auto opened = store();
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->getInt("DB_Story"), 2) << "the tutorial is behind the player";
        EXPECT_EQ(SaveStore(*opened).load("DB_ItemSlot", 1, 1), 0) << "its last step used the first item";
    }
    (void)gn::testing::presetDataFolder(folder_, kPresets);
    const Snapshot start = snapshot();

    play(kVeskerBattle);
    const Snapshot vesker = snapshot();
    {
        auto opened = store();
        ASSERT_NE(opened, nullptr);
        const SaveStore save(*opened);
        EXPECT_EQ(vesker.mode, 0);
        EXPECT_EQ(save.load("DB_GetStage", 0, 1), 3) << "stage 2 reached: time-attack stage 3 earned";
        EXPECT_LE(save.load("DB_Stage", 0, 1), 1) << "and not open yet";
        EXPECT_GT(save.load("DB_GetGold", 0, 1), 0);
        EXPECT_EQ(vesker.gold, start.gold + save.load("DB_GetGold", 0, 1)) << "the battle's gold, paid once";
        EXPECT_EQ(save.load("DB_GetKey", 0, 1), 0)
            << "the keys it dropped are paid and the hand-over emptied";
        EXPECT_FALSE(opened->getBool("cniussis")) << "no result waits";
    }

    play(kShop);
    const Snapshot shopped = snapshot();
    {
        auto opened = store();
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(SaveStore(*opened).load("DB_Upgrade", 1, 1), 1) << "upgrade 1 of hero 1, one level";
        EXPECT_EQ(shopped.gold, vesker.gold - kFirstUpgradePrice);
        EXPECT_EQ(shopped.keys, vesker.keys);
        EXPECT_EQ(shopped.diamonds, vesker.diamonds);
    }

    play(kTimeAttack);
    const Snapshot timeAttack = snapshot();
    {
        auto opened = store();
        ASSERT_NE(opened, nullptr);
        const SaveStore save(*opened);
        EXPECT_EQ(timeAttack.mode, 2);
        EXPECT_EQ(save.load("DB_Stage", 0, 1), 3) << "both earned stages opened";
        EXPECT_EQ(timeAttack.diamonds, shopped.diamonds - kPackageDiamonds);
        EXPECT_EQ(timeAttack.keys, shopped.keys + kPackageKeys - kStage2Keys);
        // The best time is the time the battle handed over, and the challenge met is counted.
        EXPECT_GT(save.load("DB_RankTime", 2, 1), 0);
        EXPECT_EQ(save.load("DB_RankTime", 2, 1), save.load("DB_GetScore", 0, 1));
        EXPECT_EQ(save.load("DB_TimeMission", 2, 1), 2);
        const TimeChallengePayout payout = timeChallengePayout(2, readTimeChallengeHandOver(*opened));
        EXPECT_GT(payout.gold, 0);
        EXPECT_EQ(timeAttack.gold, shopped.gold + payout.gold) << "the challenge's gold, paid once";
        // The clear box of stage 2 pays unit tickets: one of its prizes, once.
        const int gained = timeAttack.tickets - shopped.tickets;
        const auto& tiers = clearBoxTable[1].tiers;
        EXPECT_TRUE(std::ranges::any_of(tiers, [&](const BoxTier& tier) { return tier.amount == gained; }))
            << gained << " tickets";
    }

    play(kTower);
    const Snapshot tower = snapshot();
    {
        auto opened = store();
        ASSERT_NE(opened, nullptr);
        const SaveStore save(*opened);
        EXPECT_EQ(tower.mode, 101);
        EXPECT_EQ(save.load("DB_Stage2", 0, 1), 2) << "floor 1 won: floor 2 opens";
        EXPECT_EQ(tower.keys, timeAttack.keys - kFloor1Keys);
        EXPECT_EQ(tower.gold, timeAttack.gold + infinityFloor(1)->amount) << "floor 1's gold, paid once";
        EXPECT_EQ(tower.diamonds, timeAttack.diamonds);
        EXPECT_EQ(tower.tickets, timeAttack.tickets);
    }

    // The whole road: the upgrade kept, the keys bought once and spent on the two entries, the
    // diamonds spent once.
    {
        auto opened = store();
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(SaveStore(*opened).load("DB_Upgrade", 1, 1), 1);
    }
    EXPECT_EQ(tower.keys, vesker.keys + kPackageKeys - kStage2Keys - kFloor1Keys);
    EXPECT_EQ(tower.diamonds, start.diamonds - kPackageDiamonds);
}

}  // namespace
}  // namespace gravenook::app
