// The free-video popup run as a player would: the first row pressed with the desktop video
// stand-in pays its souls into the store and keeps the row's end; the next run on the same data
// folder finds the row still resting.
#include "platform/store/SqliteSettingsStore.h"
#include "shell/Base64.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace gravenook {
namespace {

class HeadlessFreeVideoTest : public ::testing::Test {
protected:
    gn::testing::ProgramRun run(int frames, std::vector<std::string> args, const std::string& script) {
        args.insert(args.end(), {"--set", "timeServiceBase=none"});
        return gn::testing::runHeadless(
            folder_, {.data = folder_.file("data"), .frames = frames, .args = args, .script = script});
    }
    std::unique_ptr<gn::SqliteSettingsStore> openStore() const {
        return gn::SqliteSettingsStore::open(folder_.file("data") + "/" +
                                             gn::SqliteSettingsStore::kDefaultFileName);
    }
    // The last count of a row's rest that the run logged.
    static int lastCount(const std::string& output, int row) {
        const std::regex line("freeVidioTime" + std::to_string(row) + " = (-?[0-9]+)");
        int count = 0;
        for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator();
             ++it)
            count = std::stoi((*it)[1]);
        return count;
    }

    gn::testing::TempFolder folder_;
};

TEST_F(HeadlessFreeVideoTest, TheFirstRowPaysItsSoulsAndTheNextRunFindsItResting) {
    ASSERT_FALSE(folder_.path().empty());
    // Continue into the lobby, open the free-video popup, press the first row's button.
    const std::string press = "30 tap 568 320\n60 tap 52 141\n80 tap 803 440\n";
    gn::testing::ProgramRun first = run(250, {"--set", "DB_Story=2"}, press);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("freeStampCallback = 1"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("video ads: video shown"), std::string::npos);
    {
        auto store = openStore();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(taviParseData(store->getString(dataByKeyValue("DB_GOLD"))), "1000");
        EXPECT_GT(store->getInt("dlfo3V3"), 86400) << "the row's end, a second of this month";
        EXPECT_GT(store->getInt("dlfo3V1"), 2000);
        EXPECT_FALSE(store->contains("freeRwd")) << "the mailbox is empty once paid";
    }

    gn::testing::ProgramRun second = run(100, {}, "30 tap 568 320\n60 tap 52 141\n");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const int left = lastCount(second.output, 1);
    EXPECT_GT(left, 0) << second.output;
    EXPECT_LT(left, 600);
    EXPECT_LE(lastCount(second.output, 2), 0) << "the other rows are ready";
}

}  // namespace
}  // namespace gravenook
