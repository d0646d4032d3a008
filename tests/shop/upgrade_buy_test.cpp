// Buying hero upgrades: the Upgrade button's check at the cap, at the price and one below; "yes"
// with the gold there, with the gold gone meanwhile, and "no"; the level kept for the chosen hero
// only, the counter, the card's hop, and many purchases of one card in a row.
#include "ShopTestSupport.h"
#include "shop/ShopUpgrades.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gravenook::test {
namespace {

using S = ShopScene;

gn::Vec2 columnAt(int column) {
    return {281 + 191 * static_cast<float>(column - 1), 321};
}

class UpgradeBuyTest : public ShopTest {
protected:
    // The upgrade tab with upgrade `upgrade` of hero `hero` at `level` chosen by touch, and
    // `gold` gold.
    ShopScene* chosen(int upgrade, int level, int gold, int hero = 1) {
        save("DB_Choice", hero);
        save("DB_GOLD", gold);
        save("DB_Upgrade", level, upgrade, hero);
        ShopScene* s = enterShop(1);
        if (upgrade > 4) s->menuCallback(S::tagNextPage);
        engine.tap(columnAt((upgrade - 1) % 4 + 1));
        audio->clearCalls();
        engine.clearLog();
        return s;
    }

    // The Upgrade button pressed as a player presses it.
    void pressUpgrade(const ShopScene& s) { engine.tap(s.gp_upgradeMenu->getPosition()); }
    void pressYes() { engine.tap({403, 236}); }
};

TEST_F(UpgradeBuyTest, TheCheckOpensTheConfirmationWithTheGoldThereAndShakesTheCardOneBelow) {
    struct Case {
        int level, price;
    };
    for (const Case& c : {Case{0, 900}, Case{10, 10'400}, Case{20, 25'000}, Case{29, 43'000}}) {
        for (const int gold : {c.price, c.price - 1}) {
            SCOPED_TRACE(std::to_string(c.level) + " with " + std::to_string(gold));
            ShopScene* s = chosen(3, c.level, gold);
            gn::Sprite* card = s->gp_entryCard[2].get();
            const gn::Vec2 rest = card->getPosition();
            pressUpgrade(*s);
            const bool enough = gold >= c.price;
            EXPECT_EQ(s->gp_buyConfirm->isVisible(), enough);
            EXPECT_EQ(effectCount("IE01.wav"), 1);
            EXPECT_EQ(effectCount("IE15.wav"), enough ? 0 : 1);
            EXPECT_EQ(card->getPosition() == rest, enough) << "the card shakes when the gold is short";
            engine.advanceSeconds(0.4);
            EXPECT_EQ(card->getPosition(), rest);
            EXPECT_EQ(load("DB_GOLD"), gold);
            EXPECT_EQ(load("DB_Upgrade", 3), c.level);
        }
    }
}

TEST_F(UpgradeBuyTest, TheButtonOfAnUpgradeAtTheCapOnlyHidesItself) {
    ShopScene* s = chosen(2, 30, 1'000'000);
    EXPECT_FALSE(s->gp_upgradeMenu->isVisible());
    s->gp_upgradeMenu->setVisible(true);  // as if it were still shown
    s->subCallback(S::tagUpgrade);
    EXPECT_FALSE(s->gp_upgradeMenu->isVisible());
    EXPECT_FALSE(s->gp_buyConfirm->isVisible());
    const std::vector<std::string> click{"IE01.wav"};
    EXPECT_EQ(audio->effectsPlayed(), click);
}

TEST_F(UpgradeBuyTest, YesBuysOneLevelForTheChosenHeroOnly) {
    save("DB_Upgrade", 7, 5, 1);
    save("ACHV_Num", 41, 18);
    ShopScene* s = chosen(5, 9, 10'000, 2);
    pressUpgrade(*s);
    ASSERT_TRUE(s->gp_buyConfirm->isVisible());
    pressYes();
    EXPECT_FALSE(s->gp_buyConfirm->isVisible());
    EXPECT_EQ(load("DB_Upgrade", 5, 2), 10);
    EXPECT_EQ(load("DB_Upgrade", 5, 1), 7) << "hero 1's level is left alone";
    EXPECT_EQ(load("DB_GOLD"), 1'000);
    EXPECT_EQ(load("ACHV_Num", 18), 42) << "the counter is stored at once";
    EXPECT_EQ(s->gi_achvNum[17], 42);
    EXPECT_EQ(effectCount("IE06.wav"), 1);
    // The refresh after "yes" shows the new level, its price and the gold.
    EXPECT_EQ(s->gp_upgradeLvLabel[0]->getString(), "LV 10");
    EXPECT_EQ(s->gp_upgradePriceLabel[0]->getString(), "10400");
    EXPECT_EQ(s->gp_goldLabel->getString(), "1000");
    EXPECT_TRUE(s->gp_upgradeMenu->isVisible());
}

TEST_F(UpgradeBuyTest, TheLastLevelHidesTheButtonAndShowsMax) {
    ShopScene* s = chosen(8, 29, 43'000);
    pressUpgrade(*s);
    pressYes();
    EXPECT_EQ(load("DB_Upgrade", 8), 30);
    EXPECT_EQ(load("DB_GOLD"), 0);
    EXPECT_FALSE(s->gp_upgradeMenu->isVisible());
    EXPECT_EQ(s->gp_upgradeText[3]->getString(), "MAX");
    EXPECT_EQ(s->gp_upgradeText[2]->getString(), "150%");
}

TEST_F(UpgradeBuyTest, YesWithTheGoldGoneMeanwhileChangesNothingAndStillRefreshes) {
    ShopScene* s = chosen(1, 0, 900);
    pressUpgrade(*s);
    ASSERT_TRUE(s->gp_buyConfirm->isVisible());
    save("DB_GOLD", 899);
    const gn::Vec2 rest = s->gp_entryCard[0]->getPosition();
    audio->clearCalls();
    engine.clearLog();
    pressYes();
    EXPECT_FALSE(s->gp_buyConfirm->isVisible());
    EXPECT_EQ(load("DB_GOLD"), 899);
    EXPECT_EQ(load("DB_Upgrade", 1), 0);
    EXPECT_EQ(load("ACHV_Num", 18), 0);
    EXPECT_EQ(s->gi_achvNum[17], 0);
    EXPECT_TRUE(audio->effectsPlayed().empty());
    EXPECT_EQ(s->gp_entryCard[0]->getNumberOfRunningActions(), 0U);
    EXPECT_EQ(s->gp_entryCard[0]->getPosition(), rest);
    EXPECT_TRUE(engine.logged("fontChange OK"));
    EXPECT_EQ(s->gp_goldLabel->getString(), "899");
}

TEST_F(UpgradeBuyTest, NoOnlyClosesTheConfirmation) {
    ShopScene* s = chosen(4, 3, 5'000);
    pressUpgrade(*s);
    audio->clearCalls();
    engine.tap({775, 236});
    EXPECT_FALSE(s->gp_buyConfirm->isVisible());
    EXPECT_EQ(load("DB_GOLD"), 5'000);
    EXPECT_EQ(load("DB_Upgrade", 4), 3);
    const std::vector<std::string> close{"IE02.wav"};
    EXPECT_EQ(audio->effectsPlayed(), close);
}

TEST_F(UpgradeBuyTest, ManyPurchasesOfOneCardInARowHopItWithoutDrift) {
    ShopScene* s = chosen(6, 0, 1'000'000);
    gn::Sprite* card = s->gp_entryCard[5].get();
    const gn::Vec2 rest = card->getPosition();
    int spent = 0;
    for (int level = 0; level < 6; ++level) {
        SCOPED_TRACE(level);
        pressUpgrade(*s);
        pressYes();
        spent += upgradePrice(level);
        // A hop runs for 0.5 s; the next purchase comes in the middle of it.
        engine.advanceSeconds(level % 2 == 0 ? 0.1 : 0.25);
        EXPECT_GT(card->getPositionY(), rest.y) << "in the air";
        EXPECT_EQ(card->getPositionX(), rest.x);
    }
    engine.advanceSeconds(0.6);
    EXPECT_EQ(card->getPosition(), rest);
    EXPECT_EQ(load("DB_Upgrade", 6), 6);
    EXPECT_EQ(load("DB_GOLD"), 1'000'000 - spent);
    EXPECT_EQ(load("ACHV_Num", 18), 6);

    // A shortage shake cut short by a purchase leaves no drift either.
    s->shortageShake(card);
    engine.advanceSeconds(0.05);
    s->UpgradeBuy();
    engine.advanceSeconds(0.6);
    EXPECT_EQ(card->getPosition(), rest);
}

}  // namespace
}  // namespace gravenook::test
