// The program run as a player would, with the desktop store, which reports every purchase as a
// device does (the store's success, then its code in the purchase mailbox): in the cash shop a
// pack bought and diamonds exchanged for gold, on the item tab a limited set bought, a battle
// item bought for gold and equipped; each paid and charged once into the store the next run
// finds, the mailbox empty; run again into the lobby and the shop on the same data, nothing more
// is paid.
#include "shell/SaveStore.h"
#include "shell/SettingsKeys.h"
#include "support/PresetSaveStore.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gravenook {
namespace {

class HeadlessItemsTest : public ::testing::Test {
protected:
    gn::testing::ProgramRun run(int frames, std::vector<std::string> args, const std::string& script) {
        args.insert(args.end(), {"--set", "timeServiceBase=none", "--set", "Language=2"});
        return gn::testing::runHeadless(folder_,
                                        {.data = data_, .frames = frames, .args = args, .script = script});
    }
    // A saved game with the first hero, 1,000 gold, the second item slot bought and a barrier in it.
    void presetPlayer() {
        data_ = gn::testing::presetDataFolder(folder_, {{"DB_Choice", 0, 1},
                                                        {"DB_Lv", 1, 1},
                                                        {"DB_GOLD", 0, 1'000},
                                                        {"DB_ItemSlot", 5, 1},
                                                        {"DB_ItemSlot", 2, 7}});
    }
    // Pack 4 (600 diamonds), exchange 2 (20 diamonds for 22,000 gold), set B (30 diamonds, 10,000
    // gold, five HP batteries B among its items) and one HP battery B for 300 gold, equipped.
    void expectEachPurchaseOnce() {
        const auto store = gn::testing::openDataFolder(data_);
        ASSERT_NE(store, nullptr);
        const SaveStore saved(*store);
        EXPECT_EQ(saved.load("DB_CASH", 0, 1), 600 - 20 + 30);
        EXPECT_EQ(saved.load("DB_GOLD", 0, 1), 1'000 + 22'000 + 10'000 - 300);
        EXPECT_EQ(saved.load("DB_ItemList", 1, 1), 1) << "set B bought";
        EXPECT_EQ(saved.load("DB_ItemList", 3, 1), 5 + 1 - 1)
            << "five from the set, one bought, one equipped";
        EXPECT_EQ(saved.load("DB_ItemList", 9, 1), 3) << "the set's barriers";
        EXPECT_EQ(saved.load("DB_ItemSlot", 1, 1), 1);
        EXPECT_EQ(saved.load("DB_ItemSlot", 2, 1), 7);
        EXPECT_EQ(saved.load("DB_Profile", 9, 1), 22'000 + 10'000);
        EXPECT_FALSE(store->contains(kPurchaseMailboxKey));
    }

    gn::testing::TempFolder folder_;
    std::string data_;
};

TEST_F(HeadlessItemsTest, APackAnExchangeASetAndAnItemArePaidOnceAcrossRuns) {
    ASSERT_FALSE(folder_.path().empty());
    presetPlayer();
    const std::string shots = folder_.file("shot");
    const std::string script =
        "60 tap 728 96     # the cash shop\n"
        "70 tap 763 449    # pack 4, behind the wait layer until frame 220\n"
        "240 tap 379 202   # exchange 2\n"
        "250 tap 403 236   # yes\n"
        "260 tap 1070 581  # the cash shop closed\n"
        "270 tap 281 321   # set B's column\n"
        "280 tap 281 292   # its Buy, behind the wait layer until frame 430\n"
        "450 tap 663 321   # HP battery B's column: Buy over Equip, the set gave five\n"
        "460 tap 663 342   # Buy\n"
        "470 tap 403 236   # yes\n"
        "480 tap 663 292   # Equip: into slot 1, slot 2 keeps its barrier\n";
    const gn::testing::ProgramRun first =
        run(540,
            {"--scene", "shop", "--set", "ShopMenu=3", "--screenshot", shots + "-wait.png", "--at", "120",
             "--screenshot", shots + "-items.png", "--at", "530"},
            script);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    for (const char* line : {"desktop store: dia_4 bought", "Dia In dia_4", "onSuccess", "SET = 600",
                             "CashBuyEnd: purchase code 600 was granted by the store's success; absorbed",
                             "desktop store: item_b bought", "SET = 7777",
                             "CashBuyEnd: purchase code 7777 was granted by the store's success; absorbed"})
        EXPECT_NE(first.output.find(line), std::string::npos) << line << "\n" << first.output;
    expectEachPurchaseOnce();

    // The lobby's start and the shop again on the same data: nothing more.
    const gn::testing::ProgramRun second = run(200, {"--scene", "lobby"}, "60 tap 669 93  # the shop\n");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("ShopScene: the shop is built"), std::string::npos) << second.output;
    expectEachPurchaseOnce();
}

}  // namespace
}  // namespace gravenook
