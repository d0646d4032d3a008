// The program run as a player would, on a save with gold, diamonds and a roulette ticket: the
// shop opened on the servant tab, the first roulette drawn with the ticket, the show waited
// out, the same roulette drawn again for gold, the servant drawn last chosen on its page and
// levelled up for diamonds; the store then holds the two seeded draws' servants with their
// levels and experience, the spent ticket, the charged gold and the diamonds of the level.
#include "platform/services/Random.h"
#include "shell/SaveStore.h"
#include "shop/ShopRoulettes.h"
#include "shop/ShopServants.h"
#include "support/PresetSaveStore.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace gravenook {
namespace {

constexpr unsigned kSeed = 40;

TEST(HeadlessServantsTest, TwoDrawsByTicketAndForGoldThenALevelUpAreStoredWithTheirCharges) {
    gn::testing::TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    const std::string data = gn::testing::presetDataFolder(folder, {
                                                                       {"DB_GOLD", 0, 10000},
                                                                       {"DB_CASH", 0, 100},
                                                                       {"DB_Gotcha", 0, 1},
                                                                       {"DB_Choice", 0, 1},
                                                                   });
    // The servants the seed draws, by the game's own draw on the same generator.
    gn::installRandom(std::make_unique<gn::StandardRandom>(kSeed));
    const int first = drawRouletteServant(*rouletteRow(1));
    const int second = drawRouletteServant(*rouletteRow(1));
    gn::installRandom(std::make_unique<gn::StandardRandom>());
    ASSERT_TRUE(isServantSlot(first) && isServantSlot(second));

    // The second servant's column on its page (the show ends there), and its level-up button
    // over that column.
    const std::string column = std::to_string(281 + 191 * (servantColumn(second) + 1));
    const std::string choose = "545 tap " + column + " 321  # the servant drawn last\n";
    const std::string levelUp = "555 tap " + column + " 342  # its level-up button\n";
    const std::string script =
        "40 tap 280 315    # the roulette button opens the choice\n"
        "50 tap 293 331    # the first roulette: the ticket pays\n"
        "60 tap 403 236    # yes: the show\n"
        "300 tap 280 315   # after the show, again\n"
        "310 tap 293 331\n"
        "320 tap 403 236   # yes: paid in gold this time\n" +
        choose + levelUp + "565 tap 403 236   # yes\n";
    const gn::testing::ProgramRun run = gn::testing::runHeadless(
        folder, {.data = data,
                 .frames = 600,
                 .args = {"--scene", "shop", "--seed", std::to_string(kSeed), "--set", "ShopMenu=2", "--set",
                          "Language=2", "--set", "timeServiceBase=none"},
                 .script = script});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("ShopScene: the shop is built on tab 2"), std::string::npos) << run.output;

    auto store = gn::testing::openDataFolder(data);
    ASSERT_NE(store, nullptr);
    const SaveStore save(*store);
    EXPECT_EQ(save.load("DB_Gotcha", 0, 1), 0) << "the ticket paid first";
    EXPECT_EQ(save.load("DB_GOLD", 0, 1), 6000) << "the second draw paid in gold";
    const int cost = starClassOf(second)->levelUpCost;
    EXPECT_EQ(save.load("DB_CASH", 0, 1), 100 - cost) << "the level-up's diamonds";
    // New at level 1, or new and then 25 of 25 when both draws gave it; then one level bought.
    const int drawnLevel = first == second ? 2 : 1;
    EXPECT_EQ(save.load("DB_UnitLv", second, 1), drawnLevel + 1);
    EXPECT_EQ(save.load("DB_UnitExp", second, 1), 0);
    EXPECT_EQ(save.load("DB_UnitLife", second, 1), 1);
    if (first != second) {
        EXPECT_EQ(save.load("DB_UnitLv", first, 1), 1) << first;
        EXPECT_EQ(save.load("DB_UnitExp", first, 1), 0) << first;
        EXPECT_EQ(save.load("DB_UnitLife", first, 1), 1) << first;
    }
    EXPECT_EQ(save.load("ACHV_Num", 17, 1), 3) << "two first draws or a draw's level, and the bought level";
    EXPECT_EQ(save.load("ACHV_Num", 14, 1), 2) << "both draws counted";
    EXPECT_NE(run.output.find("gi_SubMenu = " + std::to_string((second - 1) / 3 + 1)), std::string::npos)
        << "the show ended on the second servant's page\n"
        << run.output;
}

}  // namespace
}  // namespace gravenook
