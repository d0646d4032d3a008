// The libcurl transport against a real HTTP server on 127.0.0.1: methods, headers, bodies,
// status codes, a refused connection, a server that never answers and a reply cut short.
#include "platform/base/Log.h"
#include "platform/base/TaskQueue.h"
#include "platform/net/CurlTransport.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "support/CountedRef.h"
#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <netinet/in.h>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace gn {
namespace {

using test::LocalHttpServer;

// Copied out in the completion, so the tests can check it after the response is gone. The error
// text is kept as well, since these tests tell failures apart by it.
struct Outcome {
    bool succeeded = false;
    long code = 0;
    std::string body;
    std::string error;
    std::string tag;
};

// Stands in for a screen that sent a request: counts its destruction.
using Screen = testing::CountedRef;

// Drains the completion queue as the frame loop would, until `done` holds or a generous
// deadline passes (a safety net against a hung test, not a timing assertion).
bool drainUntil(const std::function<bool()>& done) {
    // A steady clock is not moved by changes to the system time, which could otherwise cut the
    // wait short or stretch it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The condition is tested before the deadline, so a completion that ran in the last round
    // still counts as success.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        asyncCompletions().drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A port nothing listens on: bound once to learn a free number, then closed.
int closedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port is 0, which asks the kernel to pick a free one at bind(). getsockname()
    // then overwrites the structure with the port chosen.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    // The port is held in network byte order and has to be converted before it is written into a
    // URL.
    return ntohs(address.sin_port);
}

// Each test gets its own server and its own client on a real CurlTransport, so routes, recorded
// requests and timeouts do not carry over from one test to the next.
class HttpLocalServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        asyncCompletions().clear();
        // A fatal failure in SetUp keeps the test body from running, so no test sends requests to
        // a server that did not start.
        ASSERT_TRUE(server_.start());
    }
    void TearDown() override { asyncCompletions().clear(); }

    // Sends one request and blocks until its completion has run, so requests made through it never
    // overlap. The result is empty only if the wait ran out.
    std::optional<Outcome> roundTrip(HttpRequest::Type type, const std::string& url,
                                     std::vector<std::string> headers = {}, const std::string& body = {}) {
        std::optional<Outcome> outcome;
        auto* request = new HttpRequest();
        request->setRequestType(type);
        request->setUrl(url);
        request->setHeaders(std::move(headers));
        // Set even when the body is empty, so the GET and DELETE cases also show that zero bytes
        // of data add no body to the request.
        request->setRequestData(body.data(), body.size());
        request->setTag("probe");
        request->setResponseCallback(nullptr, [&](HttpClient*, HttpResponse* response) {
            outcome = Outcome{response->isSucceed(), response->responseCode(), response->responseText(),
                              response->errorBuffer(), response->httpRequest()->tag()};
        });
        client_.send(request);
        request->release();
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void. The callers check the optional before they read it.
        EXPECT_TRUE(drainUntil([&] { return outcome.has_value(); })) << "no completion for " << url;
        return outcome;
    }

    LocalHttpServer server_;
    // Declared after `server_`, so it is destroyed first, while the server is still there.
    HttpClient client_{std::make_unique<CurlTransport>()};
};

TEST_F(HttpLocalServerTest, EachMethodArrivesWithItsHeadersAndBody) {
    struct Case {
        HttpRequest::Type type;
        const char* method;
        const char* body;
    };
    constexpr Case kCases[] = {
        {HttpRequest::Type::Get, "GET", ""},
        {HttpRequest::Type::Post, "POST", "{\n   \"email\" : \"a@b.c\"\n}"},
        {HttpRequest::Type::Put, "PUT", "{\n   \"d_cash\" : 120\n}"},
        {HttpRequest::Type::Delete, "DELETE", ""},
    };
    // Registered without the query. The requests below add "?x=1" and still match, while the
    // server records the target with its query.
    server_.route("/1/classes/coupon/abc",
                  LocalHttpServer::Reply{200, {{"Content-Type", "application/json"}}, "{\"ok\":1}"});
    for (const Case& c : kCases) {
        const auto outcome =
            roundTrip(c.type, server_.baseUrl() + "/1/classes/coupon/abc?x=1",
                      {"X-Parse-Application-Id: app", "Content-Type: application/json"}, c.body);
        ASSERT_TRUE(outcome);
        EXPECT_TRUE(outcome->succeeded) << c.method;
        EXPECT_EQ(outcome->code, 200);
        EXPECT_EQ(outcome->body, "{\"ok\":1}");
        EXPECT_EQ(outcome->tag, "probe");
    }
    // Taken after the loop. Since each round trip ends before the next begins, entry i belongs to
    // case i.
    const auto seen = server_.requests();
    // Must be fatal: the loop below uses the same index for the fixed array of cases.
    ASSERT_EQ(seen.size(), std::size(kCases));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].method, kCases[i].method);
        EXPECT_EQ(seen[i].target, "/1/classes/coupon/abc?x=1");
        EXPECT_EQ(seen[i].header("X-Parse-Application-Id"), "app");
        // For the POST, the given line has to replace the form type that libcurl would send by
        // default.
        EXPECT_EQ(seen[i].header("Content-Type"), "application/json");
        EXPECT_EQ(seen[i].body, kCases[i].body) << kCases[i].method;
    }
}

// The "/missing" case has no route, so it checks the server's own 404 answer. In all three cases
// the transfer is whole, so the error text stays empty whatever the status.
TEST_F(HttpLocalServerTest, ErrorStatusesCountAsSucceededAndKeepTheirBody) {
    server_.route("/ok", LocalHttpServer::Reply{200, {}, "{\"TIME\":\"2026-12-26 05:00:00\",\"VER\":161}"});
    server_.route("/fail", LocalHttpServer::Reply{500, {}, "{\"code\":1,\"error\":\"internal\"}"});
    struct Case {
        const char* path;
        long code;
        const char* body;
    };
    constexpr Case kCases[] = {
        {"/ok", 200, "{\"TIME\":\"2026-12-26 05:00:00\",\"VER\":161}"},
        {"/missing", 404, "not found"},
        {"/fail", 500, "{\"code\":1,\"error\":\"internal\"}"},
    };
    for (const Case& c : kCases) {
        const auto outcome = roundTrip(HttpRequest::Type::Get, server_.baseUrl() + c.path);
        ASSERT_TRUE(outcome);
        EXPECT_TRUE(outcome->succeeded) << c.path;
        EXPECT_EQ(outcome->code, c.code);
        EXPECT_EQ(outcome->body, c.body);
        EXPECT_TRUE(outcome->error.empty());
    }
}

TEST_F(HttpLocalServerTest, RefusedConnectionHasNoStatus) {
    const auto outcome =
        roundTrip(HttpRequest::Type::Get, "http://127.0.0.1:" + std::to_string(closedPort()) + "/x");
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->succeeded);
    // No status line was ever received. libcurl itself reports 0 in that case; the completion is
    // given -1.
    EXPECT_EQ(outcome->code, -1);
    EXPECT_FALSE(outcome->error.empty());
}

TEST_F(HttpLocalServerTest, ServerThatNeverAnswersTimesOut) {
    server_.routeSilent("/serverTime.php");
    // Set before the request is sent, and short so that the test does not sit out a default
    // timeout.
    client_.setTotalTimeout(std::chrono::milliseconds(300));
    const auto outcome = roundTrip(HttpRequest::Type::Get, server_.baseUrl() + "/serverTime.php");
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->succeeded);
    EXPECT_EQ(outcome->code, -1);
    // The request did reach the server, so the failure comes from waiting for the answer and not
    // from connecting.
    EXPECT_EQ(server_.requests().size(), 1u);
}

TEST_F(HttpLocalServerTest, ReplyCutShortIsNotReportedAsSuccess) {
    // The header promises 100 bytes, but only the 8 of {"TIME": follow before the connection
    // closes.
    server_.routeRaw("/short",
                     "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\n{\"TIME\":");
    const auto outcome = roundTrip(HttpRequest::Type::Get, server_.baseUrl() + "/short");
    ASSERT_TRUE(outcome);
    // The status line came through before the cut, so the code alone looks like a good reply; only
    // `succeeded` and the error text reveal the loss.
    EXPECT_EQ(outcome->code, 200);
    EXPECT_FALSE(outcome->succeeded);
    EXPECT_FALSE(outcome->error.empty());
}

TEST_F(HttpLocalServerTest, AReplyRefusedAsTooLargeCarriesNoBody) {
    // Larger than the client keeps: announced with its length, and sent until the connection
    // closes without one.
    const std::string body(33u * 1024u * 1024u, 'x');
    server_.route("/announced", LocalHttpServer::Reply{200, {}, body});
    server_.routeRaw("/unannounced", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body);
    // An announced length can be refused before the body is read. Without one, the excess shows
    // only while bytes arrive, when part of the body may already be stored, so the empty body
    // matters most for the second path.
    for (const char* path : {"/announced", "/unannounced"}) {
        const auto outcome = roundTrip(HttpRequest::Type::Get, server_.baseUrl() + path);
        ASSERT_TRUE(outcome);
        EXPECT_FALSE(outcome->succeeded) << path;
        EXPECT_EQ(outcome->error, "reply too large") << path;
        EXPECT_TRUE(outcome->body.empty()) << path << ": " << outcome->body.size() << " bytes handed on";
    }
}

TEST_F(HttpLocalServerTest, OtherSchemesAreRefused) {
    // libcurl can read file URLs itself, so the refusal depends on the transport limiting the
    // schemes. Otherwise the contents of a local file would come back as the body.
    const auto outcome = roundTrip(HttpRequest::Type::Get, "file:///etc/hostname");
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->succeeded);
    EXPECT_EQ(outcome->code, -1);
    EXPECT_TRUE(outcome->body.empty());
}

// The same lifetime rule as on the scripted transport, here with a reply that comes from a real
// connection.
TEST_F(HttpLocalServerTest, CompletionReachesItsTargetAfterTheScreenHasGone) {
    server_.route("/1/login", LocalHttpServer::Reply{200, {}, "{\"sessionToken\":\"r:x\"}"});
    int destroyed = 0;
    auto* lobby = new Screen(&destroyed);
    WeakRef<Screen> watch(lobby);
    bool ran = false;
    bool validInside = false;
    auto* request = new HttpRequest();
    request->setUrl(server_.baseUrl() + "/1/login");
    request->setResponseCallback(lobby, [&](HttpClient*, HttpResponse* response) {
        ran = true;
        // Evaluated inside the completion, because the target is released soon after it returns
        // and a later check would find it gone.
        validInside = !watch.expired() && response->isSucceed();
    });
    client_.send(request);
    request->release();
    lobby->release();  // the lobby was replaced by another screen
    // Holds even if the server has already answered: nothing has drained the queue yet, so the
    // request still keeps its target.
    EXPECT_EQ(destroyed, 0);

    ASSERT_TRUE(drainUntil([&] { return ran; }));
    EXPECT_TRUE(validInside);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(HttpLocalServerTest, NothingArrivesUntilTheQueueIsDrained) {
    server_.route("/ok", LocalHttpServer::Reply{200, {}, "x"});
    bool ran = false;
    auto* request = new HttpRequest();
    request->setUrl(server_.baseUrl() + "/ok");
    request->setResponseCallback(nullptr, [&](HttpClient*, HttpResponse*) { ran = true; });
    client_.send(request);
    request->release();

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Only looks at the count and never drains, so the transfer can finish while its completion
    // stays in the queue.
    while (asyncCompletions().pending() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Fatal when the deadline passed with nothing queued. Otherwise the reply is known to be
    // there, which gives the check that `ran` is still false its meaning.
    ASSERT_EQ(asyncCompletions().pending(), 1u);
    EXPECT_FALSE(ran);
    asyncCompletions().drain();
    EXPECT_TRUE(ran);
}

// Left in flight on purpose: the shared client's worker must shut down at process exit,
// with the request and its target freed, without hanging for the 30 s timeout.
TEST(HttpShutdown, ProcessMayExitWithTransfersInFlight) {
    // Kept in a static and never closed by the test: closing the listening socket would reset the
    // waiting connection and end the transfer before the process exits.
    static const int listening = [] {
        // The close-on-exec flag keeps programs started by this process from inheriting the socket
        // and holding the port open.
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(fd, 4);  // never accepted: the connection waits in the backlog
        return fd;
    }();
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    // Port 0 was bound above, so the number the kernel chose has to be asked for before the URL
    // can be built.
    ASSERT_EQ(::getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length), 0);

    // Static because the screen may be destroyed during process exit, long after this function's
    // locals are gone, and its destructor still writes to the counter.
    static int destroyedAtExit = 0;
    // The shared client may already hold requests of other tests, so the check below compares with
    // this count and not with zero.
    const std::size_t pendingBefore = HttpClient::shared().pendingCount();
    auto* screen = new Screen(&destroyedAtExit);
    auto* request = new HttpRequest();
    request->setUrl("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/slow");
    // Captures nothing, since the request outlives this test body and a reference to a local would
    // dangle.
    request->setResponseCallback(screen, [](HttpClient*, HttpResponse*) {});
    HttpClient::shared().send(request);
    request->release();
    screen->release();
    EXPECT_EQ(destroyedAtExit, 0);
    EXPECT_EQ(HttpClient::shared().pendingCount(), pendingBefore + 1);
}

// A machine without libcurl: one log line names the library, and each request fails as one to
// a server that cannot be reached does, on the next drain like any other completion.
TEST_F(HttpLocalServerTest, WithoutTheLibraryEveryRequestFailsAsUnreachableAfterOneLogLine) {
    std::vector<std::string> lines;
    const int sink = logging::addSink([&](std::string_view line) { lines.emplace_back(line); });
    // The name given here is the library to load at run time. The client stays the same, so
    // completions still take its usual path through the queue.
    client_.replaceTransport(std::make_unique<CurlTransport>("libcurl-not-installed.so.4"));
    // Two requests but one expected log line: the failed load is reported once, not for each
    // request.
    for (int i = 0; i < 2; ++i) {
        const auto outcome = roundTrip(HttpRequest::Type::Get, server_.baseUrl() + "/x");
        ASSERT_TRUE(outcome);
        EXPECT_FALSE(outcome->succeeded);
        EXPECT_EQ(outcome->code, -1);
        // The wording libcurl uses for a failed connection, here supplied without the library, so
        // callers see the same error as for an unreachable server.
        EXPECT_NE(outcome->error.find("Couldn't connect"), std::string::npos) << outcome->error;
    }
    logging::removeSink(sink);
    // The server was running and would have recorded a request, so the failures came before any
    // connection was made.
    EXPECT_TRUE(server_.requests().empty());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("cannot load libcurl-not-installed.so.4"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace gn
