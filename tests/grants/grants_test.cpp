// Grants paid by the rules that differ between screens: the souls achievement raised from the
// store or from the screen's own copy, a payer that reports to nobody, a screen that keeps no
// copies of the counters, and the log lines named after the paying screen. What every payer
// shares (each reward, set and pack, their order and their batches) is shown through the lobby.
#include "grants/Grants.h"

#include "platform/store/SettingsStore.h"
#include "shell/GameServiceIds.h"
#include "shell/SaveStore.h"
#include "shell/SettingsKeys.h"
#include "support/EngineHarness.h"
#include "support/RecordingServices.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace gravenook {
namespace {

using Call = gn::RecordingGameServices::Call;

class GrantsTest : public ::testing::Test {
protected:
    void SetUp() override { services.install(gn::testing::RecordingServices::kGameServices); }

    static void save(const char* name, int value, int index = 0) { SaveStore().save(name, value, index, 1); }
    static int load(const char* name, int index = 0) { return SaveStore().load(name, index, 1); }

    gn::testing::EngineHarness engine;
    gn::testing::RecordingServices services;
};

TEST_F(GrantsTest, ASetsSoulCountersFollowThePayersBaseAndReportsOnlyWhenItReports) {
    struct Case {
        const char* what;
        CounterBase base;
        bool reports;
        int storedAfter;  // "ACHV_Num" 10 once set B is paid
        std::vector<Call> calls;
    };
    // The screen's copy holds 22,000 souls of this visit that are not stored yet.
    constexpr int kStored = 5'000;
    constexpr int kCached = kStored + 22'000;
    const std::vector<Call> lifetimeReports{{Call::Kind::Increment, gameServiceIds::achvGold, 12},
                                            {Call::Kind::Score, gameServiceIds::boardLifetimeGold, 12'345}};
    const Case cases[] = {
        {"from the store, reported", CounterBase::Store, true, kStored + 10'000, lifetimeReports},
        {"from the copy, reported", CounterBase::Cache, true, kCached + 10'000, lifetimeReports},
        {"from the copy, reported to nobody", CounterBase::Cache, false, kCached + 10'000, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        save("ACHV_Num", kStored, 10);
        save("DB_Profile", 2'345, 9);
        save("DB_GOLD", 0);
        save("DB_ItemList", 0, 1);  // set B not bought yet
        services.gameServices->clearCalls();
        std::array<int, 18> counts{};
        counts[9] = kCached;
        int lifetime = 0;
        const Grants grants({.screen = "ShopScene",
                             .upgradeHero = 1,
                             .reports = c.reports,
                             .counters = {.achievementCounts = counts, .lifetimeSouls = &lifetime},
                             .achievementBase = c.base});

        const PaidCode paid = grants.payPurchaseCode(kLimitedSetBCode, "CashBuyEnd");
        EXPECT_EQ(paid.code, kLimitedSetBCode);
        EXPECT_EQ(paid.diamonds, 30);
        EXPECT_EQ(load("ACHV_Num", 10), c.storedAfter);
        EXPECT_EQ(counts[9], c.storedAfter) << "the copy is what was stored";
        EXPECT_EQ(load("DB_Profile", 9), 12'345) << "the lifetime total is always the stored one";
        EXPECT_EQ(lifetime, 12'345);
        EXPECT_EQ(load("DB_GOLD"), 10'000);
        EXPECT_EQ(services.gameServices->calls(), c.calls);
    }
}

TEST_F(GrantsTest, APayerWithoutCopiesOfTheCountersPaysIntoTheStoreAlone) {
    save("DB_Lv", 0, 2);
    save("ACHV_Num", 3, 16);
    const Grants grants({.screen = "StageScene", .upgradeHero = 1, .reports = true});
    grants.grantReward("DB_Veronica", 1);
    grants.grantReward("DB_SOUL", 1'500);
    EXPECT_EQ(load("DB_Lv", 2), 1);
    EXPECT_EQ(load("ACHV_Num", 16), 4);
    EXPECT_EQ(load("ACHV_Num", 10), 1'500);
    EXPECT_EQ(load("DB_Profile", 9), 1'500);
    EXPECT_EQ(services.gameServices->calls(),
              (std::vector<Call>{{Call::Kind::Unlock, gameServiceIds::achvHero2, 0},
                                 {Call::Kind::Increment, gameServiceIds::achvGold, 1},
                                 {Call::Kind::Score, gameServiceIds::boardLifetimeGold, 1'500}}));

    // Copies shorter than the counters a grant moves are left alone past their end.
    std::array<int, 1> levels{7};
    std::array<int, 9> counts{};
    save("DB_Lv", 0, 2);
    const Grants shortCopies(
        {.screen = "StageScene", .counters = {.achievementCounts = counts, .heroLevels = levels}});
    shortCopies.grantReward("DB_Veronica", 1);
    shortCopies.grantReward("DB_SOUL", 10);
    EXPECT_EQ(levels[0], 7);
    EXPECT_EQ(counts, (std::array<int, 9>{}));
    EXPECT_EQ(load("ACHV_Num", 16), 5);
}

TEST_F(GrantsTest, WhatIsNotPaidIsLoggedUnderThePayersScreen) {
    const Grants grants({.screen = "ShopScene", .upgradeHero = 1});
    EXPECT_EQ(grants.payPurchaseCode(5, "CashBuyEnd").code, 0);
    EXPECT_TRUE(engine.logged("ShopScene: purchase code 5 names no purchase; dropped"));

    save("DB_Event2", 1, 1);
    EXPECT_EQ(grants.payPurchaseCode(kSpecialSetCode, "CashBuyEnd").code, 0);
    EXPECT_TRUE(engine.logged("ShopScene: CashBuyEnd: the event pack is granted already; nothing more"));
    EXPECT_FALSE(grants.paySpecialSet("onSuccess", kSpecialSetListenerChain));
    EXPECT_TRUE(engine.logged("ShopScene: onSuccess: the event pack is granted already; nothing more"));
    EXPECT_EQ(load("DB_CASH"), 0);
}

// One store purchase reported through both channels, in any order and any number of times: the
// first report of the purchase in flight pays it, the other is absorbed, a second success pays
// nothing, and a code of no purchase in flight is paid as the platform's report it is.
TEST_F(GrantsTest, APurchaseInFlightIsPaidByItsFirstReportOnly) {
    enum class Step { Start, Success, Code, StartOther, SuccessOther, CodeOther };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int reportedCode;  // the code the success and the code steps report
        int diamonds;      // DB_CASH afterwards
        bool recordLeft;   // the purchase still in flight afterwards
    };
    using enum Step;
    const Case cases[] = {
        {"success, then the code", {Start, Success, Code}, 600, 600, false},
        {"the code, then the success", {Start, Code, Success}, 600, 600, false},
        {"the success twice, then the code", {Start, Success, Success, Code}, 600, 600, false},
        {"only the success", {Start, Success}, 600, 600, true},
        {"only the code", {Start, Code}, 600, 600, true},
        {"a code with nothing started", {Code}, 600, 600, false},
        {"a success with nothing started", {Success}, 600, 0, false},
        {"another pack's success", {Start, Success}, 110, 0, true},
        {"a pack's late code after another pack started",
         {Start, Success, StartOther, Code},
         600,
         600,
         false},
        {"two purchases of one pack, each reported twice",
         {Start, Success, Code, Start, Code, Success},
         600,
         1200,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        save("DB_CASH", 0);
        for (const int code : {110, 600}) gn::settings().remove(purchaseInFlightKey(code));
        const Grants grants({.screen = "ShopScene", .upgradeHero = 1});
        for (const Step step : c.steps) {
            if (step == Start) grants.startPurchase(600);
            if (step == Success) (void)grants.payPurchaseSuccess(c.reportedCode, "onSuccess");
            if (step == Code) (void)grants.payPurchaseCode(c.reportedCode, "CashBuyEnd");
            if (step == StartOther) grants.startPurchase(110);
            if (step == SuccessOther) (void)grants.payPurchaseSuccess(110, "onSuccess");
            if (step == CodeOther) (void)grants.payPurchaseCode(110, "CashBuyEnd");
        }
        EXPECT_EQ(load("DB_CASH"), c.diamonds);
        EXPECT_EQ(gn::settings().contains(purchaseInFlightKey(600)), c.recordLeft);
    }
    EXPECT_TRUE(engine.logged(
        "ShopScene: CashBuyEnd: purchase code 600 was granted by the store's success; absorbed"));
    EXPECT_TRUE(engine.logged("ShopScene: onSuccess: purchase code 600 was granted by its code; absorbed"));

    // A limited set is paid once, whichever report meets it, and never again once bought.
    save("DB_ItemList", 0, 2);
    const Grants grants({.screen = "ShopScene", .upgradeHero = 1});
    grants.startPurchase(kLimitedSetACode);
    EXPECT_EQ(grants.payPurchaseCode(kLimitedSetACode, "CashBuyEnd").code, kLimitedSetACode);
    EXPECT_EQ(grants.payPurchaseCode(kLimitedSetACode, "lobby start").code, 0);
    EXPECT_TRUE(engine.logged("ShopScene: lobby start: Limited Set A is granted already; nothing more"));
    EXPECT_EQ(load("DB_ItemList", 12), 5);
}

}  // namespace
}  // namespace gravenook
