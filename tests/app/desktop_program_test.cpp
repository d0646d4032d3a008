// The desktop program's wiring of the host into the game: the video ads' report of a watched
// video reaching the game's free-reward mailbox, and a headless start that loads no library it
// does not use.
#include "app/DesktopProgram.h"
#include "platform/host/HostServices.h"
#include "platform/services/DesktopVideoAds.h"
#include "platform/services/VideoAds.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/SqliteSettingsStore.h"
#include "shell/PlatformEntryPoints.h"
#include "support/EngineHarness.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace gravenook::app {
namespace {

const std::string kMailbox{kFreeRewardMailboxKey};

class DesktopProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        gn::host::HostOptions options;
        options.headless = true;
        options.dataFolder = folder_.path();
        ASSERT_EQ(gn::host::installDesktopServices(options, gn::host::Sound::Silent, &reportWatchedVideo),
                  "");
    }
    void TearDown() override { gn::host::shutDownDesktopServices(); }

    gn::testing::TempFolder folder_;
    gn::testing::EngineHarness engine_;
};

TEST_F(DesktopProgramTest, AWatchedPlacementVideoLeavesItsRewardInTheMailboxAcrossRestartsOnceItHasPlayed) {
    gn::videoAds().showPlacement("reward");
    engine_.advanceSeconds(1.5);
    EXPECT_EQ(gn::settings().getInt(kMailbox), 0) << "the report comes after the video";
    engine_.advanceSeconds(gn::DesktopVideoAds::kPlacementSeconds - 1.0);
    EXPECT_TRUE(engine_.logged("VideoAdFinished1"));
    EXPECT_EQ(gn::settings().getInt(kMailbox), 5000);
    EXPECT_TRUE(engine_.logged("VideoAdFinished1"));

    // Flushed: a run that ends before the lobby pays it finds it there next time.
    gn::host::shutDownDesktopServices();
    auto reopened = gn::SqliteSettingsStore::open(folder_.file(gn::SqliteSettingsStore::kDefaultFileName));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->getInt(kMailbox), 5000);
}

TEST_F(DesktopProgramTest, EveryVideoReportPaysWhateverItsFlagAndReplacesAPendingCode) {
    gn::settings().setInt(kMailbox, 30);  // a code the platform reported earlier, not paid yet
    reportWatchedVideo(false);
    EXPECT_TRUE(engine_.logged("VideoAdFinished1"));
    engine_.stepFrames(1);
    EXPECT_EQ(gn::settings().getInt(kMailbox), 5000) << "a newer code replaces an unpaid one";
}

// The system loader reports every library it opens (LD_DEBUG=files): a headless run to the
// title that sends nothing and plays nothing must not have opened libcurl or SDL2_mixer.
TEST(DesktopProgramStart, AHeadlessStartLoadsNeitherTheHttpNorTheSoundLibrary) {
    gn::testing::TempFolder folder;
    const gn::testing::ProgramRun run =
        gn::testing::runProgram(GRAVENOOK_BINARY_DIR "/gravenook",
                                {"--headless", "--frames", "30", "--assets", GRAVENOOK_BINARY_DIR "/assets",
                                 "--data", folder.file("data"), "--set", "timeServiceBase=none"},
                                folder.file("output.txt"), {"LD_DEBUG=files"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.output.find("libSDL2-2.0.so.0"), std::string::npos) << "the loader reported nothing";
    EXPECT_EQ(run.output.find("libcurl"), std::string::npos);
    EXPECT_EQ(run.output.find("libSDL2_mixer"), std::string::npos);
}

}  // namespace
}  // namespace gravenook::app
