// The event card and its entries: the card as built on a new save and for each stored event
// generation, its stamps and buttons from the stored flags with the final entry's rule, its
// boxes, badge and count lines from the essences; every entry pressed with enough and too few
// essences (sounds, store writes, stamps and their delays), each lucky draw at every tier bound,
// and the card's period line.
#include "lobby/LobbyTestSupport.h"
#include "lobby/rewards/EventEntries.h"
#include "platform/services/Random.h"
#include "support/fakes/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace gravenook::test {
namespace {

// Entries are numbered 1 to 7 in the handler and in the helpers' results, while the stored flags
// and the scene's arrays run from 0 to 6; entry k is found at k - 1. The scripted random source is
// installed in the constructor, before a test can build a lobby.
class StampEventTest : public LobbyTest {
protected:
    StampEventTest() {
        // The fake is handed over to installRandom(), and the plain pointer stays behind so that a
        // test can set and count draws.
        auto scripted = std::make_unique<gn::ScriptedRandom>();
        draws = scripted.get();
        gn::installRandom(std::move(scripted));
    }

    // The current event with these flags ("DB_Event2" 0 to 6) and essences.
    HelloWorld* enterWith(const std::array<int, 7>& flags, int mainEssences = 0, int timeEssences = 0,
                          int generation = 8) {
        // All the values are saved before the lobby is entered, because the card is built from
        // them on the way in. A generation below 8 would make the lobby clear the flags and
        // essences that are saved here.
        save("DB_Event", generation);
        for (int i = 0; i < 7; ++i) save("DB_Event2", flags[static_cast<std::size_t>(i)], i);
        // Index 0 holds the main-mode essences, which entries 3 and 5 spend; index 1 holds the
        // time-attack ones for entries 4 and 6.
        save("DB_EventItem2", mainEssences, 0);
        save("DB_EventItem2", timeEssences, 1);
        return enterFromTitle();
    }
    static std::vector<int> stampsShown(const HelloWorld* scene) {
        std::vector<int> shown;
        for (int k = 1; k <= 7; ++k)
            if (scene->gp_eventStamp[static_cast<std::size_t>(k - 1)]->isVisible()) shown.push_back(k);
        return shown;
    }
    static std::vector<int> buttonsShown(const HelloWorld* scene) {
        std::vector<int> shown;
        for (int k = 1; k <= 7; ++k)
            if (scene->gp_eventButton[static_cast<std::size_t>(k - 1)]->isVisible()) shown.push_back(k);
        return shown;
    }
    static std::vector<std::string> counts(const HelloWorld* scene) {
        std::vector<std::string> texts;
        // The first two lines belong to the 500-essence exchanges and the last two to the draws at
        // 4; in each pair the main essences come first.
        for (const auto& label : scene->gp_eventCount) texts.push_back(label->getString());
        return texts;
    }
    // The next lucky draw falls on r (1 to 100).
    void nextDraw(int r) { draws->setValues({r - 1 + 100 * 7}); }

    // Not owned: it points into the random source that the constructor installed.
    gn::ScriptedRandom* draws = nullptr;
};

TEST_F(StampEventTest, ANewSaveStartsTheEventWithTheGiftToTakeAndNothingStamped) {
    HelloWorld* scene = enterFromTitle();
    EXPECT_EQ(load("DB_Event"), 8);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(load("DB_Event2", i), 0);
    EXPECT_FALSE(scene->gp_eventPopup->isVisible());
    EXPECT_EQ(scene->gp_eventPopup->getLocalZOrder(), 4);
    EXPECT_TRUE(stampsShown(scene).empty());
    // Button 7 is missing because the final entry has not been earned; the other buttons are there
    // even though no essences are held.
    EXPECT_EQ(buttonsShown(scene), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(scene->gp_eventItemBox[0]->isVisible());
    EXPECT_FALSE(scene->gp_eventItemBox[1]->isVisible());
    EXPECT_EQ(counts(scene), (std::vector<std::string>{"500  0", "500  0", "    4  0", "    4  0"}));
    // The badge is lit with no essences at all, because the gift is still to be taken.
    EXPECT_TRUE(scene->gp_eventNotice->isVisible());
    EXPECT_EQ(scene->gp_eventPeriod->getString(), "");

    // The layout of a few pieces.
    EXPECT_EQ(scene->gp_eventButton[0]->getPosition(), gn::Vec2(554, 433));
    EXPECT_EQ(scene->gp_eventButton[6]->getPosition(), gn::Vec2(824, 58));
    EXPECT_FLOAT_EQ(scene->gp_eventButton[4]->getScale(), 0.6f);
    EXPECT_FLOAT_EQ(scene->gp_eventButton[1]->getScale(), 1.0f);
    EXPECT_EQ(scene->gp_eventStamp[6]->getPosition(), gn::Vec2(570, 86));
    EXPECT_EQ(imageOf(scene->gp_eventStamp[0].get()), "Main_AttendanceCheck.png");
    EXPECT_EQ(scene->gp_eventItemBox[1]->getPosition(), gn::Vec2(1021, 209));
    EXPECT_EQ(scene->gp_eventCount[3]->getPosition(), gn::Vec2(771, 180));
    EXPECT_EQ(scene->gp_eventCount[3]->getAnchorPoint(), gn::Vec2(0, 0.5f));
    EXPECT_EQ(scene->gp_eventPeriod->getPosition(), gn::Vec2(581, 545));
    // Labels are found by their text, which in these tests is the text key itself, and the search
    // covers what lies below the card.
    gn::Label* giftName = labelBelow(scene->gp_eventPopup.get(), "EventName1");
    ASSERT_NE(giftName, nullptr);
    EXPECT_EQ(giftName->getTextColor(), (gn::Color4B{255, 145, 199, 255}));
    for (const char* text : {"Menu42", "EventTitle6", "EventTitle7", "EventName6"})
        EXPECT_NE(labelBelow(scene->gp_eventPopup.get(), text), nullptr) << text;
    EXPECT_NE(buttonBelow(scene->gp_eventPopup.get(), HelloWorld::tagClose), nullptr);
    EXPECT_NE(buttonBelow(scene->gp_eventPopup.get(), 7), nullptr);
}

TEST_F(StampEventTest, AnOlderGenerationStartsTheEventOverAndTheCurrentOneKeepsIt) {
    // 7 is the last generation that is cleared, 8 the current one, and 9 stands for a later one,
    // which is kept and not brought down to 8.
    for (const int generation : {7, 8, 9}) {
        SCOPED_TRACE(generation);
        HelloWorld* scene = enterWith({1, 1, 1, 0, 2, 0, 0}, 600, 7, generation);
        const bool reset = generation < 8;
        EXPECT_EQ(load("DB_Event"), reset ? 8 : generation);
        EXPECT_EQ(load("DB_Event2", 0), reset ? 0 : 1);
        EXPECT_EQ(load("DB_Event2", 4), reset ? 0 : 2);
        EXPECT_EQ(load("DB_EventItem2", 0), reset ? 0 : 600);
        EXPECT_EQ(load("DB_EventItem2", 1), reset ? 0 : 7);
        // The flags 1, 1, 1, 0, 2, 0, 0 stamp the entries 1, 2, 3 and 5: a flag of 2 stamps just
        // as 1 does.
        const std::vector<int> kept{1, 2, 3, 5};
        EXPECT_EQ(stampsShown(scene), reset ? std::vector<int>{} : kept);
    }
}

TEST_F(StampEventTest, StampsAndButtonsFollowTheStoredFlagsAndTheFinalEntrysRule) {
    struct Case {
        std::array<int, 7> flags;
        std::vector<int> stamps;
        std::vector<int> buttons;
    };
    // Button 7 needs flags on 1, 3, 4, 5 and 6 and none on 7 itself. The first row has them
    // without the pack and shows it; the second lacks entry 4 and does not; the fifth has already
    // taken it. The draws 5 and 6 keep their buttons when stamped, since they can be repeated,
    // while the other entries lose theirs.
    for (const Case& c : {
             Case{{1, 0, 1, 1, 1, 1, 0}, {1, 3, 4, 5, 6}, {2, 5, 6, 7}},
             Case{{1, 0, 1, 0, 1, 1, 0}, {1, 3, 5, 6}, {2, 4, 5, 6}},
             Case{{0, 1, 0, 0, 0, 0, 0}, {2}, {1, 3, 4, 5, 6}},
             Case{{1, 1, 1, 1, 3, 1, 0}, {1, 2, 3, 4, 5, 6}, {5, 6, 7}},
             Case{{1, 1, 1, 1, 3, 1, 1}, {1, 2, 3, 4, 5, 6, 7}, {5, 6}},
             Case{{0, 0, 0, 0, 0, 0, 1}, {7}, {1, 2, 3, 4, 5, 6}},
         }) {
        HelloWorld* scene = enterWith(c.flags);
        EXPECT_EQ(stampsShown(scene), c.stamps);
        EXPECT_EQ(buttonsShown(scene), c.buttons);
    }
}

TEST_F(StampEventTest, TheBoxesBadgeAndCountLinesFollowTheEssences) {
    struct Case {
        int gift, main, time;
        bool boxA, boxB, badge;
    };
    // A box appears from 4 essences of its own kind, the price of a draw, so 3 and 4 lie either
    // side of the bound. Either box lights the badge, and an untaken gift lights it alone.
    for (const Case& c : {Case{1, 3, 0, false, false, false}, Case{1, 4, 0, true, false, true},
                          Case{1, 0, 4, false, true, true}, Case{0, 0, 0, false, false, true}}) {
        HelloWorld* scene = enterWith({c.gift, 0, 0, 0, 0, 0, 0}, c.main, c.time);
        EXPECT_EQ(scene->gp_eventItemBox[0]->isVisible(), c.boxA);
        EXPECT_EQ(scene->gp_eventItemBox[1]->isVisible(), c.boxB);
        EXPECT_EQ(scene->gp_eventNotice->isVisible(), c.badge);
    }
    HelloWorld* scene = enterWith({1, 0, 0, 0, 0, 0, 0}, 1234, 56);
    EXPECT_EQ(counts(scene), (std::vector<std::string>{"500  1234", "500  56", "    4  1234", "    4  56"}));
    // A box pulses between 0.6 and 0.75 for ever.
    float lowest = 9, highest = 0;
    // The start values 9 and 0 lie outside the pulse, so the first frame replaces both. Sampling
    // once per frame can miss the exact turning points, hence the tolerance of 0.01.
    for (int frame = 0; frame < 72; ++frame) {
        engine.stepFrames(1);
        lowest = std::min(lowest, scene->gp_eventItemBox[0]->getScale());
        highest = std::max(highest, scene->gp_eventItemBox[0]->getScale());
    }
    EXPECT_NEAR(lowest, 0.6f, 0.01f);
    EXPECT_NEAR(highest, 0.75f, 0.01f);
}

TEST_F(StampEventTest, TheGiftPaysOnceWithItsChainAndStampsTwoSecondsLater) {
    HelloWorld* scene = enterWith({0, 0, 0, 0, 0, 0, 0});
    audio->clearCalls();
    scene->eventCallback(1);
    EXPECT_TRUE(engine.logged("eventCallback = 1"));
    // The flag is stored on the press, two seconds before the stamp is seen, so the gift already
    // counts as taken while its stamp is pending.
    EXPECT_EQ(load("DB_Event2", 0), 1);
    EXPECT_EQ(effectCount("IE14.wav"), 1);
    EXPECT_FALSE(scene->gp_eventButton[0]->isVisible());
    EXPECT_FALSE(scene->gp_eventStamp[0]->isVisible());
    EXPECT_FALSE(scene->gp_eventNotice->isVisible()) << "taken, and no essences to draw with";
    engine.advanceSeconds(0.15);
    // The gift is a chain of three: 20000 souls, 50 keys and 3 tickets at index 1, checked here at
    // 0.15, 1.65 and 3.25 s, after the steps due at 0.1, 1.6 and 3.1 s.
    EXPECT_EQ(load("DB_GOLD"), 20000);
    engine.advanceSeconds(1.5);
    EXPECT_EQ(load("DB_KEY"), 50);
    engine.advanceSeconds(0.3);  // 1.95 s
    // The checks at 1.95 and 2.05 s enclose the stamp's delay of 2 s. Stamp and sound have to
    // arrive together.
    EXPECT_FALSE(scene->gp_eventStamp[0]->isVisible());
    EXPECT_EQ(effectCount("IE10.wav"), 0);
    engine.advanceSeconds(0.1);  // 2.05 s
    EXPECT_TRUE(scene->gp_eventStamp[0]->isVisible());
    EXPECT_EQ(effectCount("IE10.wav"), 1);
    engine.advanceSeconds(1.2);
    EXPECT_EQ(load("DB_Gotcha", 1), 3);

    // A second press pays nothing and plays nothing.
    audio->clearCalls();
    scene->eventCallback(1);
    // The wait is longer than the chain and the stamp delay together, so a late payment or sound
    // from the second press would still be caught.
    engine.advanceSeconds(5);
    EXPECT_EQ(load("DB_GOLD"), 20000);
    EXPECT_TRUE(audio->effectsPlayed().empty());
}

TEST_F(StampEventTest, ThePackStartsThePurchaseWithTheLobbysTouchesOff) {
    HelloWorld* scene = enterWith({0, 0, 0, 0, 0, 0, 0});
    scene->eventCallback(2);
    EXPECT_FALSE(scene->isTouchEnabled());
    // The purchase has not begun at 0.45 s and has by 0.55 s. Touches are off from the press
    // itself, which covers the gap in which a second tap could land.
    engine.advanceSeconds(0.45);
    EXPECT_TRUE(purchases->purchasedIds().empty());
    engine.advanceSeconds(0.1);
    EXPECT_EQ(purchases->purchasedIds(), std::vector<std::string>{"hidden_1"});
    engine.advanceSeconds(2.0);
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_EQ(load("DB_Event2", 1), 0) << "the purchase itself is the purchase offer's";
}

TEST_F(StampEventTest, TheExchangesNeedFiveHundredEssencesOfTheirKind) {
    // 499 is one short of the price. The gift is marked as taken so that it cannot light the
    // badge, which then follows the essences alone.
    HelloWorld* scene = enterWith({1, 0, 0, 0, 0, 0, 0}, 499, 499);
    audio->clearCalls();
    for (int entry : {3, 4}) scene->eventCallback(entry);
    // Each refused exchange plays IE15.wav and leaves essences, flags and buttons untouched.
    EXPECT_EQ(effectCount("IE15.wav"), 2);
    EXPECT_EQ(load("DB_EventItem2", 0), 499);
    EXPECT_EQ(load("DB_Event2", 2), 0);
    EXPECT_EQ(buttonsShown(scene), (std::vector<int>{2, 3, 4, 5, 6}));
    engine.advanceSeconds(3);
    EXPECT_EQ(load("DB_Gotcha", 2), 0);

    // The new amounts go into the store after the card was built, so the presses below have to
    // read the price check from there. 500 is the exact price; 503 leaves a rest of 3.
    save("DB_EventItem2", 500, 0);
    save("DB_EventItem2", 503, 1);
    audio->clearCalls();
    scene->eventCallback(3);
    EXPECT_EQ(effectCount("IE14.wav"), 1);
    EXPECT_EQ(load("DB_EventItem2", 0), 0);
    EXPECT_EQ(load("DB_Event2", 2), 1);
    EXPECT_EQ(scene->gp_eventCount[0]->getString(), "500  0");
    EXPECT_EQ(scene->gp_eventCount[2]->getString(), "    4  0");
    EXPECT_TRUE(scene->gp_eventStamp[2]->isVisible()) << "at once";
    EXPECT_FALSE(scene->gp_eventButton[2]->isVisible());
    EXPECT_TRUE(scene->gp_eventNotice->isVisible()) << "four time-attack essences are still held";
    engine.advanceSeconds(0.15);
    EXPECT_EQ(load("DB_Gotcha", 2), 1);
    // This brings the time past 2 s, where a stamp sound would be due if this exchange had one.
    engine.advanceSeconds(2);
    EXPECT_EQ(effectCount("IE10.wav"), 0) << "no stamp sound follows the first exchange";

    audio->clearCalls();
    scene->eventCallback(4);
    // 503 - 500 = 3 is below the 4 that a draw costs, so the second box and the badge go out with
    // this press, though some essences are left.
    EXPECT_EQ(load("DB_EventItem2", 1), 3);
    EXPECT_EQ(scene->gp_eventCount[1]->getString(), "500  3");
    EXPECT_EQ(scene->gp_eventCount[3]->getString(), "    4  3");
    EXPECT_TRUE(scene->gp_eventStamp[3]->isVisible());
    EXPECT_FALSE(scene->gp_eventButton[3]->isVisible());
    EXPECT_FALSE(scene->gp_eventItemBox[1]->isVisible());
    EXPECT_FALSE(scene->gp_eventNotice->isVisible());
    engine.advanceSeconds(0.15);
    EXPECT_EQ(load("DB_CASH"), 40);
    engine.advanceSeconds(1.9);
    EXPECT_EQ(effectCount("IE10.wav"), 1) << "the second exchange's stamp sounds after 2 s";
}

TEST_F(StampEventTest, TheTicketDrawPaysItsTierAndStampsOnlyTheFirstTime) {
    HelloWorld* scene = enterWith({1, 0, 0, 0, 0, 0, 0}, 3, 0);
    audio->clearCalls();
    scene->eventCallback(5);
    // A draw without enough essences is silent, unlike a refused exchange, and it stops before a
    // random number is taken.
    EXPECT_TRUE(audio->effectsPlayed().empty());
    EXPECT_EQ(load("DB_EventItem2", 0), 3);
    EXPECT_EQ(draws->draws(), 0u);

    // Eight essences pay for exactly two draws: after the first, 4 are left and the box stays;
    // after the second, 0 are left and the box and the badge go.
    save("DB_EventItem2", 8, 0);
    scene->eventCallback(5);
    EXPECT_EQ(effectCount("IE14.wav"), 1);
    EXPECT_EQ(load("DB_EventItem2", 0), 4);
    // For a draw the flag is a count, 1 after the first and 2 after the second. It works as a yes
    // or no for the stamp, and telling a first draw from a later one is what keeps the stamp sound
    // from coming back.
    EXPECT_EQ(load("DB_Event2", 4), 1);
    EXPECT_TRUE(scene->gp_eventStamp[4]->isVisible());
    EXPECT_TRUE(scene->gp_eventButton[4]->isVisible()) << "a draw can be repeated";
    EXPECT_TRUE(scene->gp_eventItemBox[0]->isVisible());
    engine.advanceSeconds(2.1);
    EXPECT_EQ(effectCount("IE10.wav"), 1);
    scene->eventCallback(5);
    EXPECT_EQ(load("DB_EventItem2", 0), 0);
    EXPECT_EQ(load("DB_Event2", 4), 2);
    EXPECT_EQ(scene->gp_eventCount[2]->getString(), "    4  0");
    EXPECT_FALSE(scene->gp_eventItemBox[0]->isVisible());
    EXPECT_FALSE(scene->gp_eventNotice->isVisible());
    engine.advanceSeconds(2.1);
    EXPECT_EQ(effectCount("IE10.wav"), 1) << "the stamp sound follows the first draw only";
}

TEST_F(StampEventTest, EachLuckyDrawPaysItsTierAtEveryBound) {
    struct Bound {
        int r;
        const char* ticket;
        int ticketIndex, tickets, souls;
    };
    // The bounds cut 1 to 100 into four tiers: 1 to 52, 53 to 82, 83 to 94 and 95 to 100. Both
    // ends of each are drawn, so moving a limit by one makes a row fail. The ticket index is where
    // the name is stored: DB_Gotcha at 0, DB_Gotcha2 at 1.
    const Bound bounds[] = {{1, "DB_Gotcha", 0, 1, 1000},   {52, "DB_Gotcha", 0, 1, 1000},
                            {53, "DB_Gotcha", 0, 2, 2000},  {82, "DB_Gotcha", 0, 2, 2000},
                            {83, "DB_Gotcha2", 1, 1, 3000}, {94, "DB_Gotcha2", 1, 1, 3000},
                            {95, "DB_Gotcha2", 1, 2, 4000}, {100, "DB_Gotcha2", 1, 2, 4000}};
    gameServices->setSignedInAnswer(true);
    // Signing in and presetting both counters matters here: a soul draw that went through the
    // normal soul reward would move 1234 and 77 and report them.
    save("ACHV_Num", 1234, 10);
    save("DB_Profile", 77, 9);
    // One hundred essences of each kind are enough for the eight draws per kind, which cost 8 x 4
    // = 32.
    HelloWorld* scene = enterWith({1, 0, 0, 0, 0, 0, 0}, 100, 100);
    for (const Bound& b : bounds) {
        SCOPED_TRACE(b.r);
        EXPECT_EQ(luckyDrawTier(b.r).tickets.amount, b.tickets);
        // The store goes on adding up over the eight rounds, so each round compares with the value
        // just before its press.
        const int ticketsBefore = load("DB_Gotcha", b.ticketIndex);
        // For r = 52 the scripted value is 51 + 700 = 751; its remainder by 100 is 51, and adding
        // 1 gives 52 again. The extra 700 makes the draw bring a larger number into range.
        nextDraw(b.r);
        scene->eventCallback(5);
        engine.advanceSeconds(0.15);
        EXPECT_EQ(load("DB_Gotcha", b.ticketIndex) - ticketsBefore, b.tickets);

        const int soulsBefore = load("DB_GOLD");
        const std::size_t calls = gameServices->calls().size();
        audio->clearCalls();
        // The script is set again for the second draw, so both entries are tried with the same r.
        nextDraw(b.r);
        scene->eventCallback(6);
        EXPECT_EQ(load("DB_GOLD") - soulsBefore, b.souls) << "paid at once";
        // The soul draw plays this sound twice, where the ticket draw plays it once.
        EXPECT_EQ(effectCount("IE14.wav"), 2);
        EXPECT_EQ(scene->gp_rewardAmount->getString(), std::to_string(b.souls));
        EXPECT_EQ(gameServices->calls().size(), calls);
        engine.advanceSeconds(0.2);
        EXPECT_GT(scene->gp_rewardSoul->getScale(), 0.0f);
        EXPECT_EQ(scene->gp_rewardPopup->getOpacity(), 255);
        // 0.2 + 1.6 = 1.8 s is longer than the 1.7 s a single reward takes, so the panel is at
        // rest again before the next round.
        engine.advanceSeconds(1.6);
        EXPECT_EQ(scene->gp_rewardPopup->getOpacity(), 0);
    }
    EXPECT_EQ(load("ACHV_Num", 10), 1234) << "a soul draw moves no counter";
    EXPECT_EQ(load("DB_Profile", 9), 77);
    // Eight bounds with one draw of each kind leave both flags at 8.
    EXPECT_EQ(load("DB_Event2", 4), 8);
    EXPECT_EQ(load("DB_Event2", 5), 8);
    EXPECT_EQ(load("DB_EventItem2", 1), 100 - 8 * 4);
}

TEST_F(StampEventTest, TheSoulDrawNeedsFourEssencesAndHidesItsBoxWhenTheyRunOut) {
    HelloWorld* scene = enterWith({1, 0, 0, 0, 0, 0, 0}, 0, 3);
    audio->clearCalls();
    scene->eventCallback(6);
    // Three essences are one short; as with the ticket draw, nothing is heard and nothing is
    // stored.
    EXPECT_TRUE(audio->effectsPlayed().empty());
    EXPECT_EQ(load("DB_Event2", 5), 0);
    save("DB_EventItem2", 4, 1);
    // The lowest draw is in the first tier, which pays the 1000 souls expected below.
    nextDraw(1);
    scene->eventCallback(6);
    EXPECT_EQ(load("DB_EventItem2", 1), 0);
    EXPECT_EQ(load("DB_GOLD"), 1000);
    EXPECT_FALSE(scene->gp_eventItemBox[1]->isVisible());
    EXPECT_TRUE(scene->gp_eventStamp[5]->isVisible());
    engine.advanceSeconds(2.1);
    EXPECT_EQ(effectCount("IE10.wav"), 1);
}

TEST_F(StampEventTest, TheFinalRewardWaitsForTheGiftBothExchangesAndBothDrawsButNotThePack) {
    // All that the final entry needs is there except the soul draw, and the 4 time-attack essences
    // pay for exactly that one. The pack's flag stays 0 throughout.
    HelloWorld* scene = enterWith({1, 0, 1, 1, 1, 0, 0}, 0, 4);
    audio->clearCalls();
    // The button is hidden, yet the handler is called directly: it has to check the rule itself
    // and not rely on the button being out of reach.
    scene->eventCallback(7);
    EXPECT_TRUE(audio->effectsPlayed().empty());
    EXPECT_EQ(load("DB_Event2", 6), 0);
    EXPECT_FALSE(scene->gp_eventButton[6]->isVisible());

    scene->eventCallback(6);  // the last draw missing
    // The button appears with the draw that completes the set, without the card being built again.
    EXPECT_TRUE(scene->gp_eventButton[6]->isVisible());
    // The draw's own stamp sound comes after 2 s. Waiting past it before the calls are cleared
    // leaves the later count of IE10.wav to the final entry alone.
    engine.advanceSeconds(2.5);
    audio->clearCalls();
    scene->eventCallback(7);
    EXPECT_EQ(effectCount("IE14.wav"), 1);
    EXPECT_EQ(load("DB_Event2", 6), 1);
    EXPECT_TRUE(scene->gp_eventStamp[6]->isVisible());
    EXPECT_FALSE(scene->gp_eventButton[6]->isVisible());
    engine.advanceSeconds(0.15);
    EXPECT_EQ(load("DB_CASH"), 80);
    engine.advanceSeconds(1.9);
    EXPECT_EQ(effectCount("IE10.wav"), 1);

    // The button is gone by now, so this press tests the stored flag, which must keep the 80 from
    // being paid a second time.
    scene->eventCallback(7);
    engine.advanceSeconds(2);
    EXPECT_EQ(load("DB_CASH"), 80) << "taken once";
}

TEST_F(StampEventTest, TheCardsButtonsPassTheirEntryToTheHandler) {
    HelloWorld* scene = enterWith({1, 0, 0, 0, 0, 0, 0}, 0, 500);
    scene->gp_eventPopup->setVisible(true);  // as the gift button leaves it
    // Taps go through the card's real buttons, while the other tests call the handler directly;
    // this ties the button positions and tags to the entry numbers. The 500 time-attack essences
    // let entry 4 go through.
    engine.tap({1093, 300});
    EXPECT_TRUE(engine.logged("eventCallback = 4"));
    EXPECT_EQ(load("DB_Event2", 3), 1);
    EXPECT_FALSE(scene->gp_eventButton[3]->isVisible());
    engine.tap({484, 207});  // the scaled draw box of entry 5
    // No main essences are held, so the draw itself is refused; the log line is enough to show
    // that the tap reached entry 5.
    EXPECT_TRUE(engine.logged("eventCallback = 5"));
}

TEST_F(StampEventTest, TheStampCallbackServesTheEventAndTheDailyMissionStampsOnly) {
    HelloWorld* scene = enterWith({0, 0, 0, 0, 0, 0, 0});
    audio->clearCalls();
    // 0 and 8 are the neighbours of the valid entries 1 to 7. None of these four numbers may show
    // a stamp or play its sound, nor reach outside the stamp array.
    for (int stamp : {0, 8, 100, 107}) scene->eventStampCallback(stamp);
    EXPECT_TRUE(audio->effectsPlayed().empty());
    // The stored flag of entry 4 is 0 here: the callback shows the stamp and plays the sound
    // without looking at the flag.
    scene->eventStampCallback(4);
    EXPECT_TRUE(scene->gp_eventStamp[3]->isVisible());
    EXPECT_EQ(effectCount("IE10.wav"), 1);
}

TEST_F(StampEventTest, ThePeriodLineCountsDownToTheEndOfTheEventThroughTheSafeFormatter) {
    struct Case {
        gn::LocalTime now;
        std::string line;
        bool event;
    };
    // The days count up to May 2 and the hours are 24 minus the clock: March 1 at 10:00 gives 30 +
    // 30 + 2 = 62 days and 14 hours. Midnight therefore reads as 24 hours, not as 0. May 2 is the
    // last day, with 0 days, and the text changes on May 3. February 29 and the year 2017 check
    // the other limits.
    for (const Case& c :
         {Case{{2016, 3, 1, 10, 0, 0}, "62 days 14 hours", true},
          Case{{2016, 3, 31, 0, 0, 0}, "32 days 24 hours", true},
          Case{{2016, 4, 30, 12, 0, 0}, "2 days 12 hours", true},
          Case{{2016, 5, 1, 9, 0, 0}, "1 days 15 hours", true},
          Case{{2016, 5, 2, 23, 0, 0}, "0 days 1 hours", true},
          Case{{2016, 5, 3, 0, 0, 0}, "EventUi2", false}, Case{{2016, 2, 29, 12, 0, 0}, "EventUi2", false},
          Case{{2017, 4, 1, 12, 0, 0}, "EventUi2", false}}) {
        SCOPED_TRACE(c.line);
        device->setLocalTime(c.now);
        HelloWorld* scene = enterWith({0, 0, 0, 0, 0, 0, 0});
        // The format is replaced after the build, because the text key that stands there in tests
        // has no places for the numbers.
        scene->gs_text[textSlot("EventUi", 1)] = "%d days %d hours";
        // Clearing the log first makes sure the lines looked for below come from this one call and
        // not from entering the lobby.
        engine.clearLog();
        scene->writeEventPeriod();
        EXPECT_EQ(scene->gp_eventPeriod->getString(), c.line);
        EXPECT_EQ(engine.logged("EVENT"), c.event);
        EXPECT_TRUE(engine.logged("date->" + std::to_string(c.now.day)));
        EXPECT_TRUE(engine.logged("hour->" + std::to_string(c.now.hour)));
    }
    // The gift button writes the line as it opens the card.
    device->setLocalTime({2016, 4, 10, 15, 0, 0});
    HelloWorld* opened = enterWith({0, 0, 0, 0, 0, 0, 0});
    opened->gs_text[textSlot("EventUi", 1)] = "%d / %d";
    opened->menuCallback(HelloWorld::tagEventPopup);
    EXPECT_TRUE(opened->gp_eventPopup->isVisible());
    // April 10 at 15:00 leaves 20 days to April 30 and 2 more, so 22, and 24 - 15 = 9 hours.
    EXPECT_EQ(opened->gp_eventPeriod->getString(), "22 / 9");

    // A translated format that asks for more than it is given shows its placeholders.
    device->setLocalTime({2016, 4, 1, 0, 0, 0});
    HelloWorld* scene = enterWith({0, 0, 0, 0, 0, 0, 0});
    // With printf itself, %s and %n would read or write through arguments that are not pointers.
    // Here only %d takes a value, in order: 31 days and 24 hours fill the first two, and the third
    // finds none left and stays as text.
    scene->gs_text[textSlot("EventUi", 1)] = "%s%n %d %d %d";
    scene->writeEventPeriod();
    EXPECT_EQ(scene->gp_eventPeriod->getString(), "%s%n 31 24 %d");
}

}  // namespace
}  // namespace gravenook::test
