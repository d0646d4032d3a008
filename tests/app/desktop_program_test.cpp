// The desktop program's wiring of the host into the game: the video ads' report of a watched
// video reaching the game's free-reward mailbox.
#include "app/DesktopProgram.h"
#include "platform/host/HostServices.h"
#include "platform/services/DesktopVideoAds.h"
#include "platform/services/VideoAds.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/SqliteSettingsStore.h"
#include "shell/PlatformEntryPoints.h"
#include "support/EngineHarness.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace gravenook::app
