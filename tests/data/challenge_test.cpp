#include "data/Challenge.h"

#include "platform/base/Log.h"
#include "platform/store/SettingsStore.h"
#include "shell/SaveStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <string>
#include <vector>

namespace gravenook {
namespace {

// Hands out the given draws in order and counts how many were taken.
struct FixedDraws {
    std::vector<int> values;
    std::size_t taken = 0;

    RandomSource source() {
        return [this] { return taken < values.size() ? values[taken++] : 0; };
    }
};

struct DrawCase {
    int mode;
    int level;
    int kindDraw;
    int spreadDraw;
    int kind;
    int randomSum;  // as applied
    int target;
    int counter;  // gi_challenge
    int gold;
};

// Worked out by hand in single and double precision as the game does it (float difference,
// double divisions, float product, double per-cent factor).
const DrawCase kDrawCases[] = {
    // Level 1, no easing: 117.33 -> 117, gold 556.25.
    {1, 1, 0, 9, 1, 0, 117, 117, 556},
    // Eased by 9 %: 127.89 lies past the easy end and is held at 120, the minimum gold.
    {1, 1, 0, 0, 1, 9, 120, 120, 500},
    {8, 30, 1, 29, 2, 0, 150, 150, 10980},
    // 71 % of 150 = 106.5 -> 106, gold 7960.5.
    {8, 30, 1, 0, 2, -29, 106, 106, 7960},
    // Past level 30 the target overshoots the hard end and is held there.
    {4, 45, 5, 19, 6, 0, 300, 300, 4680},
    // Jumps: the count-down starts one above the target.
    {2, 10, 2, 14, 3, 0, 28, 29, 1500},
    // Reloads eased by 14 %: 31.92 -> 31, gold 1218.75; the count-down starts two above.
    {2, 10, 3, 0, 4, 14, 31, 33, 1218},
    {3, 5, 4, 7, 5, 7, 142, 142, 967},
    {5, 20, 6, 3, 7, 16, 11, 11, 3360},
    {6, 12, 7, 24, 8, 0, 14, 14, 3960},
    {7, 25, 8, 10, 9, 14, 8, 8, 6222},
    {3, 18, 9, 5, 10, -9, 80, 80, 1560},
    {5, 8, 10, 11, 11, 8, 34, 34, 1920},
    // Level 0 stays at the easy end.
    {6, 0, 1, 24, 2, 0, 30, 30, 1800},
    // Draws are unsigned: -1 is 4294967295, which is 3 mod 11 and 20 mod 25.
    {1, 1, -1, 9, 4, 0, 35, 37, 562},
    {7, 40, 0, -1, 1, 4, 40, 40, 7320},
    {4, 3, INT_MAX, INT_MAX, 2, -12, 36, 36, 1345},
    // Where the rounding happens decides the target: all in double these would be 66 and 125.
    {1, 2, 5, 8, 6, -1, 65, 65, 590},
    {1, 10, 4, 1, 5, 8, 126, 126, 860},
};

TEST(TimeChallengeDraw, KindThenEasingGiveTargetCounterAndGold) {
    for (const DrawCase& c : kDrawCases) {
        FixedDraws draws{{c.kindDraw, c.spreadDraw}};
        const auto challenge = drawTimeChallenge(c.mode, c.level, draws.source());
        ASSERT_TRUE(challenge.has_value()) << "mode " << c.mode;
        const std::string where = "mode " + std::to_string(c.mode) + " level " + std::to_string(c.level);
        EXPECT_EQ(draws.taken, 2u) << where;
        EXPECT_EQ(challenge->gi_challengeNum, c.kind) << where;
        EXPECT_EQ(challenge->randomSum, c.randomSum) << where;
        EXPECT_EQ(challenge->target, c.target) << where;
        EXPECT_EQ(challenge->gi_challenge, c.counter) << where;
        EXPECT_EQ(challenge->rewardGold, c.gold) << where;
        EXPECT_EQ(challenge->rewardText, std::to_string(c.gold)) << where;
        EXPECT_EQ(challenge->text.key(), "TimeMission" + std::to_string(c.kind)) << where;
        ASSERT_EQ(challenge->text.argCount, 1) << where;
        EXPECT_EQ(challenge->text.args[0], c.target) << where;
    }
}

TEST(TimeChallengeDraw, KeepsTheUnroundedTargetAndGold) {
    FixedDraws draws{{0, 9}};
    const auto challenge = drawTimeChallenge(1, 1, draws.source());
    ASSERT_TRUE(challenge);
    EXPECT_FLOAT_EQ(challenge->sumChallenge, 117.333336f);
    EXPECT_FLOAT_EQ(challenge->getMissionGold, 556.25f);
}

TEST(TimeChallengeDraw, LogsTheEasingAsDrawnBeforeItIsTurned) {
    std::vector<std::string> lines;
    const int sink = gn::logging::addSink([&](std::string_view line) { lines.emplace_back(line); });
    FixedDraws draws{{0, 0}};  // kind 1, an "at most" kind, eased by 9 %
    (void)drawTimeChallenge(1, 1, draws.source());
    gn::logging::removeSink(sink);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "randomSum = -9");
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "_minMission = 120.000000, _maxMission = 40.000000, InMission = 120"),
              lines.end());
}

TEST(TimeChallengeDraw, NoChallengeOutsideTheTimeAttackModes) {
    for (int mode : {0, 9, 101, -1}) {
        FixedDraws draws{{0, 0}};
        EXPECT_FALSE(drawTimeChallenge(mode, 10, draws.source()).has_value()) << "mode " << mode;
        EXPECT_EQ(draws.taken, 0u);
    }
    EXPECT_FALSE(drawTimeChallenge(1, 10, RandomSource{}).has_value());
}

TEST(TimeChallengeGold, StraightLineBetweenTheModesBounds) {
    struct Case {
        int mode;
        int kind;
        int target;
        float gold;
    };
    const Case cases[] = {
        {1, 1, 120, 500.0f},   {1, 1, 40, 2000.0f}, {1, 1, 80, 1250.0f},  {8, 2, 30, 2745.0f},
        {8, 2, 150, 10980.0f}, {2, 3, 28, 1500.0f}, {5, 10, 85, 3000.0f}, {6, 11, 10, 7200.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(timeMissionGold(c.mode, c.kind, c.target), c.gold)
            << "mode " << c.mode << " kind " << c.kind << " target " << c.target;
    }
}

// A handed-over target can be anything the settings key holds: the formula would divide by zero
// or run far outside the int range. The gold stays within the mode's bounds instead.
TEST(TimeChallengeGold, TargetsOffTheRangeAreHeldWithinTheModesGold) {
    struct Case {
        int mode;
        int kind;
        int target;
        float gold;
    };
    const Case cases[] = {
        {1, 1, 0, 2000.0f},   // the formula gives 2750
        {1, 1, 200, 500.0f},  // the formula gives -1000
        {2, 2, INT_MAX, 3000.0f}, {2, 2, INT_MIN, 750.0f}, {1, 1, INT_MAX, 500.0f},
        {1, 1, INT_MIN, 2000.0f}, {8, 6, 50, 2745.0f},  // the easy end itself, where the inner quotient is
                                                        // infinite
    };
    for (const Case& c : cases) {
        const float gold = timeMissionGold(c.mode, c.kind, c.target);
        EXPECT_FLOAT_EQ(gold, c.gold) << "mode " << c.mode << " kind " << c.kind << " target " << c.target;
    }
    EXPECT_EQ(timeMissionGold(0, 1, 100), 0.0f);
    EXPECT_EQ(timeMissionGold(9, 1, 100), 0.0f);
    EXPECT_EQ(timeMissionGold(1, 0, 100), 0.0f);
    EXPECT_EQ(timeMissionGold(1, 12, 100), 0.0f);
}

class TimeChallengeHandOverTest : public ::testing::Test {
protected:
    gn::MemorySettingsStore plain_;
    SaveStore store_{plain_};
};

TEST_F(TimeChallengeHandOverTest, FirstBattleOfAMapStartsItsNumberAtOne) {
    FixedDraws draws{{2, 14}};  // mode 2, kind 3: target 28, count-down from 29
    const auto challenge = drawTimeChallenge(2, 10, draws.source());
    ASSERT_TRUE(challenge);

    const int flushesBefore = plain_.flushCount();
    EXPECT_EQ(handOverTimeChallenge(*challenge, 2, store_, plain_), 1);
    EXPECT_EQ(store_.load("DB_TimeMission", 2, 0), 1);
    EXPECT_EQ(plain_.getInt("dmkkEEk1", -1), 3);
    // The shown target is handed over, not the battle's count-down start.
    EXPECT_EQ(plain_.getInt("dmkkEEk2", -1), 28);
    EXPECT_GT(plain_.flushCount(), flushesBefore);
    // Other maps keep their own numbers.
    EXPECT_EQ(store_.load("DB_TimeMission", 1, 0), 0);
}

TEST_F(TimeChallengeHandOverTest, ExistingNumberIsKeptAndBadOnesAreRaised) {
    const TimeChallenge challenge{};
    store_.save("DB_TimeMission", 4, 5, 0);
    EXPECT_EQ(handOverTimeChallenge(challenge, 5, store_, plain_), 4);
    EXPECT_EQ(store_.load("DB_TimeMission", 5, 0), 4);

    store_.save("DB_TimeMission", -3, 6, 0);
    EXPECT_EQ(handOverTimeChallenge(challenge, 6, store_, plain_), 1);
    EXPECT_EQ(store_.load("DB_TimeMission", 6, 0), 1);
}

TEST_F(TimeChallengeHandOverTest, ResultScreenPaysWhatTheBattleHandedOver) {
    FixedDraws draws{{3, 0}};  // mode 2, kind 4 eased by 14 %: target 31, gold 1218
    const auto challenge = drawTimeChallenge(2, 10, draws.source());
    ASSERT_TRUE(challenge);
    (void)handOverTimeChallenge(*challenge, 2, store_, plain_);

    const TimeChallengeHandOver handOver = readTimeChallengeHandOver(plain_);
    EXPECT_EQ(handOver.kind, 4);
    EXPECT_EQ(handOver.target, 31);
    const TimeChallengePayout payout = timeChallengePayout(2, handOver);
    EXPECT_EQ(payout.text.key(), "TimeMission4");
    EXPECT_EQ(payout.text.args[0], 31);
    EXPECT_EQ(payout.gold, 1218);
    EXPECT_EQ(payout.rewardText, "1218");
    EXPECT_EQ(payout.text.render("Reload %d times or fewer", kResultBannerTextLimitBytes),
              "Reload 31 times or fewer");
}

TEST_F(TimeChallengeHandOverTest, MissingOrUnknownHandOverPaysNothing) {
    const TimeChallengeHandOver missing = readTimeChallengeHandOver(plain_);
    EXPECT_EQ(missing.kind, 0);
    EXPECT_EQ(missing.target, 0);
    for (const TimeChallengeHandOver& handOver :
         {missing, TimeChallengeHandOver{12, 30}, TimeChallengeHandOver{-1, 30}}) {
        const TimeChallengePayout payout = timeChallengePayout(3, handOver);
        EXPECT_TRUE(payout.text.empty());
        EXPECT_EQ(payout.gold, 0);
        EXPECT_EQ(payout.rewardText, "0");
    }
    // A hostile target still pays within the mode's bounds.
    EXPECT_EQ(timeChallengePayout(1, {1, 0}).gold, 2000);
}

TEST(TimeChallengeKinds, EachNumberNamesItsRowAndOthersNone) {
    for (int number = 1; number <= kTimeMissionKindCount; ++number) {
        const TimeMissionRow* row = timeMissionRow(number);
        ASSERT_NE(row, nullptr) << number;
        EXPECT_EQ(row->kind, timeChallengeKind(number)) << number;
        EXPECT_EQ(static_cast<int>(row->kind), number);
    }
    for (int number : {INT_MIN, -1, 0, kTimeMissionKindCount + 1})
        EXPECT_EQ(timeChallengeKind(number), TimeChallengeKind::None) << number;
    EXPECT_EQ(timeChallengeKind(1), TimeChallengeKind::BossTime);
    EXPECT_EQ(timeChallengeKind(11), TimeChallengeKind::HealthBelow);
}

TEST(TimeChallengeKinds, TheBossFallJudgesEachKindByItsRuleAtItsBound) {
    using enum ChallengeVerdict;
    struct Case {
        ChallengeAtFall at;
        ChallengeVerdict verdict;
    };
    const Case kCases[] = {
        {{.kind = 1, .counter = 40, .elapsedMs = 40'000}, Cleared},  // within the target's seconds
        {{.kind = 1, .counter = 40, .elapsedMs = 40'001}, Failed},
        {{.kind = 1, .counter = INT_MAX, .elapsedMs = INT_MAX}, Cleared},  // no overflow in the seconds
        {{.kind = 2, .counter = 0}, Open},                                 // combo: decided in play
        {{.kind = 3, .counter = 1}, Cleared},                              // jumps left
        {{.kind = 3, .counter = 0}, Failed},
        {{.kind = 4, .counter = 0}, Failed},
        {{.kind = 9, .counter = 1}, Cleared},
        {{.kind = 5, .counter = 50, .kills = 50}, Cleared},  // kills within the target
        {{.kind = 5, .counter = 50, .kills = 51}, Open},
        {{.kind = 6, .counter = 0, .kills = 300}, Open},  // at least: decided in play
        {{.kind = 7, .counter = 0}, Cleared},             // uses not spent below 0
        {{.kind = 8, .counter = -1}, Open},
        {{.kind = 10, .counter = 70, .health = 140, .maxHealth = 200}, Cleared},
        {{.kind = 10, .counter = 70, .health = 139.9f, .maxHealth = 200}, Failed},
        {{.kind = 11, .counter = 40, .health = 80, .maxHealth = 200}, Cleared},
        {{.kind = 11, .counter = 40, .health = 80.5f, .maxHealth = 200}, Failed},
        {{.kind = 0}, Open},
        {{.kind = 12}, Open},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(challengeVerdictAtFall(c.at), c.verdict)
            << "kind " << c.at.kind << ", counter " << c.at.counter << ", kills " << c.at.kills << ", health "
            << c.at.health;
    }
}

TEST(TimeChallengeTitles, BattleTitleEndsWithAFullStop) {
    EXPECT_EQ(timeAttackBattleTitle(1), "TIME ATTACK MISSION 1.");
    EXPECT_EQ(timeAttackResultTitle(12), "TIME ATTACK MISSION 12");
}

}  // namespace
}  // namespace gravenook
