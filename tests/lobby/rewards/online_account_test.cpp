// The online account: the eight requests as they leave, the query encoder, what never reaches
// the log or the plain store, the account popup in both states with its controls, and the
// replies of the account and the save by outcome.
#include "lobby/rewards/BackendRequests.h"
#include "lobby/rewards/OnlineTestSupport.h"
#include "platform/json/Json.h"
#include "platform/scene/EditBox.h"
#include "platform/scene/Layer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace gravenook::test {
namespace {

using H = HelloWorld;
using Type = gn::HttpRequest::Type;

// These two lines head the headers of every request in the table test, in this order. The vectors
// are compared whole, so order counts, and a line of the request's own starts at index 2, which is
// where later tests look for the session token.
const std::vector<std::string> kKeyLines = {
    "X-Parse-Application-Id: Tz3kLmWq8RbVn2XcYs7PdGh4JfKa9UeNo6SiEyBw",
    "X-Parse-REST-API-Key: Rb5nHqZ2wXe7TcKu4VmYj9LsPa3DfGo8NiWk6ErQ"};

// One row of the request table: `send` makes the call on the lobby, `ownLines` holds only what
// follows the two key lines, and `tag` is looked for in the log once the request has been
// answered.
struct RequestCase {
    const char* name;
    std::function<void(HelloWorld&)> send;
    Type method;
    std::string path;  // after the base address
    std::vector<std::string> ownLines;
    std::string body;
    std::string tag;
};

// All eight calls go through one lobby, and each is answered before the next is sent. The captured
// transfer is compared field by field, then a 200 reply shows that the tag given at sending comes
// back with the answer.
TEST_F(OnlineTest, EachRequestLeavesWithItsMethodAddressHeaderLinesBodyAndTag) {
    // The three requests with a body are expected to carry this text byte for byte, line break and
    // spacing included, so a sender that parsed and rewrote the JSON would fail here.
    const std::string body = "{\n   \"email\" : \"a@b.c\"\n}";
    gn::settings().setString("Em", "a b@c.d");
    ASSERT_TRUE(gn::protectedStore().put("Ps", "p&w"));
    ASSERT_TRUE(gn::protectedStore().put("Session", "r:token"));
    gn::settings().setString("ObjectId", "Ab12");
    gn::settings().setBool("Login", true);  // the login's reply only refreshes the session
    // The save first: the sign-up's and login's replies replace the session it reads.
    const std::vector<RequestCase> cases = {
        {"online save",
         [&](H& l) { l.setSaveData(body); },
         Type::Put,
         "/1/users/Ab12",
         {"X-Parse-Session-Token: r:token", "Content-Type: application/json"},
         body,
         "SaveData"},
        {"password reset",
         [&](H& l) { l.setPasswordData(body); },
         Type::Post,
         "/1/requestPasswordReset",
         {"Content-Type: application/json"},
         body,
         "PasswordData"},
        {"sign-up",
         [&](H& l) { l.setMembershipData(body); },
         Type::Post,
         "/1/users",
         {"X-Parse-Revocable-Session: 1", "Content-Type: application/json"},
         body,
         "MembershipData"},
        {"login",
         [](H& l) { l.setLoginData(); },
         Type::Get,
         "/1/login?username=a+b%40c%2ed&password=p%26w",
         {},
         "",
         "LoginData"},
        {"coupon look-up",
         [](H& l) { l.getOnlineCuponData("Cp1"); },
         Type::Get,
         "/1/classes/coupon/Cp1",
         {},
         "",
         "OnlineCuponData"},
        {"coupon use",
         [](H& l) { l.useOnlineCupon("Cp1"); },
         Type::Delete,
         "/1/classes/coupon/Cp1",
         {},
         "",
         "useOnlineCupon"},
        {"second coupon look-up",
         [](H& l) { l.getOnlineCuponData2("Cp2"); },
         Type::Get,
         "/1/classes/coupon2/Cp2",
         {},
         "",
         "OnlineCuponData2"},
        {"second coupon use",
         [](H& l) { l.useOnlineCupon2("Cp2"); },
         Type::Delete,
         "/1/classes/coupon2/Cp2",
         {},
         "",
         "useOnlineCupon2"},
    };
    HelloWorld* scene = freshLobby();
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing with the count before the call proves that it sent exactly one request, and
        // that lastTransfer() is this row's and not the previous one's.
        const std::size_t before = transport->transfers().size();
        c.send(*scene);
        ASSERT_EQ(transport->transfers().size(), before + 1);
        const gn::HttpTransfer& sent = lastTransfer();
        EXPECT_EQ(sent.type, c.method);
        EXPECT_EQ(sent.url, kTestBackendBase + c.path);
        std::vector<std::string> lines = kKeyLines;
        lines.insert(lines.end(), c.ownLines.begin(), c.ownLines.end());
        EXPECT_EQ(sent.headers, lines);
        EXPECT_EQ(bodyOf(sent), c.body);
        // The log is emptied after the sending, so the status line with the tag can only come from
        // the reply to this row.
        engine.clearLog();
        answerLast(200, "{}");
        EXPECT_TRUE(engine.logged("status : HTTP Status Code: 200, tag = " + c.tag)) << "the reply's tag";
    }
}

// The encoder works on bytes, not characters, and isOrdinaryChar says which bytes pass unchanged.
// The table fixes chosen texts, and the loop below then puts every byte value through that check.
TEST(QueryEncoder, LettersAndDigitsPassABlankIsAPlusEveryOtherByteIsTwoLowerHexDigits) {
    struct Case {
        std::string text;
        std::string encoded;
    };
    // Even '.', '-', '_' and '~', which many URL encoders leave alone, are escaped here. A lone
    // \xc3 is encoded like any other byte, so the input need not be valid UTF-8, while é has two
    // bytes and becomes two escapes. The zero byte is built with a length because a plain literal
    // would end at it and give an empty string.
    const std::vector<Case> cases = {
        {"AZaz09", "AZaz09"},
        {"", ""},
        {" ", "+"},
        {"@", "%40"},
        {".", "%2e"},
        {"-", "%2d"},
        {"_", "%5f"},
        {"~", "%7e"},
        {"+&=%?/#", "%2b%26%3d%25%3f%2f%23"},
        {"\t", "%09"},
        {"\n", "%0a"},
        {std::string(1, '\0'), "%00"},
        {"\x7f", "%7f"},
        {"\xc3", "%c3"},
        {"\xff", "%ff"},
        {"\xc3\xa9", "%c3%a9"},         // é
        {"\xe2\x82\xac", "%e2%82%ac"},  // €
        {"\xed\x95\x9c", "%ed%95%9c"},  // a Hangul syllable
        {"a b@c.d", "a+b%40c%2ed"},
    };
    for (const Case& c : cases) EXPECT_EQ(HelloWorld::URLEncoder(c.text), c.encoded) << c.encoded;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop. The byte < 128 test keeps the expectation to ASCII whatever the locale's isalnum says
    // of higher bytes.
    for (int byte = 0; byte < 256; ++byte) {
        const bool ordinary = byte < 128 && std::isalnum(byte) != 0;
        EXPECT_EQ(HelloWorld::isOrdinaryChar(static_cast<unsigned char>(byte)), ordinary) << byte;
    }
    EXPECT_EQ(loginQuery("x", ""), "username=x&password=") << "an empty password ends the address";
}

// Typed into the popup, the password goes to the protected store only, the login's address is
// never logged, and the session token of the reply reaches neither the log nor the output.
TEST_F(OnlineTest, TheLoginsSecretsStayOutOfTheLogTheOutputAndThePlainStore) {
    HelloWorld* scene = freshLobby();
    // Typing reaches the scene through the boxes' delegate, so the login uses what was entered
    // here without the test setting any field of the scene.
    type(scene->gp_emailBox.get(), "player@gravenook.test");
    type(scene->gp_passwordBox.get(), "s3cret pass");
    scene->loginCallback(H::tagLogin);
    ASSERT_EQ(transport->transfers().size(), 1u);
    EXPECT_EQ(lastTransfer().url, std::string(kTestBackendBase) +
                                      "/1/login?username=player%40gravenook%2etest&password=s3cret+pass");
    // Checked before any reply is delivered: the press of the login button has already stored the
    // e-mail in the plain settings and the password in the protected store, whether or not the
    // login succeeds.
    EXPECT_EQ(gn::settings().getString("Em"), "player@gravenook.test");
    EXPECT_EQ(gn::protectedStore().get("Ps"), "s3cret pass");
    EXPECT_FALSE(gn::settings().contains("Ps"));

    ::testing::internal::CaptureStdout();
    // Standard output is captured around the reply because reply bodies can be dumped there, as
    // the test of an unknown tag shows. This body holds the session token, so a dump of it would
    // be found below.
    answerLast(200, R"({"objectId":"Uid1","sessionToken":"r:SECRETTOKEN","d_valtrixLv":[1]})");
    const std::string output = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(gn::protectedStore().get("Session"), "r:SECRETTOKEN");
    EXPECT_EQ(gn::settings().getString("ObjectId"), "Uid1");
    // Fragments are searched for instead of whole values. The address writes the password as
    // s3cret+pass, so looking for "s3cret pass" would miss it, and "login?" finds a logged address
    // even without its parameters.
    for (const std::string& secret :
         {std::string("s3cret"), std::string("SECRETTOKEN"), std::string("login?")}) {
        EXPECT_FALSE(engine.logged(secret)) << secret;
        EXPECT_EQ(output.find(secret), std::string::npos) << secret;
        // The recorded writes are searched, not just the final contents, so a secret that was
        // stored and then erased would still be found. Values that are not strings give a null
        // pointer and pass.
        for (const auto& write : store->writes()) {
            const std::string* text = std::get_if<std::string>(&write.value);
            EXPECT_TRUE(text == nullptr || text->find(secret) == std::string::npos) << write.key;
        }
    }
}

TEST_F(OnlineTest, TheSaveAndCouponAddressesAreLogged) {
    HelloWorld* scene = freshLobby();
    // SaveData sends nothing without a record id, so one is set for its address to be logged at
    // all.
    gn::settings().setString("ObjectId", "Ab12");
    scene->SaveData();
    scene->getOnlineCuponData("Cp1");
    scene->useOnlineCupon2("Cp2");
    EXPECT_TRUE(engine.logged(std::string("urlString :: ") + kTestBackendBase + "/1/users/Ab12"));
    EXPECT_TRUE(engine.logged(std::string("urlString :: ") + kTestBackendBase + "/1/classes/coupon/Cp1"));
    EXPECT_TRUE(engine.logged(std::string("urlString :: ") + kTestBackendBase + "/1/classes/coupon2/Cp2"));
}

// A login that completes between two saves changes the second one's address and token.
TEST_F(OnlineTest, TheSaveReadsTheSessionWhenItIsBuilt) {
    // One lobby serves both saves. If the id and token were read once at its construction, the
    // second save would still find no account; instead both are read from the stores at each call,
    // and the scene's own copies follow.
    HelloWorld* scene = freshLobby();
    scene->SaveData();
    EXPECT_TRUE(transport->transfers().empty()) << "no account yet: no record to save to";
    ASSERT_TRUE(gn::protectedStore().put("Session", "r:second"));
    gn::settings().setString("ObjectId", "Uid2");
    scene->SaveData();
    EXPECT_EQ(lastTransfer().url, std::string(kTestBackendBase) + "/1/users/Uid2");
    EXPECT_EQ(lastTransfer().headers[2], "X-Parse-Session-Token: r:second");
    EXPECT_EQ(scene->s_SessionToken, "r:second");
    EXPECT_EQ(scene->s_ObjectId, "Uid2");
}

TEST_F(OnlineTest, AnOldPlainPasswordMovesToTheProtectedStoreAtTheLogin) {
    // Both values sit in the plain settings, as an older save would have them. The login must
    // still send the old password, and afterwards the plain entry is gone and the protected store
    // holds it.
    gn::settings().setString("Em", "old@gravenook.test");
    gn::settings().setString("Ps", "oldpass");
    HelloWorld* scene = freshLobby();
    scene->setLoginData();
    EXPECT_EQ(lastTransfer().url,
              std::string(kTestBackendBase) + "/1/login?username=old%40gravenook%2etest&password=oldpass");
    EXPECT_FALSE(gn::settings().contains("Ps"));
    EXPECT_EQ(gn::protectedStore().get("Ps"), "oldpass");
}

// Expected state of one entry of gp_loginUi. `text` is compared only when `tag` is 0; otherwise a
// button with that tag must be found below the node.
struct ChildCase {
    int ui;   // gp_loginUi index, -1: none
    int tag;  // a button's, 0 for a caption
    const char* text;
    gn::Vec2 at;
};

TEST_F(OnlineTest, ThePopupSignedOutShowsItsBoxesButtonsAndTheFirstText) {
    gn::settings().setString("Em", "kept@gravenook.test");
    HelloWorld* scene = freshLobby();
    gn::Layer* popup = scene->gp_loginPopup.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(popup->getLocalZOrder(), 4);
    EXPECT_EQ(scene->gs_email, "kept@gravenook.test");
    EXPECT_EQ(scene->gp_loginState->getString(), "Menu17");
    EXPECT_EQ(scene->gp_loginState->getPosition(), (gn::Vec2{569, 400}));
    struct Box {
        gn::EditBox* box;
        const char* placeholder;
        gn::Vec2 at;
        bool password;
    };
    for (const Box& b : {Box{scene->gp_emailBox.get(), "Menu19", {512, 346}, false},
                         Box{scene->gp_passwordBox.get(), "Menu20", {512, 275}, true}}) {
        SCOPED_TRACE(b.placeholder);
        ASSERT_NE(b.box, nullptr);
        EXPECT_TRUE(b.box->isVisible());
        EXPECT_EQ(b.box->getText(), "") << "the stored e-mail is not written into the box";
        // The displayed text is the placeholder as long as the box is empty, so this also shows
        // that the stored e-mail, though already in gs_email, was not put into the box.
        EXPECT_EQ(b.box->getDisplayText(), b.placeholder);
        EXPECT_EQ(b.box->getPosition(), b.at);
        EXPECT_EQ(b.box->getContentSize(), (gn::Size{376, 50}));
        EXPECT_EQ(b.box->getMaxLength(), 50);
        EXPECT_EQ(b.box->isPassword(), b.password);
        EXPECT_EQ(b.box->getDelegate(), scene);
    }
    // The rows cover indices 0 to 4, paired by place and not by index: caption 3 shares the
    // position of the sign-up button 1, and caption 4 that of the login button 0. Moving a button
    // means moving its caption too.
    const std::vector<ChildCase> children = {
        {1, H::tagSignUp, nullptr, {768, 309}},       {3, 0, "Menu14", {768, 309}},
        {0, H::tagLogin, nullptr, {889, 309}},        {4, 0, "Menu15", {889, 309}},
        {2, H::tagPasswordReset, nullptr, {80, 416}},
    };
    for (const ChildCase& c : children) {
        SCOPED_TRACE(c.ui);
        gn::Node* node = scene->gp_loginUi[static_cast<std::size_t>(c.ui)].get();
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(node->isVisible());
        EXPECT_EQ(node->getParent(), popup);
        EXPECT_EQ(node->getPosition(), c.at);
        if (c.tag != 0) {
            EXPECT_NE(buttonBelow(node, c.tag), nullptr);
        } else {
            EXPECT_EQ(dynamic_cast<gn::Label*>(node)->getString(), c.text);
        }
    }
    EXPECT_EQ(scene->gp_passwordResetLabel->getString(), "Menu16");
    gn::MenuItemSprite* close = buttonBelow(popup, H::tagAccountClose);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(imageOf(close->getNormalImage()), "CashShop_Close_Out.png");
}

TEST_F(OnlineTest, ThePopupOfAnActiveAccountShowsTheIdentityAndTheResetCaptionOnly) {
    gn::settings().setString("Em", "kept@gravenook.test");
    gn::settings().setBool("Login", true);
    HelloWorld* scene = freshLobby();
    // This text has a blank before the line break, while the one written by an accepted first save
    // has none. Both are compared whole, so the two places that build it cannot be merged without
    // changing an expectation.
    EXPECT_EQ(scene->gp_loginState->getString(), "ID : kept@gravenook.test \nAuto Save Online");
    EXPECT_FALSE(scene->gp_emailBox->isVisible());
    EXPECT_FALSE(scene->gp_passwordBox->isVisible());
    // All entries of gp_loginUi are hidden, the node of the reset button among them. The reset
    // caption is held in a field of its own, which is how it stays visible.
    for (const auto& node : scene->gp_loginUi) EXPECT_FALSE(node->isVisible());
    EXPECT_TRUE(scene->gp_passwordResetLabel->isVisible());
    EXPECT_TRUE(buttonBelow(scene->gp_loginPopup.get(), H::tagAccountClose)->isVisible());
}

TEST_F(OnlineTest, TheControlsSoundAndWriteTheirStatusTexts) {
    struct Case {
        int tag;
        const char* sound;  // null: none
        const char* status;
        bool shown;
        const char* sent;  // the request's path, null: none
    };
    // The rows run in order on one lobby and the status text carries over: the reset, tag 5 and
    // the close write none, so each still expects the "Login....." left by the login row.
    // Reordering the rows changes what they must expect. The login and the reset are sent even
    // though nothing was typed.
    const std::vector<Case> cases = {
        {H::tagAccountOpen, "IE01.wav", "Menu17", true, nullptr},
        {H::tagSignUp, "IE01.wav", "Menu14.....", true, "/1/users"},
        {H::tagLogin, "IE01.wav", "Login.....", true, "/1/login?username=&password="},
        {H::tagPasswordReset, nullptr, "Login.....", true, "/1/requestPasswordReset"},
        {5, nullptr, "Login.....", true, nullptr},
        {H::tagAccountClose, "IE02.wav", "Login.....", false, nullptr},
    };
    HelloWorld* scene = freshLobby();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        audio->clearCalls();
        const std::size_t sent = transport->transfers().size();
        // A button found below the popup is activated, which tests its wiring as well; a tag
        // without one goes straight to loginCallback. Tag 5 is always sent to the callback
        // directly, where it must make no sound, write no text and send no request.
        if (gn::MenuItemSprite* item = buttonBelow(scene->gp_loginPopup.get(), c.tag); item && c.tag != 5) {
            item->activate();
        } else {
            scene->loginCallback(c.tag);
        }
        EXPECT_EQ(audio->effectsPlayed(),
                  c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
        EXPECT_EQ(scene->gp_loginState->getString(), c.status);
        EXPECT_EQ(scene->gp_loginPopup->isVisible(), c.shown);
        EXPECT_EQ(transport->transfers().size(), sent + (c.sent ? 1 : 0));
        if (c.sent) {
            EXPECT_EQ(lastTransfer().url, kTestBackendBase + std::string(c.sent));
        }
    }
}

TEST_F(OnlineTest, TheSignUpBodyCarriesTheEmailTwiceAndTheBoxesHoldFiftyCharacters) {
    HelloWorld* scene = freshLobby();
    // The limit counts characters, not bytes: 49 letters and é make 50 characters in 51 bytes and
    // all fit, while the x after them is dropped.
    type(scene->gp_emailBox.get(), std::string(49, 'e') + "\xc3\xa9" + "x");
    EXPECT_EQ(scene->gp_emailBox->getText(), std::string(49, 'e') + "\xc3\xa9") << "a 51st character";
    type(scene->gp_emailBox.get(), "");
    scene->gp_emailBox->setText("");
    type(scene->gp_emailBox.get(), "new@gravenook.test");
    EXPECT_EQ(scene->gs_email, "new@gravenook.test");
    EXPECT_EQ(scene->gs_input, "new@gravenook.test") << "the e-mail box also feeds the typed text";
    // Sixty characters are typed and fifty kept. The same cut text must reach the scene's field,
    // the request body and the protected store, or a later login would send a password other than
    // the one signed up with.
    type(scene->gp_passwordBox.get(), std::string(60, 'p'));
    EXPECT_EQ(scene->gs_password, std::string(50, 'p'));
    scene->loginCallback(H::tagSignUp);
    const nlohmann::json body = gn::json::parse(bodyOf(lastTransfer()));
    // The body is compared as parsed JSON, so key order and spacing do not matter, but a missing
    // or additional key fails.
    EXPECT_EQ(body, (nlohmann::json{{"username", "new@gravenook.test"},
                                    {"email", "new@gravenook.test"},
                                    {"password", std::string(50, 'p')}}));
    EXPECT_EQ(gn::protectedStore().get("Ps"), std::string(50, 'p')) << "kept before any reply";
}

// ---- replies

struct RefusalCase {
    const char* name;
    long status;
    std::string body;
    const char* shown;  // on the status line
};

// The reply's "error" text is shown for an HTTP error, with or without a code, and also for a 200
// whose code is positive, such as 141. A body that cannot be parsed leaves the line as it was, and
// a failed transfer writes the connection text.
std::vector<RefusalCase> refusals() {
    return {
        {"an HTTP error with a JSON body", 404, R"({"code":101,"error":"Invalid username/password."})",
         "Invalid username/password."},
        {"a positive code with 200", 200, R"({"code":141,"error":"refused"})", "refused"},
        {"a refusal without a code", 403, R"({"error":"unauthorized"})", "unauthorized"},
        {"a body that is not JSON", 500, "<html>oops</html>", "before"},
        {"no status", -1, "", "Internet Fail"},
    };
}

// Each of the four account tags meets each of the five refusals on a lobby of its own. Apart from
// the status line, and the flash after a failed transfer, a refusal must leave no trace: no login
// flag, id, token or further request.
TEST_F(OnlineTest, ARefusedOrFailedAccountReplyShowsItsTextAndChangesNothingElse) {
    for (const char* tag : {"LoginData", "MembershipData", "PasswordData", "SaveData"}) {
        for (const RefusalCase& c : refusals()) {
            SCOPED_TRACE(std::string(tag) + ", " + c.name);
            HelloWorld* scene = freshLobby();
            // A known text is put on the line first, so that a reply which writes nothing can be
            // told from one which writes something.
            scene->setLoginState("before");
            deliver(scene, tag, c.status, c.body, c.status != -1);
            EXPECT_EQ(scene->gp_loginState->getString(), c.shown);
            EXPECT_FALSE(gn::settings().getBool("Login"));
            EXPECT_FALSE(gn::settings().contains("ObjectId"));
            EXPECT_EQ(gn::protectedStore().get("Session"), "");
            EXPECT_TRUE(scene->gp_emailBox->isVisible());
            EXPECT_TRUE(transport->transfers().empty()) << "nothing is sent on";
            EXPECT_EQ(scene->gp_rewardPopup->getNumberOfRunningActions() > 0, c.status == -1)
                << "only a failed transfer flashes the reward panel";
            // The line is logged for the login, sign-up and reset replies whose body could be
            // parsed, never for the save. Status 500 stands in the condition because it is the
            // table's one row with a body that is not JSON; a new row of that kind must be added
            // here.
            EXPECT_EQ(engine.logged("PasswordData-------------"),
                      std::string(tag) != "SaveData" && c.status != -1 && c.status != 500);
        }
    }
}

// The sign-up takes two replies. The first stores the id and token and at once sends a save that
// uses them; only the acceptance of that save sets "Login" and changes the popup to its active
// state.
TEST_F(OnlineTest, ASignUpKeepsTheSessionAndSendsTheFirstSaveWhoseReplyMakesTheAccountActive) {
    HelloWorld* scene = freshLobby();
    type(scene->gp_emailBox.get(), "new@gravenook.test");
    // The popup starts hidden, so it is opened here for the last visibility check to mean
    // anything.
    scene->gp_loginPopup->setVisible(true);
    deliver(scene, "MembershipData", 201, R"({"objectId":"Uid9","sessionToken":"r:tok9"})");
    EXPECT_EQ(scene->gp_loginState->getString(), "Menu16 ...");
    EXPECT_EQ(gn::settings().getString("ObjectId"), "Uid9");
    EXPECT_EQ(gn::protectedStore().get("Session"), "r:tok9");
    // The sign-up's reply was handed to the scene without a request being sent, so the single
    // transfer is the save that followed from it, and answerLast below answers that save.
    ASSERT_EQ(transport->transfers().size(), 1u);
    EXPECT_EQ(lastTransfer().url, std::string(kTestBackendBase) + "/1/users/Uid9");
    EXPECT_EQ(lastTransfer().headers[2], "X-Parse-Session-Token: r:tok9");
    EXPECT_FALSE(gn::settings().getBool("Login")) << "not before the save is accepted";

    answerLast(200, R"({"updatedAt":"2026-12-26T21:00:00.000Z"})");
    EXPECT_TRUE(gn::settings().getBool("Login"));
    EXPECT_EQ(scene->gp_loginState->getString(), "ID : new@gravenook.test\nAuto Save Online");
    EXPECT_FALSE(scene->gp_emailBox->isVisible());
    EXPECT_FALSE(scene->gp_passwordBox->isVisible());
    for (const auto& node : scene->gp_loginUi) EXPECT_FALSE(node->isVisible());
    EXPECT_TRUE(scene->gp_passwordResetLabel->isVisible());
    EXPECT_TRUE(scene->gp_loginPopup->isVisible()) << "the popup stays open";
    EXPECT_TRUE(engine.logged("1111111111111111111111111111111111"));
}

// A login whose record id is no plain id keeps none, and the cloud save is then not sent to
// the user class's own address.
TEST_F(OnlineTest, ALoginReplyWithoutAUsableObjectIdKeepsNoneAndSendsNoSave) {
    // Each entry is raw JSON pasted into the reply, which is why the strings bring their own
    // quotes: a number, null, an empty string, an id with a slash that would alter the address
    // path, and an array.
    for (const char* id : {"5", "null", "\"\"", "\"a/b\"", "[\"Uid9\"]"}) {
        SCOPED_TRACE(id);
        HelloWorld* scene = freshLobby();
        // An earlier id is stored so that the empty result proves the reply cleared it. Were it
        // kept, the next save would be addressed to the record of the earlier account.
        gn::settings().setString("ObjectId", "Old1");
        const std::size_t sent = transport->transfers().size();
        deliver(scene, "MembershipData", 201,
                std::string(R"({"sessionToken":"r:tok9","objectId":)") + id + "}");
        EXPECT_EQ(gn::settings().getString("ObjectId"), "");
        EXPECT_EQ(transport->transfers().size(), sent) << "the sign-up's first save is not sent";
        scene->SaveData();
        EXPECT_EQ(transport->transfers().size(), sent) << "no request without an id";
        EXPECT_TRUE(engine.logged("the online save is not sent"));
    }
}

// A 200 without a code is the accepted case, and it replaces the status with a fixed text; with a
// positive code the same tag shows the reply's error instead.
TEST_F(OnlineTest, APasswordResetReplyWithoutCodeShowsItsConfirmation) {
    HelloWorld* scene = freshLobby();
    deliver(scene, "PasswordData", 200, "{}");
    EXPECT_EQ(scene->gp_loginState->getString(), "Menu18");
}

TEST_F(OnlineTest, AnUnknownTagIsOnlyLoggedAndDumped) {
    HelloWorld* scene = freshLobby();
    scene->setLoginState("before");
    ::testing::internal::CaptureStdout();
    // The body holds a code and an error that a known tag would show on the status line. Here it
    // is printed unchanged with one line break after it, and neither the status nor the plain
    // store is touched.
    deliver(scene, "Other", 200, R"({"code":1,"error":"x"})");
    const std::string output = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(output, "Http Test, dump data: {\"code\":1,\"error\":\"x\"}\n");
    EXPECT_EQ(scene->gp_loginState->getString(), "before");
    EXPECT_TRUE(engine.logged("status : HTTP Status Code: 200, tag = Other"));
    EXPECT_TRUE(store->writes().empty());
}

TEST_F(OnlineTest, AnOverlongStatusIsCutAtACharacterBoundary) {
    HelloWorld* scene = freshLobby();
    // The status holds at most 99 bytes. After 98 x's the two bytes of é are numbers 99 and 100,
    // so a cut at 99 would leave half a character; the whole é is dropped and 98 bytes remain.
    const std::string error = std::string(98, 'x') + "\xc3\xa9" + "tail";
    deliver(scene, "PasswordData", 400, R"({"code":1,"error":")" + error + "\"}");
    EXPECT_EQ(scene->gp_loginState->getString(), std::string(98, 'x'));
    // The e-mail is set on the scene directly because the box would stop at 50 characters. With
    // one-byte letters the cut falls on a boundary, so the full 99 bytes are kept.
    scene->gs_email = std::string(120, 'm');
    deliver(scene, "SaveData", 200, "{}");
    EXPECT_EQ(scene->gp_loginState->getString().size(), 99u);
}

TEST_F(OnlineTest, WithNoBackendSetALoginShowsTheNoConnectionTextAndNothingIsSent) {
    gn::settings().setString("backendBase", "");
    HelloWorld* scene = freshLobby();
    scene->loginCallback(H::tagLogin);
    // One frame is stepped for the offline completion to arrive. It then takes the same path as a
    // failed transfer, with the same text and the same flash of the reward panel.
    engine.stepFrames(1);
    EXPECT_EQ(scene->gp_loginState->getString(), "Internet Fail");
    EXPECT_TRUE(transport->transfers().empty());
    EXPECT_TRUE(engine.logged("\"LoginData\" completes offline"));
    EXPECT_EQ(scene->gp_rewardPopup->getNumberOfRunningActions(), 1u) << "the connection failure's flash";
}

}  // namespace
}  // namespace gravenook::test
