// The backend settings: which base addresses requests go to, the addresses built on them, the
// settings' defaults, and the offline completion while no usable base is set.
#include "lobby/rewards/Backend.h"

#include "platform/net/CurlTransport.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/store/SettingsStore.h"
#include "support/EngineHarness.h"
#include "support/fakes/ScriptedHttpTransport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace gravenook {
namespace {

struct BaseCase {
    const char* base;
    const char* url;  // of the path "users"; empty: refused
};

TEST(BackendUrl, HttpsAnywhereHttpOnlyToThisMachine) {
    const std::vector<BaseCase> cases = {
        {"https://backend.gravenook.net", "https://backend.gravenook.net/1/users"},
        {"https://backend.gravenook.net/", "https://backend.gravenook.net/1/users"},
        {"https://backend.gravenook.net//", "https://backend.gravenook.net/1/users"},
        {"https://backend.gravenook.net:8443", "https://backend.gravenook.net:8443/1/users"},
        {"HTTPS://Backend.Gravenook.NET", "HTTPS://Backend.Gravenook.NET/1/users"},
        {"https://203.0.113.7", "https://203.0.113.7/1/users"},
        {"https://[2001:db8::1]:443", "https://[2001:db8::1]:443/1/users"},
        {"http://127.0.0.1:18337", "http://127.0.0.1:18337/1/users"},
        {"http://127.200.3.4", "http://127.200.3.4/1/users"},
        {"http://localhost:1337/", "http://localhost:1337/1/users"},
        {"http://LocalHost", "http://LocalHost/1/users"},
        {"http://[::1]:1337", "http://[::1]:1337/1/users"},
        // plain http to another machine
        {"http://backend.gravenook.net", ""},
        {"http://128.0.0.1", ""},
        {"http://10.0.0.1:18337", ""},
        {"http://[::2]", ""},
        {"http://localhost.gravenook.net", ""},
        {"http://127.0.0.1.gravenook.net", ""},
        {"http://localhost@backend.gravenook.net", ""},
        {"http://127.0.0.256", ""},
        {"http://127.0.0", ""},
        {"http://127.1", ""},
        // not a base address
        {"", ""},
        {"none", ""},
        {"backend.gravenook.net", ""},
        {"ftp://backend.gravenook.net", ""},
        {"https://", ""},
        {"https:///", ""},
        {"https://user:secret@backend.gravenook.net", ""},
        {"https://backend.gravenook.net/parse", ""},
        {"https://backend.gravenook.net?x=1", ""},
        {"https://backend.gravenook.net#x", ""},
        {"https://backend.gravenook.net:", ""},
        {"https://backend.gravenook.net:0", ""},
        {"https://backend.gravenook.net:65536", ""},
        {"https://backend.gravenook.net:44a", ""},
        {"https://back end.gravenook.net", ""},
        {"https://[::1", ""},
        {"https://[]", ""},
        {" https://backend.gravenook.net", ""},
    };
    for (const BaseCase& c : cases) {
        EXPECT_EQ(backendUrl(c.base, "users"), c.url) << "base \"" << c.base << "\"";
        EXPECT_EQ(isUsableBackendBase(c.base), *c.url != '\0') << "base \"" << c.base << "\"";
    }
}

TEST(BackendUrl, PathFollowsTheVersionAsItIsUnlessItHoldsABlankOrControlByte) {
    constexpr const char* kBase = "https://backend.gravenook.net";
    EXPECT_EQ(backendUrl(kBase, "login?username=a%40b%2ec&password=p+w"),
              "https://backend.gravenook.net/1/login?username=a%40b%2ec&password=p+w");
    EXPECT_EQ(backendUrl(kBase, "classes/coupon2/Xy7Kq2Lm9P"),
              "https://backend.gravenook.net/1/classes/coupon2/Xy7Kq2Lm9P");
    EXPECT_EQ(backendUrl(kBase, "users/"), "https://backend.gravenook.net/1/users/");
    EXPECT_EQ(backendUrl(kBase, "classes/coupon/a b"), "");
    EXPECT_EQ(backendUrl(kBase, "classes/coupon/a\r\nHost: x"), "");
}

class BackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        (void)gn::HttpClient::shared().replaceTransport(std::unique_ptr<gn::HttpTransport>(transport));
    }
    void TearDown() override {
        (void)gn::HttpClient::shared().replaceTransport(std::make_unique<gn::CurlTransport>());
    }

    // A request as the lobby builds one, on the settings as they stand.
    gn::HttpRequest* request(const std::string& tag) {
        const BackendSettings backend = BackendSettings::fromStore();
        auto* made = gn::HttpRequest::create();
        made->setUrl(backend.url("users"));
        made->setRequestType(gn::HttpRequest::Type::Post);
        made->setHeaders(backend.keyHeaderLines());
        made->setTag(tag);
        made->setResponseCallback(nullptr, [this](gn::HttpClient*, gn::HttpResponse* response) {
            replies.push_back({response->responseCode(), response->isSucceed(), std::this_thread::get_id()});
        });
        return made;
    }

    struct Reply {
        long code;
        bool succeeded;
        std::thread::id thread;
    };

    gn::testing::EngineHarness engine;
    gn::ScriptedHttpTransport* transport = new gn::ScriptedHttpTransport();
    std::vector<Reply> replies;
};

TEST_F(BackendTest, SettingsDefaultToNoBaseAndTheGamesKeysAndTakeOverrides) {
    BackendSettings backend = BackendSettings::fromStore();
    EXPECT_EQ(backend.base, "");
    EXPECT_EQ(backend.keyHeaderLines(),
              (std::vector<std::string>{"X-Parse-Application-Id: Tz3kLmWq8RbVn2XcYs7PdGh4JfKa9UeNo6SiEyBw",
                                        "X-Parse-REST-API-Key: Rb5nHqZ2wXe7TcKu4VmYj9LsPa3DfGo8NiWk6ErQ"}));

    gn::settings().setString("backendBase", "http://127.0.0.1:18337");
    gn::settings().setString("backendApplicationId", "localApp");
    gn::settings().setString("backendRestApiKey", "localRest");
    backend = BackendSettings::fromStore();
    EXPECT_EQ(backend.url("users"), "http://127.0.0.1:18337/1/users");
    EXPECT_EQ(backend.keyHeaderLines(), (std::vector<std::string>{"X-Parse-Application-Id: localApp",
                                                                  "X-Parse-REST-API-Key: localRest"}));
}

TEST_F(BackendTest, WithoutAUsableBaseNothingIsSentAndTheReplyComesNextFrameWithoutStatus) {
    for (const char* base : {"", "http://backend.gravenook.net"}) {
        SCOPED_TRACE(std::string("base \"") + base + "\"");
        if (*base != '\0') gn::settings().setString(kBackendBaseKey, base);
        replies.clear();
        engine.clearLog();

        sendToBackend(request("MembershipData"));
        EXPECT_TRUE(replies.empty()) << "the reply must wait for the next frame";
        engine.stepFrames(1);
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].code, -1);
        EXPECT_FALSE(replies[0].succeeded);
        EXPECT_EQ(replies[0].thread, std::this_thread::get_id()) << "the engine thread runs the reply";
        EXPECT_TRUE(transport->transfers().empty());
        EXPECT_EQ(engine.countLogged("no usable backend address is set"), 1);
        EXPECT_TRUE(engine.logged("\"MembershipData\" completes offline"));
        EXPECT_FALSE(engine.logged("gravenook.net")) << "the address is never logged";
        engine.stepFrames(3);
        EXPECT_EQ(replies.size(), 1u);
    }
}

TEST_F(BackendTest, WithAUsableBaseTheRequestGoesToTheClient) {
    gn::settings().setString(kBackendBaseKey, "https://backend.gravenook.net");
    transport->queueReply(gn::ScriptedHttpTransport::reply(201, "{}"));
    sendToBackend(request("MembershipData"));
    ASSERT_EQ(transport->transfers().size(), 1u);
    EXPECT_EQ(transport->transfers()[0].url, "https://backend.gravenook.net/1/users");
    engine.stepFrames(1);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].code, 201);
    EXPECT_FALSE(engine.logged("completes offline"));
}

}  // namespace
}  // namespace gravenook
