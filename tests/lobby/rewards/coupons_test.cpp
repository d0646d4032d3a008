// The check of a typed coupon code and the online coupons' replies: each offline code pays its
// chain once per save, the maps turn 8- and 6-character codes into backend objects, a found
// coupon is used under the id that was looked up and pays its class's reward when the backend
// confirms, and no id that is not plain letters and digits reaches a request.
#include "lobby/rewards/Coupons.h"

#include "lobby/rewards/OnlineTestSupport.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gravenook::test {
namespace {

using H = HelloWorld;

// The eight-character map. It and the six-character map below are separate files with the same
// shape, a "COUPON" object from typed code to backend object id, so a test can put a code in the
// wrong one.
constexpr const char* kEightMap = "translationGN_cpon.json";
constexpr const char* kSixMap = "translationGN_cpon2.json";

// A store value a reward lands in: its name, index and hero, as the store takes them.
struct Value {
    const char* name;
    int index;
};
constexpr Value kCash{"DB_CASH", 0};
constexpr Value kSouls{"DB_GOLD", 0};
constexpr Value kKeys{"DB_KEY", 0};
constexpr Value kTickets{"DB_Gotcha", 0};
constexpr Value kTickets2{"DB_Gotcha", 1};
// Its step is checked as a level that becomes 1, not as an amount added to the old value. The
// checks recognise it by comparing name pointers, so a case must use this constant itself and not
// a new Value with the same text.
constexpr Value kSecondHero{"DB_Lv", 2};

struct Step {
    Value value;
    int amount;
};

struct OfflineCase {
    int row;
    // Index under "DB_CP" that turns 1 once the code is paid. It is not the row number: row 2 uses
    // flag 3 and row 16 uses flag 18.
    int flag;
    // In the order the panel shows them. No chain names the same value twice, which the test
    // relies on when it works out the expected totals before the press.
    std::vector<Step> chain;
};

// Written out from the coupon table of the game's design, not from the code's.
const std::vector<OfflineCase> kOfflineCases{
    {1, 1, {{kCash, 20}, {kTickets, 5}}},
    {2, 3, {{kSouls, 5000}}},
    {3, 4, {{kSouls, 10000}}},
    {4, 5, {{kSouls, 20000}}},
    {5, 6, {{kSouls, 30000}}},
    {6, 7, {{kCash, 3}}},
    {7, 8, {{kTickets, 3}}},
    {8, 9, {{kTickets, 4}}},
    {9, 10, {{kTickets, 5}}},
    {10, 11, {{kTickets, 6}}},
    {11, 12, {{kCash, 5}}},
    {12, 13, {{kKeys, 10}}},
    {13, 14, {{kKeys, 20}}},
    {14, 15, {{kKeys, 30}}},
    {15, 16, {{kKeys, 50}}},
    {16, 18, {{kTickets2, 2}}},
    {17, 19, {{kTickets2, 3}}},
    {18, 20, {{kTickets2, 4}}},
    {19, 21, {{kTickets2, 5}}},
    {20, 23, {{kSecondHero, 1}, {kCash, 30}, {kKeys, 80}}},
};

class CouponTest : public OnlineTest {
protected:
    void writeMap(const char* file, const std::string& text) const { writeTextFile(file, text); }

    // The player's confirm on a typed text.
    void confirm(HelloWorld* scene, const std::string& text) {
        // The text has to be in place before the callback, which takes the code from it.
        scene->gs_input = text;
        scene->menuCallback(H::tagCouponOk);
    }

    // The typed text emptied and `text` on the line, shown from 0.1 s to 1.6 s, the panel
    // flashing empty.
    void expectAnswer(HelloWorld* scene, const std::string& text, bool flashed = true) {
        // An answer empties the typed text, while a paid code or a request still waiting leaves
        // it. With `flashed` false no time passes here; otherwise about 1.72 s do, which also
        // clears the panel for the caller's next confirm.
        EXPECT_EQ(scene->gs_input, "");
        EXPECT_EQ(scene->gp_couponLabel->getString(), text);
        EXPECT_EQ(scene->gp_rewardPopup->getNumberOfRunningActions(), flashed ? 1u : 0u);
        if (!flashed) return;
        // Hidden by hand first, so that seeing it at 0.12 s proves the show step ran and not that
        // it was visible already.
        scene->gp_couponLabel->setVisible(false);
        engine.advanceSeconds(0.12);
        EXPECT_TRUE(scene->gp_couponLabel->isVisible());
        EXPECT_EQ(scene->gp_rewardPopup->getOpacity(), 255);
        // 0.12 + 1.6 = 1.72 s after the answer, just past the hide at 1.6 s.
        engine.advanceSeconds(1.6);
        EXPECT_FALSE(scene->gp_couponLabel->isVisible());
        EXPECT_EQ(scene->gp_rewardPopup->getOpacity(), 0);
    }

    static int valueOf(const Value& value) { return load(value.name, value.index); }

    // Counts look-ups and uses together since the start of the test, so tests with several
    // confirms compare it with an earlier reading.
    std::size_t sent() const { return transport->transfers().size(); }
};

TEST_F(CouponTest, EachOfflineCodePaysItsWholeChainWithItsFlagAtOnceAndShowsItsStepsInTime) {
    HelloWorld* scene = freshLobby();
    for (std::size_t i = 0; i < kOfflineCases.size(); ++i) {
        const OfflineCase& row = kOfflineCases[i];
        // The two tables are paired by position; the row assertion below stops the test if they
        // drift apart, before a code is checked against another row's reward.
        const OfflineCoupon& coupon = kOfflineCoupons[i];
        SCOPED_TRACE("row " + std::to_string(row.row));
        ASSERT_EQ(coupon.row, row.row);
        // Expected totals are read before the press because all rows share one lobby and the
        // values add up: row 6 pays 3 diamonds on top of row 1's 20, so 23 is expected.
        std::vector<int> paid;
        for (const Step& step : row.chain)
            paid.push_back(step.value.name == kSecondHero.name ? 1 : valueOf(step.value) + step.amount);

        confirm(scene, std::string(coupon.code));
        EXPECT_EQ(load("DB_CP", row.flag), 1) << "the flag is set on the press";
        EXPECT_EQ(scene->gs_input, coupon.code) << "the line keeps the code";
        for (std::size_t s = 0; s < row.chain.size(); ++s)
            EXPECT_EQ(valueOf(row.chain[s].value), paid[s]) << "step " << s + 1 << " paid on the press";
        // The first step shows at 0.1 s and each later one 1.5 s after the last, and each is read
        // 0.02 s late. For row 20 that means readings at 0.12, 1.62 and 3.12 s, so the clock
        // advances by 0.12, 1.5 and 1.5 s.
        double at = 0.1;
        double now = 0;
        for (std::size_t s = 0; s < row.chain.size(); ++s) {
            engine.advanceSeconds(at + 0.02 - now);
            now = at + 0.02;
            const Step& step = row.chain[s];
            // The hero step has no amount to show, so the label must be empty, not "1".
            const std::string shown = step.value.name == kSecondHero.name ? "" : std::to_string(step.amount);
            EXPECT_EQ(scene->gp_rewardAmount->getString(), shown) << "step " << s + 1 << " at " << at << " s";
            at += 1.5;
        }
        // Runs past the last step, so a payment made by the display itself would show up in the
        // totals, and the next code starts after this chain has ended.
        engine.advanceSeconds(1.6);
        for (std::size_t s = 0; s < row.chain.size(); ++s)
            EXPECT_EQ(valueOf(row.chain[s].value), paid[s]) << "the steps pay nothing more";
    }
    EXPECT_EQ(sent(), 0u) << "offline codes ask nobody";
    // These are the gaps in the flag numbers of the table above; no code may set them.
    for (const int unused : {2, 17, 22}) EXPECT_EQ(load("DB_CP", unused), 0);
}

TEST_F(CouponTest, AUsedCodeAnswersMenu27AndACodeInOtherLettersMenu28) {
    HelloWorld* scene = freshLobby();
    const std::string code(kOfflineCoupons[5].code);  // 3 diamonds
    confirm(scene, code);
    // Lets the reward's display finish, since expectAnswer counts exactly one running action on
    // the panel.
    engine.advanceSeconds(2);
    EXPECT_EQ(load("DB_CASH"), 3);
    confirm(scene, code);
    expectAnswer(scene, "Menu27");
    engine.advanceSeconds(2);
    EXPECT_EQ(load("DB_CASH"), 3) << "paid once per save";

    // The arguments are value, then index. Row 1's code was never typed in this lobby, so the
    // refusal has to come from the stored flag alone.
    save("DB_CP", 1, 1);  // restored from another device
    confirm(scene, std::string(kOfflineCoupons[0].code));
    expectAnswer(scene, "Menu27");

    std::string lower = std::string(kOfflineCoupons[1].code);
    // Changes one letter's case, as 'D' would become 'd'. This needs an upper-case letter in the
    // fourth place of row 2's code.
    lower[3] = static_cast<char>(lower[3] - 'A' + 'a');
    confirm(scene, lower);
    expectAnswer(scene, "Menu28");
    // Flag 3 belongs to row 2, the code just typed in the wrong case.
    EXPECT_EQ(load("DB_CP", 3), 0);
    confirm(scene, "");
    expectAnswer(scene, "Menu28");
}

TEST_F(CouponTest, TheMapsAreReadByTheCodesLength) {
    // Each map also holds a code of the other length or one meant for the other map. If the length
    // did not choose the file, "ABCD1234" could be looked up as "WrongMap" instead of "Eight8".
    writeMap(kEightMap, R"({"COUPON": {"ABCD1234": "Eight8", "ABCDEF": "WrongMap", "NUMBER12": 12}})");
    writeMap(kSixMap, R"({"COUPON": {"XYZ789": "Six6", "ABCD1234": "WrongMap"}})");
    HelloWorld* scene = freshLobby();

    struct Case {
        const char* typed;
        const char* url;  // the look-up sent, or null for "Menu28"
        const char* lengthLog;
    };
    for (const Case& c : {
             Case{"ABCD1234", "/1/classes/coupon/Eight8", "88888"},
             Case{"XYZ789", "/1/classes/coupon2/Six6", "666666"},
             Case{"ABCDEF", nullptr, "666666"},    // only in the 8-character map
             Case{"ABCD12", nullptr, "666666"},    // in neither
             Case{"NUMBER12", nullptr, "88888"},   // a number, not a text
             Case{"XYZ78", nullptr, nullptr},      // 5 characters
             Case{"XYZ7890", nullptr, nullptr},    // 7
             Case{"ABCD12345", nullptr, nullptr},  // 9
         }) {
        SCOPED_TRACE(c.typed);
        // Several cases expect the same length text, so one left over from an earlier case would
        // satisfy the check.
        engine.clearLog();
        const std::size_t before = sent();
        confirm(scene, c.typed);
        // With no expected text both sides are false and the log is not consulted; the first test
        // also keeps a null pointer away from it.
        EXPECT_EQ(c.lengthLog != nullptr && engine.logged(c.lengthLog), c.lengthLog != nullptr);
        if (c.url == nullptr) {
            EXPECT_EQ(sent(), before);
            expectAnswer(scene, "Menu28");
            continue;
        }
        ASSERT_EQ(sent(), before + 1);
        EXPECT_EQ(lastTransfer().url, std::string(kTestBackendBase) + c.url);
        EXPECT_EQ(lastTransfer().type, gn::HttpRequest::Type::Get);
        // The look-ups here are never answered, so the cases also show that a waiting look-up does
        // not hold back the next confirm.
        EXPECT_EQ(scene->gs_input, c.typed) << "nothing answered before the reply";
        EXPECT_TRUE(
            engine.logged(std::string("couponObject = ") + (c.url + std::string(c.url).rfind('/') + 1)));
    }
}

TEST_F(CouponTest, AMissingOrBrokenMapIsAMapWithoutTheCode) {
    HelloWorld* scene = freshLobby();
    // Must come before the loop, which leaves a map file behind.
    confirm(scene, "ABCD1234");  // no map file at all
    expectAnswer(scene, "Menu28");
    // In turn: JSON cut off before its closing braces, an empty file, an array at the top, and a
    // "COUPON" that is no object.
    for (const char* broken : {"{\"COUPON\": {\"ABCD1234\": \"Eight8\"", "", "[1, 2]", "{\"COUPON\": 5}"}) {
        SCOPED_TRACE(broken);
        writeMap(kEightMap, broken);
        confirm(scene, "ABCD1234");
        expectAnswer(scene, "Menu28");
    }
    EXPECT_EQ(sent(), 0u);
}

TEST_F(CouponTest, AnIdThatIsNotPlainLettersAndDigitsNeverReachesARequest) {
    // The codes are in the map but their ids are unusable, so the answer is "Menu27", not the
    // "Menu28" of an unknown code. The two long ids sit on either side of the length limit: 33
    // characters are refused, 32 pass.
    writeMap(kEightMap, R"({"COUPON": {"SLASH123": "a/../users", "DOTTED12": "ab.cd", "PERCENT1": "ab%2fcd",
                                      "LONGLONG": "abcdefghijabcdefghijabcdefghijabc", "LONGOK12": "abcdefghijabcdefghijabcdefghijab"}})");
    HelloWorld* scene = freshLobby();
    for (const char* code : {"SLASH123", "DOTTED12", "PERCENT1", "LONGLONG"}) {
        SCOPED_TRACE(code);
        confirm(scene, code);
        EXPECT_EQ(sent(), 0u);
        expectAnswer(scene, "Menu27");
    }
    confirm(scene, "LONGOK12");
    ASSERT_EQ(sent(), 1u) << "32 letters and digits are an id";

    // The same holds for every coupon request, whoever calls it.
    scene->useOnlineCupon("x/y");
    // An empty id contains no wrong character, so it needs refusing for its length; the address
    // would otherwise end at the class with no object named.
    scene->useOnlineCupon2("");
    scene->getOnlineCuponData2("a b");
    EXPECT_EQ(sent(), 1u);
}

TEST_F(CouponTest, AFoundCouponIsUsedUnderTheSameIdAndPaysItsClassOnceConfirmed) {
    writeMap(kEightMap, R"({"COUPON": {"ABCD1234": "Eight8"}})");
    writeMap(kSixMap, R"({"COUPON": {"XYZ789": "Six6"}})");
    HelloWorld* scene = freshLobby();

    struct Case {
        const char* code;
        const char* id;
        const char* cls;
        const char* lookUpLog;
        const char* useLog;
        // The only amount that differs between the classes; diamonds, souls and tickets are 10,
        // 50000 and 3 for both, so a reward paid for the wrong class shows up here.
        int keys;
    };
    for (const Case& c : {Case{"ABCD1234", "Eight8", "coupon", "OnlineCuponData", "useOnlineCupon", 10},
                          Case{"XYZ789", "Six6", "coupon2", "OnlineCuponData2", "useOnlineCupon2", 30}}) {
        SCOPED_TRACE(c.cls);
        const int cash = load("DB_CASH"), souls = load("DB_GOLD"), tickets = load("DB_Gotcha", 1),
                  keys = load("DB_KEY");
        confirm(scene, c.code);
        answerLast(200,
                   std::string(R"({"objectId": ")") + c.id + R"(", "createdAt": "2026-12-26T00:00:00Z"})");
        EXPECT_TRUE(engine.logged(c.lookUpLog));
        EXPECT_TRUE(engine.logged(std::string("ObjectId = ") + c.id));
        // The look-up's reply itself sends the use, which is a delete of the same object, so the
        // last transfer is already the second request.
        EXPECT_EQ(lastTransfer().type, gn::HttpRequest::Type::Delete);
        EXPECT_EQ(lastTransfer().url, std::string(kTestBackendBase) + "/1/classes/" + c.cls + "/" + c.id);
        EXPECT_TRUE(lastTransfer().body.empty());
        EXPECT_EQ(load("DB_CASH"), cash) << "nothing paid before the use is confirmed";

        // The first case ends on its 10 keys and the second starts with 10 diamonds, so without
        // this the old "10" would be taken as shown at once.
        scene->gp_rewardAmount->setString("");  // the last case's amount
        const double start = engine.now();
        answerLast(200, "{}");
        EXPECT_TRUE(engine.logged(c.useLog));
        EXPECT_EQ(scene->gs_input, c.code) << "the line keeps the code";
        // The whole reward is stored on the reply; the panel then shows it step by step.
        EXPECT_EQ(load("DB_CASH"), cash + 10);
        EXPECT_EQ(load("DB_GOLD"), souls + 50000);
        EXPECT_EQ(load("DB_Gotcha", 1), tickets + 3);
        EXPECT_EQ(load("DB_KEY"), keys + c.keys);
        const double frame = gn::testing::EngineHarness::kFrameSeconds;
        // Steps frame by frame until the amount appears and returns the seconds since the reply.
        // The calls must follow the display order, as time only moves forward. The 7 s limit turns
        // an amount that never appears into a failed comparison instead of an endless loop.
        const auto shownAt = [&](const std::string& amount) {
            while (scene->gp_rewardAmount->getString() != amount && engine.now() - start < 7)
                engine.stepFrames(1);
            return engine.now() - start;
        };
        EXPECT_NEAR(shownAt("10"), 0.1, 2 * frame);
        EXPECT_NEAR(shownAt("50000"), 1.6, 2 * frame);
        EXPECT_NEAR(shownAt("3"), 3.1, 2 * frame);
        // Fourth step: 0.1 + 3 × 1.5 = 4.6 s. The first class's "10" cannot be mistaken for its
        // diamonds, because the waits before have moved the label on to "3".
        EXPECT_NEAR(shownAt(std::to_string(c.keys)), 4.6, 2 * frame);
        engine.advanceSeconds(2);
        EXPECT_EQ(scene->gp_rewardPopup->getOpacity(), 0);
        EXPECT_EQ(load("DB_KEY"), keys + c.keys) << "paid once";
    }
    EXPECT_EQ(load("DB_CP", 1), 0) << "an online coupon sets no flag";
}

TEST_F(CouponTest, ARefusedLookUpOrAReplyForAnotherObjectAnswersMenu27AndUsesNothing) {
    writeMap(kEightMap, R"({"COUPON": {"ABCD1234": "Eight8"}})");
    HelloWorld* scene = freshLobby();
    // A 200 alone is not enough. A positive "code" refuses even with the right id, and "objectId"
    // must be a text equal to the id looked up, so "Eight8/x", the number 5 and a missing id all
    // fail.
    for (auto [status, body] :
         {std::pair{404L, R"({"code": 101, "error": "Object not found."})"},
          std::pair{401L, R"({"error": "unauthorized"})"},  // no code
          std::pair{200L, R"({"code": 101, "objectId": "Eight8"})"},
          std::pair{200L, R"({"objectId": "Other9"})"}, std::pair{200L, R"({"objectId": "Eight8/x"})"},
          std::pair{200L, R"({"objectId": 5})"}, std::pair{200L, R"({})"}}) {
        SCOPED_TRACE(body);
        confirm(scene, "ABCD1234");
        // Read after the confirm, so it includes the look-up, and any growth after the reply would
        // be a use.
        const std::size_t lookUps = sent();
        answerLast(status, body);
        EXPECT_EQ(sent(), lookUps) << "no use sent";
        expectAnswer(scene, "Menu27");
    }
}

TEST_F(CouponTest, ARefusedUseShowsTheBackendsTextWithoutAFlashAndPaysNothing) {
    writeMap(kEightMap, R"({"COUPON": {"ABCD1234": "Eight8"}})");
    HelloWorld* scene = freshLobby();
    struct Case {
        long status;
        std::string body;
        std::string shown;
    };
    // The backend's text is cut to 99 characters: 150 letters arrive and 99 are shown. A refusal
    // without a "code" still counts as one and shows its "error".
    for (const auto& [status, body, shown] :
         {Case{404, R"({"code": 101, "error": "Object not found."})", "Object not found."},
          Case{403, R"({"error": "unauthorized"})", "unauthorized"},  // no code
          Case{400, R"({"code": 141, "error": ")" + std::string(150, 'e') + "\"}", std::string(99, 'e')}}) {
        SCOPED_TRACE(status);
        confirm(scene, "ABCD1234");
        answerLast(200, R"({"objectId": "Eight8"})");
        // Made visible by hand because this answer does not show the label itself; the check below
        // then proves that it was not hidden either.
        scene->gp_couponLabel->setVisible(true);
        answerLast(status, body);
        EXPECT_TRUE(engine.logged("useOnlineCupon-------------"));
        expectAnswer(scene, shown, false);
        EXPECT_TRUE(scene->gp_couponLabel->isVisible()) << "no show or hide runs";
        engine.advanceSeconds(5);
        EXPECT_EQ(load("DB_CASH"), 0);
    }
}

// A use reply without a body is the connection's failure; one whose "code" is no whole number
// of the int range, or whose body is no object, is the backend's refusal. Neither pays.
TEST_F(CouponTest, AUseReplyWithoutABodyOrWithAMistypedCodePaysNothing) {
    struct Case {
        const char* name;
        long status;
        std::string body;
        // Empty means the label is not checked for that case, only that nothing is paid.
        std::string shown;
    };
    // The mistyped codes would be harmful if converted loosely: 0.5 cut to 0 would read as no
    // error and pay, and 99999999999 does not fit an int, whose largest value is 2147483647.
    const Case cases[] = {
        {"a 204", 204, "", "Menu21"},
        {"a body-less redirect", 302, "", "Menu21"},
        {"a reply cut after its status line", 200, "", "Menu21"},
        {"a code past the int range", 200, R"({"code":99999999999})", ""},
        {"a code as a text", 200, R"({"code":"141"})", ""},
        {"a code as a fraction", 200, R"({"code":0.5})", ""},
        {"a code as null", 200, R"({"code":null})", ""},
        {"a body that is no object", 200, "[]", ""},
    };
    for (const BackendRequest use : {BackendRequest::CouponUse, BackendRequest::Coupon2Use}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(backendRequestSpec(use).tag) + ", " + c.name);
            // A new lobby for each case, so the totals below can be compared with 0.
            HelloWorld* scene = freshLobby();
            scene->gs_input = "ABCD1234";
            scene->gp_couponLabel->setString("typed");
            // Hands over the use's reply under its tag without a confirm or look-up first, which
            // is why the typed text and the label are set by hand above.
            deliver(scene, std::string(backendRequestSpec(use).tag), c.status, c.body);
            if (!c.shown.empty()) {
                EXPECT_EQ(scene->gp_couponLabel->getString(), c.shown);
            }
            // Longer than the whole four-step display, so a late payment would be caught too.
            engine.advanceSeconds(6);
            for (const char* key : {"DB_CASH", "DB_GOLD", "DB_KEY"}) EXPECT_EQ(load(key), 0) << key;
            EXPECT_EQ(load("DB_Gotcha", 1), 0);
        }
    }
    // A well-formed refusal's code still reads as one, and a negative code as none.
    HelloWorld* scene = freshLobby();
    // Only a positive code refuses, so -1 is paid like a reply with no code, starting with the 10
    // diamonds.
    deliver(scene, std::string(backendRequestSpec(BackendRequest::CouponUse).tag), 200, R"({"code":-1})");
    EXPECT_EQ(load("DB_CASH"), 10) << "no positive code: paid";
}

TEST_F(CouponTest, AFailedTransferShowsMenu21AndKeepsTheTypedCode) {
    writeMap(kSixMap, R"({"COUPON": {"XYZ789": "Six6"}})");
    HelloWorld* scene = freshLobby();
    confirm(scene, "XYZ789");
    // An empty result stands for a transfer that never got a reply; index 0 is the look-up, the
    // only transfer so far.
    ASSERT_TRUE(transport->respond(0, gn::HttpTransferResult{}));
    engine.stepFrames(1);
    // Unlike a refusal, a lost connection leaves the code in place, so the player can confirm
    // again without retyping it.
    EXPECT_EQ(scene->gs_input, "XYZ789");
    EXPECT_EQ(scene->gp_couponLabel->getString(), "Menu21");
    // Still only the look-up: the failure causes neither a retry nor a use.
    EXPECT_EQ(sent(), 1u);
}

}  // namespace
}  // namespace gravenook::test
