// The program run as a player would on a day the title has flagged as new: the lobby is built,
// the attendance board pops up and the day's prize is paid into the store that the next run
// finds; run again on the same data, the lobby pays nothing more.
#include "platform/store/SqliteSettingsStore.h"
#include "shell/SaveStore.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace gravenook {
namespace {

class HeadlessAttendanceTest : public ::testing::Test {
protected:
    gn::testing::ProgramRun run() {
        return gn::testing::runHeadless(folder_,
                                        {.data = folder_.file("data"),
                                         .frames = 300,
                                         .args = {"--set", "timeServiceBase=none", "--scene", "lobby"}});
    }
    // Opens the run's store (closed again before the next run) for `use`.
    void withStore(const std::function<void(const SaveStore&)>& use) {
        auto store = gn::SqliteSettingsStore::open(folder_.file("data") + "/" +
                                                   gn::SqliteSettingsStore::kDefaultFileName);
        ASSERT_NE(store, nullptr);
        use(SaveStore(*store));
    }

    gn::testing::TempFolder folder_;
};

TEST_F(HeadlessAttendanceTest, ANewDayIsPaidOnceAndTheNextRunPaysNothingMore) {
    ASSERT_FALSE(folder_.path().empty());
    std::filesystem::create_directories(folder_.file("data"));
    withStore([](const SaveStore& store) {
        store.save("DB_Choice", 1, 0, 1);
        store.save("DB_Lv", 1, 1, 1);
        store.save("DB_Day", 1, 0, 1);  // the title found a new day
        store.save("DB_Day", 3, 1, 1);  // day 4 of the cycle: 3000 souls after the diamond
        store.save("DB_Day", 3, 2, 1);
    });

    gn::testing::ProgramRun first = run();
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("HelloWorld: the lobby is built"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("attendance1 = 4"), std::string::npos) << first.output;
    withStore([](const SaveStore& store) {
        EXPECT_EQ(store.load("DB_Day", 0, 1), 0);
        EXPECT_EQ(store.load("DB_Day", 1, 1), 4);
        EXPECT_EQ(store.load("DB_Day", 2, 1), 4);
        EXPECT_EQ(store.load("DB_CASH", 0, 1), 1);
        EXPECT_EQ(store.load("DB_GOLD", 0, 1), 3000);
        EXPECT_EQ(store.load("DB_Profile", 9, 1), 3000);
    });

    gn::testing::ProgramRun second = run();
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.output.find("attendance1 = "), std::string::npos) << second.output;
    EXPECT_NE(second.output.find("gi_Wday = 1"), std::string::npos) << second.output;
    withStore([](const SaveStore& store) {
        EXPECT_EQ(store.load("DB_Day", 2, 1), 4);
        EXPECT_EQ(store.load("DB_CASH", 0, 1), 1);
        EXPECT_EQ(store.load("DB_GOLD", 0, 1), 3000);
    });
}

}  // namespace
}  // namespace gravenook
