// A servant's level for diamonds and its ability (life) level for gold: the level-up's price
// of each class with the diamonds at the price and one below, the level cap, the charge with
// the diamonds gone since, its analytics event, the column's gauge, the mark's timing, the
// counter and the report, the hop; the life's price at each class with the check's strict test
// against the charge's, the charge with the gold gone since, the cap and a life level of 0.
#include "ShopTestSupport.h"
#include "platform/scene/ProgressTimer.h"

#include <gtest/gtest.h>

#include <string>

namespace gravenook::test {
namespace {

using S = ShopScene;
using Call = gn::RecordingGameServices::Call;

// Every test follows one path: save the player's state, make the shop with choose(), ask through
// subCallback(), then answer Yes through buyMenuCallback(). Asking and charging test the price
// separately, so several tests change the stored money between the two calls.
class ServantLevelsTest : public ShopTest {
protected:
    // The servant tab on servant `servant`'s page with its card chosen, as a touch leaves it.
    ShopScene* choose(int servant) {
        ShopScene* s = freshShop(2);
        // Three servants to a page, but four entries, because each page's first column is the
        // roulette. So the entry is the servant's number plus one for every page up to its own:
        // servant 5 is on page (5 - 1) / 3 + 1 = 2 and is entry 5 + 2 = 7.
        const int page = (servant - 1) / 3 + 1;
        s->gi_SubMenu = page;
        s->gi_choice_SubMenu = servant + page;
        s->fontChange();
        // Both buttons are shown by hand, whatever the servant's level, so a later check that one
        // is hidden can only pass if the code under test hid it.
        s->gp_lvUpMenu->setVisible(true);
        s->gp_lifeMenu->setVisible(true);
        // Cleared last, so that the counts of sounds and log lines in a test start at zero and
        // leave out what making and refreshing the shop caused.
        audio->clearCalls();
        engine.clearLog();
        return s;
    }

    int events() const { return static_cast<int>(analytics->events().size()); }
};

TEST_F(ServantLevelsTest, TheLevelUpPriceOfEachClassAtThePriceAndOneBelow) {
    struct Case {
        int servant;
        int price;
        const char* label;
    };
    // One servant for each star class; the label is the class as the analytics event must carry
    // it.
    for (const Case& c : {Case{1, 10, "1star"}, Case{5, 30, "2star"}, Case{9, 60, "3star"},
                          Case{11, 100, "4star"}, Case{14, 200, "5star"}}) {
        for (const int held : {c.price, c.price - 1}) {
            SCOPED_TRACE(std::to_string(c.servant) + " with " + std::to_string(held));
            save("DB_CASH", held);
            save("DB_UnitLv", 5, c.servant);
            save("DB_UnitExp", 12, c.servant);
            // A new shop for each amount, made after the saves, so no popup, shake or recorded
            // sound of the round before is left in the counts.
            ShopScene* s = choose(c.servant);
            s->subCallback(S::tagLvUp);
            const bool accepted = held >= c.price;
            EXPECT_EQ(s->gp_buyConfirm->isVisible(), accepted);
            // The click sounds whether or not the level-up is affordable; only the refusal adds
            // IE15 and the shake.
            EXPECT_EQ(effectCount("IE01.wav"), 1);
            EXPECT_EQ(effectCount("IE15.wav"), accepted ? 0 : 1);
            EXPECT_EQ(s->gp_unitCard[c.servant - 1]->getNumberOfRunningActions(), accepted ? 0u : 1u)
                << "the card shakes";
            if (!accepted) continue;
            EXPECT_EQ(s->gi_buyKind, S::buyLvUp);
            // The recorder may already hold events from making the shop or from earlier rounds, so
            // only the difference is tested.
            const int sent = events();
            s->buyMenuCallback(S::tagYes);
            // The player held exactly the price, so a right charge leaves 0.
            EXPECT_EQ(load("DB_CASH"), 0);
            EXPECT_EQ(load("DB_UnitLv", c.servant), 6);
            EXPECT_EQ(load("DB_UnitExp", c.servant), 12) << "the experience is kept";
            ASSERT_EQ(events(), sent + 1);
            EXPECT_EQ(analytics->events().back(),
                      (gn::RecordingAnalytics::Event{"UnitBuy", "LvUp", c.label, 1}));
            EXPECT_EQ(effectCount("IE07.wav"), 1);
            EXPECT_FALSE(s->gp_lvUpMenu->isVisible()) << "chosen again for the next level";
            EXPECT_EQ(engine.countLogged("fontChange OK"), 1);
            // Labels exist per column, not per servant: servant 14 is in column (14 - 1) % 3 = 1.
            EXPECT_EQ(s->gp_unitLvLabel[(c.servant - 1) % 3]->getString(), "LV 6");
        }
    }
}

TEST_F(ServantLevelsTest, NoLevelUpAtTheCap) {
    // Far more than the 30 diamonds this class costs, so the refusal can only come from the level.
    save("DB_CASH", 5000);
    save("DB_UnitLv", 30, 2);
    ShopScene* s = choose(2);
    s->subCallback(S::tagLvUp);
    EXPECT_FALSE(s->gp_buyConfirm->isVisible());
    EXPECT_EQ(effectCount("IE15.wav"), 1);
    EXPECT_EQ(s->gp_unitCard[1]->getNumberOfRunningActions(), 1u);
}

TEST_F(ServantLevelsTest, TheChargeWithTheDiamondsGoneSinceStoresNothing) {
    save("DB_CASH", 30);
    save("DB_UnitLv", 7, 8);
    ShopScene* s = choose(8);
    s->subCallback(S::tagLvUp);
    ASSERT_TRUE(s->gp_buyConfirm->isVisible());
    // One diamond short of the price of 30, and only after the confirmation opened: the charge has
    // to read the store again instead of relying on the earlier check.
    save("DB_CASH", 29);
    const int sent = events();
    // Drops the log up to here, so a refresh found below could only come from the Yes.
    engine.clearLog();
    s->buyMenuCallback(S::tagYes);
    ASSERT_EQ(events(), sent + 1) << "the event goes before the diamonds are tested";
    EXPECT_EQ(analytics->events().back().label, "2star");
    EXPECT_EQ(load("DB_CASH"), 29);
    EXPECT_EQ(load("DB_UnitLv", 8), 7);
    EXPECT_FALSE(s->gp_lvUpMenu->isVisible());
    EXPECT_FALSE(engine.logged("fontChange OK")) << "no refresh";
    EXPECT_EQ(effectCount("IE07.wav"), 0);
}

TEST_F(ServantLevelsTest, TheGaugeTheMarkTheCounterTheReportAndTheHop) {
    save("DB_CASH", 10);
    save("DB_UnitLv", 4, 4);
    save("DB_UnitExp", 30, 4);
    // Set before the shop is made, because the shop takes the signed-in answer once and keeps it.
    gameServices->setSignedInAnswer(true);
    ShopScene* s = choose(4);  // page 2, column 0
    // The cache counts from 0 and the store from 1, so index 16 here and "ACHV_Num" 17 below are
    // the same counter. Both must go up together.
    const int levels = s->gi_achvNum[16];
    gameServices->clearCalls();
    s->subCallback(S::tagLvUp);
    s->buyMenuCallback(S::tagYes);
    // The kept experience is measured against the new level: level 5 needs 20 + 5 * 5 = 45, so 30
    // fills two thirds. Against the old level's 40 it would be 75 %.
    EXPECT_NEAR(s->gp_unitExpGauge[0]->getPercentage(), 30.0f / 0.45f, 0.01f);  // 66.7 %
    EXPECT_EQ(load("ACHV_Num", 17), levels + 1);
    EXPECT_EQ(s->gi_achvNum[16], levels + 1);
    EXPECT_EQ(gameServices->calls(),
              (std::vector<Call>{{Call::Kind::Increment, "achievement.servant_levels_class_1", 1}}));
    EXPECT_EQ(s->gp_lvUpMark->getPosition(), (gn::Vec2{474, 340}));
    // Waits 0.3 s, fades in over 0.2 s, holds 0.5 s, fades out over 0.1 s.
    engine.advanceSeconds(0.25);
    // Each sample lies inside a phase and not on its edge: 0.25 s in the wait, 0.6 s in the hold
    // from 0.5 to 1.0 s, and 1.15 s just after the fade ends at 1.1 s.
    EXPECT_EQ(s->gp_lvUpMark->getOpacity(), 0);
    engine.advanceSeconds(0.35);  // 0.6 s
    EXPECT_EQ(s->gp_lvUpMark->getOpacity(), 255);
    engine.advanceSeconds(0.55);  // 1.15 s
    EXPECT_EQ(s->gp_lvUpMark->getOpacity(), 0);
    // The card hops where it stands.
    EXPECT_EQ(s->gp_unitCard[3]->getPosition(), (gn::Vec2{474, 329}));
    EXPECT_EQ(s->gp_unitCard[3]->getNumberOfRunningActions(), 0u);
}

TEST_F(ServantLevelsTest, TheCardHopsUpAndComesBack) {
    save("DB_CASH", 60);
    save("DB_UnitLv", 1, 6);
    ShopScene* s = choose(6);  // page 2, column 2
    s->subCallback(S::tagLvUp);
    s->buyMenuCallback(S::tagYes);
    // Sampled in mid-hop, since the start and the end have the same position and could not show
    // that the card moved. By 0.55 s in all it must be back.
    engine.advanceSeconds(0.15);
    EXPECT_GT(s->gp_unitCard[5]->getPosition().y, 329 + 30) << "near the top of the first hop";
    EXPECT_EQ(s->gp_unitCard[5]->getPosition().x, 858);
    engine.advanceSeconds(0.4);
    EXPECT_EQ(s->gp_unitCard[5]->getPosition(), (gn::Vec2{858, 329}));
}

TEST_F(ServantLevelsTest, TheLifeCheckIsStrictAndTheChargeIsNot) {
    struct Case {
        int servant;
        int life;
        int price;
    };
    // The price adds up all levels to the present one, times the class's factor. Servant 2 at life
    // 5: (4 * 600 + 900) * 2 = 6600. Servant 10 at life 10: (4 * 600 + 5 * 900 + 1200) * 8 =
    // 64800.
    for (const Case& c : {Case{2, 5, 6600}, Case{13, 1, 9600}, Case{7, 29, 39900}, Case{10, 10, 64800}}) {
        SCOPED_TRACE(c.servant);
        save("DB_UnitLv", 30, c.servant);
        save("DB_UnitLife", c.life, c.servant);
        // Exactly the price: refused.
        save("DB_GOLD", c.price);
        ShopScene* s = choose(c.servant);
        s->subCallback(S::tagLifeUpgrade);
        // The kind of purchase is set even though the check then refuses, so gi_buyKind alone does
        // not tell that a confirmation is open.
        EXPECT_EQ(s->gi_buyKind, S::buyLife);
        EXPECT_FALSE(s->gp_buyConfirm->isVisible());
        EXPECT_EQ(effectCount("IE15.wav"), 1);
        EXPECT_EQ(s->gp_lifeMenu->getNumberOfRunningActions(), 1u) << "the life button shakes";
        // One more: the confirmation; then the charge takes exactly the price, even when only
        // the price is left by then.
        save("DB_GOLD", c.price + 1);
        s = choose(c.servant);
        s->subCallback(S::tagLifeUpgrade);
        ASSERT_TRUE(s->gp_buyConfirm->isVisible());
        save("DB_GOLD", c.price);
        s->buyMenuCallback(S::tagYes);
        EXPECT_EQ(load("DB_GOLD"), 0);
        EXPECT_EQ(load("DB_UnitLife", c.servant), c.life + 1);
        EXPECT_EQ(effectCount("IE06.wav"), 1);
        EXPECT_TRUE(engine.logged("fontChange OK"));
    }
}

TEST_F(ServantLevelsTest, TheLifeChargeWithTheGoldGoneSinceChangesNothing) {
    save("DB_UnitLv", 30, 2);
    save("DB_UnitLife", 5, 2);
    // One above the price of 6600 is the least that passes the strict check; 6599 below is the
    // most that the charge must still refuse.
    save("DB_GOLD", 6601);
    ShopScene* s = choose(2);
    s->subCallback(S::tagLifeUpgrade);
    ASSERT_TRUE(s->gp_buyConfirm->isVisible());
    save("DB_GOLD", 6599);
    audio->clearCalls();
    s->buyMenuCallback(S::tagYes);
    EXPECT_EQ(load("DB_GOLD"), 6599);
    EXPECT_EQ(load("DB_UnitLife", 2), 5);
    EXPECT_EQ(effectCount("IE06.wav"), 0);
}

TEST_F(ServantLevelsTest, TheLifeCapAndALifeLevelOfNothing) {
    // The cap, one above it, and two levels whose price is 0. A test of the gold alone would let
    // those two through for nothing, so the level itself has to be tested.
    for (const int life : {30, 31, 0, -4}) {
        SCOPED_TRACE(life);
        save("DB_UnitLv", 30, 1);
        save("DB_UnitLife", life, 1);
        save("DB_GOLD", 1'000'000);
        ShopScene* s = choose(1);
        s->subCallback(S::tagLifeUpgrade);
        EXPECT_FALSE(s->gp_buyConfirm->isVisible());
        EXPECT_EQ(effectCount("IE15.wav"), 1);
        // A charge reached anyway does nothing either.
        s->gi_buyKind = S::buyLife;
        // The refused check left the confirmation closed, so the test opens it and sets the kind
        // by hand to reach the charge's own guard.
        s->gp_buyConfirm->setVisible(true);
        s->buyMenuCallback(S::tagYes);
        EXPECT_EQ(load("DB_GOLD"), 1'000'000) << "never free, never past the cap";
        EXPECT_EQ(load("DB_UnitLife", 1), life);
    }
}

TEST_F(ServantLevelsTest, ALifeUpgradeToTheCapLeavesTheLevelUpButtonAsItWas) {
    save("DB_UnitLv", 30, 3);
    save("DB_UnitLife", 29, 3);
    // Enough for the price at life 29 in this class, 39900 * 4 = 159600.
    save("DB_GOLD", 200'000);
    ShopScene* s = choose(3);
    s->subCallback(S::tagLifeUpgrade);
    s->buyMenuCallback(S::tagYes);
    EXPECT_EQ(load("DB_UnitLife", 3), 30);
    // Unlike the level-up's charge, which hides this button, the life charge must not touch it.
    EXPECT_TRUE(s->gp_lvUpMenu->isVisible());
    EXPECT_EQ(s->gp_lifePrice->getString(), "MAX") << "the refresh shows the cap";
}

}  // namespace
}  // namespace gravenook::test
