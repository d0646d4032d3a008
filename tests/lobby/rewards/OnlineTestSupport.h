// What the online-account tests share: the lobby with a scripted HTTP transport, a usable
// backend address, a fresh protected store, and replies handed to the lobby's handler.
#pragma once

#include "lobby/LobbyTestSupport.h"
#include "platform/net/CurlTransport.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/store/ProtectedStore.h"
#include "support/fakes/ScriptedHttpTransport.h"

#include <memory>
#include <string>

namespace gravenook::test {

inline constexpr const char* kTestBackendBase = "https://backend.gravenook.test";

class OnlineTest : public RecordingLobbyTest {
protected:
    OnlineTest() {
        (void)gn::HttpClient::shared().replaceTransport(std::unique_ptr<gn::HttpTransport>(transport));
        (void)gn::installProtectedStore(std::make_unique<gn::MemoryProtectedStore>());
        gn::settings().setString("backendBase", kTestBackendBase);
    }
    ~OnlineTest() override {
        (void)gn::HttpClient::shared().replaceTransport(std::make_unique<gn::CurlTransport>());
        (void)gn::installProtectedStore(nullptr);
    }

    // A completed request of `tag` as the HTTP client hands it over.
    static void deliver(HelloWorld* lobby, const std::string& tag, long status, const std::string& body,
                        bool succeeded = true) {
        auto* request = new gn::HttpRequest();
        request->setTag(tag);
        auto* response = new gn::HttpResponse(request);
        request->release();
        response->setResponseCode(status);
        response->setSucceed(succeeded);
        response->setResponseData(std::vector<char>(body.begin(), body.end()));
        lobby->onHttpRequestCompleted(nullptr, response);
        response->release();
    }

    // Answers the last request sent and runs its completion.
    void answerLast(long status, const std::string& body) {
        ASSERT_FALSE(transport->transfers().empty());
        ASSERT_TRUE(transport->respond(transport->transfers().size() - 1,
                                       gn::ScriptedHttpTransport::reply(status, body)));
        engine.stepFrames(1);
    }

    const gn::HttpTransfer& lastTransfer() const { return transport->transfers().back(); }
    static std::string bodyOf(const gn::HttpTransfer& transfer) {
        return std::string(transfer.body.begin(), transfer.body.end());
    }

    static void type(gn::EditBox* box, const std::string& text) {
        box->beginEditing();
        box->insertText(text);
        box->endEditing();
    }

    gn::ScriptedHttpTransport* transport = new gn::ScriptedHttpTransport();
};

}  // namespace gravenook::test
