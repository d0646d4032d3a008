// The servant tab's labels: the cards of every page, the panel's reset, each servant's ability
// values at the first level, the one before the cap and the cap, the prices by class, the
// servant-level lock at every bound, a servant not owned, the roulette's column or nothing
// chosen, and a long translated text against the labels' byte bound. The expected texts are
// worked out here from the servants' value and price rules, not taken from the shop's tables.
#include "ShopTestSupport.h"
#include "platform/scene/ProgressTimer.h"
#include "support/TranslationFiles.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace gravenook::test {
namespace {

// A fixture that puts the servant tab into a chosen state and reads its labels. Tests store levels
// first, since `chosen` builds the shop and refreshes it before returning.
class ServantLabelsTest : public ShopTest {
protected:
    // A missing label gives "(none)", which keeps it apart from one that was emptied.
    static std::string text(const gn::RefPtr<gn::Label>& label) {
        return label ? label->getString() : "(none)";
    }

    // The entry of servant `servant`'s card: column 2 to 4 of its page.
    static int entryOfServant(int servant) {
        // Each page has four columns, the first being the roulette's, so the page number is added
        // to skip one column per page: servant 1 is entry 2, servant 4 is entry 6 and servant 15
        // is entry 20.
        const int page = (servant - 1) / 3 + 1;
        return servant + page;
    }

    // The servant tab on the servant's page with it chosen, after a refresh.
    ShopScene* chosen(int servant) {
        ShopScene* s = freshShop(2);
        // Page and choice are set directly, without taps, and the refresh afterwards writes both
        // the cards and the panel from them.
        s->gi_SubMenu = (servant - 1) / 3 + 1;
        s->gi_choice_SubMenu = entryOfServant(servant);
        s->fontChange();
        return s;
    }
};

TEST_F(ServantLabelsTest, TheCardsOfEveryPage) {
    struct Card {
        int servant;
        int level;
        int experience;
        const char* cost;  // empty: not owned
        float gauge;
    };
    // The gauge is the experience as a percentage of what the level needs, 20 plus 5 times the
    // level: level 29 needs 165, so 82 gives 49.69697. The cost follows the star class: 10, 30,
    // 60, 100 and 200.
    const Card cards[] = {
        Card{1, 1, 10, "10", 40.0f},  // 10 / (25 / 100)
        Card{2, 0, 0, "", 0.0f},      // not owned
        Card{3, 30, 0, "60", 0.0f},   // at the top, nothing to fill
        Card{4, 4, 30, "10", 75.0f},  // 30 / (40 / 100)
        Card{8, 2, 15, "30", 50.0f},  // 15 / (30 / 100)
        Card{9, 29, 82, "60", 49.69697f}, Card{10, 1, 0, "100", 0.0f},
        Card{12, 1, 5, "100", 20.0f},     Card{13, 3, 7, "200", 20.0f},  // 7 / (35 / 100)
        Card{15, 5, 45, "200", 100.0f},
    };
    for (const Card& c : cards) {
        save("DB_UnitLv", c.level, c.servant);
        save("DB_UnitExp", c.experience, c.servant);
    }
    ShopScene* s = freshShop(2);
    for (const Card& c : cards) {
        SCOPED_TRACE(c.servant);
        // The labels exist once per column and are reused by each page, so servants 1, 4, 10 and
        // 13 share index 0. The card pictures and the caches are indexed by servant instead.
        const auto card = static_cast<std::size_t>((c.servant - 1) % 3);
        s->gi_SubMenu = (c.servant - 1) / 3 + 1;
        s->fontChange();
        const bool owned = c.level > 0;
        EXPECT_EQ(text(s->gp_lvUpCostLabel[card]), c.cost);
        EXPECT_EQ(text(s->gp_unitLvLabel[card]), owned ? "LV " + std::to_string(c.level) : "");
        EXPECT_EQ(s->gp_lvUpCostIcon[card]->isVisible(), owned);
        const gn::Color3B tint = s->gp_unitCard[static_cast<std::size_t>(c.servant - 1)]->getColor();
        // A servant not owned is darkened to 100 of 255, and its level and cost texts are empty.
        EXPECT_EQ(tint.r, owned ? 255 : 100);
        EXPECT_EQ(tint.g, owned ? 255 : 100);
        EXPECT_NEAR(s->gp_unitExpGauge[card]->getPercentage(), c.gauge, 0.001f);
        EXPECT_EQ(s->gi_unitLvCache[static_cast<std::size_t>(c.servant - 1)], c.level);
        EXPECT_EQ(s->gi_unitExpCache[static_cast<std::size_t>(c.servant - 1)], c.experience);
    }
}

TEST_F(ServantLabelsTest, TheRoulettesColumnOrNothingChosenLeavesThePanelEmpty) {
    save("DB_UnitLv", 5, 1);
    save("DB_UnitLife", 3, 1);
    ShopScene* s = chosen(1);
    // Three ability levels at 600 make 1800. Checking it first shows that the panel was filled
    // before the loop empties it.
    ASSERT_EQ(text(s->gp_lifePrice), "1800");
    // 0 means nothing chosen, and 1, 5, 9, 13 and 17 are the roulette's column on the five pages.
    // 21 lies just past the last servant's entry, 20, and -3 lies below the first.
    for (const int entry : {0, 1, 5, 9, 13, 17, 21, -3}) {
        SCOPED_TRACE(entry);
        engine.clearLog();
        s->gi_choice_SubMenu = entry;
        s->fontChange();
        EXPECT_EQ(text(s->gp_unitInfo), "");
        EXPECT_EQ(text(s->gp_lifeTitle), "");
        EXPECT_EQ(text(s->gp_lifeText), "");
        EXPECT_EQ(text(s->gp_lifePrice), "");
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(text(s->gp_lifeStat[k]), "");
            EXPECT_EQ(text(s->gp_lifeValue[k]), "");
        }
        EXPECT_FALSE(s->gp_lifeMenu->isVisible());
        EXPECT_FALSE(s->gp_lifeLock->isVisible());
        EXPECT_FALSE(s->gp_lifeBlank->isVisible());
        // The lock text moves this label to 372, so the reset must also bring back its usual
        // place.
        EXPECT_EQ(s->gp_lifePrice->getPosition(), (gn::Vec2{412, 30}));
        EXPECT_TRUE(engine.logged("numUnut = 0"));
    }
}

TEST_F(ServantLabelsTest, EachServantsPanelAtTheFirstLevelTheOneBeforeTheCapAndTheCap) {
    struct Case {
        int servant;
        int ability;
        const char* now;
        const char* next;  // "" at the cap
        const char* price;
    };
    // Prices: levels 1 to A cost 600 (1-4), 900 (5-9), 1200 (10-14), 1500 (15-19), 1800 (20-24),
    // 2100 (25-) each, times 1, 2, 4, 8 or 16 by star class; 1 to 29 sum to 39900.
    for (const Case& c : {
             // Values rise by a fixed step and jump at the cap: servant 1 gains 2 a level, so
             // level 29 gives 10 + 28 x 2 = 66, but level 30 gives 80 rather than 68. For servants
             // 13 and 14 the first value changes only at the cap, from 40 to 60.
             Case{1, 1, "10%", "12%", "600"},
             Case{1, 29, "66%", "80%", "39900"},
             Case{1, 30, "80%", "", "MAX"},
             Case{2, 1, "0.10", "0.16", "1200"},
             Case{2, 29, "1.78", "2.00", "79800"},
             Case{2, 30, "2.00", "", "MAX"},
             Case{3, 1, "8000", "9000", "2400"},
             Case{3, 29, "36000", "40000", "159600"},
             Case{3, 30, "40000", "", "MAX"},
             Case{4, 1, "5.0%", "5.5%", "600"},
             Case{4, 29, "19.0%", "22.0%", "39900"},
             Case{4, 30, "22.0%", "", "MAX"},
             Case{5, 1, "5%", "6%", "1200"},
             Case{5, 29, "33%", "40%", "79800"},
             Case{5, 30, "40%", "", "MAX"},
             Case{6, 1, "30.0%", "31.2%", "2400"},
             Case{6, 29, "63.6%", "70.0%", "159600"},
             Case{6, 30, "70.0%", "", "MAX"},
             Case{7, 5, "7.0%", "7.5%", "3300"},  // 4 x 600 + 900
             Case{7, 29, "19.0%", "22.0%", "39900"},
             Case{7, 30, "22.0%", "", "MAX"},
             Case{8, 1, "5.0%", "5.8%", "1200"},
             Case{8, 29, "27.4%", "30.0%", "79800"},
             Case{8, 30, "30.0%", "", "MAX"},
             Case{9, 10, "12.5%", "13.0%", "32400"},  // (4 x 600 + 5 x 900 + 1200) x 4
             Case{9, 29, "22.0%", "25.0%", "159600"},
             Case{9, 30, "25.0%", "", "MAX"},
             Case{10, 1, "120%\n\n100", "120%\n\n112", "4800"},
             Case{10, 29, "120%\n\n436", "120%\n\n500", "319200"},
             Case{10, 30, "120%\n\n500", "", "MAX"},
             Case{11, 1, "20%\n\n60", "20%\n\n67", "4800"},
             Case{11, 29, "20%\n\n256", "20%\n\n300", "319200"},
             Case{11, 30, "20%\n\n300", "", "MAX"},
             Case{12, 1, "1 time\n\n12.0%", "1 time\n\n12.7%", "4800"},
             Case{12, 29, "1 time\n\n31.6%", "1 time\n\n35.0%", "319200"},
             Case{12, 30, "1 time\n\n35.0%", "", "MAX"},
             Case{13, 1, "40%\n\n30000", "40%\n\n31800", "9600"},
             Case{13, 29, "40%\n\n80400", "60%\n\n90000", "638400"},
             Case{13, 30, "60%\n\n90000", "", "MAX"},
             Case{14, 1, "40%\n\n60%", "40%\n\n65%", "9600"},
             Case{14, 29, "40%\n\n200%", "60%\n\n220%", "638400"},
             Case{14, 30, "60%\n\n220%", "", "MAX"},
         }) {
        SCOPED_TRACE(std::to_string(c.servant) + " at " + std::to_string(c.ability));
        save("DB_UnitLv", 30, c.servant);  // no lock
        save("DB_UnitLife", c.ability, c.servant);
        ShopScene* s = chosen(c.servant);
        const std::string number = std::to_string(c.servant);
        EXPECT_EQ(text(s->gp_lifeTitle), "Unit" + number);
        EXPECT_EQ(text(s->gp_unitDetail), "UnitInfo" + number);
        EXPECT_EQ(text(s->gp_lifeText), "UnitAbility" + number);
        EXPECT_EQ(text(s->gp_lifeStat[0]), "UnitAbility\nLv." + std::to_string(c.ability));
        // At the cap there is no next level, so the right column says "MAX" and its value stays
        // empty.
        EXPECT_EQ(text(s->gp_lifeStat[1]),
                  c.ability >= 30 ? "MAX" : "UnitAbility\nLv." + std::to_string(c.ability + 1));
        EXPECT_EQ(text(s->gp_lifeValue[0]), c.now);
        EXPECT_EQ(text(s->gp_lifeValue[1]), c.next);
        EXPECT_EQ(text(s->gp_lifePrice), c.price);
        EXPECT_EQ(s->gi_unitLife[static_cast<std::size_t>(c.servant - 1)], c.ability);
        EXPECT_TRUE(s->gp_lifeMenu->isVisible());
        EXPECT_FALSE(s->gp_lifeLock->isVisible());
        EXPECT_TRUE(s->gp_lifeBlank->isVisible());
        EXPECT_TRUE(engine.logged("numUnut = " + number));
    }
}

// The lock names the first bound above the servant's level, not the one the ability would finally
// need: at level 1 even ability 30 asks for level 5. The bounds are 5, 10, 15, 20 and 25, and then
// 30, which guards abilities 29 and 30.
TEST_F(ServantLabelsTest, TheServantLevelLockAtEveryBound) {
    struct Case {
        int level;
        int ability;
        int needed;  // 0: no lock
    };
    for (const Case& c : {
             Case{1, 4, 0},    Case{4, 4, 0},    Case{4, 5, 5},    Case{1, 30, 5},  // MAX, then the lock
             Case{5, 9, 0},    Case{5, 10, 10},  Case{9, 10, 10},  Case{10, 14, 0},  Case{10, 15, 15},
             Case{14, 15, 15}, Case{15, 19, 0},  Case{15, 20, 20}, Case{19, 20, 20}, Case{20, 24, 0},
             Case{20, 25, 25}, Case{24, 25, 25}, Case{25, 28, 0},  Case{25, 29, 30}, Case{27, 28, 0},
             Case{27, 29, 30}, Case{29, 30, 30}, Case{30, 29, 0},  Case{30, 30, 0},  Case{INT_MAX, 29, 0},
         }) {
        SCOPED_TRACE(std::to_string(c.level) + " / " + std::to_string(c.ability));
        save("DB_UnitLv", c.level, 5);
        save("DB_UnitLife", c.ability, 5);
        ShopScene* s = chosen(5);
        EXPECT_EQ(s->gp_lifeLock->isVisible(), c.needed != 0);
        EXPECT_EQ(s->gp_lifeMenu->isVisible(), c.needed == 0);
        const gn::Color3B tint = s->gp_lifePrice->getColor();
        if (c.needed != 0) {
            // The price and the lock share one label, so the lock's text replaces even "MAX", in
            // red and 40 units further left.
            EXPECT_EQ(text(s->gp_lifePrice), "UnitAbilityInfo " + std::to_string(c.needed));
            EXPECT_EQ(tint.r, 255);
            EXPECT_EQ(tint.g, 0);
            EXPECT_EQ(tint.b, 0);
            EXPECT_EQ(s->gp_lifePrice->getPosition(), (gn::Vec2{372, 30}));
        } else {
            EXPECT_EQ(tint.g, 255);
            // The colour and the place are checked without a lock too, since both belong to the
            // same label that a lock changes.
            EXPECT_EQ(s->gp_lifePrice->getPosition(), (gn::Vec2{412, 30}));
            EXPECT_EQ(text(s->gp_lifePrice).find("UnitAbilityInfo"), std::string::npos)
                << "a price, not a lock";
        }
    }
}

TEST_F(ServantLabelsTest, AServantNotOwnedShowsItsTextsAndValuesButNoPriceOrButton) {
    save("DB_UnitLife", 3, 7);
    ShopScene* s = chosen(7);
    EXPECT_EQ(text(s->gp_lifeTitle), "Unit7");
    // Ability 3 is two steps of 0.5 above the first level's 5.0. The values come from the ability
    // level alone, whether or not the servant is owned.
    EXPECT_EQ(text(s->gp_lifeValue[0]), "6.0%");
    EXPECT_EQ(text(s->gp_lifeValue[1]), "6.5%");
    EXPECT_EQ(text(s->gp_lifePrice), "");
    EXPECT_FALSE(s->gp_lifeMenu->isVisible());
    EXPECT_FALSE(s->gp_lifeLock->isVisible());
    EXPECT_TRUE(s->gp_lifeBlank->isVisible());
    // Servant 7 is the first card of page 3, and its level-up cost is empty as well.
    EXPECT_EQ(text(s->gp_lvUpCostLabel[0]), "");
}

TEST_F(ServantLabelsTest, AnAbilityLevelOfNothingOrFarAboveTheCap) {
    save("DB_UnitLv", 30, 1);
    ShopScene* s = chosen(1);  // no "DB_UnitLife": level 0, which costs nothing
    EXPECT_EQ(text(s->gp_lifeStat[0]), "UnitAbility\nLv.0");
    // The same rule carried one step below the first level: 10 - 2 = 8.
    EXPECT_EQ(text(s->gp_lifeValue[0]), "8%");
    EXPECT_EQ(text(s->gp_lifeValue[1]), "10%");
    EXPECT_EQ(text(s->gp_lifePrice), "") << "a price of nothing is not shown";

    save("DB_UnitLv", 30, 13);
    // At 1800 a level the second value would run far past the int range, so it has to be held at
    // the largest int instead of wrapping round to a negative number.
    save("DB_UnitLife", INT_MAX, 13);
    s = chosen(13);
    EXPECT_EQ(text(s->gp_lifeStat[0]), "UnitAbility\nLv.2147483647");
    EXPECT_EQ(text(s->gp_lifeValue[0]), "60%\n\n2147483647") << "held within the int range";
    EXPECT_EQ(text(s->gp_lifeStat[1]), "MAX");
    EXPECT_EQ(text(s->gp_lifePrice), "MAX");
}

TEST_F(ServantLabelsTest, ThePanelFollowsTheChosenEntryNotTheOpenPage) {
    save("DB_UnitLv", 2, 1);
    save("DB_UnitLife", 1, 1);
    ShopScene* s = chosen(1);
    // Just the page changes, the choice stays on servant 1. The cards follow the page while the
    // panel follows the choice, so the two may show servants of different pages.
    s->gi_SubMenu = 4;  // as after a draw of a four-star servant
    s->fontChange();
    EXPECT_EQ(text(s->gp_lifeTitle), "Unit1");
    EXPECT_EQ(text(s->gp_lifePrice), "600");
    EXPECT_EQ(text(s->gp_unitLvLabel[0]), "") << "servant 10 is on the page's first card";
}

TEST_F(ServantLabelsTest, ALongTranslatedTextStopsAtTheLabelsByteBound) {
    // A prefix of 60 three-byte characters: every text is 180 bytes and more.
    std::string longPrefix;
    for (int i = 0; i < 60; ++i) longPrefix += "\xEC\x84\x9C";
    // The translation is written before the shop is built, so that the labels are made from the
    // long texts.
    writeTranslation("translationGN_en.json", longPrefix, true);
    // Level 27 with ability 29 brings up the lock for level 30, so the price label carries a long
    // translated text instead of a short number.
    save("DB_UnitLv", 27, 1);
    save("DB_UnitLife", 29, 1);
    ShopScene* s = chosen(1);
    for (const std::string& label :
         {text(s->gp_lifeStat[0]), text(s->gp_lifeStat[1]), text(s->gp_lifePrice)}) {
        // 99 bytes hold exactly 33 of the three-byte characters.
        EXPECT_LE(label.size(), 99u);
        // The prefix alone is longer than the bound, so what is left consists of three-byte
        // characters and a remainder would mean one was cut in half.
        EXPECT_EQ(label.size() % 3, 0u) << "cut between characters";
        EXPECT_EQ(label.substr(0, 3), "\xEC\x84\x9C");
    }
    EXPECT_TRUE(s->gp_lifeLock->isVisible());
}

}  // namespace
}  // namespace gravenook::test
