// The program run as a player would, with the desktop store, which reports a purchase as a
// device does (the store's success, then the result code in the purchase mailbox): the event
// card's pack is tapped and bought, paid once into the store the next run finds, the pack's
// flag set and the mailbox empty; run again on the same data, the lobby pays nothing more.
#include "platform/store/SqliteSettingsStore.h"
#include "shell/PlatformEntryPoints.h"
#include "shell/SaveStore.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace gravenook {
namespace {

class HeadlessPurchaseTest : public ::testing::Test {
protected:
    gn::testing::ProgramRun run(int frames, const std::string& script) {
        return gn::testing::runHeadless(folder_,
                                        {.data = folder_.file("data"),
                                         .frames = frames,
                                         .args = {"--set", "timeServiceBase=none", "--scene", "lobby"},
                                         .script = script});
    }
    void withStore(const std::function<void(gn::SettingsStore&, const SaveStore&)>& use) {
        auto store = gn::SqliteSettingsStore::open(folder_.file("data") + "/" +
                                                   gn::SqliteSettingsStore::kDefaultFileName);
        ASSERT_NE(store, nullptr);
        use(*store, SaveStore(*store));
    }
    // A saved game with the first hero.
    void presetPlayer() {
        std::filesystem::create_directories(folder_.file("data"));
        withStore([](gn::SettingsStore&, const SaveStore& saved) {
            saved.save("DB_Choice", 1, 0, 1);
            saved.save("DB_Lv", 1, 1, 1);
        });
    }
    void expectOnePack() {
        withStore([](gn::SettingsStore& plain, const SaveStore& saved) {
            EXPECT_EQ(saved.load("DB_CASH", 0, 1), 120);
            EXPECT_EQ(saved.load("DB_GOLD", 0, 1), 100'000);
            EXPECT_EQ(saved.load("DB_KEY", 0, 1), 100);
            EXPECT_EQ(saved.load("DB_Gotcha", 0, 1), 0) << "the lobby start's content is not paid as well";
            EXPECT_EQ(saved.load("DB_Event2", 1, 1), 1);
            EXPECT_FALSE(plain.contains(kPurchaseMailboxKey));
        });
    }

    gn::testing::TempFolder folder_;
};

TEST_F(HeadlessPurchaseTest, ThePackBoughtFromTheEventCardIsPaidOnceAcrossRuns) {
    ASSERT_FALSE(folder_.path().empty());
    presetPlayer();

    // The gift button opens the card; the pack's buy button starts the purchase.
    gn::testing::ProgramRun first = run(600, "60 tap 56 241\n90 tap 1093 433\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    for (const char* line : {"eventCallback = 2", "desktop store: hidden_1 bought", "onSuccess",
                             "SET = 11000", "CashBuyEnd: the event pack is granted already"})
        EXPECT_NE(first.output.find(line), std::string::npos) << line << "\n" << first.output;
    expectOnePack();

    gn::testing::ProgramRun second = run(120, "");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("GET = 0"), std::string::npos) << second.output;
    expectOnePack();
}

// The run ends right after the store's success was granted, before the offer's end took the
// code that followed it: the pack is already whole, and the next lobby start takes the code and
// pays nothing for it.
TEST_F(HeadlessPurchaseTest, ARunEndedBetweenTheGrantAndTheCodesTakePaysTheCodeNoMore) {
    ASSERT_FALSE(folder_.path().empty());
    presetPlayer();
    gn::testing::ProgramRun cut = run(135, "60 tap 56 241\n90 tap 1093 433\n");
    ASSERT_EQ(cut.exitCode, 0) << cut.output;
    ASSERT_NE(cut.output.find("onSuccess"), std::string::npos) << cut.output;
    withStore([&](gn::SettingsStore& plain, const SaveStore& saved) {
        EXPECT_EQ(saved.load("DB_Event2", 1, 1), 1);
        EXPECT_EQ(plain.getInt(kPurchaseMailboxKey), 11000) << "the code not taken yet";
        // The whole content was stored with the flag, while the panel had shown one step.
        EXPECT_EQ(saved.load("DB_CASH", 0, 1), 120);
        EXPECT_EQ(saved.load("DB_GOLD", 0, 1), 100'000);
        EXPECT_EQ(saved.load("DB_KEY", 0, 1), 100);
    });

    gn::testing::ProgramRun next = run(120, "");
    ASSERT_EQ(next.exitCode, 0) << next.output;
    EXPECT_NE(next.output.find("GET = 11000"), std::string::npos) << next.output;
    EXPECT_NE(next.output.find("lobby start: the event pack is granted already"), std::string::npos);
    expectOnePack();
}

}  // namespace
}  // namespace gravenook
