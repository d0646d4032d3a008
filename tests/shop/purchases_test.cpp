// The shop's store purchases: a pack's touch with its wait and request; the purchase's end for
// every code the mailbox can hold (each shop code, none, the lobby pack's code left for the
// lobby, an unknown and a negative code dropped), the lifetime reporting on both sides of its
// bound and the purchase achievement only when signed in; the store's success for each product,
// for one the shop did not start and with nothing started; the other listener calls; and each
// purchase granted exactly once in every order of its two reports, also across the lobby's start,
// while the platform's thread writes the mailbox during the take, and through a kill.
#include "ShopTestSupport.h"
#include "grants/Grants.h"
#include "grants/PurchaseGrants.h"
#include "lobby/HelloWorld.h"
#include "platform/services/DesktopPurchases.h"
#include "platform/store/SqliteSettingsStore.h"
#include "shell/GameServiceIds.h"
#include "shell/PlatformEntryPoints.h"
#include "shop/ShopCashShop.h"
#include "shop/ShopEntries.h"
#include "support/KillDuringRounds.h"
#include "support/PresetSaveStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace gravenook::test {
namespace {

using S = ShopScene;
using Call = gn::RecordingGameServices::Call;
using Event = gn::RecordingAnalytics::Event;
const std::string kMailbox{kPurchaseMailboxKey};

gn::Product product(const char* id) {
    return {id, {}, {}, {}};
}

// Everything a grant of a shop purchase can change, read from a store.
struct Owned {
    std::vector<int> saved;
    int mailbox;
    bool operator==(const Owned&) const = default;
};
constexpr gn::testing::SavedName kOwnedValues[] = {
    {"DB_ItemList", 1}, {"DB_ItemList", 2}, {"DB_CASH", 0},      {"DB_GOLD", 0},      {"DB_Gotcha", 0},
    {"DB_ItemList", 3}, {"DB_ItemList", 4}, {"DB_ItemList", 5},  {"DB_ItemList", 6},  {"DB_ItemList", 7},
    {"DB_ItemList", 8}, {"DB_ItemList", 9}, {"DB_ItemList", 10}, {"DB_ItemList", 11}, {"DB_ItemList", 12},
    {"ACHV_Num", 10},   {"DB_Profile", 9},
};
Owned owned(gn::SettingsStore& store) {
    return {gn::testing::savedValues(store, kOwnedValues), store.getInt(kMailbox)};
}
// Nothing owned, and `code` (0: none) waiting in the mailbox.
void resetOwned(gn::SettingsStore& store, int code) {
    gn::testing::zeroSavedValues(store, kOwnedValues);
    for (const int code : {1250, kLimitedSetACode, kLimitedSetBCode, 600})
        store.remove(purchaseInFlightKey(code));
    if (code != 0) {
        store.setInt(kMailbox, code);
    } else {
        store.remove(kMailbox);
    }
    (void)store.flush();
}
Owned nothingOwned(int code) {
    return {std::vector<int>(std::size(kOwnedValues), 0), code};
}
// Set B and set A bought from nothing: flag, diamonds, gold, tickets, items 1..10, the gold
// achievement counter and the lifetime gold.
const Owned kSetB{{1, 0, 30, 10'000, 1, 5, 0, 5, 0, 5, 0, 3, 3, 5, 0, 10'000, 10'000}, 0};
const Owned kSetA{{0, 1, 50, 30'000, 2, 0, 5, 0, 5, 0, 5, 5, 5, 0, 5, 30'000, 30'000}, 0};
Owned diamonds(int count) {
    Owned state = nothingOwned(0);
    state.saved[2] = count;
    return state;
}

class ShopPurchaseTest : public ShopTest {
protected:
    // As the platform part reports a code: logged, stored and flushed, from any thread.
    static void reportCode(int code) { postPlatformResult(kPurchaseMailboxKey, code); }
    bool unlocked(const char* id) const {
        return std::ranges::count(gameServices->calls(), Call{Call::Kind::Unlock, id, 0}) == 1;
    }
    std::vector<Call> gameServiceReports() const {
        std::vector<Call> reports;
        for (const Call& call : gameServices->calls())
            if (call.kind != Call::Kind::ShowAchievements && call.kind != Call::Kind::ShowLeaderboards)
                reports.push_back(call);
        return reports;
    }
    std::vector<Event> eventsSince(std::size_t from) const {
        return {analytics->events().begin() + static_cast<std::ptrdiff_t>(from), analytics->events().end()};
    }
    static bool shown(const gn::Node* node) { return node && node->isVisible(); }
    // The lobby entered from the shop, as the shop's back button leads there: the shop released
    // first, the lobby built, its start run.
    void enterLobby() {
        gn::settings().setBool("LogoStart", false);
        engine.runScene(HelloWorld::createScene());
        engine.stepFrames(2);
    }
};

TEST_F(ShopPurchaseTest, APacksTouchWaitsRequestsItsProductAndEnds) {
    ShopScene* s = freshShop(S::kCashShopTab);
    ASSERT_TRUE(shown(s->gp_cashShop.get()));
    const std::size_t calls = purchases->calls().size();
    s->buyPack(3);
    EXPECT_TRUE(shown(s->gp_packageFrame.get()));
    EXPECT_EQ(s->gp_packageFrame->getPosition(), gn::Vec2(763, 449));
    EXPECT_EQ(effectCount("IE01.wav"), 1);
    EXPECT_TRUE(shown(s->gp_waitLayer.get()));
    EXPECT_TRUE(shown(s->gp_waitLabel.get()));
    EXPECT_FALSE(s->isTouchEnabled());
    // Every button waits with it, without a sound.
    audio->clearCalls();
    s->menuCallback(S::tagLeave);
    s->ClosemenuCallback(S::tagCloseCashShop);
    s->buyMenuCallback(S::tagYes);
    EXPECT_TRUE(audio->effectsPlayed().empty());
    EXPECT_TRUE(shown(s->gp_cashShop.get()));

    engine.advanceSeconds(0.45);
    EXPECT_EQ(purchases->calls().size(), calls);
    engine.advanceSeconds(0.1);
    ASSERT_EQ(purchases->calls().size(), calls + 1);
    EXPECT_EQ(purchases->calls().back().productId, "dia_4");
    EXPECT_TRUE(engine.logged("Dia In"));
    EXPECT_TRUE(engine.logged("Dia In dia_4"));
    EXPECT_EQ(s->gi_cashBuyNum, 3);
    engine.advanceSeconds(1.9);
    EXPECT_TRUE(shown(s->gp_waitLayer.get()));
    engine.advanceSeconds(0.1);
    EXPECT_FALSE(shown(s->gp_waitLayer.get()));
    EXPECT_FALSE(shown(s->gp_waitLabel.get()));
    EXPECT_TRUE(s->isTouchEnabled());
    EXPECT_TRUE(engine.logged("GET = 0"));
    EXPECT_EQ(load("DB_CASH"), 0) << "nothing reported, nothing granted";
}

TEST_F(ShopPurchaseTest, ThePurchasesEndGrantsEachShopCodeAndDropsWhatIsNoShopPurchase) {
    struct Case {
        const char* what;
        int code;
        Owned after;
        bool achievement;  // the purchase achievement unlocked
        const char* logged;
    };
    Owned lobbyPackLeft = nothingOwned(kSpecialSetCode);
    const Case cases[] = {
        {"pack 1", 30, diamonds(30), true, "SAVE SAVE SAVE SAVE SAVE SAVE SAVE SAVE SAVE"},
        {"pack 2", 110, diamonds(110), true, "fontChange fontChange fontChange fontChange fontChange"},
        {"pack 3", 345, diamonds(345), true, "GET = 345"},
        {"pack 4", 600, diamonds(600), true, "GET = 600"},
        {"pack 5", 1250, diamonds(1250), true, "GET = 1250"},
        {"set B", kLimitedSetBCode, kSetB, false, "GET = 7777"},
        {"set A", kLimitedSetACode, kSetA, false, "GET = 9999"},
        {"nothing pending", 0, nothingOwned(0), false, "GET = 0"},
        {"the lobby's pack, left for the lobby", kSpecialSetCode, lobbyPackLeft, false, "GET = 0"},
        {"an unknown code", 5, nothingOwned(0), false, "purchase code 5 names no purchase; dropped"},
        {"a negative code", -30, nothingOwned(0), false, "purchase code -30 names no purchase; dropped"},
    };
    gameServices->setSignedInAnswer(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetOwned(gn::settings(), 0);
        ShopScene* s = freshShop(S::kCashShopTab);
        gameServices->clearCalls();
        if (c.code != 0) reportCode(c.code);
        s->gp_waitLayer->setVisible(true);
        s->CashBuyEnd();
        EXPECT_EQ(owned(gn::settings()), c.after);
        EXPECT_EQ(s->gi_cash, c.after.saved[2]) << "the labels were refreshed";
        EXPECT_EQ(unlocked(gameServiceIds::achvDiamondPurchase), c.achievement);
        EXPECT_TRUE(engine.logged(c.logged)) << c.logged;
        EXPECT_FALSE(shown(s->gp_waitLayer.get()));
        EXPECT_TRUE(s->isTouchEnabled());
        gn::settings().remove(kMailbox);
    }
}

TEST_F(ShopPurchaseTest, ASetsCodeReportsTheLifetimeGoldOnBothSidesOfTheBoardsBound) {
    const auto step = [](long long n) { return Call{Call::Kind::Increment, gameServiceIds::achvGold, n}; };
    const auto score = [](long long n) {
        return Call{Call::Kind::Score, gameServiceIds::boardLifetimeGold, n};
    };
    struct Case {
        bool signedIn;
        int lifetimeBefore;
        std::vector<Call> reports;
    };
    const Case cases[] = {
        {true, 2'345, {step(12), score(12'345)}},
        {true, 16'468'311, {step(16'478), score(16'478'311)}},
        {true, 16'468'312, {step(16'478)}},
        {false, 2'345, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lifetimeBefore);
        gameServices->setSignedInAnswer(c.signedIn);
        resetOwned(gn::settings(), kLimitedSetBCode);
        save("DB_Profile", c.lifetimeBefore, 9);
        ShopScene* s = freshShop(kItemTab);
        gameServices->clearCalls();
        s->CashBuyEnd();
        EXPECT_EQ(gameServiceReports(), c.reports);
        EXPECT_EQ(load("DB_Profile", 9), c.lifetimeBefore + 10'000);
        EXPECT_EQ(s->gi_profileGold, c.lifetimeBefore + 10'000);
    }
    // Signed out, a pack's code unlocks nothing.
    gameServices->clearCalls();
    reportCode(30);
    shop()->CashBuyEnd();
    EXPECT_EQ(load("DB_CASH"), 60);
    EXPECT_TRUE(gameServiceReports().empty());
}

TEST_F(ShopPurchaseTest, TheStoresSuccessGrantsOnlyTheProductTheShopStarted) {
    struct Case {
        int index;
        Owned after;
        Event event;
        int buyNumAfter;
    };
    const Case cases[] = {
        {0, diamonds(30), {"InApp", "Cash 30", "", 30}, kNoStoreProduct},
        {1, diamonds(110), {"InApp", "Cash 110", "", 110}, kNoStoreProduct},
        {2, diamonds(345), {"InApp", "Cash 345", "", 345}, kNoStoreProduct},
        {3, diamonds(600), {"InApp", "Cash 600", "", 600}, kNoStoreProduct},
        {4, diamonds(1250), {"InApp", "Cash 1250", "", 1250}, kNoStoreProduct},
        {10, kSetB, {"InApp", "Limited Set B", "", 1}, 10},
        {20, kSetA, {"InApp", "Limited Set A", "", 1}, 20},
    };
    gameServices->setSignedInAnswer(true);
    for (const Case& c : cases) {
        const StoreProduct* started = storeProductOf(c.index);
        ASSERT_NE(started, nullptr);
        SCOPED_TRACE(std::string(started->productId));
        resetOwned(gn::settings(), 0);
        ShopScene* s = freshShop(S::kCashShopTab);
        gameServices->clearCalls();
        s->CashBuy(c.index);
        const std::size_t events = analytics->events().size();
        purchases->sendSuccess(product(std::string(started->productId).c_str()));
        engine.stepFrames(1);
        EXPECT_TRUE(engine.logged("onSuccess"));
        EXPECT_EQ(owned(gn::settings()), c.after);
        EXPECT_EQ(eventsSince(events), std::vector<Event>{c.event});
        EXPECT_EQ(s->gi_cashBuyNum, c.buyNumAfter);
        // A pack unlocks the purchase achievement; a set's grant on this report calls nobody.
        if (c.index < 10) {
            EXPECT_EQ(gameServiceReports(),
                      (std::vector<Call>{{Call::Kind::Unlock, gameServiceIds::achvDiamondPurchase, 0}}));
        } else {
            EXPECT_TRUE(gameServiceReports().empty());
        }
        EXPECT_FALSE(shown(s->gp_cashShop.get())) << "closed, the wait being down";
        EXPECT_EQ(effectCount("IE02.wav"), 1);
        // The same success again grants nothing more.
        purchases->sendSuccess(product(std::string(started->productId).c_str()));
        engine.stepFrames(1);
        EXPECT_EQ(owned(gn::settings()), c.after);
        EXPECT_EQ(eventsSince(events).size(), 1u);
    }
}

TEST_F(ShopPurchaseTest, ASuccessOfWhatTheShopDidNotStartGrantsNothing) {
    ShopScene* s = freshShop(S::kCashShopTab);
    const std::size_t events = analytics->events().size();
    // Nothing started: not even the first pack.
    EXPECT_EQ(s->gi_cashBuyNum, kNoStoreProduct);
    for (const char* id : {"dia_1", "item_b", "hidden_1"}) {
        purchases->sendSuccess(product(id));
        engine.stepFrames(1);
    }
    // Pack 2 started, another pack and a set reported.
    s->CashBuy(1);
    for (const char* id : {"dia_1", "dia_5", "item_a", ""}) {
        purchases->sendSuccess(product(id));
        engine.stepFrames(1);
    }
    EXPECT_EQ(owned(gn::settings()), nothingOwned(0));
    EXPECT_EQ(analytics->events().size(), events);
    EXPECT_TRUE(
        engine.logged("ShopScene: onSuccess for dia_1, not the purchase the shop started; nothing granted"));
    EXPECT_TRUE(shown(s->gp_cashShop.get())) << "a stray success closes nothing";
}

TEST_F(ShopPurchaseTest, TheOtherListenerCallsOnlyLog) {
    ShopScene* s = freshShop(S::kCashShopTab);
    s->CashBuy(0);
    const gn::Product pack = product("dia_1");
    purchases->sendInitialized(true);
    purchases->sendFailure(pack, "declined");
    purchases->sendCanceled(pack);
    purchases->sendRestored(pack);
    purchases->sendCatalogue({pack});
    purchases->sendCatalogueFailure("offline");
    purchases->sendRestoreComplete(true, "done");
    engine.stepFrames(1);
    for (const char* line :
         {"onFailure", "onCanceled", "onRestored", "onProductRequestSuccess", "onProductRequestFailure"})
        EXPECT_TRUE(engine.logged(line)) << line;
    EXPECT_EQ(owned(gn::settings()), nothingOwned(0));
    EXPECT_TRUE(shown(s->gp_cashShop.get()));
    EXPECT_TRUE(audio->effectsPlayed().empty());
}

// The desktop store set to cancel, as the program's store answers a cancelled purchase: nothing
// is granted, and the wait ends all the same, for a pack and for a set.
TEST_F(ShopPurchaseTest, ACancelledPurchaseGrantsNothingAndTheWaitStillEnds) {
    gn::installPurchases(std::make_unique<gn::DesktopPurchases>(
        gn::DesktopPurchases::Config{.catalogue = {}, .outcome = gn::DesktopPurchases::Outcome::Cancel},
        [](int code) { reportCode(code); }));
    ShopScene* s = freshShop(S::kCashShopTab);
    s->buyPack(4);
    engine.advanceSeconds(2.6);
    s->ClosemenuCallback(S::tagCloseCashShop);
    s->gi_SubMenu = 1;
    s->gi_choice_SubMenu = 1;
    s->buyCheck();
    engine.advanceSeconds(2.6);
    for (const char* line :
         {"desktop store: dia_5 cancelled", "desktop store: item_b cancelled", "onCanceled"})
        EXPECT_TRUE(engine.logged(line)) << line;
    EXPECT_EQ(owned(gn::settings()), nothingOwned(0));
    EXPECT_FALSE(shown(s->gp_waitLayer.get()));
    EXPECT_TRUE(s->isTouchEnabled());
}

// One purchase of pack 4 or of set A, its two reports in every order the platform can send
// them, and the shop left for the lobby in between: granted once, the mailbox empty.
TEST_F(ShopPurchaseTest, EachPurchaseIsGrantedOnceInEveryOrderOfItsReports) {
    enum class At { Never, DuringWait, AfterWait, InTheLobby };
    struct Report {
        At code, success;
        bool successFirst;
    };
    const std::pair<const char*, Report> orders[] = {
        {"success first, code during the wait", {At::DuringWait, At::DuringWait, true}},
        {"code first, success during the wait", {At::DuringWait, At::DuringWait, false}},
        {"success during the wait, code after it", {At::AfterWait, At::DuringWait, true}},
        {"code during the wait, success after it", {At::DuringWait, At::AfterWait, false}},
        {"success during the wait, code met by the lobby's start", {At::InTheLobby, At::DuringWait, true}},
        {"only the success", {At::Never, At::DuringWait, true}},
        {"only the code, during the wait", {At::DuringWait, At::Never, false}},
        {"only the code, met by the lobby's start", {At::InTheLobby, At::Never, false}},
    };
    struct Purchase {
        const char* what;
        int index;
        Owned bought;
    };
    for (const Purchase& purchase : {Purchase{"pack 4", 3, diamonds(600)}, Purchase{"set A", 20, kSetA}}) {
        const StoreProduct* started = storeProductOf(purchase.index);
        for (const auto& [name, order] : orders) {
            SCOPED_TRACE(std::string(purchase.what) + ": " + name);
            resetOwned(gn::settings(), 0);
            ShopScene* s = freshShop(S::kCashShopTab);
            const std::size_t events = analytics->events().size();
            if (purchase.index == 20) {
                s->ClosemenuCallback(S::tagCloseCashShop);
                s->gi_SubMenu = 1;
                s->gi_choice_SubMenu = 2;
                s->buyCheck();
            } else {
                s->buyPack(purchase.index);
            }
            engine.advanceSeconds(0.6);  // requested
            const auto report = [&](At when) {
                if (order.success == when && order.successFirst)
                    purchases->sendSuccess(product(std::string(started->productId).c_str()));
                if (order.code == when) reportCode(started->code);
                if (order.success == when && !order.successFirst)
                    purchases->sendSuccess(product(std::string(started->productId).c_str()));
                engine.stepFrames(1);
            };
            report(At::DuringWait);
            engine.advanceSeconds(2);  // the wait has ended
            EXPECT_FALSE(shown(s->gp_waitLayer.get()));
            report(At::AfterWait);
            // A code that came after the wait is met when the cash shop closes, or stays.
            if (shown(s->gp_cashShop.get())) s->ClosemenuCallback(S::tagCloseCashShop);
            s->menuCallback(S::tagLeave);
            enterLobby();
            report(At::InTheLobby);
            enterLobby();  // the next start meets a code left by the last
            Owned found = owned(gn::settings());
            EXPECT_EQ(found, purchase.bought);
            EXPECT_LE(eventsSince(events).size(), 1u);
            EXPECT_FALSE(gn::settings().contains(kMailbox));
        }
    }
}

// The platform's thread reports a purchase while the shop takes the mailbox, over and over: the
// take and the grant are one step, so each purchase is paid exactly once.
TEST_F(ShopPurchaseTest, ACodeStoredFromAnotherThreadDuringTheTakeIsGrantedExactlyOnce) {
    ShopScene* s = freshShop(S::kCashShopTab);
    constexpr int kRounds = 300;
    for (int round = 1; round <= kRounds; ++round) {
        std::thread platform([] { reportCode(110); });
        for (int spin = 0; spin < 20; ++spin) s->CashBuyEnd();
        platform.join();
        s->CashBuyEnd();
        ASSERT_EQ(load("DB_CASH"), 110 * round) << "round " << round;
    }
    // And a set: many reports of its one purchase, one grant.
    std::vector<std::thread> reports;
    for (int i = 0; i < 8; ++i) reports.emplace_back([] { reportCode(kLimitedSetBCode); });
    for (int spin = 0; spin < 50; ++spin) s->CashBuyEnd();
    for (std::thread& t : reports) t.join();
    s->CashBuyEnd();
    EXPECT_EQ(load("DB_CASH"), 110 * kRounds + 30);
    EXPECT_EQ(load("DB_Gotcha"), 1);
    EXPECT_FALSE(gn::settings().contains(kMailbox));
}

// A child process on a real store that, over and over, puts a purchase back unbought with its
// code pending and grants it by one report; killed while the grant is under way, it leaves the
// code pending with nothing granted, or the whole purchase, never a part of it.
class ShopPurchaseKillTest : public ShopPurchaseTest {
protected:
    struct Grant {
        const char* what;
        int code;
        std::function<void(ShopScene&)> grant;
        Owned bought;
    };
    void runRound(const std::string& path, const Grant& grant, ShopScene& scene, int round) {
        if (!childStore_) {
            auto opened = gn::SqliteSettingsStore::open(path);
            if (!opened) ::_exit(2);
            childStore_ = opened.get();
            gn::installSettings(std::move(opened));
        }
        if (round % 2 == 1) {
            if (!childStore_->writeBatch([&] { resetOwned(*childStore_, grant.code); })) ::_exit(3);
            // The shop's copy of the gold achievement counter follows the store it was reset in.
            scene.gi_achvNum[9] = 0;
            // A success grants the purchase the shop started.
            if (grant.code == 0) scene.CashBuy(20);
        } else {
            grant.grant(scene);
        }
    }
    gn::SettingsStore* childStore_ = nullptr;
};

TEST_F(ShopPurchaseKillTest, AKillDuringAGrantLeavesTheCodePendingOrTheWholePurchase) {
    const Grant grants[] = {
        {"set A by its code", kLimitedSetACode, [](ShopScene& s) { s.CashBuyEnd(); }, kSetA},
        {"a pack by its code", 1250, [](ShopScene& s) { s.CashBuyEnd(); }, diamonds(1250)},
        {"set A by the store's success", 0, [](ShopScene& s) { s.onSuccess(product("item_a")); }, kSetA},
    };
    for (const Grant& grant : grants) {
        SCOPED_TRACE(grant.what);
        ShopScene* s = freshShop(kItemTab);
        for (const int rounds : {1, 9, 41}) {
            SCOPED_TRACE(rounds);
            gn::testing::TempFolder folder;
            const std::string path = folder.file(gn::SqliteSettingsStore::kDefaultFileName);
            ASSERT_TRUE(gn::testing::killAfterRound(2 * rounds - 1, [&](int round) {
                runRound(path, grant, *s, round);
            })) << "the child stopped on its own";
            auto reopened = gn::SqliteSettingsStore::open(path);
            ASSERT_NE(reopened, nullptr);
            Owned found = owned(*reopened);
            EXPECT_TRUE(found == nothingOwned(grant.code) || found == grant.bought)
                << "a part of the purchase";
        }
    }
}

}  // namespace
}  // namespace gravenook::test
