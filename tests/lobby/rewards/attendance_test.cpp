// The attendance board and a new day's payout: the board as built from the store, the pop-in
// and the payout of a new day in mid-cycle and at the cycle's end, the day label and the daily
// set with and without a new day, the automatic login, a position outside the cycle, and the
// prize table itself.
#include "lobby/LobbyTestSupport.h"
#include "lobby/rewards/AttendancePrizes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace gravenook::test {
namespace {

class AttendanceTest : public LobbyTest {
protected:
    HelloWorld* enterWith(int pending, int position, int total) {
        save("DB_Day", pending, 0);
        save("DB_Day", position, 1);
        save("DB_Day", total, 2);
        return enterFromTitle();
    }
    static int marksShown(const HelloWorld* scene) {
        int shown = 0;
        for (const auto& mark : scene->gp_attendanceMark) shown += mark->isVisible() ? 1 : 0;
        return shown;
    }
};

TEST_F(AttendanceTest, ThePrizeTablePaysTheCycleItsWeeklyPattern) {
    std::map<std::string, int> paid;
    for (const RewardGrant& prize : kAttendancePrizes) paid[std::string(prize.name)] += prize.amount;
    paid["DB_CASH"] += kAttendanceDays * kAttendanceDailyDiamond.amount;
    EXPECT_EQ(paid["DB_CASH"], 63);
    EXPECT_EQ(paid["DB_SOUL"], 64000);
    for (int item : {1, 2, 3, 4, 5, 6, 9, 10}) EXPECT_EQ(paid["DB_Item" + std::to_string(item)], 3) << item;
    EXPECT_EQ(paid.count("DB_Item7") + paid.count("DB_Item8"), 0u);
    EXPECT_EQ(paid["DB_Gotcha"], 8);
    EXPECT_EQ(paid["DB_Gotcha2"], 6);
    EXPECT_EQ(paid["DB_Gotcha3"], 1);
    EXPECT_EQ(kAttendancePrizes[0], (RewardGrant{"DB_SOUL", 1000}));
    EXPECT_EQ(kAttendancePrizes[6], (RewardGrant{"DB_CASH", 5}));
    EXPECT_EQ(kAttendancePrizes[27], (RewardGrant{"DB_CASH", 20}));
    for (const RewardGrant& prize : kAttendancePrizes)
        EXPECT_NE(findRewardKind(prize.name), nullptr) << prize.name;
}

TEST_F(AttendanceTest, TheBoardIsBuiltHiddenWithTheMarksAlreadyEarned) {
    HelloWorld* scene = enterWith(0, 9, 40);
    ASSERT_NE(scene->gp_attendancePopup, nullptr);
    EXPECT_FALSE(scene->gp_attendancePopup->isVisible());
    EXPECT_EQ(scene->gp_attendancePopup->getLocalZOrder(), 4);
    EXPECT_EQ(marksShown(scene), 9);
    EXPECT_TRUE(scene->gp_attendanceMark[8]->isVisible());
    EXPECT_FALSE(scene->gp_attendanceMark[9]->isVisible());
    struct Corner {
        int mark;
        gn::Vec2 position;
    };
    for (const Corner& c : {Corner{0, {346, 475}}, Corner{6, {1030, 475}}, Corner{7, {346, 361}},
                            Corner{21, {346, 133}}, Corner{27, {1030, 133}}}) {
        EXPECT_EQ(scene->gp_attendanceMark[static_cast<std::size_t>(c.mark)]->getPosition(), c.position)
            << c.mark;
        EXPECT_EQ(imageOf(scene->gp_attendanceMark[static_cast<std::size_t>(c.mark)].get()),
                  "Main_AttendanceCheck.png");
    }
    EXPECT_EQ(scene->gp_attendanceDay->getString(), "40 Day");
    EXPECT_EQ(scene->gp_attendanceDay->getPosition(), gn::Vec2(262, 80));
    EXPECT_EQ(scene->gp_attendanceDay->getAnchorPoint(), gn::Vec2(1, 0.5f));
    for (const char* caption : {"Menu22", "Menu23", "Menu24", "Menu25"})
        EXPECT_NE(labelBelow(scene->gp_attendancePopup.get(), caption), nullptr) << caption;
    EXPECT_NE(buttonBelow(scene->gp_attendancePopup.get(), HelloWorld::tagClose), nullptr);
}

TEST_F(AttendanceTest, ANewPlayerWithoutANewDaySeesNoMarksAndIsPaidNothing) {
    HelloWorld* scene = enterWith(0, 0, 0);
    EXPECT_EQ(marksShown(scene), 0);
    EXPECT_EQ(scene->gp_attendanceDay->getString(), "0 Day");
    EXPECT_EQ(scene->gi_Wday, 1);
    engine.advanceSeconds(3);
    EXPECT_FALSE(scene->gp_attendancePopup->isVisible());
    EXPECT_EQ(effectCount("IE10.wav"), 0);
    EXPECT_EQ(load("DB_CASH"), 0);
    EXPECT_EQ(load("DB_Day", 1), 0);
    EXPECT_EQ(load("DB_Day", 2), 0);
}

TEST_F(AttendanceTest, ANewDayInMidCyclePopsTheBoardAndPaysTheDayThenNotAgain) {
    HelloWorld* scene = enterWith(1, 6, 9);
    EXPECT_EQ(scene->gp_attendanceDay->getString(), "10 Day") << "the total after today's payout";
    EXPECT_EQ(scene->gi_Wday, 1);
    EXPECT_EQ(marksShown(scene), 6);
    engine.advanceSeconds(0.25);
    EXPECT_TRUE(scene->gp_attendancePopup->isVisible());
    EXPECT_EQ(load("DB_Day", 0), 1) << "not paid before the pop-in has run";
    engine.advanceSeconds(0.5);  // 0.75 s: attendanceIn has run
    EXPECT_EQ(effectCount("IE10.wav"), 1);
    EXPECT_TRUE(engine.logged("attendance1 = 7"));
    EXPECT_EQ(load("DB_Day", 0), 0);
    EXPECT_EQ(load("DB_Day", 1), 7);
    EXPECT_EQ(load("DB_Day", 2), 10);
    EXPECT_EQ(load("DB_CASH"), 6) << "the diamond and day 7's five, with the day";
    engine.advanceSeconds(0.1);
    EXPECT_TRUE(scene->gp_attendanceMark[6]->isVisible());
    EXPECT_EQ(scene->gp_rewardAmount->getString(), "1");
    engine.advanceSeconds(1.5);  // then the panel shows day 7's five diamonds
    EXPECT_EQ(scene->gp_rewardAmount->getString(), "5");
    engine.advanceSeconds(2);
    EXPECT_EQ(load("DB_CASH"), 6);
    EXPECT_TRUE(scene->gp_attendancePopup->isVisible()) << "the board stays until it is closed";
    EXPECT_EQ(scene->gp_rewardPopup->getOpacity(), 0);

    HelloWorld* again = enterFromTitle();
    EXPECT_EQ(marksShown(again), 7);
    engine.advanceSeconds(4);
    EXPECT_FALSE(again->gp_attendancePopup->isVisible());
    EXPECT_EQ(load("DB_CASH"), 6);
    EXPECT_EQ(load("DB_Day", 2), 10);
}

TEST_F(AttendanceTest, OpenedFromTheHelpPageTheBoardShowsAsBuiltAndPaysNothing) {
    HelloWorld* scene = enterWith(0, 5, 20);
    scene->menuCallback(HelloWorld::tagHelp);
    audio->clearCalls();
    scene->menuCallback(HelloWorld::tagAttendanceBoard);
    EXPECT_TRUE(scene->gp_attendancePopup->isVisible());
    EXPECT_FALSE(scene->gp_helpPopup->isVisible());
    EXPECT_FLOAT_EQ(scene->gp_attendancePopup->getScale(), 1.0f) << "no pop-in";
    engine.advanceSeconds(3);
    EXPECT_EQ(effectCount("IE10.wav"), 0);
    EXPECT_EQ(marksShown(scene), 5);
    EXPECT_EQ(scene->gp_attendanceDay->getString(), "20 Day");
    EXPECT_EQ(load("DB_Day", 1), 5);
    EXPECT_EQ(load("DB_Day", 2), 20);
    EXPECT_EQ(load("DB_CASH"), 0);
}

TEST_F(AttendanceTest, TheCyclesLastDayPaysTwentyDiamondsAndStartsTheNextCycle) {
    HelloWorld* scene = enterWith(1, 27, 27);
    EXPECT_EQ(marksShown(scene), 27);
    engine.advanceSeconds(4);
    EXPECT_EQ(marksShown(scene), 28);
    EXPECT_EQ(load("DB_CASH"), 21);
    EXPECT_EQ(load("DB_Day", 1), 0);
    EXPECT_EQ(load("DB_Day", 2), 28);

    // Day 1 of the next cycle: no marks until paid, and the total goes on counting.
    save("DB_Day", 1, 0);
    HelloWorld* next = enterFromTitle();
    EXPECT_EQ(marksShown(next), 0);
    EXPECT_EQ(next->gp_attendanceDay->getString(), "29 Day");
    EXPECT_EQ(next->gi_Wday, 2);
    engine.advanceSeconds(4);
    EXPECT_EQ(load("DB_GOLD"), 1000);
    EXPECT_EQ(load("DB_Day", 1), 1);
    EXPECT_EQ(load("DB_Day", 2), 29);
}

TEST_F(AttendanceTest, TheDailySetFollowsTheTotalsParity) {
    struct Case {
        int pending, total;
        const char* label;
        int set;
    };
    for (const Case& c : {Case{1, 9, "10 Day", 1}, Case{0, 10, "10 Day", 1}, Case{0, 9, "9 Day", 2},
                          Case{1, 10, "11 Day", 2}, Case{0, -3, "-3 Day", 1}}) {
        SCOPED_TRACE(c.label);
        engine.clearLog();
        HelloWorld* scene = enterWith(c.pending, 0, c.total);
        EXPECT_EQ(scene->gp_attendanceDay->getString(), c.label);
        EXPECT_EQ(scene->gi_Wday, c.set);
        EXPECT_EQ(engine.logged("gi_Wday = " + std::to_string(c.set)), c.pending == 0);
        engine.advanceSeconds(4);
    }
}

TEST_F(AttendanceTest, TheAutomaticLoginGoesOutOnANewDayOnlyWhileTheAccountIsActive) {
    struct Case {
        int pending;
        bool login;
        bool sent;
    };
    for (const Case& c : {Case{1, true, true}, Case{1, false, false}, Case{0, true, false}}) {
        SCOPED_TRACE(std::to_string(c.pending) + (c.login ? " login" : " no login"));
        engine.clearLog();
        gn::settings().setBool("Login", c.login);
        HelloWorld* scene = enterWith(c.pending, 3, 3);
        EXPECT_EQ(engine.logged("setLoginData"), c.sent)
            << "during the build, before the pop-in has finished";
        EXPECT_EQ(load("DB_Day", 0), c.pending);
        (void)scene;
        engine.advanceSeconds(4);
    }
}

TEST_F(AttendanceTest, APositionOutsideTheCycleIsReadAsItsStart) {
    for (const int stored : {28, 500, -4}) {
        SCOPED_TRACE(stored);
        save("DB_GOLD", 0);
        save("DB_CASH", 0);
        HelloWorld* scene = enterWith(1, stored, 12);
        EXPECT_EQ(marksShown(scene), 0);
        engine.advanceSeconds(4);
        EXPECT_EQ(marksShown(scene), 1);
        EXPECT_TRUE(scene->gp_attendanceMark[0]->isVisible());
        EXPECT_EQ(load("DB_CASH"), 1);
        EXPECT_EQ(load("DB_GOLD"), 1000) << "day 1's prize";
        EXPECT_EQ(load("DB_Day", 1), 1);
        EXPECT_EQ(load("DB_Day", 2), 13);
    }
}

}  // namespace
}  // namespace gravenook::test
