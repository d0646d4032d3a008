// What the tests against the local backend (scripts/backend.sh) share: a "device" is a fresh
// settings store and protected store pointed at the backend; the player types into the account
// popup and presses its buttons; frames run as the game's loop runs them until a reply has come.
#pragma once

#include "lobby/LobbyTestSupport.h"
#include "lobby/rewards/OnlineRecord.h"
#include "platform/json/Json.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/EditBox.h"
#include "platform/scene/Layer.h"
#include "platform/store/ProtectedStore.h"
#include "shell/SaveStore.h"
#include "support/LocalBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace gravenook::test {

inline constexpr auto kReplyWait = std::chrono::seconds(20);  // a safety net, not a timing assertion
inline constexpr const char* kPassword = "p w!\xc3\xa9%&+=.~x";

class OnlineBackendTest : public RecordingLobbyTest {
protected:
    void SetUp() override {
        std::string why;
        if (std::optional<gn::testing::LocalBackend> found = gn::testing::LocalBackend::find(&why)) {
            backend = *found;
        } else if (gn::testing::LocalBackend::required()) {
            FAIL() << "no local backend under CI: " << why << " (scripts/test.sh starts one)";
        } else {
            GTEST_SKIP() << "no local backend (" << why << "): start one with scripts/backend.sh up";
        }
        newDevice();
    }
    void TearDown() override { (void)gn::installProtectedStore(nullptr); }

    // Another device: nothing stored but a player with the first hero at level 1, the backend's
    // address and keys.
    void newDevice() {
        auto recording = std::make_unique<RecordingSettingsStore>();
        store = recording.get();
        gn::installSettings(std::move(recording));
        (void)gn::installProtectedStore(std::make_unique<gn::MemoryProtectedStore>());
        presetPlayer();
        gn::settings().setString("backendBase", backend.base);
        gn::settings().setString("backendApplicationId", backend.applicationId);
        gn::settings().setString("backendRestApiKey", backend.restApiKey);
    }

    // Frames run, as the game's loop runs them, until `done` holds.
    bool waitUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + kReplyWait;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            engine.stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    // The player types into the account popup and presses one of its buttons.
    HelloWorld* press(int tag, const std::string& email, const std::string& password) {
        HelloWorld* scene = lobby();
        scene->loginCallback(HelloWorld::tagAccountOpen);
        for (auto [box, text] :
             {std::pair{scene->gp_emailBox.get(), email}, std::pair{scene->gp_passwordBox.get(), password}}) {
            box->beginEditing();
            box->setText("");
            box->insertText(text);
            box->endEditing();
        }
        buttonBelow(scene->gp_loginPopup.get(), tag)->activate();
        return scene;
    }

    static bool active() { return gn::settings().getBool("Login"); }

    // A signed-up account whose progress is online; false when the backend did not take it.
    bool signUp(const std::string& email) {
        HelloWorld* scene = freshLobby();
        press(HelloWorld::tagSignUp, email, kPassword);
        return waitUntil([&] { return active(); }) &&
               scene->gp_loginState->getString() == "ID : " + email + "\nAuto Save Online";
    }

    // After a login reply that builds the lobby anew: the new lobby, its textures in.
    HelloWorld* rebuiltAfter(const HelloWorld* before) {
        if (!waitUntil([&] { return lobby() != nullptr && lobby() != before; })) return nullptr;
        HelloWorld* after = lobby();
        for (int i = 0; i < 40 && !built(after); ++i) {
            engine.stepFrames(1);
            engine.finishTextureLoads();
        }
        return built(after) ? after : nullptr;
    }

    static nlohmann::json deviceRecord() { return buildOnlineRecord(SaveStore(), gn::settings()); }

    gn::testing::LocalBackend backend;
};

}  // namespace gravenook::test
