// The servant roulette: the odds of every roulette at every bound of both numbers and how many
// numbers each draw takes, the servants each roulette never gives, the popup's ticket badges,
// the choice at the price, one below and with a ticket, the payment by ticket and by currency
// and with the funds gone since the choice, the show frame by frame, every outcome of a draw
// (new, a level, the last level, a refund of each roulette), the daily counter, the reports,
// and the buttons and back key while the show runs. The odds cases come from the roulettes'
// table of chances, worked out by hand.
#include "ShopTestSupport.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/SkeletonNode.h"
#include "shop/ShopRoulettes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace gravenook::test {
namespace {

using S = ShopScene;
using Call = gn::RecordingGameServices::Call;

// Raw numbers that the draw reads as r (r - 1 modulo 100, plus 1).
int raw(int r) {
    // The draw takes the remainder by 100 and adds one, so raw(1) is 0 and raw(100) is 99, which
    // come back as 1 and 100.
    return r - 1;
}

// A fixture for driving a shop by its button callbacks with a scripted random source. Tests store
// the save data first, then build a shop with `drawing`, then run a purchase with `pay`, and step
// the engine through the show where they need it.
class RouletteTest : public ShopTest {
protected:
    // GoogleTest builds a new fixture for each test, so the scripted random source is in place
    // before a test body makes its first shop or draw.
    RouletteTest() { install(kRandom); }

    // A label that was never made reads as "(none)", so a comparison with an empty string fails
    // instead of crashing or passing by accident.
    static std::string text(const gn::RefPtr<gn::Label>& label) {
        return label ? label->getString() : "(none)";
    }

    // Chooses roulette `roulette` in its popup and says yes.
    void pay(ShopScene* s, int roulette) {
        // The order matters: opening the popup reads the ticket counts, the choice sets what is
        // being bought, and yes checks the funds again and pays.
        s->subCallback(S::tagRoulettePopup);
        // The three roulette tags follow one another, so roulette 3 is tagRoulette1 + 2.
        s->subCallback(S::tagRoulette1 + roulette - 1);
        s->buyMenuCallback(S::tagYes);
    }

    // A shop on the servant tab whose next draw reads `r` (and `r2`).
    ShopScene* drawing(std::vector<int> numbers) {
        // The numbers are set after the shop is built, so nothing drawn while building it can use
        // them up before the roulette does.
        ShopScene* s = freshShop(2);
        std::vector<int> values;
        for (const int r : numbers) values.push_back(raw(r));
        random->setValues(values);
        return s;
    }

    // Analytics events pile up over the cases of a test, so callers take this count before a
    // payment and compare with it afterwards.
    int analyticsCount() const { return static_cast<int>(analytics->events().size()); }
};

// The first number picks a page, or in roulette 3 up to 30 a servant directly, and the second
// picks a servant on that page. Each bound is tested on both sides, so a range shifted by one
// gives a wrong servant.
TEST_F(RouletteTest, TheOddsOfEveryRouletteAtEveryBoundAndTheNumbersEachDrawTakes) {
    struct Case {
        int roulette;
        int r;
        int r2;  // 0: no second number
        int servant;
    };
    // In roulette 1, r up to 36 means page 1, 37 to 70 page 2 and 71 to 100 page 3. On each page
    // r2 up to 75 gives the first servant, 76 to 95 the second and 96 to 100 the third. So r 70
    // with r2 76 is the second servant of page 2, servant 5.
    for (const Case& c : {
             Case{1, 1, 1, 1},     Case{1, 1, 75, 1},    Case{1, 1, 76, 2},   Case{1, 36, 95, 2},
             Case{1, 36, 96, 3},   Case{1, 36, 100, 3},  Case{1, 37, 1, 4},   Case{1, 70, 76, 5},
             Case{1, 70, 100, 6},  Case{1, 71, 75, 7},   Case{1, 100, 95, 8}, Case{1, 100, 96, 9},
             Case{2, 1, 75, 2},    Case{2, 33, 76, 3},   Case{2, 34, 1, 5},   Case{2, 66, 100, 6},
             Case{2, 67, 75, 8},   Case{2, 98, 76, 9},   Case{2, 99, 40, 10}, Case{2, 99, 41, 11},
             Case{2, 100, 80, 11}, Case{2, 100, 81, 12}, Case{3, 1, 0, 3},    Case{3, 10, 0, 3},
             Case{3, 11, 0, 6},    Case{3, 20, 0, 6},    Case{3, 21, 0, 9},   Case{3, 30, 0, 9},
             Case{3, 31, 35, 10},  Case{3, 31, 36, 11},  Case{3, 97, 70, 11}, Case{3, 97, 71, 12},
             Case{3, 98, 50, 13},  Case{3, 100, 51, 14},
         }) {
        SCOPED_TRACE(std::to_string(c.roulette) + ": " + std::to_string(c.r) + " " + std::to_string(c.r2));
        // The numbers after those the draw needs would give another servant if read.
        random->setValues({raw(c.r), raw(c.r2 == 0 ? 100 : c.r2), raw(1), raw(1)});
        // The count is taken after the numbers are set and just before the draw, so the difference
        // is what this one draw consumed.
        const std::size_t before = random->draws();
        EXPECT_EQ(drawRouletteServant(*rouletteRow(c.roulette)), c.servant);
        // Roulette 3 with r up to 30 must stop after one number. Reading a second one needlessly
        // would shift the numbers of later draws.
        EXPECT_EQ(random->draws() - before, c.r2 == 0 ? 1u : 2u);
    }
    // The whole range of the generator reads modulo 100.
    random->setValues({2'147'483'647, raw(1)});  // 47: r = 48, a one-star servant of page 2 ...
    // 48 lies within 37 to 70, so page 2, and r2 1 gives its first servant, 4. The remainder has
    // to be taken before one is added, since adding to the largest int would overflow.
    EXPECT_EQ(drawRouletteServant(*rouletteRow(1)), 4);
}

// All 10,000 pairs are drawn for each roulette. Comparing whole sets catches a servant that should
// be out of reach as well as one that can no longer be drawn.
TEST_F(RouletteTest, TheServantsEachRouletteNeverGives) {
    // Indexed by roulette minus one. Roulette 2 leaves out the one-star servants 1, 4 and 7,
    // roulette 3 starts at three stars, and servant 15 comes from none of them.
    const std::set<int> gives[3] = {
        {1, 2, 3, 4, 5, 6, 7, 8, 9},
        {2, 3, 5, 6, 8, 9, 10, 11, 12},
        {3, 6, 9, 10, 11, 12, 13, 14},
    };
    for (int roulette = 1; roulette <= 3; ++roulette) {
        std::set<int> drawn;
        for (int r = 1; r <= 100; ++r) {
            for (int r2 = 1; r2 <= 100; ++r2) {
                // Both numbers are set again for each pair, because a roulette 3 draw with r up to
                // 30 leaves the second one unread and it would otherwise become the next draw's
                // first.
                random->setValues({raw(r), raw(r2)});
                drawn.insert(drawRouletteServant(*rouletteRow(roulette)));
            }
        }
        EXPECT_EQ(drawn, gives[roulette - 1]) << roulette;
    }
}

TEST_F(RouletteTest, ThePopupsTicketBadgesByCount) {
    // The arguments are key, value and index, and the index is the roulette minus one: here one
    // ticket for roulette 2 and, on the next line, three for roulette 3.
    save("DB_Gotcha", 1, 1);
    save("DB_Gotcha", 3, 2);
    ShopScene* s = freshShop(2);
    s->subCallback(S::tagRoulettePopup);
    EXPECT_TRUE(s->gp_roulettePopup->isVisible());
    EXPECT_EQ(effectCount("IE01.wav"), 1);
    const bool shown[3] = {false, true, true};
    const char* counts[3] = {"0", "1", "3"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(s->gp_ticketBadge[k]->isVisible(), shown[k]) << k;
        EXPECT_EQ(s->gp_ticketLabel[k]->isVisible(), shown[k]) << k;
        // The count is written even where the badge is hidden, so roulette 1 holds the text "0"
        // without showing it.
        EXPECT_EQ(text(s->gp_ticketLabel[k]), counts[k]) << k;
    }
    // Counts read again at each opening.
    s->subCallback(S::tagCloseRoulette);
    EXPECT_FALSE(s->gp_roulettePopup->isVisible());
    EXPECT_EQ(effectCount("IE02.wav"), 1);
    // Twelve tickets now for roulette 1 and none for roulette 2, changed while the popup is
    // closed. The shop must not keep the counts of the first opening.
    save("DB_Gotcha", 12, 0);
    save("DB_Gotcha", 0, 1);
    s->subCallback(S::tagRoulettePopup);
    EXPECT_TRUE(s->gp_ticketBadge[0]->isVisible());
    EXPECT_EQ(text(s->gp_ticketLabel[0]), "12");
    EXPECT_FALSE(s->gp_ticketBadge[1]->isVisible());
    // The third count was not saved again and stays 3, so reopening reloads the stored values
    // rather than resetting them.
    EXPECT_EQ(s->gi_ticket, (std::array<int, 3>{12, 0, 3}));
}

// Each price is tried exactly met, missed by one, and missed but covered by a ticket. The prices
// are 4000 gold, 8000 gold and 40 of "DB_CASH".
TEST_F(RouletteTest, ChoosingAtThePriceOneBelowAndWithATicket) {
    struct Case {
        int roulette;
        const char* currency;
        int held;
        int tickets;
        bool accepted;
    };
    const int kinds[3] = {S::buyRoulette1, S::buyRoulette2, S::buyRoulette3};
    for (const Case& c : {
             Case{1, "DB_GOLD", 4000, 0, true},
             Case{1, "DB_GOLD", 3999, 0, false},
             Case{1, "DB_GOLD", 0, 1, true},
             Case{2, "DB_GOLD", 8000, 0, true},
             Case{2, "DB_GOLD", 7999, 0, false},
             Case{2, "DB_GOLD", 7999, 1, true},
             Case{3, "DB_CASH", 40, 0, true},
             Case{3, "DB_CASH", 39, 0, false},
             Case{3, "DB_CASH", 0, 2, true},
         }) {
        SCOPED_TRACE(std::to_string(c.roulette) + " " + std::to_string(c.held) + " " +
                     std::to_string(c.tickets));
        // Both currencies are emptied before the tested one is set, so money left by the case
        // before cannot pay for this one.
        save("DB_GOLD", 0);
        save("DB_CASH", 0);
        save(c.currency, c.held);
        for (int k = 0; k < 3; ++k) save("DB_Gotcha", k == c.roulette - 1 ? c.tickets : 0, k);
        // Another roulette's ticket does not pay for this one.
        save("DB_Gotcha", 5, c.roulette % 3);
        ShopScene* s = freshShop(2);
        s->subCallback(S::tagRoulettePopup);
        // Opening the popup plays IE01.wav as well, so the calls are cleared to count just the
        // sound of the choice.
        audio->clearCalls();
        s->subCallback(S::tagRoulette1 + c.roulette - 1);
        EXPECT_EQ(s->gi_buyKind, kinds[c.roulette - 1]) << "set whether or not the choice is taken";
        EXPECT_EQ(s->gp_buyConfirm->isVisible(), c.accepted);
        EXPECT_EQ(s->gp_roulettePopup->isVisible(), !c.accepted);
        EXPECT_EQ(effectCount("IE01.wav"), c.accepted ? 1 : 0);
        EXPECT_EQ(effectCount("IE15.wav"), c.accepted ? 0 : 1);
        EXPECT_EQ(s->gp_rouletteButton[c.roulette - 1]->getNumberOfRunningActions(), c.accepted ? 0u : 1u)
            << "the refused roulette shakes";
        EXPECT_EQ(load(c.currency), c.held) << "a choice charges nothing";
    }
}

// A ticket is used before money even when the money would do: 9000 gold and two tickets leave 9000
// gold and one ticket.
TEST_F(RouletteTest, PayingByTicketFirstByCurrencyAndNotAtAllWhenTheFundsWentSince) {
    struct Case {
        int roulette;
        const char* currency;
        int held;
        int tickets;
        const char* action;
        const char* label;
        int heldAfter;
        int ticketsAfter;
    };
    for (const Case& c : {
             Case{1, "DB_GOLD", 9000, 2, "1~3", "Ticket", 9000, 1},
             Case{1, "DB_GOLD", 9000, 0, "1~3", "Gold", 5000, 0},
             Case{2, "DB_GOLD", 8000, 1, "2~4", "Ticket", 8000, 0},
             Case{2, "DB_GOLD", 8000, 0, "2~4", "Gold", 0, 0},
             Case{3, "DB_CASH", 45, 1, "3~5", "Ticket", 45, 0},
             Case{3, "DB_CASH", 45, 0, "3~5", "Dia", 5, 0},
         }) {
        SCOPED_TRACE(std::to_string(c.roulette) + " " + c.label);
        save(c.currency, c.held);
        save("DB_Gotcha", c.tickets, c.roulette - 1);
        // With 50 and 50 roulette 1 gives servant 4, roulette 2 servant 5 and roulette 3 servant
        // 11. Which one is drawn does not matter here, but the payment needs a draw to go through.
        ShopScene* s = drawing({50, 50});
        const int events = analyticsCount();
        pay(s, c.roulette);
        EXPECT_EQ(load(c.currency), c.heldAfter);
        EXPECT_EQ(load("DB_Gotcha", c.roulette - 1), c.ticketsAfter);
        ASSERT_EQ(analyticsCount(), events + 1);
        // The action names the range of star classes the roulette gives, and the label names what
        // paid.
        EXPECT_EQ(analytics->events().back(),
                  (gn::RecordingAnalytics::Event{"UnitBuy", c.action, c.label, 1}));
        EXPECT_TRUE(s->gp_roulette->isVisible()) << "the show starts";
        EXPECT_EQ(effectCount("IE08.wav"), 1);
        // The show lasts 3.5 seconds, so this runs it to its end before the next case builds
        // another shop.
        engine.advanceSeconds(4.0);
    }

    // The funds lowered between the choice and yes.
    save("DB_GOLD", 4000);
    save("DB_Gotcha", 0, 0);
    ShopScene* s = drawing({50, 50});
    s->subCallback(S::tagRoulettePopup);
    s->subCallback(S::tagRoulette1);
    // The choice was accepted at exactly 4000. One gold less now means that yes can refuse only by
    // checking the stored funds again.
    save("DB_GOLD", 3999);
    const int events = analyticsCount();
    // The array starts at 0 and the stored counters at 1, so element 13 is "ACHV_Num" 14, the
    // number of counted draws.
    const int counted = s->gi_achvNum[13];
    audio->clearCalls();
    const std::size_t draws = random->draws();
    s->buyMenuCallback(S::tagYes);
    EXPECT_EQ(load("DB_GOLD"), 3999) << "nothing charged";
    EXPECT_FALSE(s->gp_roulette->isVisible()) << "no show";
    EXPECT_EQ(analyticsCount(), events);
    EXPECT_TRUE(audio->effectsPlayed().empty()) << "no sound";
    EXPECT_EQ(random->draws(), draws) << "nothing drawn";
    EXPECT_EQ(s->gi_achvNum[13], counted);
}

TEST_F(RouletteTest, TheShowFrameByFrame) {
    save("DB_GOLD", 4000);
    save("DB_UnitLv", 3, 8);  // r 100, r2 95: servant 8, on page 3
    ShopScene* s = drawing({100, 95});
    // The shop is moved to page 2 so that the jump to the drawn servant's page 3 can be seen.
    s->menuCallback(S::tagNextPage);  // page 2, nothing chosen
    // Entry 7 is servant 5, on page 2. It is set by hand so that the payment has a choice to
    // clear.
    s->gi_choice_SubMenu = 7;
    pay(s, 1);
    EXPECT_EQ(s->gi_choice_SubMenu, 0);
    EXPECT_EQ(s->gi_shopTab, 2);
    EXPECT_FALSE(s->gp_servantTab->isVisible());
    EXPECT_TRUE(s->gp_unitHint->isVisible());
    EXPECT_FALSE(s->gp_unitDetail->isVisible());
    EXPECT_TRUE(s->gp_roulette->isVisible());
    EXPECT_EQ(s->gp_roulette->getCurrentAnimation(0), "Mv");
    EXPECT_EQ(load("DB_UnitLv", 8), 3) << "stored at the payment";
    // A draw gives 25 experience. Level 3 needs 35, so servant 8 keeps its level and its bar
    // stands at 25.
    EXPECT_EQ(load("DB_UnitExp", 8), 25);

    // The draw shows one second in: frame 60.
    int frame = 0;
    // The star's index is the class minus one, so this waits for the two-star badge. The limit of
    // 200 frames turns a show that never gets there into a failed check instead of an endless
    // loop.
    while (!s->gp_drawStar[1]->isVisible() && frame < 200) {
        engine.stepFrames(1);
        ++frame;
    }
    EXPECT_EQ(frame, 60);
    EXPECT_EQ(s->gi_SubMenu, 3) << "the drawn servant's page";
    ASSERT_NE(s->gp_drawIcon.get(), nullptr);
    EXPECT_EQ(s->gp_drawIcon->getParent(), s->gp_roulette.get());
    EXPECT_EQ(imageOf(s->gp_drawIcon.get()), "Shop02_Unit08.png");
    EXPECT_TRUE(s->gp_drawExpBar->isVisible());
    EXPECT_EQ(s->gi_unitExpCache[7], 25);
    // The end 2.5 s later: frame 210.
    while (s->gp_roulette->isVisible() && frame < 400) {
        engine.stepFrames(1);
        ++frame;
    }
    EXPECT_EQ(frame, 210);
    EXPECT_TRUE(s->gp_servantTab->isVisible()) << "the tab restored";
    EXPECT_FALSE(s->gp_drawExpBar->isVisible());
    for (int star = 0; star < 5; ++star) EXPECT_FALSE(s->gp_drawStar[star]->isVisible());
    EXPECT_EQ(s->gp_drawIcon.get(), nullptr);
    EXPECT_EQ(s->gi_SubMenu, 3);
    EXPECT_EQ(s->gi_choice_SubMenu, 0) << "no entry chosen";
    // Servant 8 is the second card of page 3, hence index 1. Its text shows that the cards were
    // refreshed for the new page.
    EXPECT_EQ(text(s->gp_unitLvLabel[1]), "LV 3") << "the page's cards";
    EXPECT_TRUE(engine.logged("gi_SubMenu = 3"));
    for (int dot = 0; dot < 5; ++dot) {
        EXPECT_TRUE(s->gp_pageDot[dot]->isVisible());
        EXPECT_EQ(s->gp_pageDotOn[dot]->isVisible(), dot == 2) << dot;
    }
}

// A servant not owned starts at level 1 with no experience. An owned one gains 25, and a level
// costs 20 plus 5 times its number: 3 + 25 = 28 stays below the 30 of level 2, while 164 + 25 =
// 189 passes the 165 of level 29 and leaves 24.
TEST_F(RouletteTest, WhatEachDrawStoresShowsAndCounts) {
    struct Case {
        const char* what;
        int levelBefore;
        int expBefore;
        int lifeBefore;
        int level;
        int experience;
        int life;
        bool isNew;
        bool levelUp;
        int levels;  // counter 17 raised by
    };
    // Roulette 3, r 1: servant 3, a three-star servant.
    for (const Case& c : {
             Case{"new", 0, 0, 0, 1, 0, 1, true, false, 1},
             Case{"new, life kept", 0, 40, 6, 1, 0, 6, true, false, 1},
             Case{"some experience", 2, 3, 1, 2, 28, 1, false, false, 0},
             Case{"a level", 1, 0, 1, 2, 0, 1, false, true, 1},
             Case{"the last level, the rest kept", 29, 164, 4, 30, 24, 4, false, true, 1},
         }) {
        SCOPED_TRACE(c.what);
        save("DB_CASH", 40);
        save("DB_UnitLv", c.levelBefore, 3);
        save("DB_UnitExp", c.expBefore, 3);
        save("DB_UnitLife", c.lifeBefore, 3);
        gameServices->setSignedInAnswer(true);
        ShopScene* s = drawing({1});
        // Calls made while the shop was being built are dropped, so the list compared below holds
        // just what the draw reported.
        gameServices->clearCalls();
        const int draws = s->gi_achvNum[13];
        const int levels = s->gi_achvNum[16];
        pay(s, 3);
        EXPECT_EQ(load("DB_UnitLv", 3), c.level);
        EXPECT_EQ(load("DB_UnitExp", 3), c.experience);
        EXPECT_EQ(load("DB_UnitLife", 3), c.life);
        EXPECT_EQ(load("ACHV_Num", 14), draws + 1) << "counted and stored";
        // A new servant raises this counter too, going from level 0 to 1, although it shows no
        // level mark and reports no increment.
        EXPECT_EQ(load("ACHV_Num", 17), levels + c.levels);
        EXPECT_EQ(effectCount("IE07.wav"), 0) << "not before the show's draw";
        // The draw appears at 1.0 seconds, so 1.1 is just past it. The marks fade in later, and
        // each wait below moves on to the next one.
        engine.advanceSeconds(1.1);
        EXPECT_TRUE(s->gp_drawStar[2]->isVisible()) << "the class's badge";
        EXPECT_EQ(s->gp_drawExpBar->isVisible(), !c.isNew);
        EXPECT_EQ(effectCount("IE07.wav"), c.levelUp ? 1 : 0);
        engine.advanceSeconds(0.3);
        EXPECT_EQ(s->gp_newMark->getOpacity() > 0, c.isNew) << "the new mark fades in";
        engine.advanceSeconds(0.5);
        EXPECT_EQ(s->gp_lvUpMark->getOpacity() > 0, c.levelUp) << "the level mark fades in";
        // The order is part of the check: the servant's class first, then the level if there was
        // one, then the roulette itself.
        std::vector<Call> expected{{Call::Kind::Unlock, "achievement.servant_class_3", 0}};
        if (c.levelUp) expected.push_back({Call::Kind::Increment, "achievement.servant_levels_class_3", 1});
        expected.push_back({Call::Kind::Unlock, "achievement.roulette", 0});
        EXPECT_EQ(gameServices->calls(), expected);
        engine.advanceSeconds(2.0);
        EXPECT_EQ(s->gi_unitLvCache[2], c.level);
        EXPECT_EQ(s->gi_unitExpCache[2], c.experience);
    }
}

// The servant keeps level 30 and its ability level, but its stored experience drops from 12 to 0.
// The gold roulettes charge and return the same amount, so 10000 stays 10000.
TEST_F(RouletteTest, ADrawAtTheTopLevelGivesThePriceBackInKindAndIsNotCounted) {
    struct Case {
        int roulette;
        int r;
        int r2;
        int servant;
        const char* refund;
    };
    for (const Case& c :
         {Case{1, 1, 1, 1, "UnitLvMax"}, Case{2, 1, 1, 2, "UnitLvMax2"}, Case{3, 1, 0, 3, "UnitLvMax3"}}) {
        SCOPED_TRACE(c.roulette);
        save("DB_GOLD", 10000);
        save("DB_CASH", 40);
        // With no ticket for roulette 3 its price is paid from the 40 held, and the one ticket
        // found afterwards can only be the refund.
        save("DB_Gotcha", 0, 2);
        save("DB_UnitLv", 30, c.servant);
        save("DB_UnitExp", 12, c.servant);
        save("DB_UnitLife", 9, c.servant);
        save("DB_Day", 0, 2);  // the first daily set
        gameServices->setSignedInAnswer(true);
        ShopScene* s = drawing({c.r, c.r2 == 0 ? 50 : c.r2});
        gameServices->clearCalls();
        const int draws = s->gi_achvNum[13];
        const int daily = load("ACHV_Num", 23);
        pay(s, c.roulette);
        EXPECT_EQ(load("DB_GOLD"), 10000) << "gold roulettes give their price back";
        EXPECT_EQ(load("DB_CASH"), c.roulette == 3 ? 0 : 40);
        EXPECT_EQ(load("DB_Gotcha", 2), c.roulette == 3 ? 1 : 0) << "the diamond roulette gives a ticket";
        EXPECT_EQ(load("DB_UnitLv", c.servant), 30);
        EXPECT_EQ(load("DB_UnitExp", c.servant), 0);
        EXPECT_EQ(load("DB_UnitLife", c.servant), 9);
        EXPECT_EQ(s->gi_achvNum[13], draws) << "not counted";
        EXPECT_EQ(load("ACHV_Num", 23), daily + 1) << "still a daily draw";
        engine.advanceSeconds(1.3);
        EXPECT_EQ(text(s->gp_lvMaxLabel), c.refund);
        EXPECT_GT(s->gp_lvMaxLabel->getOpacity(), 0);
        // The drawn servants 1, 2 and 3 have one, two and three stars, which happens to match the
        // roulette's number, so it can serve as the badge index.
        EXPECT_TRUE(s->gp_drawStar[static_cast<std::size_t>(c.roulette - 1)]->isVisible());
        ASSERT_FALSE(gameServices->calls().empty());
        // The first report depends on the star class, and the one-star name carries no class
        // number.
        EXPECT_EQ(gameServices->calls().front().id, c.roulette == 1   ? "achievement.servant"
                                                    : c.roulette == 2 ? "achievement.servant_class_2"
                                                                      : "achievement.servant_class_3");
        engine.advanceSeconds(2.5);
        EXPECT_EQ(s->gp_lvMaxLabel->getOpacity(), 0) << "faded out again";
    }
}

TEST_F(RouletteTest, TheDailyCounterOnBothDaySetsAndOnceClaimed) {
    struct Case {
        int day;  // "DB_Day" 2: even days play the first set
        int claimed;
        int raised;
    };
    // Day 6 is even like day 0 and counts, day 1 does not. A claimed value of 1 stops the counter,
    // while -2 still lets it rise.
    for (const Case& c : {Case{0, 0, 1}, Case{6, 0, 1}, Case{1, 0, 0}, Case{0, 1, 0}, Case{0, -2, 1}}) {
        SCOPED_TRACE(std::to_string(c.day) + " " + std::to_string(c.claimed));
        save("DB_GOLD", 4000);
        save("DB_Day", c.day, 2);
        save("ACHV_Lv", c.claimed, 23);
        // Starting from 7 tells a raised counter from one that was reset or set to 1.
        save("ACHV_Num", 7, 23);
        ShopScene* s = drawing({50, 50});
        pay(s, 1);
        EXPECT_EQ(load("ACHV_Num", 23), 7 + c.raised);
        engine.advanceSeconds(4.0);
    }
}

TEST_F(RouletteTest, SignedOutNothingIsReported) {
    save("DB_GOLD", 4000);
    save("DB_UnitLv", 1, 4);
    gameServices->setSignedInAnswer(false);
    // This draw would unlock and increment if signed in, so the absence of both kinds below means
    // something. The level itself is still stored.
    ShopScene* s = drawing({50, 1});  // servant 4, which levels up
    pay(s, 1);
    engine.advanceSeconds(4.0);
    EXPECT_EQ(load("DB_UnitLv", 4), 2);
    for (const Call& call : gameServices->calls()) EXPECT_NE(call.kind, Call::Kind::Unlock);
    for (const Call& call : gameServices->calls()) EXPECT_NE(call.kind, Call::Kind::Increment);
}

// A level gained by a draw starts two fills on one gauge. The times below are picked so that the
// two would show clearly different values.
TEST_F(RouletteTest, ALevelByDrawRunsTheSecondFillBesideTheFirstAndTheLaterOneWins) {
    save("DB_GOLD", 4000);
    save("DB_UnitLv", 1, 4);  // 25 of 25: a level up to 2 with nothing left
    ShopScene* s = drawing({50, 1});
    pay(s, 1);
    engine.advanceSeconds(1.0);
    ASSERT_TRUE(s->gp_drawExpBar->isVisible());
    ASSERT_EQ(s->gp_drawExpGauge->getNumberOfRunningActions(), 2u);
    // 0.7 s into the draw both fills run: the first would stand near 77.5 % (from 62.5 % at
    // 0.5 s to 100 % at 1.0 s), the second near 87.5 % (0 to 100 % over 0.8 s); the gauge
    // shows the second, applied after the first in every frame.
    engine.advanceSeconds(0.7);
    // The tolerance reaches from 85 to 90 %, which shuts out the 77.5 % of the first fill.
    EXPECT_NEAR(s->gp_drawExpGauge->getPercentage(), 87.5f, 2.5f);
    // Full, a pause, hidden for a frame while it empties, shown again and filled to 0 of the
    // new level's 30.
    engine.advanceSeconds(0.35);
    EXPECT_FLOAT_EQ(s->gp_drawExpGauge->getPercentage(), 100.0f);
    bool hidden = false;
    // The gauge is hidden so briefly that a longer step could miss it, so it is looked at after
    // each frame, for up to 12 frames.
    for (int frame = 0; frame < 12 && !hidden; ++frame) {
        engine.stepFrames(1);
        hidden = !s->gp_drawExpGauge->isVisible();
    }
    EXPECT_TRUE(hidden);
    engine.advanceSeconds(0.7);
    EXPECT_TRUE(s->gp_drawExpGauge->isVisible());
    EXPECT_NEAR(s->gp_drawExpGauge->getPercentage(), 0.0f, 0.01f);
}

TEST_F(RouletteTest, TheButtonsAndTheBackKeyWaitForTheShowsEnd) {
    save("DB_GOLD", 8000);
    ShopScene* s = drawing({50, 50, 50, 50});
    pay(s, 1);
    audio->clearCalls();
    engine.clearLog();
    // Paging, leaving, the cash shop, the popup and the back key are tried one after another
    // during the show, and none may have an effect.
    s->menuCallback(S::tagNextPage);
    s->menuCallback(S::tagLeave);
    s->menuCallback(S::tagCashShop);
    s->subCallback(S::tagRoulettePopup);
    engine.tapKey(gn::KeyCode::Back);
    // Two frames let the key press and any scene change it caused take effect before the current
    // scene is compared.
    engine.stepFrames(2);
    EXPECT_EQ(shop(), s) << "still in the shop";
    EXPECT_FALSE(s->gp_cashShop->isVisible());
    EXPECT_FALSE(s->gp_roulettePopup->isVisible());
    EXPECT_TRUE(audio->effectsPlayed().empty());
    EXPECT_FALSE(engine.logged("fontChange OK"));
    engine.advanceSeconds(3.5);
    EXPECT_FALSE(s->gp_roulette->isVisible()) << "the show ran to its end";
    EXPECT_TRUE(s->gp_servantTab->isVisible());
    // Servant 4 was new and stands at level 1, so the presses during the show did not set off a
    // second draw.
    EXPECT_EQ(load("DB_UnitLv", 4), 1);
    s->subCallback(S::tagRoulettePopup);
    EXPECT_TRUE(s->gp_roulettePopup->isVisible()) << "the buttons answer again";
}

}  // namespace
}  // namespace gravenook::test
