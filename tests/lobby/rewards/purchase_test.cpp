// Purchases in the lobby: every code the lobby start finds in the purchase mailbox, granted in its
// content's order with its display, sound and counters, the mailbox empty after any code and an
// unknown code dropped unpaid; the event pack's offer with its touches, its end and the store's
// success; the pack paid whole with its flag in one batch before its chain plays on the panel,
// also when the app is killed during the grant; and the pack paid once, however its two reports
// arrive, also while the platform's thread writes the mailbox as the lobby takes it.
#include "grants/PurchaseGrants.h"
#include "lobby/LobbyTestSupport.h"
#include "platform/store/SqliteSettingsStore.h"
#include "shell/GameServiceIds.h"
#include "shell/PlatformEntryPoints.h"
#include "support/KillDuringRounds.h"
#include "support/PresetSaveStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace gravenook::test {
namespace {

using Call = gn::RecordingGameServices::Call;
const std::string kMailbox{kPurchaseMailboxKey};
const gn::Product kPack{"hidden_1", {}, {}, {}};

class PurchaseTest : public RecordingLobbyTest {
protected:
    // As the platform part reports a code: logged, stored and flushed, from any thread.
    static void reportCode(int code) { postPlatformResult(kPurchaseMailboxKey, code); }

    // The save-store names written since the last clear, in order (plain keys left out).
    std::vector<std::string> savedNames() const {
        std::vector<std::string> names;
        for (const std::string& name : storedNamesOf(store->writes()))
            if (name.starts_with("DB_") || name.starts_with("ACHV_")) names.push_back(name);
        return names;
    }
    // A lobby entered again, as the game does it: the old one has left (and let go of the
    // purchase listener) before the new one is built.
    HelloWorld* reenter() {
        engine.runScene(gn::Scene::create());
        return freshLobby();
    }
    // A built lobby whose start found `code` in the mailbox.
    HelloWorld* lobbyStartingWith(int code) {
        reportCode(code);
        return enterFromTitle();
    }
    // What one grant of a pack's content adds: diamonds, souls, keys.
    struct Purse {
        int diamonds, souls, keys;
        bool operator==(const Purse&) const = default;
    };
    static Purse purse() { return {load("DB_CASH"), load("DB_GOLD"), load("DB_KEY")}; }
};

TEST_F(PurchaseTest, TheStartUpActionsRunInOrderAtTheEndOfTheBuild) {
    save("DB_Reward", 10);
    gn::settings().setInt("Review", 6);
    reportCode(30);
    store->clearWrites();
    HelloWorld* scene = enterFromTitle();

    std::vector<std::string> order;
    for (const auto& write : store->writes()) {
        const std::string name = write.key == "Review" ? "Review" : taviParseData(write.key);
        if (name == "DB_Reward" || name == "Review" || name == "DB_CASH") order.push_back(name);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"DB_Reward", "Review", "DB_CASH"}));
    EXPECT_EQ(store->takes(), std::vector<std::string>{kMailbox}) << "one take of the mailbox";
    EXPECT_TRUE(engine.logged("GET = 30"));
    EXPECT_TRUE(scene->isScheduled(&HelloWorld::freeVidioTime));

    // One countdown: one tick a second.
    engine.clearLog();
    engine.advanceSeconds(3.05);
    EXPECT_EQ(engine.countLogged("freeVidioTime1 = "), 3);
}

TEST_F(PurchaseTest, TheRewardFlagRetiresOnlyANewGamesTen) {
    for (const auto& [stored, expected] : {std::pair{10, 0}, {0, 0}, {7, 7}}) {
        save("DB_Reward", stored);
        store->clearWrites();
        HelloWorld* scene = enterFromTitle();
        EXPECT_EQ(scene->gi_reward, expected) << stored;
        EXPECT_EQ(load("DB_Reward"), expected) << stored;
        const std::vector<std::string> names = savedNames();
        EXPECT_EQ(std::count(names.begin(), names.end(), "DB_Reward"), stored == 10 ? 1 : 0) << stored;
    }
}

TEST_F(PurchaseTest, EmptyMailboxGrantsNothing) {
    enterFromTitle();
    EXPECT_TRUE(engine.logged("GET = 0"));
    EXPECT_EQ(purse(), (Purse{0, 0, 0}));
    EXPECT_EQ(effectCount("IE14.wav"), 0);
}

TEST_F(PurchaseTest, EveryKnownCodeIsGrantedInItsContentsOrder) {
    struct Case {
        int code;
        std::vector<std::string> written;  // in order
        int diamonds, souls, tickets;
        std::vector<std::pair<int, int>> items;  // "DB_ItemList" index, count
        const char* sound;
    };
    const Case cases[] = {
        {7777,
         {"DB_ItemList1", "DB_CASH", "DB_GOLD", "DB_Gotcha", "DB_ItemList3", "DB_ItemList5", "DB_ItemList7",
          "DB_ItemList11", "DB_ItemList9", "DB_ItemList10", "ACHV_Num10", "DB_Profile9"},
         30,
         10'000,
         1,
         {{1, 1}, {3, 5}, {5, 5}, {7, 5}, {11, 5}, {9, 3}, {10, 3}},
         "IE14.wav"},
        {9999,
         {"DB_ItemList2", "DB_CASH", "DB_GOLD", "DB_Gotcha", "DB_ItemList4", "DB_ItemList6", "DB_ItemList8",
          "DB_ItemList12", "DB_ItemList9", "DB_ItemList10", "ACHV_Num10", "DB_Profile9"},
         50,
         30'000,
         2,
         {{2, 1}, {4, 5}, {6, 5}, {8, 5}, {12, 5}, {9, 5}, {10, 5}},
         "IE14.wav"},
        {11000,
         {"DB_Event21", "DB_CASH", "DB_GOLD", "DB_Gotcha", "DB_ItemList4", "DB_ItemList6", "DB_ItemList8",
          "DB_ItemList12", "DB_ItemList9", "DB_ItemList10", "ACHV_Num10", "DB_Profile9"},
         100,
         50'000,
         5,
         {{4, 10}, {6, 10}, {8, 10}, {12, 10}, {9, 10}, {10, 10}},
         "IE10.wav"},
        {30, {"DB_CASH"}, 30, 0, 0, {}, "IE14.wav"},
        {1250, {"DB_CASH"}, 1250, 0, 0, {}, "IE14.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        for (int index = 1; index <= 12; ++index) save("DB_ItemList", 0, index);
        for (const char* key : {"DB_CASH", "DB_GOLD", "DB_Gotcha"}) save(key, 0);
        save("ACHV_Num", 0, 10);
        save("DB_Profile", 0, 9);
        save("DB_Event2", 0, 1);
        HelloWorld* scene = freshLobby();
        reportCode(c.code);
        scene->grantPendingPurchase();

        EXPECT_EQ(savedNames(), c.written);
        EXPECT_FALSE(gn::settings().contains(kMailbox)) << "the mailbox is empty after any code";
        EXPECT_TRUE(engine.logged("GET = " + std::to_string(c.code)));
        EXPECT_EQ(effectCount(c.sound), 1);
        EXPECT_EQ(load("DB_CASH"), c.diamonds);
        EXPECT_EQ(load("DB_GOLD"), c.souls);
        EXPECT_EQ(load("ACHV_Num", 10), c.souls);
        EXPECT_EQ(load("DB_Profile", 9), c.souls);
        EXPECT_EQ(load("DB_Gotcha"), c.tickets);
        for (const auto& [index, count] : c.items) EXPECT_EQ(load("DB_ItemList", index), count) << index;

        const bool pack = c.code == kSpecialSetCode;
        EXPECT_EQ(scene->gp_eventStamp[1]->isVisible(), pack);
        EXPECT_EQ(scene->gp_eventButton[1]->isVisible(), !pack);
        engine.advanceSeconds(0.35);
        // The pack shows its stamp, the others one reward on the panel.
        EXPECT_EQ(scene->gp_rewardPopup->getOpacity() > 0, !pack);
        EXPECT_EQ(scene->gp_rewardAmount->isVisible(), !pack);
        if (!pack) {
            EXPECT_EQ(scene->gp_rewardAmount->getString(), std::to_string(c.diamonds));
        }
        engine.advanceSeconds(2);
    }
}

TEST_F(PurchaseTest, TheSingleRewardShowsTheDiamondsForItsOwnTime) {
    HelloWorld* scene = lobbyStartingWith(9999);
    engine.advanceSeconds(0.2);
    EXPECT_GT(scene->gp_rewardCash->getScale(), 0.5f) << "the diamond pops";
    EXPECT_FALSE(scene->gp_rewardAmount->isVisible());
    engine.advanceSeconds(0.15);
    EXPECT_TRUE(scene->gp_rewardAmount->isVisible());
    EXPECT_EQ(scene->gp_rewardAmount->getString(), "50");
    EXPECT_EQ(scene->gp_rewardPopup->getOpacity(), 255);
    engine.advanceSeconds(1.1);
    EXPECT_FALSE(scene->gp_rewardAmount->isVisible()) << "hidden from 1.4 s on";
    engine.advanceSeconds(0.3);
    EXPECT_EQ(scene->gp_rewardPopup->getOpacity(), 0);
    EXPECT_FLOAT_EQ(scene->gp_rewardCash->getScale(), 0.0f);
}

// The souls a purchase pays count toward the souls achievement by the lifetime total's
// thousands, and toward the leaderboard up to its bound; signed out, nothing is reported.
TEST_F(PurchaseTest, APurchasesSoulsAreReportedByTheLifetimeTotalWithinTheBoardsBound) {
    struct Case {
        const char* name;
        bool signedIn;
        int lifetimeBefore;
        std::vector<Call> expected;
    };
    const auto step = [](long long n) { return Call{Call::Kind::Increment, gameServiceIds::achvGold, n}; };
    const auto score = [](long long n) {
        return Call{Call::Kind::Score, gameServiceIds::boardLifetimeGold, n};
    };
    const Case cases[] = {
        {"first souls", true, 0, {step(10), score(10'000)}},
        {"by the lifetime total", true, 5'500, {step(15), score(15'500)}},
        {"at the bound", true, 16'468'311, {step(16'478), score(16'478'311)}},
        {"past the bound", true, 16'468'312, {step(16'478)}},
        {"signed out", false, 5'500, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gameServices->setSignedInAnswer(c.signedIn);
        save("DB_Profile", c.lifetimeBefore, 9);
        save("ACHV_Num", 0, 10);
        save("DB_ItemList", 0, 1);  // set B not bought yet
        lobbyStartingWith(kLimitedSetBCode);
        std::vector<Call> reports;
        for (const Call& call : gameServices->calls())
            if (call.kind == Call::Kind::Increment || call.kind == Call::Kind::Score) reports.push_back(call);
        EXPECT_EQ(reports, c.expected);
        EXPECT_EQ(load("DB_Profile", 9), c.lifetimeBefore + 10'000);
        EXPECT_EQ(load("ACHV_Num", 10), 10'000);
        gameServices->clearCalls();
    }
}

TEST_F(PurchaseTest, DiamondsBoughtUnlockTheirAchievementOnlyWhenSignedIn) {
    for (bool signedIn : {true, false}) {
        gameServices->setSignedInAnswer(signedIn);
        gameServices->clearCalls();
        lobbyStartingWith(110);
        const Call unlock{Call::Kind::Unlock, gameServiceIds::achvDiamondPurchase, 0};
        EXPECT_EQ(std::count(gameServices->calls().begin(), gameServices->calls().end(), unlock),
                  signedIn ? 1 : 0)
            << signedIn;
    }
    EXPECT_EQ(load("DB_CASH"), 220);
}

TEST_F(PurchaseTest, ACodeThatNamesNoPurchaseIsTakenLoggedAndDroppedUnpaid) {
    for (int code : {-30, -11000, 1, 31, 5000, 11001, 2'147'483'647}) {
        SCOPED_TRACE(code);
        audio->clearCalls();
        engine.clearLog();
        lobbyStartingWith(code);
        EXPECT_FALSE(gn::settings().contains(kMailbox));
        EXPECT_TRUE(engine.logged("purchase code " + std::to_string(code) + " names no purchase"));
        EXPECT_EQ(purse(), (Purse{0, 0, 0}));
        EXPECT_EQ(effectCount("IE14.wav"), 0);
    }
    // The mailbox holds text only when something else wrote it: it reads as no code at all.
    gn::settings().setString(kMailbox, "9999 and more");
    enterFromTitle();
    EXPECT_FALSE(gn::settings().contains(kMailbox));
    EXPECT_EQ(load("DB_CASH"), 0);
}

// ---- the event pack's offer

TEST_F(PurchaseTest, TheOfferKeepsTheLobbysTouchesOffUntilItsEnd) {
    HelloWorld* scene = freshLobby();
    scene->eventCallback(2);
    EXPECT_FALSE(scene->isTouchEnabled());
    engine.advanceSeconds(0.55);
    EXPECT_EQ(purchases->purchasedIds(), std::vector<std::string>{"hidden_1"});
    engine.advanceSeconds(1.9);
    EXPECT_FALSE(scene->isTouchEnabled());
    engine.advanceSeconds(0.1);
    EXPECT_TRUE(scene->isTouchEnabled()) << "on again 2.5 s after the tap, bought or not";
    EXPECT_EQ(load("DB_Event2", 1), 0);
}

TEST_F(PurchaseTest, TheOffersEndTakesOnlyThePacksCode) {
    struct Case {
        const char* name;
        int pending;  // 0: none
        bool granted;
        int left;  // in the mailbox afterwards, 0 for none
    };
    const Case cases[] = {
        {"the pack's code", kSpecialSetCode, true, 0},
        {"no code", 0, false, 0},
        {"a shop purchase's code", 345, false, 345},
        {"a limited set's code", kLimitedSetACode, false, kLimitedSetACode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        save("DB_Event2", 0, 1);
        for (const char* key : {"DB_CASH", "DB_GOLD", "DB_KEY"}) save(key, 0);
        HelloWorld* scene = freshLobby();
        scene->eventCallback(2);
        if (c.pending != 0) reportCode(c.pending);
        engine.advanceSeconds(2.55);
        EXPECT_EQ(gn::settings().getInt(kMailbox), c.left);
        EXPECT_EQ(load("DB_Event2", 1), c.granted ? 1 : 0);
        EXPECT_EQ(scene->gp_eventButton[1]->isVisible(), !c.granted);
        engine.advanceSeconds(6);
        // The code's content, one grant every 1.5 s, and the stamp 6 s after the grant.
        EXPECT_EQ(purse(), c.granted ? (Purse{100, 80'000, 40}) : (Purse{0, 0, 0}));
        EXPECT_EQ(load("DB_Gotcha", 2), c.granted ? 1 : 0);
        EXPECT_EQ(scene->gp_eventStamp[1]->isVisible(), c.granted);
        EXPECT_EQ(effectCount("IE10.wav"), c.granted ? 1 : 0);
        EXPECT_TRUE(analytics->events().empty()) << "the code channel sends no event";
        gn::settings().remove(kMailbox);
        save("DB_Gotcha", 0, 2);
    }
}

TEST_F(PurchaseTest, TheStoresSuccessGrantsThePackOnlyForThePack) {
    HelloWorld* scene = freshLobby();
    purchases->sendSuccess({"dia_1", {}, {}, {}});
    engine.advanceSeconds(7);
    EXPECT_TRUE(engine.logged("onSuccess"));
    EXPECT_TRUE(engine.logged("dia_1, not the lobby's purchase"));
    EXPECT_EQ(purse(), (Purse{0, 0, 0}));
    EXPECT_EQ(load("DB_Event2", 1), 0);
    EXPECT_TRUE(analytics->events().empty());

    purchases->sendSuccess(kPack);
    engine.stepFrames(1);
    EXPECT_EQ(load("DB_Event2", 1), 1);
    EXPECT_FALSE(scene->gp_eventButton[1]->isVisible());
    EXPECT_EQ(analytics->events(),
              (std::vector<gn::RecordingAnalytics::Event>{{"InApp", "Special Set", "", 1}}));
    engine.advanceSeconds(5.9);
    EXPECT_EQ(purse(), (Purse{120, 100'000, 100}));
    EXPECT_FALSE(scene->gp_eventStamp[1]->isVisible());
    engine.advanceSeconds(0.2);
    EXPECT_TRUE(scene->gp_eventStamp[1]->isVisible()) << "stamped 6 s after the grant";
}

TEST_F(PurchaseTest, TheOtherListenerCallsOnlyLog) {
    freshLobby();
    purchases->sendInitialized(true);
    purchases->sendFailure(kPack, "declined");
    purchases->sendCanceled(kPack);
    purchases->sendRestored(kPack);
    purchases->sendCatalogue({kPack});
    purchases->sendCatalogueFailure("offline");
    purchases->sendRestoreComplete(true, "done");
    engine.advanceSeconds(3);
    for (const char* line : {"VungleonInitialized", "onFailure", "onCanceled", "onRestored",
                             "onProductRequestSuccess", "onProductRequestFailure", "VungleonRestoreComplete"})
        EXPECT_TRUE(engine.logged(line)) << line;
    EXPECT_TRUE(savedNames().empty());
    EXPECT_TRUE(audio->effectsPlayed().empty());
}

// Everything a grant of the pack can change, read from a store.
struct PackState {
    std::vector<int> saved;
    int mailbox;
    bool operator==(const PackState&) const = default;
};
constexpr gn::testing::SavedName kPackValues[] = {
    {"DB_Event2", 1},    {"DB_CASH", 0},      {"DB_GOLD", 0},     {"DB_KEY", 0},      {"DB_Gotcha", 0},
    {"DB_Gotcha", 2},    {"DB_ItemList", 4},  {"DB_ItemList", 6}, {"DB_ItemList", 8}, {"DB_ItemList", 9},
    {"DB_ItemList", 10}, {"DB_ItemList", 12}, {"ACHV_Num", 10},   {"DB_Profile", 9},
};
PackState packState(gn::SettingsStore& store) {
    return {gn::testing::savedValues(store, kPackValues), store.getInt(kMailbox)};
}
// The pack not bought, nothing of it owned, and the code in the mailbox when the report has one.
void resetPack(gn::SettingsStore& store, bool codePending) {
    gn::testing::zeroSavedValues(store, kPackValues);
    if (codePending) {
        store.setInt(kMailbox, kSpecialSetCode);
    } else {
        store.remove(kMailbox);
    }
    store.flush();
}
PackState unboughtPack(bool codePending) {
    return {std::vector<int>(std::size(kPackValues), 0), codePending ? kSpecialSetCode : 0};
}

// Each of the pack's three grants, called straight, and the whole pack it stores.
struct PackReport {
    const char* name;
    bool codePending;  // the code is in the mailbox when the report comes
    std::function<void(HelloWorld&)> grant;
    PackState bought;
    std::vector<std::string> shown;  // the amounts on the panel afterwards, one every 1.5 s
};
const PackReport kPackReports[] = {
    {"the store's success",
     false,
     [](HelloWorld& lobby) { lobby.onSuccess(kPack); },
     {{1, 120, 100'000, 100, 0, 0, 0, 0, 0, 0, 0, 0, 100'000, 100'000}, 0},
     {"120", "100000", "100"}},
    {"the offer's end",
     true,
     [](HelloWorld& lobby) { lobby.CashBuyEnd(); },
     {{1, 100, 80'000, 40, 0, 1, 0, 0, 0, 0, 0, 0, 80'000, 80'000}, 0},
     {"100", "80000", "40", "1"}},
    {"the lobby start",
     true,
     [](HelloWorld& lobby) { lobby.grantPendingPurchase(); },
     {{1, 100, 50'000, 0, 5, 0, 10, 10, 10, 10, 10, 10, 50'000, 50'000}, 0},
     {}},
};

TEST_F(PurchaseTest, ThePacksWholeContentAndFlagAreStoredAtTheGrantBeforeAnyStepShows) {
    for (const PackReport& c : kPackReports) {
        SCOPED_TRACE(c.name);
        HelloWorld* scene = reenter();
        resetPack(gn::settings(), c.codePending);
        const int flushes = store->flushCount();
        c.grant(*scene);

        EXPECT_EQ(packState(gn::settings()), c.bought);
        EXPECT_EQ(store->flushCount(), flushes + 1) << "one batch, one flush";
        EXPECT_EQ(scene->gp_rewardPopup->getOpacity(), 0) << "nothing shown yet";

        // The chain then plays on the panel with its own timing and writes nothing more.
        store->clearWrites();
        for (const std::string& amount : c.shown) {
            engine.advanceSeconds(0.45);
            EXPECT_TRUE(scene->gp_rewardAmount->isVisible());
            EXPECT_EQ(scene->gp_rewardAmount->getString(), amount);
            engine.advanceSeconds(1.05);
        }
        engine.advanceSeconds(7);
        EXPECT_TRUE(savedNames().empty());
        EXPECT_EQ(packState(gn::settings()), c.bought);
        EXPECT_TRUE(scene->gp_eventStamp[1]->isVisible());
        EXPECT_EQ(effectCount("IE10.wav"), 1);
        audio->clearCalls();
    }
}

// A child process on a real store that, over and over, puts the pack back unbought (the code
// pending, for the reports that take it) and grants it by one report; killed right after a
// reset, while the grant is under way, it leaves the pack unbought or whole, never a part.
class PurchaseKillTest : public PurchaseTest {
protected:
    void runRound(const std::string& path, const PackReport& report, HelloWorld& scene, int round) {
        if (!childStore_) {
            auto opened = gn::SqliteSettingsStore::open(path);
            if (!opened) ::_exit(2);
            childStore_ = opened.get();
            gn::installSettings(std::move(opened));
        }
        if (round % 2 == 1) {
            if (!childStore_->writeBatch([&] { resetPack(*childStore_, report.codePending); })) ::_exit(3);
        } else {
            report.grant(scene);
        }
    }

    gn::SettingsStore* childStore_ = nullptr;  // the child's, once opened
};

TEST_F(PurchaseKillTest, AKillDuringAPacksGrantLeavesItUnboughtOrWhole) {
    for (const PackReport& report : kPackReports) {
        SCOPED_TRACE(report.name);
        HelloWorld* scene = reenter();
        const PackState unbought = unboughtPack(report.codePending);
        for (const int grants : {1, 9, 41}) {
            SCOPED_TRACE(grants);
            gn::testing::TempFolder folder;
            const std::string path = folder.file(gn::SqliteSettingsStore::kDefaultFileName);
            ASSERT_TRUE(gn::testing::killAfterRound(2 * grants - 1, [&](int round) {
                runRound(path, report, *scene, round);
            })) << "the child stopped on its own";

            auto reopened = gn::SqliteSettingsStore::open(path);
            ASSERT_NE(reopened, nullptr);
            const PackState found = packState(*reopened);
            EXPECT_TRUE(found == unbought || found == report.bought) << "a part of the pack";
        }
    }
}

// One purchase of the pack, its two reports in every order the platform can send them, and the
// lobby left and entered again in between: paid once, stamped once, the mailbox empty.
TEST_F(PurchaseTest, ThePackIsGrantedOnceInEveryOrderOfItsReports) {
    enum class At { Never, BeforeEnd, AfterEnd };
    struct Case {
        const char* name;
        At code;
        At success;
        bool successFirst;
        Purse content;
    };
    const Purse byCode{100, 80'000, 40};
    const Purse bySuccess{120, 100'000, 100};
    const Purse byLobbyStart{100, 50'000, 0};
    const Case cases[] = {
        {"code before the end, success after it", At::BeforeEnd, At::AfterEnd, false, byCode},
        {"success first, code before the end", At::BeforeEnd, At::BeforeEnd, true, bySuccess},
        {"success first, code after the end", At::AfterEnd, At::BeforeEnd, true, bySuccess},
        {"only the code, before the end", At::BeforeEnd, At::Never, false, byCode},
        {"only the code, after the end", At::AfterEnd, At::Never, false, byLobbyStart},
        {"only the success", At::Never, At::BeforeEnd, true, bySuccess},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        save("DB_Event2", 0, 1);
        for (const char* key : {"DB_CASH", "DB_GOLD", "DB_KEY"}) save(key, 0);
        HelloWorld* scene = reenter();
        scene->eventCallback(2);
        engine.advanceSeconds(1);
        const auto report = [&](At when) {
            if (c.success == when && c.successFirst) purchases->sendSuccess(kPack);
            if (c.code == when) reportCode(kSpecialSetCode);
            if (c.success == when && !c.successFirst) purchases->sendSuccess(kPack);
        };
        report(At::BeforeEnd);
        engine.advanceSeconds(2);  // the offer has ended
        report(At::AfterEnd);
        engine.advanceSeconds(7);
        // The lobby entered again grants what is still pending.
        scene = enterFromTitle();
        engine.advanceSeconds(1);

        EXPECT_EQ(purse(), c.content);
        EXPECT_EQ(load("DB_Event2", 1), 1);
        EXPECT_FALSE(gn::settings().contains(kMailbox));
        EXPECT_EQ(effectCount("IE10.wav"), 1) << "one stamp";
        EXPECT_TRUE(scene->gp_eventStamp[1]->isVisible());
        EXPECT_FALSE(scene->gp_eventButton[1]->isVisible());
        gn::settings().remove(kMailbox);
    }
}

// The platform's thread reports a purchase while the lobby takes the mailbox, over and over: the
// take and the grant are one step, so each purchase is paid exactly once.
class PurchaseRaceTest : public LobbyTest {};

TEST_F(PurchaseRaceTest, ACodeStoredFromAnotherThreadDuringTheTakeIsGrantedExactlyOnce) {
    HelloWorld* scene = enterFromTitle();
    constexpr int kRounds = 300;
    for (int round = 1; round <= kRounds; ++round) {
        std::thread platform([] { postPlatformResult(kPurchaseMailboxKey, 30); });
        for (int spin = 0; spin < 20; ++spin) scene->grantPendingPurchase();
        platform.join();
        scene->grantPendingPurchase();
        ASSERT_EQ(load("DB_CASH"), 30 * round) << "round " << round;
    }
    // And the pack: many reports of its one purchase, one grant.
    std::vector<std::thread> reports;
    for (int i = 0; i < 8; ++i) reports.emplace_back([] { postPlatformResult(kPurchaseMailboxKey, 11000); });
    for (int spin = 0; spin < 50; ++spin) scene->grantPendingPurchase();
    for (std::thread& t : reports) t.join();
    scene->grantPendingPurchase();
    EXPECT_EQ(load("DB_CASH"), 30 * kRounds + 100);
    EXPECT_EQ(load("DB_Gotcha"), 5);
    EXPECT_FALSE(gn::settings().contains(kMailbox));
}

}  // namespace
}  // namespace gravenook::test
