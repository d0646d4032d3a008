// The title's time and version request against a real HTTP server on this machine.
#include "TitleTestSupport.h"
#include "lobby/HelloWorld.h"
#include "platform/base/TaskQueue.h"
#include "platform/net/CurlTransport.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Label.h"
#include "platform/scene/Menu.h"
#include "shell/Logo.h"
#include "shell/SaveStore.h"
#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

namespace gravenook {
namespace {

using namespace std::chrono_literals;
using Reply = gn::test::LocalHttpServer::Reply;

// Upper bound on the wait for one reply. When it passes, waitForReply returns false and the test
// fails instead of hanging the run.
constexpr auto kReplyWait = 10s;

// Each test sets the server's reply, starts the title so that it sends its request, then lets the
// completion run through waitForReply before looking at the store, the log and the update button.
// Loading is moved separately with world.finishLoading(), so a test can choose whether the reply
// or the texts come first.
class LogoVersionCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fresh transport: a request another test left in flight (to an address that never
        // answers here) is dropped and cannot be taken for this test's reply.
        (void)gn::HttpClient::shared().replaceTransport(std::make_unique<gn::CurlTransport>());
        ASSERT_TRUE(server.start());
        // The address must be in the store before startTitle, because the title sends its request
        // as it starts.
        world.store->setString(kTimeServiceBaseKey, server.baseUrl());
        // This drops the record of the write above, not the stored address, which the title still
        // reads.
        world.store->clearWrites();
    }
    void TearDown() override {
        // A request still in flight is finished while the server and the world exist, since its
        // completion may write to the store. The result is not checked: after a timeout the server
        // is stopped all the same.
        waitForReply();
        server.stop();
    }

    // Real time passes until the request's completion has run; no frame is stepped meanwhile
    // except the ones that run the completion, so the title's loading does not start by itself.
    bool waitForReply() {
        // The steady clock keeps the limit right if the system time is changed during a run. With
        // no request pending the loop is skipped and the result is true at once.
        const auto deadline = std::chrono::steady_clock::now() + kReplyWait;
        while (gn::HttpClient::shared().pendingCount() > 0) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // Completions run here, on the test's own thread, so the checks that follow a true
            // result need no locking. With none queued, the short sleep keeps the loop from
            // spinning while the network works.
            if (gn::asyncCompletions().pending() > 0) {
                gn::asyncCompletions().drain();
            } else {
                std::this_thread::sleep_for(2ms);
            }
        }
        return true;
    }

    // The body is sent as given, which lets a test send broken JSON. Call it before startTitle, or
    // the request may arrive before the route is set.
    void answer(const std::string& body, int status = 200) {
        server.route("/serverTime.php", Reply{status, {}, body});
    }

    Logo* startTitle() {
        world.engine.runScene(Logo::createScene());
        return world.running<Logo>();
    }

    // Looks only at the title's direct children and wants the exact text. Children of another type
    // give null from the cast and are passed over.
    bool hasLabel(Logo* title, const std::string& text) const {
        const auto& children = title->getChildren();
        return std::any_of(children.begin(), children.end(), [&](const auto& child) {
            auto* label = dynamic_cast<gn::Label*>(child.get());
            return label && label->getString() == text;
        });
    }

    // Reads 0 both for a day already paid and for an entry never written. Tests that must tell
    // these apart ask the store with contains() instead.
    int pendingDay() const { return SaveStore().load("DB_Day", 0, 0); }

    // Declared before world, so it is destroyed after it.
    gn::test::LocalHttpServer server;
    test::TitleWorld world;
};

TEST_F(LogoVersionCheckTest, TheFirstReplyEverMarksADayAndStoresItsTime) {
    answer(R"({"TIME": "2026-12-26 07:45:09", "VER": 160})");
    Logo* title = startTitle();
    EXPECT_TRUE(world.engine.logged("11111"));
    ASSERT_TRUE(waitForReply());

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/serverTime.php");
    EXPECT_EQ(requests[0].header("Content-Type"), "application/json");

    EXPECT_EQ(pendingDay(), 1);
    EXPECT_EQ(world.store->getString("skcmqw12"), "2026-12-26 07:45:09");
    // The date parts are logged as numbers, so "07" appears as 7, and the seconds are left out.
    EXPECT_TRUE(world.engine.logged("LOAD TIME : 2026, 12, 26, 7, 45"));
    EXPECT_TRUE(world.engine.logged("Time : 2026-12-26 07:45:09  GAME VER: 160"));
    EXPECT_FALSE(title->updateMenu()->isVisible());  // 160 is this version
}

// The calendar date decides, not the time elapsed: 23:59:00 to 00:00:01 is 61 seconds but a new
// day, while 00:00:01 to 23:00:00 on one date is not. A server date before the stored one marks
// nothing either.
TEST_F(LogoVersionCheckTest, OnlyALaterServerDateMarksANewDay) {
    struct Case {
        const char* stored;
        const char* server;
        bool newDay;
    };
    for (const Case& c :
         {Case{"2026-12-25 23:59:00", "2026-12-26 00:00:01", true},
          Case{"2026-12-26 00:00:01", "2026-12-26 23:00:00", false},
          Case{"2026-12-27 10:00:00", "2026-12-26 10:00:00", false}, Case{"", "2026-12-26 10:00:00", true}}) {
        // One store serves the whole loop, so the stored time and the day mark are both set again,
        // or a case would start from the result of the one before.
        world.store->setString("skcmqw12", c.stored);
        SaveStore().save("DB_Day", 0, 0, 0);  // the lobby has paid the last day
        answer(std::string(R"({"TIME": ")") + c.server + R"(", "VER": 100})");
        startTitle();
        ASSERT_TRUE(waitForReply());
        EXPECT_EQ(pendingDay(), c.newDay ? 1 : 0) << c.stored << " -> " << c.server;
        // The stored time moves only together with a new day. In the second case 00:00:01 stays,
        // although the server reported 23:00:00.
        EXPECT_EQ(world.store->getString("skcmqw12"), c.newDay ? c.server : c.stored);
    }
}

TEST_F(LogoVersionCheckTest, ANewerVersionKnownBeforeTheTextsShowsTheButtonWithItsNotice) {
    answer(R"({"TIME": "2026-12-26 07:45:09", "VER": 161})");
    Logo* title = startTitle();
    ASSERT_TRUE(waitForReply());
    EXPECT_TRUE(title->updateMenu()->isVisible());

    // The texts arrive after the version is known, so the notice has to be added at this point,
    // not when the reply came.
    world.finishLoading();
    EXPECT_TRUE(hasLabel(title, "New version"));
}

TEST_F(LogoVersionCheckTest, ANewerVersionReportedAfterTheTextsShowsTheButtonAlone) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // The handler holds the reply back until the promise is set, which fixes the order: texts
    // first, version second. It captures its own copy of the shared future. If the test ends
    // early, destroying the promise also ends the wait, so the handler cannot block for good.
    server.route("/serverTime.php", [released](const gn::test::LocalHttpServer::Request&) {
        released.wait();
        return Reply{200, {}, R"({"TIME": "2026-12-26 07:45:09", "VER": 200})"};
    });
    Logo* title = startTitle();
    world.finishLoading();
    EXPECT_FALSE(title->updateMenu()->isVisible());

    release.set_value();
    ASSERT_TRUE(waitForReply());
    EXPECT_TRUE(title->updateMenu()->isVisible());
    EXPECT_FALSE(hasLabel(title, "New version"));
}

// The bodies are, in order: not JSON, JSON cut inside a string, an array in place of an object, a
// good body under status 500, and fields of the wrong types. None may write, so the absence checks
// hold across the loop on one shared store.
TEST_F(LogoVersionCheckTest, UnusableRepliesChangeNothing) {
    struct Case {
        const char* body;
        int status;
    };
    for (const Case& c :
         {Case{"<html>busy</html>", 200}, Case{R"({"TIME": "2026-12-26 07:45)", 200},
          Case{"[2026, 161]", 200}, Case{R"({"TIME": "2026-12-26 07:45:09", "VER": 999})", 500},
          Case{R"({"TIME": 20261226, "VER": "999"})", 200}}) {
        answer(c.body, c.status);
        Logo* title = startTitle();
        ASSERT_TRUE(waitForReply());
        EXPECT_FALSE(world.store->contains(dataByKeyValue("DB_Day0"))) << c.body;
        EXPECT_FALSE(world.store->contains("skcmqw12")) << c.body;
        EXPECT_FALSE(title->updateMenu()->isVisible()) << c.body;
    }
}

// The two fields are judged separately: "2026-12" has no day and is dropped, while 161 is still
// compared with 160 and shows the button.
TEST_F(LogoVersionCheckTest, ACutTimeMarksNoDayButTheVersionStillCounts) {
    answer(R"({"TIME": "2026-12", "VER": 161})");
    Logo* title = startTitle();
    ASSERT_TRUE(waitForReply());
    EXPECT_FALSE(world.store->contains(dataByKeyValue("DB_Day0")));
    EXPECT_FALSE(world.store->contains("skcmqw12"));
    EXPECT_TRUE(title->updateMenu()->isVisible());
}

TEST_F(LogoVersionCheckTest, AnOversizeTimeIsNeitherLoggedNorStored) {
    // The text starts with a complete valid time, so a check of the first 19 characters alone
    // would accept it; the length has to be what rules it out.
    const std::string time = "2026-12-26 07:45:09" + std::string(800'000, '9');
    answer(R"({"TIME": ")" + time + R"(", "VER": 161})");
    Logo* title = startTitle();
    ASSERT_TRUE(waitForReply());
    EXPECT_FALSE(world.store->contains(dataByKeyValue("DB_Day0")));
    EXPECT_FALSE(world.store->contains("skcmqw12"));
    for (const std::string& line : world.engine.logLines())
        EXPECT_LT(line.size(), 200u) << line.substr(0, 80);
    EXPECT_TRUE(title->updateMenu()->isVisible()) << "the version still counts";
}

TEST_F(LogoVersionCheckTest, AnUnreachableServerChangesNothingAndTheTitleGoesOn) {
    // Starting and stopping a second server gives a well-formed local address where it no longer
    // listens, so the request fails without leaving this machine.
    gn::test::LocalHttpServer closed;
    ASSERT_TRUE(closed.start());
    const std::string address = closed.baseUrl();
    closed.stop();
    world.store->setString(kTimeServiceBaseKey, address);

    Logo* title = startTitle();
    // A failed request also has to run its completion, or the pending count would never reach zero
    // and this would time out.
    ASSERT_TRUE(waitForReply());
    world.finishLoading();

    EXPECT_FALSE(world.store->contains(dataByKeyValue("DB_Day0")));
    EXPECT_FALSE(world.store->contains("skcmqw12"));
    EXPECT_FALSE(title->updateMenu()->isVisible());
    EXPECT_TRUE(gn::Director::shared().getInput().isEnabled());
}

TEST_F(LogoVersionCheckTest, AReplyAfterTheTitleHasLeftStillMarksTheDay) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    server.route("/serverTime.php", [released](const gn::test::LocalHttpServer::Request&) {
        released.wait();
        return Reply{200, {}, R"({"TIME": "2026-12-26 07:45:09", "VER": 161})"};
    });
    world.store->setInt("DB_Story", 1);
    startTitle();
    world.finishLoading();
    world.engine.tap({300, 300});
    world.followSwitch();
    ASSERT_NE(world.running<HelloWorld>(), nullptr);
    // Draining the pool lets go of objects kept only for the frame, the title among them if
    // nothing else holds it. The reply released below must therefore do its work without the
    // title.
    gn::AutoreleasePool::shared().drain();

    release.set_value();
    ASSERT_TRUE(waitForReply());
    EXPECT_EQ(pendingDay(), 1);  // the lobby shows the attendance when it is next built
    EXPECT_EQ(world.store->getString("skcmqw12"), "2026-12-26 07:45:09");
    EXPECT_NE(world.running<HelloWorld>(), nullptr);
}

}  // namespace
}  // namespace gravenook
