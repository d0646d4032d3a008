// The achievement popup's lists and their rules on a built lobby: the rows in order in their
// scroll views, the refresh of every row and of the notice badge, the daily missions' rule for
// a claimed mission, the claims (a reset counter, a kept one, each daily mission) with their
// store writes, delays, glow, lifetime counters, game-services reports and souls; the new-day
// reset and the stamps of missions claimed today; and the clock shown when the popup opens.
#include "lobby/LobbyTestSupport.h"
#include "lobby/LobbyTexts.h"
#include "lobby/rewards/AchievementTable.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/ScrollView.h"
#include "platform/scene/SkeletonNode.h"
#include "shell/GameServiceIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gravenook::test {
namespace {

using Call = gn::RecordingGameServices::Call;

// Builds a lobby with enterFromTitle, saves tiers and counters straight into the store, and reads
// the outcome from the scene's labels, buttons and badges. On a built lobby a saved value needs
// ACHVChange to show, so the tests save, refresh and then check. A claim goes through
// achvCallback, which writes the store, pays and refreshes the rows itself, while the amount label
// and the daily stamp follow as engine time advances. Recorded writes, sounds and game-services
// calls are cleared before the step whose records are compared, so that setup does not count.
class AchievementsTest : public RecordingLobbyTest {
protected:
    // The new-game values: every achievement at tier 1, the standing totals counting from 1.
    static void newGameAchievements() {
        // Achievement tiers start at 1, because tier 0 gives a goal of 0, which counts as never
        // reached.
        for (int entry = 1; entry <= kAchievements; ++entry) save("ACHV_Lv", 1, entry);
        save("ACHV_Num", 1, 17);
    }
    // Achievements 1 to 18 and daily missions 19 to 24 share the scene's row arrays, so daily
    // mission 1 is entry 19 in slot 18.
    static std::size_t at(int entry) { return static_cast<std::size_t>(entry - 1); }
    static bool claimShown(const HelloWorld* scene, int entry) {
        return scene->gp_achvClaim[at(entry)]->isVisible();
    }

    // The store's writes of save-store names since the last clear, decoded, with their values.
    std::vector<std::string> storedNames() const {
        std::vector<std::string> names = storedNamesOf(store->writes());
        // Writes whose name decodes to nothing are dropped, so an expected list needs to hold only
        // save-store names, in the order they were written.
        std::erase_if(names, [](const std::string& name) { return name.empty(); });
        return names;
    }
    // Hands the row's tag straight to the handler, whether or not the claim button is visible. A
    // test that depends on the button being offered has to check claimShown first.
    void claim(HelloWorld* scene, int entry) { scene->achvCallback(kAchvTagBase + entry); }
};

TEST_F(AchievementsTest, TheListsHoldTheirRowsTopDownInTheirScrollViews) {
    HelloWorld* scene = enterFromTitle();
    struct List {
        gn::ScrollView* view;
        gn::Node* parent;
        gn::Layer* content;
        int rows;
        gn::Vec2 offset;
    };
    // Each offset follows from the 432 high view and rows of 120. Eighteen rows are 2160 high, and
    // 432 - 2160 is -1728; the list rests 12 above that, at -1716. Six rows give -288 and rest at
    // -276, while the four free rows sit exactly at -48.
    const List lists[] = {
        {scene->gp_achvScroll.get(), scene->gp_achvPage.get(), scene->gp_achvList.get(), 18, {0, -1716}},
        {scene->gp_dayMissionScroll.get(),
         scene->gp_dayMissionPage.get(),
         scene->gp_dayMissionList.get(),
         6,
         {0, -276}},
        {scene->gp_freeScroll.get(), scene->gp_freePopup.get(), scene->gp_freeList.get(), 4, {0, 432 - 480}},
    };
    for (const List& list : lists) {
        SCOPED_TRACE(list.rows);
        ASSERT_NE(list.view, nullptr);
        EXPECT_EQ(list.view->getParent(), list.parent);
        EXPECT_EQ(list.content->getParent(), list.view->getContainer());
        EXPECT_EQ(list.view->getViewSize(), gn::Size(610, 432));
        EXPECT_EQ(list.view->getPosition(), gn::Vec2(269, 76));
        EXPECT_EQ(list.view->getContentSize(), gn::Size(600, 120.0f * list.rows));
        EXPECT_EQ(list.view->getContentOffset(), list.offset) << "the first row shows at the top";
        EXPECT_EQ(list.content->getChildren().size(), static_cast<std::size_t>(list.rows));
    }
    // Achievement 1 and daily mission 1 on the top rows, the last ones at the bottom.
    const auto rowY = [](const gn::Node* label) { return label->getParent()->getPositionY(); };
    // Y grows upwards, so the first row has the largest y. A row's centre is 60 above its lower
    // edge: row 1 of 18 is at 60 + 120 * 17 = 2100 and the last one at 60.
    EXPECT_EQ(rowY(scene->gp_achvGoal[at(1)].get()), 60 + 120 * 17);
    EXPECT_EQ(rowY(scene->gp_achvGoal[at(18)].get()), 60);
    EXPECT_EQ(rowY(scene->gp_achvGoal[at(19)].get()), 60 + 120 * 5);
    EXPECT_EQ(rowY(scene->gp_achvGoal[at(24)].get()), 60);
    EXPECT_EQ(rowY(scene->gp_freeCaption[0].get()), 60 + 120 * 3);
    EXPECT_EQ(imageOf(scene->gp_achvGoal[at(1)]->getParent()), "Achv_Blank.png");
    EXPECT_EQ(imageOf(scene->gp_freeCaption[0]->getParent()), "Free_Blank.png");
    // Daily mission m's stamp sits on its own row, hidden.
    for (int mission = 1; mission <= 6; ++mission) {
        const gn::Sprite* stamp = scene->gp_dayMissionStamp[static_cast<std::size_t>(mission - 1)].get();
        // Sharing the goal label's parent means the stamp scrolls with its row instead of staying
        // fixed on the page.
        EXPECT_EQ(stamp->getParent(), scene->gp_achvGoal[at(18 + mission)]->getParent());
        EXPECT_FALSE(stamp->isVisible());
    }
    // Three usable free-video rows and a blank one.
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(scene->gp_freeButton[static_cast<std::size_t>(row)]->isVisible(), row < 3);
        EXPECT_EQ(scene->gp_freeCaption[static_cast<std::size_t>(row)]->getString(), row < 3 ? "Menu36" : "");
    }
    EXPECT_EQ(scene->gp_freeState[0]->getString(), "Menu33");
    EXPECT_EQ(scene->gp_freeAmount[1]->getString(), "4000");
    EXPECT_EQ(scene->gp_freeAmount[2]->getString(), "");
}

TEST_F(AchievementsTest, TheRefreshWritesEveryRowFromTheStoreAndLightsTheBadgeForAClaim) {
    newGameAchievements();
    HelloWorld* scene = enterFromTitle();
    EXPECT_FALSE(scene->gp_achvNotice->isVisible()) << "a new game has nothing to claim";
    // The refresh reads these templates again and puts the goal in place of %d, so tier 10 of
    // entry 1 gives 10000. Setting them after the build is therefore early enough.
    scene->gs_text[textSlot("Achv", 1)] = "Kill %d demons";
    scene->gs_text[textSlot("DayAchv", 1)] = "Play %d battles";
    save("ACHV_Lv", 10, 1);
    save("ACHV_Num", 9999, 1);
    // Three of the five battles that the first daily set asks for, so neither this row nor row 1,
    // at 9999 of 10000, may light the popup's badge.
    save("ACHV_Num", 3, 19);
    scene->ACHVChange();
    EXPECT_EQ(scene->gp_achvGoal[at(1)]->getString(), "Kill 10000 demons");
    EXPECT_EQ(scene->gp_achvReward[at(1)]->getString(), "10");
    EXPECT_EQ(scene->gp_achvProgress[at(1)]->getString(), "9999 / 10000");
    EXPECT_NEAR(scene->gp_achvBar[at(1)]->getPercentage(), 99.99, 0.01);
    EXPECT_FALSE(claimShown(scene, 1));
    EXPECT_EQ(scene->gp_achvGoal[at(19)]->getString(), "Play 5 battles");
    EXPECT_EQ(scene->gp_achvProgress[at(19)]->getString(), "3 / 5");
    EXPECT_EQ(scene->gp_achvReward[at(19)]->getString(), "5000");
    EXPECT_FALSE(scene->gp_achvNotice->isVisible());

    save("ACHV_Num", 10000, 1);
    scene->ACHVChange();
    EXPECT_TRUE(claimShown(scene, 1));
    EXPECT_TRUE(scene->gp_achvRowNotice[at(1)]->isVisible()) << "the badge and the button together";
    EXPECT_FLOAT_EQ(scene->gp_achvBar[at(1)]->getPercentage(), 100);
    EXPECT_TRUE(scene->gp_achvNotice->isVisible());
    EXPECT_EQ(scene->gi_achvNum[at(1)], 10000) << "the caches follow the store";

    // 25000 of 10000 is 250 percent, which the bar has to show as 100.
    save("ACHV_Num", 25000, 1);
    scene->ACHVChange();
    EXPECT_FLOAT_EQ(scene->gp_achvBar[at(1)]->getPercentage(), 100)
        << "a counter past the goal fills the bar";
}

// Every entry's row one short of its goal and at it: the progress in the row's units, the
// reward, and the claim that appears exactly at the goal.
TEST_F(AchievementsTest, EveryRowReachesItsGoalExactlyAtItsCountersGoal) {
    // counterAtGoal is in stored units and the two progress texts are in shown units. Entry 13 at
    // tier 2 needs 2400 seconds: 2399 still reads 39 minutes and 2400 reads 40. Tier 0 marks a
    // daily mission that is still open.
    struct Row {
        int entry;
        int tier;
        int counterAtGoal;
        const char* progressShort;
        const char* progressAtGoal;
        const char* reward;
    };
    const Row rows[] = {
        {1, 2, 2000, "1999 / 2000", "2000 / 2000", "2"},
        {2, 2, 100, "99 / 100", "100 / 100", "3"},
        {3, 2, 20, "19 / 20", "20 / 20", "4"},
        {4, 2, 200, "199 / 200", "200 / 200", "2800"},
        {5, 2, 2000, "1999 / 2000", "2000 / 2000", "400"},
        {6, 2, 40, "39 / 40", "40 / 40", "700"},
        {7, 2, 200, "199 / 200", "200 / 200", "400"},
        {8, 2, 10, "9 / 10", "10 / 10", "1000"},
        {9, 2, 2'000'000, "1999 / 2000", "2000 / 2000", "2800"},  // English: whole thousands
        {10, 2, 100'000, "99999 / 100000", "100000 / 100000", "7000"},
        {11, 2, 16, "15 / 16", "16 / 16", "4"},
        {12, 2, 20, "19 / 20", "20 / 20", "1000"},
        {13, 2, 40 * 60, "39 / 40", "40 / 40", "1000"},  // seconds counted, minutes shown
        {14, 2, 6, "5 / 6", "6 / 6", "7000"},
        {15, 2, 6, "5 / 6", "6 / 6", "1000"},
        {16, 2, 20, "19 / 20", "20 / 20", "4"},
        {17, 2, 20, "19 / 20", "20 / 20", "4"},
        {18, 2, 40, "39 / 40", "40 / 40", "4"},
        {19, 0, 5, "4 / 5", "5 / 5", "5000"},  // the first daily set
        {20, 0, 1000, "999 / 1000", "1000 / 1000", "2"},
        {21, 0, 300, "299 / 300", "300 / 300", "2"},
        {22, 0, 5, "4 / 5", "5 / 5", "5000"},
        {23, 0, 2, "1 / 2", "2 / 2", "1"},
        {24, 0, 5, "4 / 5", "5 / 5", "2"},
    };
    HelloWorld* scene = enterFromTitle();
    // Entry 9's texts count in thousands only in English; another language would show 200 where
    // the row expects 2000.
    ASSERT_EQ(scene->gi_languageCode, 1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.entry);
        save("ACHV_Lv", row.tier, row.entry);
        // One point short in the row's own units: a second short of a whole minute, a point
        // short of a whole thousand.
        save("ACHV_Num", row.counterAtGoal - 1, row.entry);
        scene->ACHVChange();
        EXPECT_EQ(scene->gp_achvProgress[at(row.entry)]->getString(), row.progressShort);
        EXPECT_EQ(scene->gp_achvReward[at(row.entry)]->getString(), row.reward);
        EXPECT_FALSE(claimShown(scene, row.entry));
        save("ACHV_Num", row.counterAtGoal, row.entry);
        scene->ACHVChange();
        EXPECT_EQ(scene->gp_achvProgress[at(row.entry)]->getString(), row.progressAtGoal);
        EXPECT_TRUE(claimShown(scene, row.entry));
        EXPECT_TRUE(scene->gp_achvNotice->isVisible());
        // The popup's badge is shared by all rows. Leaving this counter at its goal would keep the
        // badge lit, and the next row's badge check would pass without that row's help.
        save("ACHV_Num", 0, row.entry);
    }
}

TEST_F(AchievementsTest, ADailyMissionAtItsGoalOffersItsClaimOnlyWhileOpen) {
    HelloWorld* scene = enterFromTitle();
    const int entry = 20;  // daily mission 2: 1000 kills in the first set
    // The goal depends on the day's set: mission 2 needs 1000 in the first set but only 3 in the
    // second, so 999 would not be below the goal there.
    ASSERT_EQ(scene->gi_Wday, 1);
    save("ACHV_Num", 1000, entry);
    scene->ACHVChange();
    EXPECT_TRUE(claimShown(scene, entry));
    EXPECT_TRUE(scene->gp_achvNotice->isVisible());

    // Claimed today and still at its goal: the button and the badge stay as they are, either way.
    save("ACHV_Lv", 1, entry);
    // Visibility is forced both ways because a claimed mission at its goal is a case where the
    // refresh leaves the row's button and badge alone. Trying one value only could not tell "left
    // as it was" from "set to that value". The popup's badge is still worked out afresh and goes
    // dark.
    for (const bool shown : {true, false}) {
        scene->gp_achvClaim[at(entry)]->setVisible(shown);
        scene->gp_achvRowNotice[at(entry)]->setVisible(shown);
        scene->ACHVChange();
        EXPECT_EQ(claimShown(scene, entry), shown);
        EXPECT_EQ(scene->gp_achvRowNotice[at(entry)]->isVisible(), shown);
        EXPECT_FALSE(scene->gp_achvNotice->isVisible()) << "nothing to claim";
        EXPECT_FLOAT_EQ(scene->gp_achvBar[at(entry)]->getPercentage(), 100);
    }
    save("ACHV_Num", 999, entry);
    scene->ACHVChange();
    EXPECT_FALSE(claimShown(scene, entry)) << "below its goal the claim hides, claimed or not";
}

TEST_F(AchievementsTest, AClaimPaysItsTierResetsTheCounterAndMovesUpALadderRung) {
    newGameAchievements();
    gameServices->setSignedInAnswer(true);
    HelloWorld* scene = enterFromTitle();
    save("ACHV_Lv", 10, 1);
    save("ACHV_Num", 10000, 1);
    // The next claim makes this 996, which is still submitted to the leaderboard; the one after it
    // makes 997, which is not. Starting at 995 puts both sides of that bound within two claims.
    save("DB_Profile", 995, 4);
    scene->ACHVChange();
    // The saves above are recorded too, so the logs are emptied here to leave only what the claim
    // itself does.
    store->clearWrites();
    gameServices->clearCalls();
    audio->clearCalls();

    claim(scene, 1);
    // The order is part of the check: the tier goes up, the counter is reset, the claim is
    // counted, and then the reward is added. All four writes happen within the call, before any
    // frame runs.
    EXPECT_EQ(storedNames(), (std::vector<std::string>{"ACHV_Lv1", "ACHV_Num1", "DB_Profile4", "DB_CASH"}))
        << "the claim's own writes, then its reward, on the press";
    EXPECT_EQ(load("ACHV_Lv", 1), 11);
    EXPECT_EQ(load("ACHV_Num", 1), 0);
    EXPECT_EQ(load("DB_Profile", 4), 996);
    EXPECT_EQ(gameServices->calls(),
              (std::vector<Call>{{Call::Kind::Increment, gameServiceIds::achvClaims, 1},
                                 {Call::Kind::Score, gameServiceIds::boardAchvClaims, 996}}));
    EXPECT_EQ(effectCount("IE14.wav"), 1);
    engine.stepFrames(1);
    EXPECT_TRUE(scene->gp_rewardLight->isVisible());
    EXPECT_FALSE(claimShown(scene, 1)) << "tier 11 needs 11000";
    EXPECT_EQ(scene->gp_achvProgress[at(1)]->getString(), "0 / 11000");
    // The 10 is tier 10's reward, not tier 11's, although the stored tier has already moved up.
    EXPECT_EQ(load("DB_CASH"), 10) << "paid with the claim; the chain only shows it";

    engine.advanceSeconds(0.2);
    EXPECT_EQ(scene->gp_rewardAmount->getString(), "10");
    // With the 0.2 s above this makes 1.7 s, past the glow's 1.5 s. The purse is read again to
    // show that the delayed display does not pay a second time.
    engine.advanceSeconds(1.5);
    EXPECT_EQ(load("DB_CASH"), 10);
    EXPECT_FALSE(scene->gp_rewardLight->isVisible()) << "the glow goes after 1.5 s";

    // The 997th claim is no longer submitted to the leaderboard.
    save("ACHV_Num", 11000, 1);
    scene->ACHVChange();
    // Only the second claim's calls may remain: the increment is still reported, but no score
    // follows it.
    gameServices->clearCalls();
    claim(scene, 1);
    EXPECT_EQ(gameServices->calls(),
              (std::vector<Call>{{Call::Kind::Increment, gameServiceIds::achvClaims, 1}}));
}

TEST_F(AchievementsTest, AStandingTotalKeepsItsCounterSoSeveralTiersCanBeClaimedInARow) {
    newGameAchievements();
    HelloWorld* scene = enterFromTitle();
    // Saved after the lobby is built, because the build writes its own level sum to ACHV_Num16 and
    // would replace the 35.
    save("ACHV_Num", 35, 16);  // the heroes' levels add up to 35
    scene->ACHVChange();
    // Tiers 1 to 3 need 10, 20 and 30, all within 35. No refresh is called between the claims, so
    // the button seen at the start of the next round comes from the claim's own refresh.
    for (const int tier : {1, 2, 3}) {
        SCOPED_TRACE(tier);
        ASSERT_TRUE(claimShown(scene, 16));
        claim(scene, 16);
        EXPECT_EQ(load("ACHV_Lv", 16), tier + 1);
        EXPECT_EQ(load("ACHV_Num", 16), 35);
    }
    EXPECT_FALSE(claimShown(scene, 16)) << "tier 4 needs 40";
    // Time runs on well past the reward displays, and the total must still be 3 + 4 + 5 = 12, each
    // tier paid once.
    engine.advanceSeconds(6);
    EXPECT_EQ(load("DB_CASH"), 3 + 4 + 5);
}

TEST_F(AchievementsTest, EachDailyMissionsClaimCountsForTheSixthAndStampsItsRowLater) {
    struct Daily {
        int mission;
        const char* reward;
        int amount;
    };
    // Mission 6 comes last because claims of the first five feed its counter in entry 24, which
    // climbs from 0 to 5 over those rounds.
    const Daily missions[] = {{1, "DB_GOLD", 5000}, {2, "DB_KEY", 2},     {3, "DB_Gotcha", 2},
                              {4, "DB_GOLD", 5000}, {5, "DB_Gotcha1", 1}, {6, "DB_CASH", 2}};
    HelloWorld* scene = enterFromTitle();
    for (const Daily& d : missions) {
        SCOPED_TRACE(d.mission);
        const int entry = 18 + d.mission;
        const int claimsBefore = load("ACHV_Num", 24);
        // Missions 1 and 4 both pay DB_GOLD, so the check compares with the amount held before the
        // claim. DB_Gotcha1 is read at index 1, the other rewards at index 0.
        const int heldBefore = load(d.reward, d.reward == std::string("DB_Gotcha1") ? 1 : 0);
        save("ACHV_Num", 5000, entry);  // at or past any goal of either set
        scene->ACHVChange();
        ASSERT_TRUE(claimShown(scene, entry));
        claim(scene, entry);
        EXPECT_EQ(load("ACHV_Lv", entry), 1);
        EXPECT_EQ(load("ACHV_Num", entry), d.mission == 6 ? 0 : 0);
        EXPECT_EQ(load("ACHV_Num", 24), d.mission == 6 ? 0 : claimsBefore + 1)
            << "missions 1 to 5 count for the sixth; its own claim resets it";
        EXPECT_FALSE(claimShown(scene, entry));
        const gn::Sprite* stamp = scene->gp_dayMissionStamp[static_cast<std::size_t>(d.mission - 1)].get();
        // 1.9 s and then 0.2 s more put the checks on either side of the 2 s delay. The reward is
        // already there at the first check, so only the stamp waits.
        engine.advanceSeconds(1.9);
        EXPECT_FALSE(stamp->isVisible());
        EXPECT_EQ(load(d.reward, d.reward == std::string("DB_Gotcha1") ? 1 : 0), heldBefore + d.amount);
        engine.advanceSeconds(0.2);
        EXPECT_TRUE(stamp->isVisible()) << "stamped 2 s after the claim";
    }
    // The sixth mission's claim counts here like the others, although it does not feed the daily
    // counter.
    EXPECT_EQ(load("DB_Profile", 4), 6);
}

TEST_F(AchievementsTest, ASoulClaimCountsItsSoulsTwiceOnceByTheClaimAndOnceByTheGrant) {
    newGameAchievements();
    gameServices->setSignedInAnswer(true);
    HelloWorld* scene = enterFromTitle();
    save("ACHV_Num", 50000, 10);  // tier 1 of the souls achievement: 5000 souls
    // Starts one reward short of the highest lifetime total that is still submitted. The claim's
    // count lands exactly on 16478311 and is sent; the grant's count goes 5000 past it and is not.
    save("DB_Profile", 16'478'311 - 5000, 9);
    scene->ACHVChange();
    gameServices->clearCalls();
    claim(scene, 10);
    // Reset, then the claim's own count, then the grant's, all on the press.
    EXPECT_EQ(load("DB_GOLD"), 5000) << "the purse once";
    // The counter goes from 50000 to 0 by the reset, then to 5000 by the claim and 10000 by the
    // grant. Resetting any later would lose one of the two counts.
    EXPECT_EQ(load("ACHV_Num", 10), 10000) << "the counter twice";
    EXPECT_EQ(load("DB_Profile", 9), 16'478'311 + 5000);
    const std::vector<Call> all{
        {Call::Kind::Increment, gameServiceIds::achvClaims, 1},
        {Call::Kind::Score, gameServiceIds::boardAchvClaims, 1},
        {Call::Kind::Increment, gameServiceIds::achvGold, 16'478},  // the lifetime total's thousands
        {Call::Kind::Score, gameServiceIds::boardLifetimeGold, 16'478'311},
        {Call::Kind::Increment, gameServiceIds::achvGold, 10},  // the grant reports its own way
    };
    EXPECT_EQ(gameServices->calls(), all) << "past the bound the lifetime total is not submitted";
    engine.advanceSeconds(0.2);
    EXPECT_EQ(scene->gp_rewardAmount->getString(), "5000");
    EXPECT_EQ(load("DB_GOLD"), 5000);
}

TEST_F(AchievementsTest, ANewDayStartsTheDailyMissionsOverAndTheSameDayShowsTheirStamps) {
    for (int entry = 19; entry <= 24; ++entry) {
        // Odd entries are stored as claimed and even ones as open, with a counter of 7 for all, so
        // a reset shows in both values and the stamps can later be told apart.
        save("ACHV_Lv", entry % 2, entry);
        save("ACHV_Num", 7, entry);
    }
    // With 1 stored here, entering the lobby starts a new day; the second half stores 0 and the
    // claimed tiers are kept.
    save("DB_Day", 1, 0);
    store->clearWrites();
    HelloWorld* scene = enterFromTitle();
    std::vector<std::string> expected;
    for (int entry = 19; entry <= 24; ++entry) {
        EXPECT_EQ(load("ACHV_Lv", entry), 0);
        EXPECT_EQ(load("ACHV_Num", entry), 0);
        expected.push_back("ACHV_Lv" + std::to_string(entry));
        expected.push_back("ACHV_Num" + std::to_string(entry));
    }
    // Entering the lobby may write other names as well, so only achievement names are kept. Their
    // order is preserved, which lets the comparison check tier before counter for each mission in
    // turn.
    std::vector<std::string> resetWrites;
    for (const std::string& name : storedNames())
        if (name.rfind("ACHV_Lv", 0) == 0 || name.rfind("ACHV_Num", 0) == 0) resetWrites.push_back(name);
    std::erase(resetWrites, "ACHV_Num16");  // the build's level sum
    EXPECT_EQ(resetWrites, expected) << "each mission's tier before its counter";
    for (const auto& stamp : scene->gp_dayMissionStamp) EXPECT_FALSE(stamp->isVisible());
    // The goal of 3 belongs to the second daily set; the first set asks 5 of mission 1.
    EXPECT_EQ(scene->gp_achvProgress[at(19)]->getString(), "0 / 3") << "today's counters on show at once";

    // Another lobby the same day: the stamps of the missions claimed today.
    engine.reset();  // a fresh memory store: the player again
    presetPlayer();
    save("DB_Day", 0, 0);
    for (int entry = 19; entry <= 24; ++entry) save("ACHV_Lv", entry % 2, entry);
    scene = enterFromTitle();
    // Entries 19, 21 and 23 were stored as claimed, so missions 1, 3 and 5 carry a stamp and 2, 4
    // and 6 do not.
    for (int mission = 1; mission <= 6; ++mission)
        EXPECT_EQ(scene->gp_dayMissionStamp[static_cast<std::size_t>(mission - 1)]->isVisible(),
                  (18 + mission) % 2 == 1)
            << mission;
}

TEST_F(AchievementsTest, OpeningThePopupShowsTheTimeLeftUntilMidnight) {
    struct Case {
        int hour, minute;
        const char* shown;
    };
    HelloWorld* scene = enterFromTitle();
    // The text is 24 hours less the time of day: 10:15 leaves 13 : 45. Midnight itself shows a
    // full 24 : 00 rather than 00 : 00, and 23:00 shows 01 : 00, with no minutes left over.
    for (const Case& c : {Case{23, 30, "00 : 30"}, Case{23, 0, "01 : 00"}, Case{0, 0, "24 : 00"},
                          Case{10, 15, "13 : 45"}, Case{23, 59, "00 : 01"}}) {
        // The clock has to be set before the popup opens, since opening it is what writes the time
        // left.
        device->setLocalTime({2020, 6, 15, c.hour, c.minute, 0});
        scene->menuCallback(HelloWorld::tagAchvPopup);
        EXPECT_EQ(scene->gp_missionTime->getString(), c.shown);
        // Closing the popup lets the next round open it anew and write a new time.
        scene->menuCallback(HelloWorld::tagClose);
    }
}

}  // namespace
}  // namespace gravenook::test
