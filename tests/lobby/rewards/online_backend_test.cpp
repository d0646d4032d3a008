// The online account against the local backend (scripts/backend.sh), as a player uses it from
// the account popup: a sign-up uploads the progress and makes the account active; another
// device logs in and gets the progress back, or keeps its own when its heroes stand higher; a
// wrong password and a wrong key show the backend's refusal; a password reset sends its mail.
// Each "device" is a fresh settings store and protected store; every test signs up its own
// address.
#include "lobby/rewards/OnlineBackendTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace gravenook::test {
namespace {

using H = HelloWorld;

TEST_F(OnlineBackendTest, ASignUpUploadsAndAnotherDeviceLogsInAndGetsTheProgressBack) {
    save("DB_Lv", 5, 1);
    save("DB_Lv", 2, 2);
    save("DB_CASH", 321);
    save("DB_CP", 1, 3);
    save("DB_Upgrade", 7, 4, 2);
    save("DB_ItemSlot", 1, 5);
    gn::settings().setString("skcmqw12", "2026-12-26 21:00:00");
    gn::settings().setInt("free2", 1);
    const std::string email = gn::testing::LocalBackend::uniqueEmail();
    ASSERT_TRUE(signUp(email)) << lobby()->gp_loginState->getString();
    EXPECT_FALSE(gn::settings().contains("Ps")) << "the password stays out of the plain store";
    const nlohmann::json first = deviceRecord();

    newDevice();
    gn::RefPtr<HelloWorld> before(freshLobby());
    press(H::tagLogin, email, kPassword);
    EXPECT_EQ(before->gp_loginState->getString(), "Login.....");
    HelloWorld* after = rebuiltAfter(before.get());
    ASSERT_NE(after, nullptr) << before->gp_loginState->getString();
    EXPECT_TRUE(active());
    EXPECT_EQ(deviceRecord(), first) << "the first device's whole record";
    EXPECT_EQ(load("DB_Upgrade", 4, 2), 7);
    EXPECT_EQ(after->gp_loginState->getString(), "ID : " + email + " \nAuto Save Online");
    EXPECT_FALSE(after->gp_emailBox->isVisible());
    // The rebuilt lobby of an active account saves again once its textures are in.
    EXPECT_TRUE(waitUntil([&] { return engine.logged("1111111111111111111111111111111111"); }));
}

TEST_F(OnlineBackendTest, ADeviceWithMoreHeroLevelsLogsInAndKeepsItsProgressInactive) {
    const std::string email = gn::testing::LocalBackend::uniqueEmail();
    ASSERT_TRUE(signUp(email));

    newDevice();
    save("DB_Lv", 9, 1);
    save("DB_CASH", 55);
    gn::RefPtr<HelloWorld> before(freshLobby());
    press(H::tagLogin, email, kPassword);
    HelloWorld* after = rebuiltAfter(before.get());
    ASSERT_NE(after, nullptr) << before->gp_loginState->getString();
    EXPECT_FALSE(active());
    EXPECT_EQ(load("DB_Lv", 1), 9);
    EXPECT_EQ(load("DB_CASH"), 55);
    EXPECT_FALSE(gn::settings().getString("ObjectId").empty()) << "the session is kept";
    EXPECT_TRUE(after->gp_emailBox->isVisible());
}

TEST_F(OnlineBackendTest, AWrongPasswordShowsTheBackendsText) {
    const std::string email = gn::testing::LocalBackend::uniqueEmail();
    ASSERT_TRUE(signUp(email));
    newDevice();
    HelloWorld* scene = freshLobby();
    press(H::tagLogin, email, "not the password");
    ASSERT_TRUE(waitUntil([&] { return scene->gp_loginState->getString() != "Login....."; }));
    EXPECT_EQ(scene->gp_loginState->getString(), "Invalid username/password.");
    EXPECT_FALSE(active());
    EXPECT_EQ(lobby(), scene);
}

TEST_F(OnlineBackendTest, APasswordResetShowsItsConfirmationAndTheMailIsSent) {
    const std::string email = gn::testing::LocalBackend::uniqueEmail();
    ASSERT_TRUE(signUp(email));
    HelloWorld* scene = lobby();
    scene->gs_email = email;
    scene->loginCallback(H::tagPasswordReset);
    ASSERT_TRUE(waitUntil([&] { return scene->gp_loginState->getString() == "Menu18"; }))
        << scene->gp_loginState->getString();
    EXPECT_TRUE(waitUntil([&] { return backend.mailsTo(email) == 1; }));
}

TEST_F(OnlineBackendTest, AWrongRestKeyMakesEveryRequestARefusalAndTheAccountStaysInactive) {
    gn::settings().setString("backendRestApiKey", "wrongwrongwrongwrongwrongwrongwrongwrong");
    const std::string email = gn::testing::LocalBackend::uniqueEmail();
    HelloWorld* scene = freshLobby();
    for (const int tag : {H::tagSignUp, H::tagLogin, H::tagPasswordReset}) {
        SCOPED_TRACE(tag);
        scene->setLoginState("sent");
        press(tag, email, kPassword);
        ASSERT_TRUE(waitUntil([&] { return scene->gp_loginState->getString() == "unauthorized"; }))
            << scene->gp_loginState->getString();
    }
    gn::settings().setString("ObjectId", "Uid1");  // a record to save to, so the save is sent
    scene->SaveData();
    scene->setLoginState("sent");
    ASSERT_TRUE(waitUntil([&] { return scene->gp_loginState->getString() == "unauthorized"; }));
    EXPECT_FALSE(active());
    EXPECT_TRUE(scene->gp_emailBox->isVisible());
    EXPECT_EQ(lobby(), scene);
}

}  // namespace
}  // namespace gravenook::test
