// The desktop services as a run installs them, seen from the host: the watched-video report goes
// to the hook the program passes in, on the engine thread, one frame after the video.
#include "platform/host/HostServices.h"
#include "platform/services/VideoAds.h"
#include "support/EngineHarness.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace gn::host {
namespace {

TEST(HostServicesTest, AWatchedVideoIsReportedToTheGivenHookOnceItHasPlayed) {
    gn::testing::TempFolder folder;
    gn::testing::EngineHarness engine;
    std::vector<bool> reports;
    HostOptions options;
    options.headless = true;
    options.dataFolder = folder.path();
    ASSERT_EQ(
        installDesktopServices(options, Sound::Silent, [&](bool watched) { reports.push_back(watched); }),
        "");

    videoAds().showPlacement("reward");
    EXPECT_TRUE(reports.empty());
    engine.advanceSeconds(DesktopVideoAds::kPlacementSeconds + 0.1);
    EXPECT_EQ(reports, std::vector<bool>{true});
    shutDownDesktopServices();
}

}  // namespace
}  // namespace gn::host
