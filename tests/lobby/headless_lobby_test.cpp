// The program run as a player would: a saved game continued from the title reaches the lobby,
// built at once on the title's sheets; a later run started on another screen that comes back
// to the lobby builds it once its own textures are in.
#include "platform/store/SqliteSettingsStore.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace gravenook {
namespace {

constexpr const char* kProgram = GRAVENOOK_BINARY_DIR "/gravenook";
constexpr const char* kStandInAssets = GRAVENOOK_BINARY_DIR "/assets";
constexpr const char* kBuiltLine = "HelloWorld: the lobby is built";
constexpr const char* kCooldownLine = "freeVidioTime1 = ";

class HeadlessLobbyTest : public ::testing::Test {
protected:
    gn::testing::ProgramRun run(std::vector<std::string> args, const std::string& script) {
        const std::string input = folder_.file("input.txt");
        std::ofstream(input) << script;
        args.insert(args.end(), {"--headless", "--assets", kStandInAssets, "--data", folder_.file("data"),
                                 "--input", input});
        return gn::testing::runProgram(kProgram, args, folder_.file("output.txt"));
    }

    gn::testing::TempFolder folder_;
};

TEST_F(HeadlessLobbyTest, ContinuingFromTheTitleBuildsTheLobbyAndALaterReturnLoadsItFirst) {
    ASSERT_FALSE(folder_.path().empty());
    // A saved game: the title's touch continues into the lobby.
    gn::testing::ProgramRun title =
        run({"--frames", "90", "--set", "timeServiceBase=none", "--set", "DB_Story=2"}, "30 tap 568 320\n");
    ASSERT_EQ(title.exitCode, 0) << title.output;
    EXPECT_NE(title.output.find(kBuiltLine), std::string::npos) << title.output;
    EXPECT_EQ(title.output.find(kCooldownLine), std::string::npos) << "built on the title's sheets at once";
    {
        auto store = gn::SqliteSettingsStore::open(folder_.file("data") + "/" +
                                                   gn::SqliteSettingsStore::kDefaultFileName);
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(store->getBool("LogoStart")) << "the next lobby will load its own textures";
    }

    // The next run starts on the prologue, whose skip button leads back to the lobby.
    gn::testing::ProgramRun story = run({"--frames", "150", "--scene", "story"}, "30 tap 89 601\n");
    ASSERT_EQ(story.exitCode, 0) << story.output;
    const std::size_t built = story.output.find(kBuiltLine);
    ASSERT_NE(built, std::string::npos) << story.output;
    EXPECT_NE(story.output.find(kCooldownLine, built), std::string::npos)
        << "the cooldowns advance once after a build on loaded textures";
}

}  // namespace
}  // namespace gravenook
