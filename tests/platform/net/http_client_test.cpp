// The client's own rules, on the scripted transport: completion delivery through the engine
// thread's queue, finishing order, the target's lifetime and the request copy handed over.
#include "platform/base/TaskQueue.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "support/CountedRef.h"
#include "support/fakes/ScriptedHttpTransport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace gn {
namespace {

// Stands in for a screen that sent a request: counts its destruction.
using Screen = testing::CountedRef;

// The scripted transport keeps each transfer until the test answers it by its index, counted from
// 0 in sending order. That lets a test choose the finishing order and look at the state between
// the answer and the drain.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { asyncCompletions().clear(); }
    // Runs before the members are destroyed, so leftover completions are dropped while `client_`
    // still exists, and objects waiting in the autorelease pool are let go before the next test.
    void TearDown() override {
        asyncCompletions().clear();
        AutoreleasePool::shared().drain();
    }

    // Sends a GET tagged `tag` whose completion appends "tag:code" to `log_`.
    void send(const std::string& tag, Ref* target = nullptr) {
        auto* request = new HttpRequest();
        request->setUrl("https://backend.example/" + tag);
        request->setTag(tag);
        // The tag is read back from the response's request and not captured, so each log entry
        // also shows that a response leads to its own request.
        request->setResponseCallback(target, [this](HttpClient*, HttpResponse* response) {
            log_.push_back(response->httpRequest()->tag() + ":" + std::to_string(response->responseCode()));
        });
        client_.send(request);
        request->release();
    }

    // Owned by `client_`; this pointer only lets the tests script it. It must be declared before
    // `client_`, whose initialiser takes it over, and it is not used again once a test replaces
    // the transport.
    ScriptedHttpTransport* transport_ = new ScriptedHttpTransport();
    HttpClient client_{std::unique_ptr<HttpTransport>(transport_)};
    std::vector<std::string> log_;
};

TEST_F(HttpClientTest, CompletionsWaitForTheQueueAndRunInFinishingOrder) {
    send("first");
    send("second");
    // Index 1 is "second", answered before "first", so sending order and finishing order differ
    // and the log can tell them apart.
    ASSERT_TRUE(transport_->respond(1, ScriptedHttpTransport::reply(201, "b")));
    ASSERT_TRUE(transport_->respond(0, ScriptedHttpTransport::reply(200, "a")));
    EXPECT_TRUE(log_.empty()) << "a completion ran outside the engine thread's drain";
    EXPECT_EQ(asyncCompletions().pending(), 2u);

    asyncCompletions().drain();
    EXPECT_EQ(log_, (std::vector<std::string>{"second:201", "first:200"}));
    EXPECT_EQ(client_.pendingCount(), 0u);
    // A transfer can be answered once only; the second attempt is turned down.
    EXPECT_FALSE(transport_->respond(0, ScriptedHttpTransport::reply(200, "again")));
}

// Success means that the transfer was complete. A whole 404 reply succeeds, while a 200 whose body
// was cut off does not, although its code stays 200.
TEST_F(HttpClientTest, SuccessFlagFollowsTheStatusNotItsValue) {
    struct Case {
        HttpTransferResult result;
        bool succeeded;
        long code;
    };
    HttpTransferResult cutShort = ScriptedHttpTransport::reply(200, "{\"TI");
    cutShort.complete = false;
    cutShort.error = "transfer closed with outstanding read data remaining";
    const std::vector<Case> cases = {
        {ScriptedHttpTransport::reply(200, "{}"), true, 200},
        {ScriptedHttpTransport::reply(404, "{\"code\":101}"), true, 404},
        {ScriptedHttpTransport::noConnection(), false, -1},
        {cutShort, false, 200},
    };
    for (const Case& c : cases) {
        bool ran = false;
        auto* request = new HttpRequest();
        request->setResponseCallback(nullptr, [&](HttpClient* client, HttpResponse* response) {
            ran = true;
            EXPECT_EQ(client, &client_);
            EXPECT_EQ(response->isSucceed(), c.succeeded);
            EXPECT_EQ(response->responseCode(), c.code);
            // The bytes that did arrive are passed on even when the transfer failed: the cut-short
            // case delivers its five characters.
            EXPECT_EQ(response->responseText(), std::string(c.result.body.begin(), c.result.body.end()));
            // The error text is empty exactly when the transfer was complete, so either one can be
            // used to detect a failure.
            EXPECT_EQ(response->errorBuffer().empty(), c.result.complete);
        });
        // Queued before send(), so the answer is at hand when the transfer starts and no index has
        // to be tracked across the loop.
        transport_->queueReply(c.result);
        client_.send(request);
        request->release();
        asyncCompletions().drain();
        EXPECT_TRUE(ran);
    }
}

TEST_F(HttpClientTest, TargetOutlivesItsScreenUntilTheCompletionHasRun) {
    int destroyed = 0;
    auto* screen = new Screen(&destroyed);
    // Watches the screen without keeping it alive; a counting reference here would hold
    // `destroyed` at 0 to the end.
    WeakRef<Screen> watch(screen);
    bool targetValidDuringCompletion = false;
    auto* request = new HttpRequest();
    request->setResponseCallback(screen, [&](HttpClient*, HttpResponse*) {
        targetValidDuringCompletion = !watch.expired() && destroyed == 0;
    });
    client_.send(request);
    request->release();
    // From here the screen lives through a chain: the client holds the request, and the request
    // holds its target.
    screen->release();  // the screen leaves; only the request keeps it
    ASSERT_EQ(destroyed, 0);

    transport_->respond(0, ScriptedHttpTransport::reply(200, "{}"));
    asyncCompletions().drain();
    EXPECT_TRUE(targetValidDuringCompletion);
    EXPECT_EQ(destroyed, 1) << "the request must let go of its target once the completion ran";
}

// The body and both timeouts must reach the transport unchanged, while the header list is filtered
// on the way.
TEST_F(HttpClientTest, TransferCopiesTheRequestAndDropsHeaderLinesWithBreaks) {
    auto* request = new HttpRequest();
    request->setRequestType(HttpRequest::Type::Put);
    request->setUrl("https://backend.example/1/users/abc");
    // The middle entry would go out as two header lines. It is dropped whole, not cut at the
    // break, and its neighbours keep their order.
    request->setHeaders(
        {"X-Parse-Session-Token: r:1", "Evil: x\r\nX-Injected: 1", "Content-Type: application/json"});
    const std::string body = "{\n   \"d_cash\" : 5\n}";
    request->setRequestData(body.data(), body.size());
    // Two different values, neither of them a default of the shared client, so swapped or ignored
    // timeouts would show.
    client_.setConnectTimeout(std::chrono::milliseconds(1500));
    client_.setTotalTimeout(std::chrono::milliseconds(4000));
    client_.send(request);
    request->release();

    ASSERT_EQ(transport_->transfers().size(), 1u);
    const HttpTransfer& sent = transport_->transfers()[0];
    EXPECT_EQ(sent.type, HttpRequest::Type::Put);
    EXPECT_EQ(sent.url, "https://backend.example/1/users/abc");
    EXPECT_EQ(sent.headers,
              (std::vector<std::string>{"X-Parse-Session-Token: r:1", "Content-Type: application/json"}));
    EXPECT_EQ(std::string(sent.body.begin(), sent.body.end()), body);
    EXPECT_EQ(sent.connectTimeout.count(), 1500);
    EXPECT_EQ(sent.totalTimeout.count(), 4000);
}

// completeOffline follows the same path as a real reply, with the queue, the held target and the
// pending count, so callers need no separate handling for being offline.
TEST_F(HttpClientTest, OfflineCompletionSendsNothingAndAnswersAtTheNextDrainWithoutStatus) {
    int destroyed = 0;
    auto* screen = new Screen(&destroyed);
    int runs = 0;
    auto* request = new HttpRequest();
    request->setUrl("https://backend.example/1/users");
    request->setTag("MembershipData");
    request->setResponseCallback(screen, [&](HttpClient* client, HttpResponse* response) {
        ++runs;
        EXPECT_EQ(client, &client_);
        EXPECT_EQ(response->httpRequest()->tag(), "MembershipData");
        EXPECT_FALSE(response->isSucceed());
        EXPECT_EQ(response->responseCode(), HttpResponse::kNoStatus);
        EXPECT_TRUE(response->responseData().empty());
        EXPECT_EQ(response->errorBuffer(), "offline");
    });
    client_.completeOffline(request, "offline");
    request->release();
    screen->release();

    EXPECT_EQ(runs, 0) << "the completion must wait for the engine thread's next drain";
    // Counted as pending until its completion has run, even though no transfer was started.
    EXPECT_EQ(client_.pendingCount(), 1u);
    EXPECT_EQ(destroyed, 0) << "the target is held until the completion has run";
    asyncCompletions().drain();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(client_.pendingCount(), 0u);
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(transport_->transfers().empty()) << "nothing may reach the transport";
}

TEST_F(HttpClientTest, ClientGoneBeforeTheDrainDropsTheCompletion) {
    bool ran = false;
    {
        auto* transport = new ScriptedHttpTransport();
        HttpClient shortLived{std::unique_ptr<HttpTransport>(transport)};
        auto* request = new HttpRequest();
        request->setResponseCallback(nullptr, [&](HttpClient*, HttpResponse*) { ran = true; });
        shortLived.send(request);
        request->release();
        // Answered while the client is alive, so the completion is already in the shared queue
        // when the client is destroyed at the end of this block.
        transport->respond(0, ScriptedHttpTransport::reply(200, ""));
    }
    // The queued entry still gets its turn here, but it must notice that its client has gone and
    // skip the callback.
    asyncCompletions().drain();
    EXPECT_FALSE(ran);
}

TEST_F(HttpClientTest, WaitingForRepliesHoldsUntilEachSentRequestIsAnsweredOrTimedOut) {
    // The scripted transport answers from another thread while the wait runs, as a network would.
    send("late");
    std::thread network([this] {
        // The delay makes it likely that the wait has begun before the answer comes; an answer
        // that came earlier would give the same result.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        (void)transport_->respond(0, ScriptedHttpTransport::reply(200, "a"));
    });
    EXPECT_TRUE(client_.waitForReplies());
    // Joined before the drain, so the other thread has finished with the transport. A std::thread
    // destroyed while still joinable would end the process.
    network.join();
    asyncCompletions().drain();
    EXPECT_EQ(log_, (std::vector<std::string>{"late:200"}))
        << "the reply runs at the first drain after the wait";
    EXPECT_TRUE(client_.waitForReplies()) << "nothing is in flight";

    // A request nobody answers holds the wait no longer than its timeout and a second.
    client_.setTotalTimeout(std::chrono::milliseconds(10));
    send("unanswered");
    const auto before = std::chrono::steady_clock::now();
    EXPECT_FALSE(client_.waitForReplies());
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(30)) << "bounded, not endless";

    // An offline completion is queued at once and needs no wait; a replaced transport's
    // transfers, which are never reported, stop counting.
    (void)client_.replaceTransport(std::make_unique<ScriptedHttpTransport>());
    auto* offline = new HttpRequest();
    // If the unanswered request still counted after the replacement, the wait below would return
    // false; the offline one alone must not hold it.
    client_.completeOffline(offline, "no backend");
    offline->release();
    EXPECT_TRUE(client_.waitForReplies());
}

// Reads the process-wide client, not a fixture's, so a test that changed its timeouts would have
// to restore them.
TEST(HttpClientDefaults, SharedClientUsesTenAndThirtySeconds) {
    EXPECT_EQ(HttpClient::shared().connectTimeout(), std::chrono::seconds(10));
    EXPECT_EQ(HttpClient::shared().totalTimeout(), std::chrono::seconds(30));
}

}  // namespace
}  // namespace gn
