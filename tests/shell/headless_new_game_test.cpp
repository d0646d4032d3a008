// The program run as a player would: a fresh data folder, one touch on the title, and the
// new game's progress in the settings store it leaves behind.
#include "platform/store/SqliteSettingsStore.h"
#include "shell/SaveStore.h"
#include "shell/ServerTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace gravenook {
namespace {

constexpr const char* kProgram = GRAVENOOK_BINARY_DIR "/gravenook";
// The title is up well before half a second; the touch comes then, the run ends a second later.
constexpr int kTouchFrame = 30;
constexpr int kFrames = 90;

class HeadlessNewGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "gravenook-title-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string file(const char* name) const { return (folder_ / name).string(); }

    std::filesystem::path folder_;
};

TEST_F(HeadlessNewGameTest, ATouchOnTheTitleOfAFreshInstallWritesTheNewGame) {
    ASSERT_TRUE(std::filesystem::exists(kProgram));
    {
        // Only the setting that keeps the run off the network; everything else is fresh.
        auto store = gn::SqliteSettingsStore::open(file(gn::SqliteSettingsStore::kDefaultFileName));
        ASSERT_NE(store, nullptr);
        store->setString(kTimeServiceBaseKey, "none");
        ASSERT_TRUE(store->flush());
    }
    std::ofstream(file("touch.txt")) << kTouchFrame << " tap 568 320\n";

    const std::string command = std::string("'") + kProgram + "' --headless --frames " +
                                std::to_string(kFrames) + " --data '" + folder_.string() + "' --input '" +
                                file("touch.txt") + "' > '" + file("output.txt") + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(file("output.txt")).rdbuf();

    auto store = gn::SqliteSettingsStore::open(file(gn::SqliteSettingsStore::kDefaultFileName));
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
