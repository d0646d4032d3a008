// The free-video rewards on a built lobby: each row's condition, code and analytics event; what
// every class of code pays and whether it starts the pressed row's rest; the keys a rest writes
// and the captions counting it down; the experience bonus's label and its end; the rest restored
// at each build across an older year, an older month, the same month and a far-future end; the
// popup's recompute on opening; and the watched-video report arriving on another thread.
#include "lobby/LobbyClock.h"
#include "lobby/LobbyTestSupport.h"
#include "platform/base/TaskQueue.h"
#include "shell/PlatformEntryPoints.h"
#include "support/fakes/RecordingSharing.h"
#include "support/fakes/RecordingVideoAds.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace gravenook::test {
namespace {

using Event = gn::RecordingAnalytics::Event;

// 15 June 2020, 12:00:00: second of the month 15 × 86400 + 12 × 3600.
constexpr gn::LocalTime kNoon{2020, 6, 15, 12, 0, 0};
constexpr int kNoonSecond = 15 * 86400 + 12 * 3600;

class FreeVideosTest : public RecordingLobbyTest {
protected:
    FreeVideosTest() {
        auto ads = std::make_unique<gn::RecordingVideoAds>();
        videos = ads.get();
        gn::installVideoAds(std::move(ads));
        auto share = std::make_unique<gn::RecordingSharing>();
        sharing = share.get();
        gn::installSharing(std::move(share));
        device->setLocalTime(kNoon);
    }

    static gn::SettingsStore& plain() { return gn::settings(); }
    // Ends stored in this month, `left` seconds from noon for each row.
    static void storeEnds(int year, int month, std::array<int, 3> left) {
        plain().setInt("dlfo3V1", year);
        plain().setInt("dlfo3V2", month);
        for (int row = 0; row < 3; ++row)
            plain().setInt("dlfo3V" + std::to_string(row + 3),
                           kNoonSecond + left[static_cast<std::size_t>(row)]);
    }
    // A new lobby on a fresh memory store (the engine's reset installs one) with the player.
    void restart() {
        engine.reset();
        presetPlayer();
    }
    // A press of the row, and the second after it when its code is paid.
    void press(HelloWorld* scene, int row) {
        scene->freeStampCallback(row);
        engine.advanceSeconds(1.05);
    }
    std::string caption(const HelloWorld* scene, int row) const {
        return scene->gp_freeCaption[static_cast<std::size_t>(row - 1)]->getString();
    }

    gn::RecordingVideoAds* videos = nullptr;
    gn::RecordingSharing* sharing = nullptr;
};

TEST_F(FreeVideosTest, EachRowShowsItsVideoLeavesItsCodeAndReportsIt) {
    struct Case {
        int row;
        bool canShow;
        bool cooling;
        std::vector<std::string> calls;
        int code;  // 0: none left
        const char* action;
    };
    const Case cases[] = {
        {1, true, false, {"canShowVideo", "showVideo"}, 1000, "UnityAds"},
        {1, false, false, {"canShowVideo"}, 0, nullptr},
        {1, true, true, {}, 0, nullptr},  // a resting row does not even ask
        {2, true, false, {"showPlacement reward"}, 4000, "UnityVungle"},
        {2, true, true, {"showPlacement reward"}, 0, nullptr},  // the video plays, no code
        {3, true, false, {"canShowVideo", "showVideo"}, 6000, "UnityAds"},
        {3, true, true, {}, 0, nullptr},  // a resting row does not even ask
    };
    HelloWorld* scene = enterFromTitle();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + (c.cooling ? " cooling" : " ready"));
        videos->setCanShow(c.canShow);
        scene->gi_time_second = {0, 0, 0};
        scene->gi_time_second[static_cast<std::size_t>(c.row - 1)] = c.cooling ? 30 : 0;
        const std::size_t callsBefore = videos->calls().size();
        const std::size_t eventsBefore = analytics->events().size();
        audio->clearCalls();
        scene->freeStampCallback(c.row);
        EXPECT_EQ(effectCount("IE01.wav"), 1);
        EXPECT_TRUE(engine.logged("freeStampCallback = " + std::to_string(c.row)));
        EXPECT_EQ(std::vector<std::string>(videos->calls().begin() + static_cast<std::ptrdiff_t>(callsBefore),
                                           videos->calls().end()),
                  c.calls);
        EXPECT_EQ(plain().getInt("freeRwd"), c.code) << "left right after the show call";
        if (c.action) {
            ASSERT_EQ(analytics->events().size(), eventsBefore + 1);
            EXPECT_EQ(analytics->events().back(), (Event{"Free", c.action, std::to_string(c.code), 1}));
        } else {
            EXPECT_EQ(analytics->events().size(), eventsBefore);
        }
        engine.advanceSeconds(1.05);
        EXPECT_EQ(plain().getInt("freeRwd", -1), -1) << "paid and cleared a second later";
    }
}

TEST_F(FreeVideosTest, EveryClassOfCodePaysAsItShouldAndOnlyPaidCodesStartTheRest) {
    struct Case {
        int code;
        int row;
        int diamonds, souls;
        const char* opened;
        bool rest;
    };
    const Case cases[] = {
        {0, 1, 0, 0, nullptr, false},
        {1, 1, 1, 0, nullptr, true},
        {99, 3, 99, 0, nullptr, true},
        {100, 1, 0, 0, nullptr, true},
        {101, 1, 0, 101, nullptr, true},
        {5000, 2, 0, 5000, nullptr, true},
        {9999, 3, 0, 9999, nullptr, true},
        {10000, 2, 0, 0, nullptr, true},
        {10001, 1, 0, 0, nullptr, false},
        {10002, 1, 0, 0, "https://store.example/app1", false},
        {10003, 1, 0, 0, "https://store.example/app2", false},
        {-5, 1, 0, 0, nullptr, false},
        {30000, 1, 0, 0, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        restart();
        plain().setString("promotedApp1Address", "https://store.example/app1");
        plain().setString("promotedApp2Address", "https://store.example/app2");
        HelloWorld* scene = enterFromTitle();
        videos->setCanShow(false);  // no video: only the code already waiting is paid
        scene->gi_time_second = {0, 0, 0};
        save("DB_CASH", 0);
        save("DB_GOLD", 0);
        plain().remove("dlfo3V3");
        plain().remove("dlfo3V4");
        plain().remove("dlfo3V5");
        if (c.row == 2) scene->gi_time_second[1] = 100;  // cooling: the placement leaves no code
        plain().setInt("freeRwd", c.code);
        const std::size_t openedBefore = urls->opened().size();
        press(scene, c.row);
        engine.advanceSeconds(0.5);
        EXPECT_EQ(load("DB_CASH"), c.diamonds);
        EXPECT_EQ(load("DB_GOLD"), c.souls);
        EXPECT_EQ(plain().getInt("freeRwd", -1), -1);
        if (c.opened) {
            ASSERT_EQ(urls->opened().size(), openedBefore + 1);
            EXPECT_EQ(urls->opened().back(), c.opened);
        }
        const std::string endKey = "dlfo3V" + std::to_string(c.row + 2);
        EXPECT_EQ(plain().contains(endKey), c.rest);
        EXPECT_EQ(scene->gi_time_second[static_cast<std::size_t>(c.row - 1)] > 0, c.rest || c.row == 2);
    }
}

TEST_F(FreeVideosTest, ThePlacementRowsSoulsArePaidDirectlyAndReportedToNobody) {
    gameServices->setSignedInAnswer(true);
    HelloWorld* scene = enterFromTitle();
    save("ACHV_Num", 1500, 10);
    save("DB_Profile", 20, 9);
    gameServices->clearCalls();
    press(scene, 2);
    EXPECT_EQ(load("DB_GOLD"), 4000);
    EXPECT_EQ(load("ACHV_Num", 10), 5500);
    EXPECT_EQ(load("DB_Profile", 9), 4020);
    EXPECT_EQ(scene->gi_achvNum[9], 5500);
    EXPECT_EQ(scene->gi_profile9, 4020);
    EXPECT_TRUE(gameServices->calls().empty());
    engine.advanceSeconds(0.3);
    EXPECT_EQ(scene->gp_rewardAmount->getString(), "4000");
    EXPECT_TRUE(scene->gp_rewardAmount->isVisible());
    EXPECT_GT(scene->gp_rewardSoul->getScale(), 0);

    // Rows 1 and 3 pay their souls through the grant, which reports them.
    press(scene, 1);
    engine.advanceSeconds(0.2);
    EXPECT_EQ(load("DB_GOLD"), 5000);
    EXPECT_FALSE(gameServices->calls().empty());
}

TEST_F(FreeVideosTest, AShareIsFollowedByItsDiamondsWhileTheAllowanceLasts) {
    for (const int allowance : {0, 4, 5}) {
        SCOPED_TRACE(allowance);
        restart();
        HelloWorld* scene = enterFromTitle();
        scene->gs_text[textSlot("FaceBook", 1)] = "Gravenook";
        scene->gs_text[textSlot("FaceBook", 2)] = "https://example.com";
        scene->gs_text[textSlot("FaceBook", 3)] = "Fight on";
        videos->setCanShow(false);
        scene->gi_time_second = {0, 0, 0};
        plain().remove("dlfo3V3");
        save("DB_CASH", 0);
        plain().setInt("free1", allowance);
        plain().setInt("freeRwd", 20000);
        const std::size_t sharesBefore = sharing->shares().size();
        press(scene, 1);
        ASSERT_EQ(sharing->shares().size(), sharesBefore + 1);
        EXPECT_EQ(sharing->shares().back(),
                  (gn::ShareContent{"Gravenook", "https://example.com", "Fight on", "", ""}));
        EXPECT_FALSE(plain().contains("dlfo3V3")) << "the share alone starts no rest";
        engine.advanceSeconds(1.5);
        const bool bonus = allowance <= 4;
        EXPECT_EQ(load("DB_CASH"), bonus ? 5 : 0);
        EXPECT_EQ(plain().contains("dlfo3V3"), bonus) << "the diamonds start the row's rest";
        EXPECT_EQ(sharing->shares().size(), sharesBefore + 1) << "one share";
    }
}

TEST_F(FreeVideosTest, APaidRowWritesItsEndAndItsCaptionCountsDown) {
    HelloWorld* scene = enterFromTitle();
    device->setLocalTime({2020, 7, 3, 4, 5, 6});
    store->clearWrites();
    press(scene, 3);
    EXPECT_EQ(plain().getInt("dlfo3V1"), 2020);
    EXPECT_EQ(plain().getInt("dlfo3V2"), 7);
    EXPECT_EQ(plain().getInt("dlfo3V5"), 3 * 86400 + 4 * 3600 + 5 * 60 + 6 + 3600);
    EXPECT_TRUE(plain().getBool("dlfo3V5Up"));
    EXPECT_TRUE(scene->gp_expBonus->isVisible());
    EXPECT_EQ(scene->gi_time_second[2], 3600);
    EXPECT_FALSE(scene->gp_freeNotice->isVisible());

    engine.advanceSeconds(1.0);
    EXPECT_EQ(caption(scene, 3), "Menu36 - 59:59");
    EXPECT_EQ(scene->gp_expBonusTime->getString(), "59:59");
    EXPECT_EQ(caption(scene, 1), "Menu36");
    EXPECT_TRUE(scene->gp_freeNotice->isVisible()) << "rows 1 and 2 are ready";

    // The bonus: minutes and seconds down to a minute, then the seconds alone, then its end.
    scene->gi_time_second = {-3, -3, 61};
    engine.advanceSeconds(1.0);
    EXPECT_EQ(caption(scene, 3), "Menu36 - 01:00");
    EXPECT_EQ(scene->gp_expBonusTime->getString(), "01:00");
    engine.advanceSeconds(1.0);
    EXPECT_EQ(scene->gp_expBonusTime->getString(), "59");
    scene->gi_time_second[2] = 1;
    engine.advanceSeconds(1.0);
    EXPECT_EQ(caption(scene, 3), "Menu36");
    EXPECT_EQ(scene->gp_expBonusTime->getString(), "");
    EXPECT_FALSE(plain().getBool("dlfo3V5Up"));
    EXPECT_TRUE(scene->gp_expBonus->isVisible()) << "the badge stays until the next build";
    EXPECT_FALSE(scene->isScheduled(&HelloWorld::freeVidioTimeEXP));
    EXPECT_LT(scene->gi_time_second[0], -3) << "a ready row goes on counting below 0";
}

TEST_F(FreeVideosTest, TheBuildRestoresTheRestsFromTheirStoredEnds) {
    struct Case {
        const char* what;
        int year, month;
        std::array<int, 3> left;
        std::array<int, 3> shown;
        bool bonus;
        std::array<int, 3> storedLeft;  // where the stored ends lie afterwards, from noon
    };
    const Case cases[] = {
        {"nothing stored", 0, 0, {0, 0, 0}, {0, 0, 0}, false, {0, 0, 0}},
        {"an older year", 2019, 12, {300, 300, 300}, {0, 0, 0}, false, {300, 300, 300}},
        {"an older month", 2020, 5, {300, 300, 300}, {0, 0, 0}, false, {300, 300, 300}},
        {"a later year, an earlier month", 2021, 3, {300, 300, 300}, {0, 0, 0}, false, {300, 300, 300}},
        {"passed this month", 2020, 6, {-10, -20, -30}, {0, 0, 0}, false, {-10, -20, -30}},
        {"running this month", 2020, 6, {100, 200, 1200}, {100, 200, 1200}, true, {100, 200, 1200}},
        {"a later year, the same month", 2021, 6, {100, 200, 45}, {100, 200, 45}, true, {100, 200, 45}},
        {"the clock set back", 2020, 6, {4000, 5000, 9000}, {4000, 5000, 9000}, true, {600, 1800, 3600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        plain().remove("dlfo3V1");
        if (c.year) storeEnds(c.year, c.month, c.left);
        HelloWorld* scene = enterFromTitle();
        EXPECT_EQ(scene->gi_time_second, c.shown);
        EXPECT_EQ(plain().getBool("dlfo3V5Up"), c.bonus);
        EXPECT_EQ(scene->gp_expBonus->isVisible(), c.bonus);
        EXPECT_EQ(scene->isScheduled(&HelloWorld::freeVidioTimeEXP), c.bonus);
        EXPECT_EQ(scene->gp_freeNotice->isVisible(), c.shown[0] <= 0 || c.shown[1] <= 0 || c.shown[2] <= 0);
        if (c.year) {
            for (int row = 0; row < 3; ++row)
                EXPECT_EQ(plain().getInt("dlfo3V" + std::to_string(row + 3)),
                          kNoonSecond + c.storedLeft[static_cast<std::size_t>(row)])
                    << row;
        }
    }
    // The bonus label's two forms.
    restart();
    storeEnds(2020, 6, {0, 0, 1200});
    EXPECT_EQ(enterFromTitle()->gp_expBonusTime->getString(), "20:00");
    restart();
    storeEnds(2020, 6, {0, 0, 45});
    EXPECT_EQ(enterFromTitle()->gp_expBonusTime->getString(), "45");
}

TEST_F(FreeVideosTest, OpeningThePopupRecomputesTheRestsWithoutTheClamp) {
    storeEnds(2020, 6, {4000, 100, 50});
    HelloWorld* scene = enterFromTitle();
    ASSERT_EQ(plain().getInt("dlfo3V3"), kNoonSecond + 600) << "clamped at the build";
    EXPECT_EQ(scene->gi_time_second[0], 4000) << "the larger value until the popup opens";
    device->setLocalTime({2020, 6, 15, 12, 0, 10});
    scene->menuCallback(HelloWorld::tagFreePopup);
    EXPECT_EQ(scene->gi_time_second, (std::array<int, 3>{590 - 1, 90 - 1, 40 - 1})) << "and counted once";
    EXPECT_EQ(caption(scene, 1), "Menu36 - 09:49");
    EXPECT_FALSE(scene->gp_freeNotice->isVisible());

    scene->menuCallback(HelloWorld::tagFreePopupClose);
    device->setLocalTime({2020, 7, 1, 0, 0, 0});
    scene->menuCallback(HelloWorld::tagFreePopup);
    EXPECT_EQ(scene->gi_time_second, (std::array<int, 3>{-1, -1, -1})) << "a new month: all ready";
    EXPECT_TRUE(scene->gp_freeNotice->isVisible());
}

// A cooldown written late on the last day of a month or a year is over in the next one.
TEST_F(FreeVideosTest, ARestRunningPastTheEndOfAMonthOrAYearIsOverInTheNext) {
    for (const gn::LocalTime& late :
         {gn::LocalTime{2020, 6, 30, 23, 55, 0}, gn::LocalTime{2020, 12, 31, 23, 55, 0}}) {
        restart();
        HelloWorld* scene = enterFromTitle();
        device->setLocalTime(late);
        press(scene, 3);
        restart();
        device->setLocalTime(late.month == 12 ? gn::LocalTime{2021, 1, 1, 0, 1, 0}
                                              : gn::LocalTime{2020, 7, 1, 0, 1, 0});
        scene = enterFromTitle();
        EXPECT_EQ(scene->gi_time_second[2], 0) << late.month;
        EXPECT_FALSE(plain().getBool("dlfo3V5Up"));
    }
}

// The platform part reports a watched placement video on its own thread: nothing of the engine
// is touched there; the music and the code follow on the engine thread, the code flushed.
TEST_F(FreeVideosTest, TheWatchedVideoReportFromAnotherThreadHandsItsWorkToTheEngineThread) {
    HelloWorld* scene = enterFromTitle();
    audio->clearCalls();
    const int flushesBefore = store->flushCount();
    std::thread platform(
        [] { Java_com_riruvevuvez_android_VideoPlugin_videoAdFinishedCppFunction(nullptr, nullptr, false); });
    platform.join();
    EXPECT_TRUE(engine.logged("VideoAdFinished1"));
    EXPECT_EQ(plain().getInt("freeRwd"), 0) << "not written on the platform's thread";
    EXPECT_TRUE(audio->calls().empty());
    engine.stepFrames(1);
    EXPECT_EQ(plain().getInt("freeRwd"), 5000);
    EXPECT_GT(store->flushCount(), flushesBefore);
    ASSERT_FALSE(audio->calls().empty());
    EXPECT_EQ(audio->calls().front().kind, gn::AudioCall::Kind::PlayMusic);
    EXPECT_EQ(audio->calls().front().file, "BGM001.ogg");
    EXPECT_TRUE(audio->calls().front().loop);

    // Paid at the next press of any row, which then rests.
    videos->setCanShow(false);
    press(scene, 1);
    engine.advanceSeconds(0.2);
    EXPECT_EQ(load("DB_GOLD"), 5000);
    EXPECT_EQ(scene->gi_time_second[0], 600 - 0);
}

}  // namespace
}  // namespace gravenook::test

namespace gravenook::test {
namespace {

// The placement row pays its own code a second after the show; the report of the watched
// video comes later and is paid at the next press of any row, which then rests.
TEST_F(FreeVideosTest, ThePlacementsOwnCodeIsPaidFirstAndItsWatchedReportAtTheNextPress) {
    HelloWorld* scene = enterFromTitle();
    press(scene, 2);
    engine.advanceSeconds(0.2);
    EXPECT_EQ(load("DB_GOLD"), 4000);
    EXPECT_EQ(scene->gi_time_second[1], 1800);
    Java_com_riruvevuvez_android_VideoPlugin_videoAdFinishedCppFunction(nullptr, nullptr, true);
    engine.stepFrames(1);
    press(scene, 2);  // resting: the placement plays again, leaving no code of its own
    engine.advanceSeconds(0.2);
    EXPECT_EQ(load("DB_GOLD"), 9000);
    EXPECT_EQ(scene->gi_time_second[1], 1800) << "the rest starts again";
}

}  // namespace
}  // namespace gravenook::test

namespace gravenook::test {
namespace {

// The rests' clock readings alone, at the turns of a month and a year.
TEST(FreeVideoClock, TheRestsReadTheLocalDateAndTimeAcrossMonthAndYearTurns) {
    EXPECT_EQ(secondOfMonth({2020, 7, 1, 0, 0, 0}), 86400) << "day 1 at midnight is not 0";
    EXPECT_EQ(secondOfMonth({2020, 6, 30, 23, 59, 59}), 30 * 86400 + 86399);
    struct Turn {
        const char* what;
        int storedYear, storedMonth;
        gn::LocalTime now;
        bool outdated;
    };
    for (const Turn& t : {Turn{"into the next month", 2020, 6, {2020, 7, 1, 0, 0, 5}, true},
                          Turn{"into the next year", 2020, 12, {2021, 1, 1, 0, 0, 5}, true},
                          Turn{"the same month", 2020, 12, {2020, 12, 31, 23, 0, 0}, false},
                          // The clock set back across a year: only a later month counts as older.
                          Turn{"back a year, a later month", 2021, 3, {2020, 6, 1, 0, 0, 0}, true},
                          Turn{"back a year, an earlier month", 2021, 3, {2020, 2, 1, 0, 0, 0}, false}}) {
        EXPECT_EQ(cooldownsOutdated(t.storedYear, t.storedMonth, t.now), t.outdated) << t.what;
    }

    const gn::LocalTime noon{2020, 6, 15, 12, 0, 0};
    EXPECT_EQ(clampedRestEnd(600, 600, noon), std::nullopt) << "a whole rest is kept";
    EXPECT_EQ(clampedRestEnd(601, 600, noon), secondOfMonth(noon) + 600);
    EXPECT_EQ(clampedRestEnd(-50, 3600, noon), std::nullopt);
}

}  // namespace
}  // namespace gravenook::test
