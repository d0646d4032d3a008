// The label refresh: the gold and diamonds, the upgrade cards of both pages for the chosen hero,
// the chosen upgrade's detail at level 0, in the middle, at the cap and far above it, and a tab
// outside the three. Prices and effects are worked out here from the upgrades' rules.
#include "ShopTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace gravenook::test {
namespace {

// Fixture for the label refresh. The tests change the store or the scene's page, tab and choice,
// then let fontChange or a page button redraw, and compare the texts.
class ShopLabelsTest : public ShopTest {
protected:
    static std::string text(const gn::RefPtr<gn::Label>& label) {
        // A missing label gives a text that no expectation uses, so the test fails with a readable
        // message instead of crashing.
        return label ? label->getString() : "(none)";
    }
};

TEST_F(ShopLabelsTest, TheGoldAndDiamondsAreReadAtEveryRefresh) {
    save("DB_GOLD", 12345);
    save("DB_CASH", 678);
    ShopScene* s = freshShop();
    EXPECT_EQ(text(s->gp_goldLabel), "12345") << "no thousands separator";
    EXPECT_EQ(text(s->gp_cashLabel), "678");
    save("DB_GOLD", 0);
    // Close to the top of a 32-bit int (2147483647), so the largest balances must be read and
    // printed without loss.
    save("DB_CASH", 2'000'000'000);
    s->fontChange();
    EXPECT_EQ(s->gi_gold, 0);
    EXPECT_EQ(s->gi_cash, 2'000'000'000);
    EXPECT_EQ(text(s->gp_goldLabel), "0");
    EXPECT_EQ(text(s->gp_cashLabel), "2000000000");
    EXPECT_EQ(engine.countLogged("fontChange OK........"), 1);
}

TEST_F(ShopLabelsTest, TheCardsOfBothPagesShowTheChosenHerosLevelsAndNextPrices) {
    save("DB_Choice", 2);
    // The levels sit at the bottom and on both sides of 10, 20 and 30, where the price may change
    // its step. Up to level 9 the next price is 900 * (level + 1), so level 9 costs 9000, but
    // level 10 costs 10400 and not 9900.
    const int levels[8] = {0, 1, 9, 10, 19, 20, 29, 30};
    for (int n = 1; n <= 8; ++n) {
        save("DB_Upgrade", levels[n - 1], n, 2);
        save("DB_Upgrade", 7, n, 1);  // another hero's levels are not shown
    }
    const char* prices[8] = {"900", "1800", "9000", "10400", "23000", "25000", "43000", "45000"};
    ShopScene* s = freshShop();
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(text(s->gp_upgradeLvLabel[column]), "LV " + std::to_string(levels[column]));
        EXPECT_EQ(text(s->gp_upgradePriceLabel[column]), prices[column]);
        EXPECT_EQ(s->gi_upgrade[column], levels[column]);
    }
    // Both pages share the same four labels, while gi_upgrade keeps all eight levels; column 0 now
    // shows upgrade 5.
    s->menuCallback(ShopScene::tagNextPage);
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(text(s->gp_upgradeLvLabel[column]), "LV " + std::to_string(levels[column + 4]));
        EXPECT_EQ(text(s->gp_upgradePriceLabel[column]), prices[column + 4]);
        EXPECT_EQ(s->gi_upgrade[column + 4], levels[column + 4]);
    }
}

TEST_F(ShopLabelsTest, TheChosenUpgradesDetailAtEveryLevelThatMatters) {
    struct Case {
        int upgrade;
        int level;
        const char* now;
        const char* next;
    };
    // The effect is the level times the upgrade's own step: upgrade 7 gives 2% a level, so level
    // 12 shows 24% and then 26%. From level 30 on the next value is "MAX". At INT_MAX the product
    // for upgrade 1 no longer fits, and the result stays at the largest int.
    for (const Case& c : {
             Case{1, 0, "0%", "10%"},  // a hero with no upgrades: one step of effect next
             Case{7, 12, "24%", "26%"}, Case{4, 3, "9%", "12%"}, Case{4, 29, "87%", "90%"},
             Case{4, 30, "90%", "MAX"}, Case{8, 1000, "5000%", "MAX"},  // levels are not clamped
             Case{1, INT_MAX, "2147483647%", "MAX"},                    // nor do they overflow
         }) {
        SCOPED_TRACE(c.upgrade);
        save("DB_Upgrade", c.level, c.upgrade);
        ShopScene* s = freshShop();
        // The page has to be turned before the choice is set, because turning it clears the
        // choice.
        if (c.upgrade > 4) s->menuCallback(ShopScene::tagNextPage);
        s->gi_choice_SubMenu = c.upgrade;
        s->fontChange();
        EXPECT_EQ(text(s->gp_upgradeText[2]), c.now);
        EXPECT_EQ(text(s->gp_upgradeText[3]), c.next);
        EXPECT_EQ(text(s->gp_upgradeText[1]), "Upgrade" + std::to_string(c.upgrade));
        // The second text's key lies 8 above the first, so upgrade 7 uses "Upgrade7" and
        // "Upgrade15".
        EXPECT_EQ(text(s->gp_upgradeText[0]), "Upgrade" + std::to_string(c.upgrade + 8));
        save("DB_Upgrade", 0, c.upgrade);
    }
}

// The detail is rewritten only while an upgrade is chosen, so clearing the choice leaves the old
// texts in place.
TEST_F(ShopLabelsTest, APageChangeKeepsTheLastDetailAndATabOutsideTheThreeOnlyTheCurrencies) {
    save("DB_Upgrade", 12, 7);
    ShopScene* s = freshShop();
    s->menuCallback(ShopScene::tagNextPage);
    s->gi_choice_SubMenu = 7;
    s->fontChange();
    ASSERT_EQ(text(s->gp_upgradeText[2]), "24%");
    s->menuCallback(ShopScene::tagPreviousPage);
    EXPECT_EQ(s->gi_choice_SubMenu, 0);
    EXPECT_EQ(text(s->gp_upgradeText[2]), "24%") << "the detail labels keep their texts";
    EXPECT_EQ(text(s->gp_upgradeLvLabel[2]), "LV 0") << "the cards show the new page";

    save("DB_GOLD", 55);
    save("DB_Upgrade", 3, 1);
    // Set directly to a tab with no section of its own. The new level 3 must not reach the card,
    // while the gold is still refreshed.
    s->gi_shopTab = 5;
    s->fontChange();
    EXPECT_EQ(text(s->gp_goldLabel), "55");
    EXPECT_EQ(text(s->gp_upgradeLvLabel[0]), "LV 0") << "no tab section for tab 5";
}

// The stored values 0, 7 and -3 all fall back to hero 1, whose level 5 must appear on the card;
// using them unchecked would read some other key.
TEST_F(ShopLabelsTest, AStoredHeroThatIsNoHeroIsTheFirst) {
    for (int stored : {0, 7, -3}) {
        save("DB_Choice", stored);
        save("DB_Upgrade", 5, 1, 1);
        ShopScene* s = freshShop();
        EXPECT_EQ(s->gi_choiceValtrix, 1) << stored;
        EXPECT_EQ(text(s->gp_upgradeLvLabel[0]), "LV 5") << stored;
        EXPECT_EQ(text(s->gp_upgradeHint), "UpgradeName1") << stored;
    }
}

}  // namespace
}  // namespace gravenook::test
