// Gold for diamonds: each exchange with the diamonds at its price and one below (its own shake),
// "yes" with the diamonds lowered since and with no exchange chosen, the gold achievement
// counter held and stored, the lifetime total and its reports, two exchanges in a row, and an
// exchange and then a set in one visit.
#include "ShopTestSupport.h"
#include "grants/PurchaseGrants.h"
#include "shell/GameServiceIds.h"
#include "shell/PlatformEntryPoints.h"
#include "shop/ShopCashShop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace gravenook::test {
namespace {

using S = ShopScene;
using Call = gn::RecordingGameServices::Call;

// The cases open the shop on its cash shop tab, pick an exchange with chooseExchange and answer
// the confirmation through buyMenuCallback. Results are read from three places that have to agree:
// the store through load, the scene's cached members such as gi_achvNum, and the recorded game
// service calls. Stored values are written before freshShop so that the scene picks them up; a
// save after it changes the store behind the scene's back. Counter n of the store sits at index n
// - 1 of gi_achvNum.
class ShopExchangeTest : public ShopTest {
protected:
    // A null node counts as hidden, so a false here does not tell a hidden node from an absent
    // one.
    static bool shown(const gn::Node* node) { return node && node->isVisible(); }
    std::vector<Call> reports() const { return gameServices->calls(); }
};

TEST_F(ShopExchangeTest, EachExchangeWithTheDiamondsAtItsPriceAndOneBelow) {
    gameServices->setSignedInAnswer(true);
    for (int number = 1; number <= 5; ++number) {
        const CashColumn& column = kCashShopColumns[static_cast<std::size_t>(number - 1)];
        const gn::Vec2 place{187.0f + 192.0f * static_cast<float>(number - 1), 202};
        for (const bool enough : {true, false}) {
            SCOPED_TRACE(std::to_string(number) + (enough ? " at its price" : " one below"));
            // With exactly the price in hand a paid exchange leaves 0 diamonds, whatever the
            // column charges.
            const int cash = enough ? column.exchangeDiamonds : column.exchangeDiamonds - 1;
            save("DB_CASH", cash);
            save("DB_GOLD", 1'000);
            save("ACHV_Num", 100, 10);
            save("DB_Profile", 0, 9);
            ShopScene* s = freshShop(S::kCashShopTab);
            gameServices->clearCalls();
            s->chooseExchange(number);
            EXPECT_EQ(effectCount("IE01.wav"), 1);
            EXPECT_TRUE(shown(s->gp_packageFrame.get()));
            EXPECT_EQ(s->gp_packageFrame->getPosition(), place);
            EXPECT_EQ(shown(s->gp_buyConfirm.get()), enough);
            // A refused choice leaves 0, so a later "yes" finds no exchange to pay for.
            EXPECT_EQ(s->gi_exchangeNum, enough ? number : 0);
            gn::Sprite* image = s->gp_soulPackage[static_cast<std::size_t>(number - 1)].get();
            if (!enough) {
                EXPECT_EQ(effectCount("IE15.wav"), 1);
                EXPECT_EQ(image->getNumberOfRunningActions(), 1u) << "its own shake";
                // After 0.1 s the moves sum to +10 - 15 = -5. The remaining +5 must be done by
                // 0.15 s; the second step takes the clock to 0.2 s.
                engine.advanceSeconds(0.1);
                EXPECT_EQ(image->getPosition(), gn::Vec2(place.x - 5, place.y)) << "10 on, then 15 back";
                engine.advanceSeconds(0.1);
                EXPECT_EQ(image->getPosition(), place) << "over in 0.15 s, where it started";
                EXPECT_EQ(load("DB_CASH"), cash);
                continue;
            }
            s->buyMenuCallback(S::tagYes);
            EXPECT_EQ(effectCount("IE14.wav"), 1);
            EXPECT_EQ(load("DB_CASH"), 0);
            EXPECT_EQ(load("DB_GOLD"), 1'000 + column.exchangeGold);
            EXPECT_EQ(s->gi_achvNum[9], 100 + column.exchangeGold);
            EXPECT_EQ(load("ACHV_Num", 10), 100 + column.exchangeGold) << "stored at once";
            EXPECT_EQ(load("DB_Profile", 9), column.exchangeGold);
            EXPECT_EQ(s->gi_cash, 0) << "the labels were refreshed";
            EXPECT_GT(image->getNumberOfRunningActions(), 0u) << "the gold hops";
            // The exchange sends gold reports as well, and those depend on the totals, so the list
            // is searched for the unlock instead of being compared whole.
            EXPECT_TRUE(std::ranges::count(reports(),
                                           Call{Call::Kind::Unlock, gameServiceIds::achvExchange, 0}) == 1);
            // The choice, the frame and the cash shop stay for another exchange.
            EXPECT_TRUE(shown(s->gp_cashShop.get()));
            EXPECT_TRUE(shown(s->gp_packageFrame.get()));
            EXPECT_EQ(s->gi_exchangeNum, number);
        }
    }
}

TEST_F(ShopExchangeTest, TheLifetimeGoldIsReportedWithinTheBoardsBound) {
    struct Case {
        int number, lifetimeBefore;
        bool signedIn;
        std::vector<Call> reports;
    };
    // Steps are whole thousands of the lifetime total, not of the gain: 20'000 before exchange 3
    // and 77'500 after it give 77.
    const auto step = [](long long n) { return Call{Call::Kind::Increment, gameServiceIds::achvGold, n}; };
    const auto score = [](long long n) {
        return Call{Call::Kind::Score, gameServiceIds::boardLifetimeGold, n};
    };
    const Call unlock{Call::Kind::Unlock, gameServiceIds::achvExchange, 0};
    // The second case passes the board's bound: its total still gives 16'700 steps, but no score
    // is sent. The last case is signed out and reports nothing.
    const Case cases[] = {
        {3, 20'000, true, {step(77), score(77'500), unlock}},
        {5, 16'450'000, true, {step(16'700), unlock}},
        {1, 0, true, {step(5), score(5'000), unlock}},
        {3, 20'000, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lifetimeBefore);
        gameServices->setSignedInAnswer(c.signedIn);
        save("DB_CASH", 500);
        save("DB_Profile", c.lifetimeBefore, 9);
        ShopScene* s = freshShop(S::kCashShopTab);
        gameServices->clearCalls();
        s->chooseExchange(c.number);
        s->buyMenuCallback(S::tagYes);
        // Comparing the vectors fixes the order as well: increment, score, unlock.
        EXPECT_EQ(reports(), c.reports);
        // The lifetime total grows in the signed-out case too.
        EXPECT_EQ(s->gi_profileGold,
                  c.lifetimeBefore + kCashShopColumns[static_cast<std::size_t>(c.number - 1)].exchangeGold);
    }
}

TEST_F(ShopExchangeTest, YesPaysNothingWhenTheDiamondsWentDownOrNothingIsChosen) {
    save("DB_CASH", 60);
    save("DB_GOLD", 7);
    ShopScene* s = freshShop(S::kCashShopTab);
    // No exchange chosen yet: a "yes" over the cash shop exchanges nothing.
    s->gp_buyConfirm->setVisible(true);
    s->buyMenuCallback(S::tagYes);
    EXPECT_EQ(load("DB_CASH"), 60);
    EXPECT_EQ(load("DB_GOLD"), 7);
    EXPECT_FALSE(shown(s->gp_buyConfirm.get()));
    // Exchange 3 chosen, then diamonds spent elsewhere.
    s->chooseExchange(3);
    // The scene was built with 60 diamonds, so "yes" has to read the store again instead of
    // relying on the check made at the choice.
    save("DB_CASH", 49);
    audio->clearCalls();
    s->buyMenuCallback(S::tagYes);
    EXPECT_EQ(load("DB_CASH"), 49) << "never below zero";
    EXPECT_EQ(load("DB_GOLD"), 7);
    EXPECT_EQ(effectCount("IE14.wav"), 0);
    // "No" pays nothing and keeps the frame.
    save("DB_CASH", 60);
    s->chooseExchange(2);
    audio->clearCalls();
    s->buyMenuCallback(S::tagNo);
    EXPECT_EQ(effectCount("IE02.wav"), 1);
    EXPECT_EQ(load("DB_CASH"), 60);
    EXPECT_TRUE(shown(s->gp_packageFrame.get()));
}

TEST_F(ShopExchangeTest, TwoExchangesAndThenASetInOneVisitCountEveryGoldOnce) {
    save("DB_CASH", 40);
    save("ACHV_Num", 1'000, 10);
    ShopScene* s = freshShop(S::kCashShopTab);
    s->chooseExchange(2);
    s->buyMenuCallback(S::tagYes);
    // The first "yes" hid the confirmation; choosing again brings it back.
    s->chooseExchange(2);
    s->buyMenuCallback(S::tagYes);
    EXPECT_EQ(load("DB_CASH"), 0);
    // An exchange 2 costs 20 diamonds and pays 22'000 gold, so 40 diamonds are just enough for
    // two.
    EXPECT_EQ(load("DB_GOLD"), 44'000);
    // Set B bought in the same visit counts on from the cache.
    postPlatformResult(kPurchaseMailboxKey, kLimitedSetBCode);
    s->ClosemenuCallback(S::tagCloseCashShop);
    EXPECT_EQ(load("DB_ItemList", 1), 1);
    // Counting from the 1'000 read at the opening would drop the 44'000 exchanged since and store
    // 11'000 instead of 55'000.
    EXPECT_EQ(load("ACHV_Num", 10), 1'000 + 44'000 + 10'000);
    EXPECT_EQ(s->gi_achvNum[9], 1'000 + 44'000 + 10'000);
    // Leaving writes the same count.
    s->menuCallback(S::tagLeave);
    // Leaving writes the cache over the store, so a cache that lagged behind would undo gold
    // already counted.
    EXPECT_EQ(load("ACHV_Num", 10), 55'000);
}

}  // namespace
}  // namespace gravenook::test
