// The program run as a player would: a fresh data folder, one touch on the title, and the
// new game's progress in the settings store it leaves behind.
#include "platform/store/SqliteSettingsStore.h"
#include "shell/SaveStore.h"
#include "shell/ServerTime.h"
#include "support/PresetSaveStore.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace gravenook {
namespace {

// The title is up well before half a second; the touch comes then, the run ends a second later.
constexpr int kTouchFrame = 30;
constexpr int kFrames = 90;

TEST(HeadlessNewGameTest, ATouchOnTheTitleOfAFreshInstallWritesTheNewGame) {
    gn::testing::TempFolder folder;
    ASSERT_TRUE(std::filesystem::exists(gn::testing::kGameProgram));
    const std::string data = folder.file("data") + "/";
    {
        // Only the setting that keeps the run off the network; everything else is fresh.
        std::filesystem::create_directories(data);
        auto store = gn::SqliteSettingsStore::open(data + gn::SqliteSettingsStore::kDefaultFileName);
        ASSERT_NE(store, nullptr);
        store->setString(kTimeServiceBaseKey, "none");
        ASSERT_TRUE(store->flush());
    }

    // Without assets: the new game is written whatever the title shows.
    const gn::testing::ProgramRun run =
        gn::testing::runHeadless(folder, {.data = data,
                                          .frames = kFrames,
                                          .script = std::to_string(kTouchFrame) + " tap 568 320\n",
                                          .assets = {}});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    auto store = gn::testing::openDataFolder(data);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->contains("LogoStart")) << "the title never ran";

    const SaveStore save(*store);
    EXPECT_EQ(store->getInt("PrewNum"), 1);
    EXPECT_EQ(save.load("DB_Choice", 0, 0), 1);
    EXPECT_EQ(save.load("DB_Lv", 1, 0), 1);
    EXPECT_EQ(save.load("DB_UnitLv", 1, 0), 1);
    EXPECT_EQ(save.load("DB_UnitLife", 12, 0), 1);
    EXPECT_EQ(save.load("DB_ItemSlot", 1, 0), 1);
    EXPECT_EQ(save.load("DB_UnitSlot", 0, 0), 1);
    EXPECT_EQ(save.load("ACHV_Lv", 18, 0), 1);
    EXPECT_EQ(save.load("ACHV_Num", 16, 0), 1);
    EXPECT_EQ(save.load("ACHV_Num", 17, 0), 1);
    EXPECT_EQ(store->getInt("DB_choiceStory", -1), 0);
    // 0 from the defaults, 1 once the prologue has built its screen.
    EXPECT_GE(store->getInt("DB_Story", -1), 0);
    EXPECT_LE(store->getInt("DB_Story", -1), 1);
}

}  // namespace
}  // namespace gravenook
