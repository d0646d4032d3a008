// The small services' fakes keep every call, and the desktop stand-ins never fail.
#include "platform/base/Log.h"
#include "platform/base/TaskQueue.h"
#include "platform/engine/Director.h"
#include "platform/engine/Scheduler.h"
#include "platform/services/Analytics.h"
#include "platform/services/DesktopVideoAds.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/Sharing.h"
#include "platform/services/VideoAds.h"
#include "support/fakes/RecordingAnalytics.h"
#include "support/fakes/RecordingNotifications.h"
#include "support/fakes/RecordingSharing.h"
#include "support/fakes/RecordingVideoAds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gn {
namespace {

TEST(RecordingFakes, AnalyticsAndSharingKeepEveryCall) {
    RecordingAnalytics analytics;
    analytics.setScreenName("TitleScreen");
    analytics.sendEvent("InApp", "Special Set", "", 1);
    EXPECT_EQ(analytics.screenNames(), (std::vector<std::string>{"TitleScreen"}));
    // The comparison covers all four arguments, so the empty third one has to be recorded as it
    // was given, not dropped.
    EXPECT_EQ(analytics.events(), (std::vector<RecordingAnalytics::Event>{{"InApp", "Special Set", "", 1}}));

    RecordingSharing sharing;
    sharing.share({"Gravenook", "https://example.com/gravenook", "Fight on", "", ""});
    // Asserted rather than expected: with no recorded share, the next line would index an empty
    // vector.
    ASSERT_EQ(sharing.shares().size(), 1u);
    EXPECT_EQ(sharing.shares()[0].link, "https://example.com/gravenook");
}

TEST(RecordingFakes, NotificationsReplaceBySameIdAndCancel) {
    RecordingNotifications notifications;
    notifications.schedule(1, "Videos are ready", 600);
    notifications.schedule(1, "Videos are ready", 3600);
    notifications.schedule(2, "Other", 5);
    notifications.cancel(2);
    notifications.cancel(9);  // unknown id: nothing to cancel
    // For id 1 the delay of 3600 has taken the place of 600, and id 2 was scheduled and then
    // cancelled, so one entry is left.
    ASSERT_EQ(notifications.scheduled().size(), 1u);
    EXPECT_EQ(notifications.scheduled().at(1), (RecordingNotifications::Scheduled{"Videos are ready", 3600}));
    // The call list keeps what the schedule has dropped: three schedules and two cancels make 5,
    // the cancel of the unknown id included.
    EXPECT_EQ(notifications.calls().size(), 5u);
}

TEST(RecordingFakes, VideoAdsScriptWhetherAVideoCanShow) {
    RecordingVideoAds ads;
    ads.setCanShow(false);
    EXPECT_FALSE(ads.canShowVideo());
    ads.showPlacement("reward");
    // showPlacement is recorded even though the script says no video can show, with its argument
    // after a space. setCanShow leaves no entry of its own.
    EXPECT_EQ(ads.calls(), (std::vector<std::string>{"canShowVideo", "showPlacement reward"}));
}

TEST(DesktopStandIns, PlacementShowReportsAWatchedVideoOnceItsVideoHasPlayed) {
    Scheduler& clock = Director::shared().getScheduler();
    clock.reset();
    std::vector<bool> reports;
    {
        DesktopVideoAds ads([&](bool watched) { reports.push_back(watched); });
        EXPECT_TRUE(ads.canShowVideo());
        ads.showVideo();
        clock.runIntervalTimers(DesktopVideoAds::kPlacementSeconds + 1);
        EXPECT_TRUE(reports.empty()) << "the first provider reports nothing";
        ads.showPlacement("reward");
        ads.showPlacement("reward");
        EXPECT_TRUE(reports.empty()) << "the report must not re-enter the show call";
        // Both shows start at the same clock time. This step stops 0.5 short of their end, and the
        // next one brings the total to kPlacementSeconds + 0.5, so both reports fall due in it.
        clock.runIntervalTimers(DesktopVideoAds::kPlacementSeconds - 0.5f);
        EXPECT_TRUE(reports.empty()) << "the video is still playing";
        clock.runIntervalTimers(1.0f);
        EXPECT_EQ(reports, (std::vector<bool>{true, true})) << "one report per show";
        // Left pending on purpose: the block ends before its video does, so running the clock past
        // that end must not bring a third report.
        ads.showPlacement("reward");
    }
    clock.runIntervalTimers(DesktopVideoAds::kPlacementSeconds + 1);
    EXPECT_EQ(reports.size(), 2u) << "a stand-in that is gone reports nothing more";
}

TEST(DesktopStandIns, LogServicesWriteOneLineEach) {
    std::vector<std::string> lines;
    // The sink writes into a local vector, so it has to be removed before that vector goes. Each
    // view is copied into a string of its own.
    const int sink = logging::addSink([&](std::string_view line) { lines.emplace_back(line); });
    LogAnalytics().sendEvent("Play Game", "Vesker", "", 3);
    LogSharing().share({"Gravenook", "https://example.com", "Fight on", "", ""});
    LogNotifications notifications;
    notifications.schedule(1, "Come back", 11);
    notifications.cancel(1);
    logging::removeSink(sink);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("Vesker"), std::string::npos);
    // Lines come in call order: analytics, sharing, schedule, cancel. Index 2 is therefore the
    // schedule, whose line must show the delay of 11.
    EXPECT_NE(lines[2].find("11"), std::string::npos);
}

}  // namespace
}  // namespace gn
