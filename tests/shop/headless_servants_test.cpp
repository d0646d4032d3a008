// The program run as a player would, on a save with gold, diamonds and a roulette ticket: the
// shop opened on the servant tab, the first roulette drawn with the ticket, the show waited
// out, the same roulette drawn again for gold; the store then holds the two seeded draws'
// servants with their levels and experience, the spent ticket and the charged gold.
#include "platform/services/Random.h"
#include "shell/SaveStore.h"
#include "shop/ShopRoulettes.h"
#include "support/PresetSaveStore.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace gravenook {
namespace {

constexpr unsigned kSeed = 40;

TEST(HeadlessServantsTest, TwoDrawsByTicketAndForGoldAreStoredWithTheirCharges) {
    gn::testing::TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const std::string data = gn::testing::presetDataFolder(folder, {
                                                                       {"DB_GOLD", 0, 10000},
                                                                       {"DB_CASH", 0, 100},
                                                                       {"DB_Gotcha", 0, 1},
                                                                       {"DB_Choice", 0, 1},
                                                                   });
    const std::string shot = folder.file("shot");
    const std::string script =
        "40 tap 280 315    # the roulette button opens the choice\n"
        "50 tap 293 331    # the first roulette: the ticket pays\n"
        "60 tap 403 236    # yes: the show\n"
        "300 tap 280 315   # after the show, again\n"
        "310 tap 293 331\n"
        "320 tap 403 236   # yes: paid in gold this time\n";
    const gn::testing::ProgramRun run =
        gn::testing::runHeadless(folder, {.data = data,
                                          .frames = 560,
                                          .args = {"--scene",      "shop",
                                                   "--seed",       std::to_string(kSeed),
                                                   "--set",        "ShopMenu=2",
                                                   "--set",        "Language=2",
                                                   "--set",        "timeServiceBase=none",
                                                   "--screenshot", shot + "45.png",
                                                   "--at",         "45",
                                                   "--screenshot", shot + "140.png",
                                                   "--at",         "140",
                                                   "--screenshot", shot + "550.png",
                                                   "--at",         "550"},
                                          .script = script});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("ShopScene: the shop is built on tab 2"), std::string::npos) << run.output;

    // The servants the seed draws, by the game's own draw on the same generator.
    gn::installRandom(std::make_unique<gn::StandardRandom>(kSeed));
    const int first = drawRouletteServant(*rouletteRow(1));
    const int second = drawRouletteServant(*rouletteRow(1));
    gn::installRandom(std::make_unique<gn::StandardRandom>());

    auto store = gn::testing::openDataFolder(data);
    ASSERT_NE(store, nullptr);
    const SaveStore save(*store);
    EXPECT_EQ(save.load("DB_Gotcha", 0, 1), 0) << "the ticket paid first";
    EXPECT_EQ(save.load("DB_GOLD", 0, 1), 6000) << "the second draw paid in gold";
    EXPECT_EQ(save.load("DB_CASH", 0, 1), 100);
    if (first == second) {
        EXPECT_EQ(save.load("DB_UnitLv", first, 1), 2) << "new, then 25 of 25";
        EXPECT_EQ(save.load("DB_UnitExp", first, 1), 0);
        EXPECT_EQ(save.load("ACHV_Num", 17, 1), 2);
    } else {
        for (const int servant : {first, second}) {
            EXPECT_EQ(save.load("DB_UnitLv", servant, 1), 1) << servant;
            EXPECT_EQ(save.load("DB_UnitExp", servant, 1), 0) << servant;
            EXPECT_EQ(save.load("DB_UnitLife", servant, 1), 1) << servant;
        }
        EXPECT_EQ(save.load("ACHV_Num", 17, 1), 2);
    }
    EXPECT_EQ(save.load("ACHV_Num", 14, 1), 2) << "both draws counted";
    EXPECT_NE(run.output.find("gi_SubMenu = " + std::to_string((second - 1) / 3 + 1)), std::string::npos)
        << "the show ended on the second servant's page\n"
        << run.output;
}

}  // namespace
}  // namespace gravenook
