// The engine's HTTP client against the local backend (scripts/backend.sh): the requests the
// game sends, as the game sends them, and the replies it relies on.
#include "platform/base/TaskQueue.h"
#include "platform/json/Json.h"
#include "platform/net/CurlTransport.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "support/LocalBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace gn {
namespace {

using Type = HttpRequest::Type;

constexpr auto kReplyWait = std::chrono::seconds(20);  // a safety net, not a timing assertion
// Passed only with requests that carry a JSON body; the GET and DELETE calls leave it out.
constexpr const char* kJsonLine = "Content-Type: application/json";
// Blanks, symbols and non-ASCII characters, all of which the login's query must carry.
constexpr const char* kPassword = "p w!\xc3\xa9%&+=\xc3\x9f.~x";

// Values taken out of the response inside the completion, so the tests never touch the response
// pointer after the callback has returned.
struct Reply {
    bool succeeded = false;
    long code = 0;
    nlohmann::json body;  // null when the body is not JSON
};

// The game's query encoding: letters and digits as they are, a blank as "+", every other byte
// as "%" and two lower-case hex digits.
std::string encoded(const std::string& text) {
    std::string out;
    // The bytes are read as unsigned on purpose: where char is signed, 0xc3 would widen to a
    // negative int and print as ffffffc3 instead of c3.
    for (const unsigned char c : text) {
        // Spelled-out ASCII ranges do not depend on the locale as isalnum does. Everything else is
        // escaped, even characters a URL may hold as they are: "." becomes "%2e" and "~" becomes
        // "%7e".
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            // Room for "%", two digits and the terminator. The two bytes c3 a9 of one accented
            // letter come out as "%c3%a9".
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02x", c);
            out += hex;
        }
    }
    return out;
}

class HttpBackendTest : public testing::LocalBackendTest {
protected:
    void SetUp() override {
        LocalBackendTest::SetUp();
        // The completion queue is shared by the whole process, so a completion left by an earlier
        // test is dropped here instead of running in this one.
        asyncCompletions().clear();
    }

    // Sends one request the way the game does (the key lines first, then `ownHeaders`) and
    // drains the completion queue as the frame loop would until its reply has run.
    std::optional<Reply> exchange(Type type, const std::string& path,
                                  std::vector<std::string> ownHeaders = {}, const std::string& body = {}) {
        std::vector<std::string> headers = {"X-Parse-Application-Id: " + backend.applicationId,
                                            "X-Parse-REST-API-Key: " + backend.restApiKey};
        headers.insert(headers.end(), ownHeaders.begin(), ownHeaders.end());
        std::optional<Reply> reply;
        // Requests are reference counted. The count that comes with new is given up right after
        // send(), and the client keeps the request until its completion has run.
        auto* request = new HttpRequest();
        request->setRequestType(type);
        request->setUrl(backend.base + "/1/" + path);
        request->setHeaders(std::move(headers));
        // With an empty body no request data is set at all, which is what the coupon's DELETE
        // relies on.
        if (!body.empty()) request->setRequestData(body.data(), body.size());
        // Runs inside the drain() of the loop below, on this thread, so `reply` needs no lock.
        request->setResponseCallback(nullptr, [&](HttpClient*, HttpResponse* response) {
            reply =
                Reply{response->isSucceed(), response->responseCode(), json::parse(response->responseText())};
        });
        client.send(request);
        request->release();
        const auto deadline = std::chrono::steady_clock::now() + kReplyWait;
        // Stops at the first reply or after 20 seconds. An empty result means that no completion
        // ran, while a transfer that failed still gives a Reply, with `succeeded` false.
        while (!reply && std::chrono::steady_clock::now() < deadline) {
            asyncCompletions().drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return reply;
    }

    // What later requests need to log in as the new user and to address the user's record.
    struct Account {
        std::string email;
        std::string sessionToken;
        std::string objectId;
    };

    // Creates a fresh user, so that no test depends on the records of another. Any status but 201
    // gives an empty result, which the callers turn into a fatal failure.
    std::optional<Account> signUp() {
        Account account{testing::LocalBackend::uniqueEmail(), {}, {}};
        const std::string body =
            json::styled({{"username", account.email}, {"email", account.email}, {"password", kPassword}});
        // The revocable-session line decides the kind of token the reply holds; the first test
        // checks its "r:" prefix.
        const std::optional<Reply> reply =
            exchange(Type::Post, "users", {"X-Parse-Revocable-Session: 1", kJsonLine}, body);
        if (!reply || reply->code != 201) return std::nullopt;
        account.sessionToken = json::stringMember(reply->body, "sessionToken");
        account.objectId = json::stringMember(reply->body, "objectId");
        return account;
    }

    // Both values must be encoded: a raw "&" in kPassword would end the parameter early and a raw
    // "+" would be read as a blank. The "@" of the address travels as "%40".
    std::string loginPath(const std::string& email, const std::string& password) const {
        return "login?username=" + encoded(email) + "&password=" + encoded(password);
    }

    HttpClient client{std::make_unique<CurlTransport>()};
};

TEST_F(HttpBackendTest, SignUpLoginAndTheUpdateOfTheUsersRecord) {
    const std::optional<Account> account = signUp();
    ASSERT_TRUE(account);
    // rfind with position 0 looks at the start of the string only, so this is a prefix check.
    EXPECT_EQ(account->sessionToken.rfind("r:", 0), 0u) << "sessions are revocable";
    EXPECT_FALSE(account->objectId.empty());

    std::optional<Reply> login = exchange(Type::Get, loginPath(account->email, kPassword));
    ASSERT_TRUE(login);
    EXPECT_TRUE(login->succeeded);
    EXPECT_EQ(login->code, 200);
    EXPECT_EQ(json::stringMember(login->body, "objectId"), account->objectId);
    // An error body carries a nonzero "code"; a successful one has none, and the lookup falls back
    // to 0.
    EXPECT_EQ(json::intMember(login->body, "code"), 0);
    // The save is authorised by the token of this login, not by the one from the sign-up.
    const std::string session = json::stringMember(login->body, "sessionToken");

    // A number, a text and an array, so that each kind of value makes the trip to the backend and
    // back.
    const nlohmann::json record = {
        {"d_cash", 12}, {"d_attendanceDay", "2026-11-01 09:30:00"}, {"d_rank", {5, 4, 3, 2, 1}}};
    const std::optional<Reply> save =
        exchange(Type::Put, "users/" + account->objectId, {"X-Parse-Session-Token: " + session, kJsonLine},
                 json::styled(record));
    ASSERT_TRUE(save);
    EXPECT_EQ(save->code, 200);
    EXPECT_EQ(json::intMember(save->body, "code"), 0);

    // Logging in again reads the record afresh, so the checks cover what was stored and not just
    // what the save answered.
    login = exchange(Type::Get, loginPath(account->email, kPassword));
    ASSERT_TRUE(login);
    EXPECT_EQ(json::intMember(login->body, "d_cash"), 12) << "the login reply carries the saved record";
    EXPECT_EQ(json::stringMember(login->body, "d_attendanceDay"), "2026-11-01 09:30:00");
    EXPECT_EQ(json::child(login->body, "d_rank"), record["d_rank"]);
}

// `succeeded` says that a whole reply arrived, not that the backend agreed. Callers have to look
// at the status or at the body's "code" to see the refusal.
TEST_F(HttpBackendTest, WrongPasswordIsASucceededReplyWithTheBackendsErrorStatusAndBody) {
    const std::optional<Account> account = signUp();
    ASSERT_TRUE(account);
    const std::optional<Reply> login = exchange(Type::Get, loginPath(account->email, "wrong"));
    ASSERT_TRUE(login);
    EXPECT_TRUE(login->succeeded);
    EXPECT_EQ(login->code, 404);
    // The same number answers a look-up of a used coupon below, so its meaning depends on the
    // request it replies to.
    EXPECT_EQ(json::intMember(login->body, "code"), 101);
    EXPECT_FALSE(json::stringMember(login->body, "error").empty());
}

TEST_F(HttpBackendTest, CouponLookUpAndItsUseByDeleteWithoutABody) {
    for (const std::string className : {"coupon", "coupon2"}) {
        SCOPED_TRACE(className);
        const std::string id = backend.makeCoupon(className);
        // An empty id means the coupon could not be made. Stopping here avoids requests to a path
        // without an object.
        ASSERT_FALSE(id.empty()) << "scripts/backend.sh coupon " << className << " failed";
        const std::string path = "classes/" + className + "/" + id;

        std::optional<Reply> reply = exchange(Type::Get, path);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->code, 200);
        EXPECT_EQ(json::stringMember(reply->body, "objectId"), id);
        EXPECT_EQ(json::intMember(reply->body, "code"), 0) << "a coupon holds no \"code\"";

        reply = exchange(Type::Delete, path);  // the key lines only: no body, no Content-Type
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->code, 200);
        // An empty object differs from an empty body, which json::parse would turn into null.
        EXPECT_EQ(reply->body, nlohmann::json::object());

        reply = exchange(Type::Get, path);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->code, 404);
        EXPECT_EQ(json::intMember(reply->body, "code"), 101) << "a used coupon is gone";
    }
}

TEST_F(HttpBackendTest, PasswordResetSendsTheMail) {
    const std::optional<Account> account = signUp();
    ASSERT_TRUE(account);
    const std::optional<Reply> reply =
        exchange(Type::Post, "requestPasswordReset", {kJsonLine}, json::styled({{"email", account->email}}));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->code, 200);
    EXPECT_EQ(reply->body, nlohmann::json::object());
    const auto deadline = std::chrono::steady_clock::now() + kReplyWait;
    // The reply may come before the mail shows up, so the count is polled until it leaves zero or
    // the deadline passes.
    while (backend.mailsTo(account->email) == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(backend.mailsTo(account->email), 1);
}

}  // namespace
}  // namespace gn
