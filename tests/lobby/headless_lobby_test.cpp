// The program run as a player would: a saved game continued from the title reaches the lobby,
// built at once on the title's sheets; a later run started on another screen that comes back
// to the lobby builds it once its own textures are in; Play and the Vesker mode start a
// battle; the help page's music switch is kept when the player leaves through the exit
// question.
#include "platform/store/SqliteSettingsStore.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gravenook {
namespace {

constexpr const char* kBuiltLine = "HelloWorld: the lobby is built";
constexpr const char* kCooldownLine = "freeVidioTime1 = ";

class HeadlessLobbyTest : public ::testing::Test {
protected:
    gn::testing::ProgramRun run(int frames, const std::vector<std::string>& args, const std::string& script) {
        return gn::testing::runHeadless(
            folder_, {.data = folder_.file("data"), .frames = frames, .args = args, .script = script});
    }

    gn::testing::TempFolder folder_;
};

// Continuing a saved game: the title's touch at frame 30 leads to the lobby.
constexpr const char* kContinue = "30 tap 568 320\n";

TEST_F(HeadlessLobbyTest, ContinuingFromTheTitleBuildsTheLobbyAndALaterReturnLoadsItFirst) {
    ASSERT_FALSE(folder_.path().empty());
    // A saved game: the title's touch continues into the lobby.
    gn::testing::ProgramRun title =
        run(75, {"--set", "timeServiceBase=none", "--set", "DB_Story=2"}, "30 tap 568 320\n");
    ASSERT_EQ(title.exitCode, 0) << title.output;
    EXPECT_NE(title.output.find(kBuiltLine), std::string::npos) << title.output;
    EXPECT_EQ(title.output.find(kCooldownLine), std::string::npos)
        << "built on the title's sheets at once, the countdown's first tick a second away";
    {
        auto store = gn::SqliteSettingsStore::open(folder_.file("data") + "/" +
                                                   gn::SqliteSettingsStore::kDefaultFileName);
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(store->getBool("LogoStart")) << "the next lobby will load its own textures";
    }

    // The next run starts on the prologue, whose skip button leads back to the lobby.
    gn::testing::ProgramRun story = run(150, {"--scene", "story"}, "30 tap 89 601\n");
    ASSERT_EQ(story.exitCode, 0) << story.output;
    const std::size_t built = story.output.find(kBuiltLine);
    ASSERT_NE(built, std::string::npos) << story.output;
    EXPECT_NE(story.output.find(kCooldownLine, built), std::string::npos)
        << "the cooldowns advance once after a build on loaded textures";
}

TEST_F(HeadlessLobbyTest, PlayAndTheVeskerModeStartABattle) {
    ASSERT_FALSE(folder_.path().empty());
    const std::string script = std::string(kContinue) +
                               "60 tap 875 247   # Play\n"
                               "70 tap 223 332   # the Vesker mode on the mode panel\n";
    gn::testing::ProgramRun result =
        run(300, {"--set", "timeServiceBase=none", "--set", "DB_Story=2"}, script);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::size_t vesker = result.output.find("menuCallback = 781");
    ASSERT_NE(vesker, std::string::npos) << result.output;
    // The line only the start of play writes, in the main mode's first stage.
    EXPECT_NE(result.output.find("gi_stage = 1", vesker), std::string::npos) << result.output;
}

TEST_F(HeadlessLobbyTest, TheMusicSwitchedOffIsKeptWhenThePlayerLeavesThroughTheExitQuestion) {
    ASSERT_FALSE(folder_.path().empty());
    const std::string script = std::string(kContinue) +
                               "60 tap 52 51     # the help page\n"
                               "70 tap 818 505   # music off\n"
                               "80 tap 895 574   # close\n"
                               "90 key back      # the exit question opens\n"
                               "100 key back     # and closes\n"
                               "110 key back     # opens again\n"
                               "120 tap 403 236  # yes\n";
    gn::testing::ProgramRun result =
        run(400, {"--set", "timeServiceBase=none", "--set", "DB_Story=2"}, script);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("the application ended at frame 120"), std::string::npos) << result.output;
    const std::size_t cancelled = result.output.find("notification 1 cancelled");
    ASSERT_NE(cancelled, std::string::npos) << "the second back key takes the question back";
    EXPECT_EQ(result.output.find("notification 1 cancelled", cancelled + 1), std::string::npos)
        << result.output;
    auto store =
        gn::SqliteSettingsStore::open(folder_.file("data") + "/" + gn::SqliteSettingsStore::kDefaultFileName);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->getBool("Bgm"));
}

}  // namespace
}  // namespace gravenook
