// The desktop program's services as a run installs them: here, the video ads' report of a
// watched video reaching the game's free-reward mailbox.
#include "platform/host/HostServices.h"
#include "platform/services/VideoAds.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/SqliteSettingsStore.h"
#include "shell/PlatformEntryPoints.h"
#include "support/EngineHarness.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace gn::host {
namespace {

const std::string kMailbox{gravenook::kFreeRewardMailboxKey};

class HostServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        HostOptions options;
        options.headless = true;
        options.dataFolder = folder_.path();
        ASSERT_EQ(installDesktopServices(options, Sound::Silent), "");
    }
    void TearDown() override { shutDownDesktopServices(); }

    gn::testing::TempFolder folder_;
    gn::testing::EngineHarness engine_;
};

TEST_F(HostServicesTest, AWatchedPlacementVideoLeavesItsRewardInTheMailboxAcrossRestarts) {
    videoAds().showPlacement("reward");
    EXPECT_EQ(settings().getInt(kMailbox), 0) << "the report comes after the video, at the next frame";
    engine_.stepFrames(1);
    EXPECT_EQ(settings().getInt(kMailbox), 5000);
    EXPECT_TRUE(engine_.logged("VideoAdFinished1"));
    EXPECT_TRUE(engine_.logged("SET = 5000"));

    // Flushed: a run that ends before the lobby pays it finds it there next time.
    shutDownDesktopServices();
    auto reopened = SqliteSettingsStore::open(folder_.file(SqliteSettingsStore::kDefaultFileName));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->getInt(kMailbox), 5000);
}

TEST_F(HostServicesTest, EveryVideoReportPaysWhateverItsFlagAndReplacesAPendingCode) {
    settings().setInt(kMailbox, 30);  // a code the platform reported earlier, not paid yet
    reportWatchedVideo(false);
    EXPECT_TRUE(engine_.logged("VideoAdFinished1"));
    EXPECT_EQ(settings().getInt(kMailbox), 5000) << "a newer code replaces an unpaid one";
}

}  // namespace
}  // namespace gn::host
