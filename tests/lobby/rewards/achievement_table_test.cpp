// The achievement table at its tier bounds: every entry's goal, reward and cap, the display
// units (score by language, minutes), the two daily sets, and tiers far beyond any real play,
// which an edited store can hold.
#include "lobby/rewards/AchievementTable.h"

#include <gtest/gtest.h>

#include <climits>

namespace gravenook {
namespace {

// Calls the achievement table's functions with hand-picked arguments and compares the results with
// literal values, with no lobby or store involved. achvFigures takes an entry, its tier, the
// stored counter, the daily set and the language, and gives a goal and a progress in display
// units; achvRatio turns these into a fraction that reaches 1.0 at the goal. achvRewardAmount
// needs only the entry and the tier. Entries count from 1, with the daily missions numbered on
// after the achievements.
struct TierCase {
    int entry;
    int tier;
    long long goal;
    int reward;
};

TEST(AchievementTable, EveryAchievementsGoalAndRewardAtItsTierBounds) {
    // Goals climb by a fixed step per tier, while small rewards stop at 10: entry 2 pays tier + 1,
    // so 2 at tier 1, 10 at tier 9 and still 10 at tier 10. Larger rewards go on rising: entry 10
    // adds 2000 a tier, from 5000 to 9000 at tier 3.
    const TierCase cases[] = {
        {1, 1, 1000, 1},       {1, 9, 9000, 9},      {1, 10, 10000, 10},    {1, 11, 11000, 10},
        {2, 1, 50, 2},         {2, 9, 450, 10},      {2, 10, 500, 10},      {3, 1, 10, 3},
        {3, 8, 80, 10},        {3, 9, 90, 10},       {4, 1, 100, 2000},     {4, 10, 1000, 9200},
        {5, 1, 1000, 300},     {6, 1, 20, 500},      {7, 1, 100, 300},      {8, 1, 5, 700},
        {9, 2, 2000000, 2800}, {10, 1, 50000, 5000}, {10, 3, 150000, 9000}, {11, 1, 8, 3},
        {11, 20, 160, 10},     {12, 1, 10, 700},     {13, 1, 30, 700},      {13, 2, 40, 1000},
        {14, 1, 3, 5000},      {15, 1, 3, 700},      {16, 1, 10, 3},        {16, 8, 80, 10},
        {17, 1, 10, 3},        {18, 1, 20, 3},       {18, 9, 180, 10},
    };
    for (const TierCase& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry) + " tier " + std::to_string(c.tier));
        // English, so that achievement 9 shows its goal in thousands.
        const AchvFigures figures = achvFigures(c.entry, c.tier, 0, 1, 1);
        // The row holds entry 9's goal in raw points, but the figures carry thousands: 2000000
        // points at tier 2 come back as 2000.
        if (c.entry == 9) {
            EXPECT_EQ(figures.goal, 1000LL * c.tier);
        } else {
            EXPECT_EQ(figures.goal, c.goal);
        }
        EXPECT_EQ(achvRewardAmount(c.entry, c.tier), c.reward);
    }
}

TEST(AchievementTable, OnlyTheStandingTotalsKeepTheirCounterOnAClaim) {
    for (int entry = 1; entry <= kAchvEntries; ++entry) {
        const bool kept = entry == 11 || entry == 16 || entry == 17 || entry == 18;
        EXPECT_EQ(achvEntry(entry).keepsCounter, kept) << "entry " << entry;
    }
}

TEST(AchievementTable, TheScoreIsShownInThousandsInEnglishAndTenThousandsOtherwise) {
    // 1999999 points: whole-number division leaves 1999 thousands or 199 ten-thousands, so both
    // units stay below the goal.
    const int oneShort = 2 * 1'000'000 - 1;
    for (const int language : {1, 2, 3}) {
        SCOPED_TRACE(language);
        const AchvFigures below = achvFigures(9, 2, oneShort, 1, language);
        const AchvFigures at = achvFigures(9, 2, oneShort + 1, 1, language);
        EXPECT_EQ(below.goal, language == 1 ? 2000 : 200);
        EXPECT_EQ(below.progress, language == 1 ? 1999 : 199);
        EXPECT_LT(achvRatio(below), 1.0);
        EXPECT_GE(achvRatio(at), 1.0) << "both units reach the goal at exactly two million";
    }
}

TEST(AchievementTable, PlayTimeIsCountedInSecondsAndShownInWholeMinutes) {
    const AchvFigures shy = achvFigures(13, 1, 30 * 60 - 1, 1, 1);
    EXPECT_EQ(shy.progress, 29);
    EXPECT_LT(achvRatio(shy), 1.0);
    const AchvFigures whole = achvFigures(13, 1, 30 * 60, 1, 1);
    EXPECT_EQ(whole.progress, 30);
    EXPECT_EQ(whole.goal, 30);
    EXPECT_GE(achvRatio(whole), 1.0);
}

TEST(AchievementTable, TheDailyMissionsGoalsFollowTheDaysSetAndTheirRewardsDoNot) {
    struct Daily {
        int goalSet1, goalSet2, reward;
    };
    const Daily missions[] = {{5, 3, 5000}, {1000, 3, 2}, {300, 20, 2}, {5, 5, 5000}, {2, 5, 1}, {5, 5, 2}};
    for (int mission = 1; mission <= kDailyMissions; ++mission) {
        const int entry = kAchievements + mission;
        const Daily& d = missions[mission - 1];
        SCOPED_TRACE(mission);
        EXPECT_EQ(achvFigures(entry, 0, 7, 1, 1).goal, d.goalSet1);
        EXPECT_EQ(achvFigures(entry, 0, 7, 2, 1).goal, d.goalSet2);
        EXPECT_EQ(achvFigures(entry, 1, 7, 2, 1).progress, 7) << "a daily counter is shown as it is";
        // A daily mission's tier is only 0 while open and 1 once claimed, so it must not raise the
        // reward as a ladder tier does.
        for (const int claimed : {0, 1}) EXPECT_EQ(achvRewardAmount(entry, claimed), d.reward);
    }
}

TEST(AchievementTable, AnEditedTierOverflowsNothingAndAGoalOfNoneIsNeverReached) {
    // A tier of entry 9 is a million points, or 100 ten-thousands, so this goal is 214748364700
    // and does not fit an int. The progress is only 214748, hence a ratio below 1.
    const AchvFigures top = achvFigures(9, INT_MAX, INT_MAX, 1, 2);
    EXPECT_EQ(top.goal, 100LL * INT_MAX);
    EXPECT_EQ(boundedInt(top.goal), INT_MAX) << "a label shows the largest int, not a wrapped one";
    EXPECT_LT(achvRatio(top), 1.0);
    EXPECT_EQ(achvRewardAmount(10, INT_MAX), INT_MAX) << "souls capped at what an amount can hold";
    EXPECT_EQ(achvRewardAmount(1, INT_MAX), 10);
    // Entry 4 pays 1200 plus 800 per tier, which would go below zero for a negative tier without a
    // floor.
    EXPECT_EQ(achvRewardAmount(4, INT_MIN), 0) << "never a negative payment";

    const AchvFigures none = achvFigures(1, 0, 500, 1, 1);
    EXPECT_EQ(none.goal, 0);
    EXPECT_EQ(achvRatio(none), 0.0) << "no division by a goal of 0";
    EXPECT_EQ(achvRatio(achvFigures(1, -3, 0, 1, 1)), 0.0);
}

}  // namespace
}  // namespace gravenook
