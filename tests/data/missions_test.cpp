/*
 * Follows a mission number through the steps that turn it into a playable mission. The number
 * splits into a kind and a tier, these select target, stage and count, and the same values supply
 * the key and arguments of the mission text. The battle banner and the result screen then wrap
 * that text with a title and a reward, under different rules for late numbers. Expected values are
 * typed out per kind in kExpectedKinds and expanded by expectedFor, so the 144 table missions are
 * compared with a second source.
 */
#include "data/Missions.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>
#include <vector>

namespace gravenook {
namespace {

// Both come from the number less one: 150 gives 149 = 6 x 24 + 5, hence kind 6 in tier 6. Zero and
// below need their own answer, since integer division truncates -1 / 24 to tier 0 and not to -1.
TEST(MissionNumbers, KindAndTierWrapEveryTwentyFourMissions) {
    struct Case {
        int number;
        int kind;
        int tier;
    };
    const Case cases[] = {
        {1, 1, 0},   {24, 24, 0},  {25, 1, 1},  {96, 24, 3}, {97, 1, 4}, {120, 24, 4},
        {121, 1, 5}, {144, 24, 5}, {145, 1, 6}, {150, 6, 6}, {0, 0, -1}, {-3, 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(missionKind(c.number), c.kind) << "mission " << c.number;
        EXPECT_EQ(missionTier(c.number), c.tier) << "mission " << c.number;
    }
}

// The values every mission sets, typed again from the game's mission table: per kind the targets
// and counts of tiers 0 to 4, how the stage is given, and what the sixth tier keeps.
enum class Stage { Zero, CopyOfTarget, TierPlusOne };

struct KindValues {
    int kind;
    std::array<int, 5> targets;
    // Counting kinds leave the stage at 0 or repeat the target in it; wave kinds put the tier plus
    // one there.
    Stage stage;
    std::array<int, 5> counts;
    // The sixth tier has its own values because it does not continue the five-step series:
    // counting kinds drop to 0 while wave kinds keep their wave.
    int sixthTierTarget;
    int sixthTierCount;
};

constexpr std::array<int, 5> kNone{0, 0, 0, 0, 0};
constexpr std::array<int, 5> kOnes{1, 1, 1, 1, 1};

const std::vector<KindValues> kExpectedKinds = {
    {1, {10, 100, 190, 280, 370}, Stage::Zero, kNone, 0, 0},
    {2, {5, 60, 200, 700, 1600}, Stage::Zero, kNone, 0, 0},
    {3, {100, 900, 2000, 3300, 4800}, Stage::Zero, kNone, 0, 0},
    {4, {10, 30, 60, 100, 150}, Stage::CopyOfTarget, kNone, 0, 0},
    {5, {1, 1, 1, 1, 1}, Stage::TierPlusOne, kNone, 1, 0},
    {6, {10, 50, 100, 200, 400}, Stage::CopyOfTarget, kNone, 0, 0},
    {7, {500, 1000, 1600, 2300, 3100}, Stage::CopyOfTarget, kNone, 0, 0},
    {8, {60, 360, 900, 1400, 1600}, Stage::Zero, kNone, 0, 0},
    {9, {40, 130, 220, 310, 400}, Stage::Zero, kNone, 0, 0},
    {10, {2, 2, 2, 2, 2}, Stage::TierPlusOne, kNone, 2, 0},
    {11, {2, 2, 2, 2, 2}, Stage::TierPlusOne, kOnes, 2, 1},
    {12, {2, 2, 2, 2, 2}, Stage::TierPlusOne, kOnes, 2, 1},
    {13, {2, 2, 2, 2, 2}, Stage::TierPlusOne, kNone, 2, 0},
    {14, {2, 2, 2, 2, 2}, Stage::TierPlusOne, {9, 23, 37, 51, 65}, 2, 0},
    {15, {3, 3, 3, 3, 3}, Stage::TierPlusOne, kNone, 3, 0},
    {16, {70, 160, 250, 340, 430}, Stage::Zero, kNone, 0, 0},
    {17, {500, 1400, 2600, 4000, 5600}, Stage::Zero, kNone, 0, 0},
    {18, {30, 100, 400, 1100, 2200}, Stage::Zero, kNone, 0, 0},
    {19, {180, 600, 1260, 1500, 1700}, Stage::Zero, kNone, 0, 0},
    {20, {4, 4, 4, 4, 4}, Stage::TierPlusOne, kNone, 4, 0},
    {21, {4, 4, 4, 4, 4}, Stage::TierPlusOne, {11, 31, 51, 71, 91}, 4, 0},
    {22, {4, 4, 4, 4, 4}, Stage::TierPlusOne, {16, 30, 44, 58, 72}, 4, 0},
    {23, {4, 4, 4, 4, 4}, Stage::TierPlusOne, {8, 22, 36, 50, 65}, 4, 0},
    {24, {4, 4, 4, 4, 4}, Stage::TierPlusOne, kNone, 4, 0},
};

MissionChallenge expectedFor(const KindValues& row, int tier) {
    // Has to come first, as the arrays hold five tiers and index 5 would read past their end.
    if (tier == 5) return {row.sixthTierTarget, 0, row.sixthTierCount};
    const int target = row.targets[static_cast<std::size_t>(tier)];
    MissionChallenge expected{target, 0, row.counts[static_cast<std::size_t>(tier)]};
    if (row.stage == Stage::CopyOfTarget) expected.gi_challengeStage = target;
    // Mission 38 is kind 14 in tier 1, so it expects target 2, stage 2 and count 23.
    if (row.stage == Stage::TierPlusOne) expected.gi_challengeStage = tier + 1;
    return expected;
}

TEST(MissionChallenge, EveryMissionNumberSetsItsTableValues) {
    // With 24 distinct kinds and six tiers, the loops reach the numbers 1 to 144 once apiece; a
    // dropped row would otherwise go unnoticed.
    ASSERT_EQ(kExpectedKinds.size(), 24u);
    for (const KindValues& row : kExpectedKinds) {
        for (int tier = 0; tier < 6; ++tier) {
            const int number = row.kind + 24 * tier;
            const MissionChallenge expected = expectedFor(row, tier);
            const MissionChallenge actual = missionChallenge(number);
            EXPECT_EQ(actual.gi_challenge, expected.gi_challenge) << "mission " << number;
            EXPECT_EQ(actual.gi_challengeStage, expected.gi_challengeStage) << "mission " << number;
            EXPECT_EQ(actual.gi_challengeCount, expected.gi_challengeCount) << "mission " << number;
        }
    }
}

TEST(MissionChallenge, NumbersOutsideTheTableSetNothing) {
    // 145 is the first number past the sixth tier and 168 the last of a seventh. INT_MIN matters
    // because subtracting one from it would overflow.
    for (int number : {0, -1, 145, 150, 168, 1000, INT_MAX, INT_MIN}) {
        EXPECT_EQ(missionChallenge(number), MissionChallenge{}) << "mission " << number;
    }
}

struct TextCase {
    int number;
    const char* key;  // "" for no text
    std::vector<int> args;
};

void expectText(const MissionText& text, const TextCase& c, bool formatted = true) {
    EXPECT_EQ(text.key(), c.key) << "mission " << c.number;
    // An empty text has no arguments worth comparing, so the args of a case with the key "" are
    // not looked at.
    if (text.empty()) return;
    EXPECT_EQ(text.formatted, formatted) << "mission " << c.number;
    // Guards the indexing below. A fatal failure leaves just this helper, so the caller's loop
    // still goes on to its remaining cases.
    ASSERT_EQ(text.argCount, static_cast<int>(c.args.size())) << "mission " << c.number;
    for (std::size_t i = 0; i < c.args.size(); ++i)
        EXPECT_EQ(text.args[i], c.args[i]) << "mission " << c.number;
}

TEST(MissionText, KeyAndNumbersFollowTheKindTierAndStage) {
    const TextCase cases[] = {
        {1, "BattleMission1", {10}},
        {16, "BattleMission1", {70}},
        {2, "BattleMission2", {5}},
        {18, "BattleMission2", {30}},
        {3, "BattleMission3", {100}},
        {17, "BattleMission3", {500}},
        {4, "BattleMission4", {10}},
        {6, "BattleMission10", {10}},
        {7, "BattleMission11", {500}},
        {8, "BattleMission12", {60}},
        {19, "BattleMission12", {180}},
        {9, "BattleMission13", {40}},
        // The wave kinds share one key per stage.
        {5, "BattleMission5", {1}},
        {29, "BattleMission6", {1}},
        {10, "BattleMission5", {2}},
        {15, "BattleMission5", {3}},
        {20, "BattleMission5", {4}},
        {116, "BattleMission9", {4}},
        {11, "BattleMission14", {2}},
        {107, "BattleMission18", {2}},
        {13, "BattleMission19", {2}},
        {12, "BattleMission24", {2}},
        {21, "BattleMission29", {4}},
        {23, "BattleMission39", {4}},
        {47, "BattleMission40", {4}},
        // The reload allowances show the allowance less two, then the wave.
        {14, "BattleMission34", {7, 2}},
        {38, "BattleMission35", {21, 2}},
        {110, "BattleMission38", {63, 2}},
        {22, "BattleMission34", {14, 4}},
        {118, "BattleMission38", {70, 4}},
        // The stage boss names its stage.
        {24, "BattleMission44", {1}},
        {120, "BattleMission48", {5}},
        // Missions 97 to 120 carry the last valued tier.
        {97, "BattleMission1", {370}},
        // The sixth tier: counting kinds keep their tier-0 key with no target, wave kinds go blank.
        {121, "BattleMission1", {0}},
        {124, "BattleMission4", {0}},
        {138, "BattleMission2", {0}},
        {125, "", {}},
        {134, "", {}},
        {144, "", {}},
        {145, "", {}},
        {0, "", {}},
    };
    // Mission 110 shows the pieces together: kind 14 in tier 4 takes key 34 + 4, and its count of
    // 65 appears as 63, ahead of wave 2.
    for (const TextCase& c : cases) expectText(missionText(c.number), c);
}

TEST(MissionText, RendersThroughTheSafeFormatter) {
    const MissionText reloads = missionText(14);
    EXPECT_EQ(reloads.render("Reload at most %d times, clear wave %d", kBattleBannerTextLimitBytes),
              "Reload at most 7 times, clear wave 2");
    // A translation with a conversion the mission does not supply keeps it visible, not the stack.
    EXPECT_EQ(missionText(1).render("Combo %d %s %n", kBattleBannerTextLimitBytes), "Combo 10 %s %n");
    // An empty template, such as a text that was not found, renders as nothing instead of as the
    // bare numbers.
    EXPECT_EQ(missionText(1).render("", kBattleBannerTextLimitBytes), "");
    // The limit applies to the finished text: 300 letters fill it before the placeholder is
    // reached, so no digits appear.
    EXPECT_EQ(missionText(1).render(std::string(300, 'a') + "%d", kResultBannerTextLimitBytes),
              std::string(kResultBannerTextLimitBytes, 'a'));
    // The closing text is shown as written, placeholders and all.
    EXPECT_EQ(mainMissionBanner(100).text.render("All done: %d%%", kBattleBannerTextLimitBytes),
              "All done: %d%%");
    // A mission without a text stays blank even when it is handed a usable template.
    EXPECT_EQ(missionText(125).render("Wave %d", kBattleBannerTextLimitBytes), "");
}

TEST(MissionBanner, SlidingFormUpToMission96) {
    struct Case {
        int number;
        const char* textKey;
        const char* reward;
    };
    // Picks the first mission, the last kind of the first tier and the last sliding mission.
    // Number 96 is kind 24 in tier 3, hence key 44 + 3 and a reward of 9600.
    const Case cases[] = {
        {1, "BattleMission1", "100"}, {24, "BattleMission44", "2400"}, {96, "BattleMission47", "9600"}};
    for (const Case& c : cases) {
        const MainMissionBanner banner = mainMissionBanner(c.number);
        EXPECT_EQ(banner.text.key(), c.textKey);
        EXPECT_TRUE(banner.text.formatted);
        EXPECT_EQ(banner.title.key(), "BattleMission50");
        ASSERT_EQ(banner.title.argCount, 1);
        EXPECT_EQ(banner.title.args[0], c.number);
        EXPECT_EQ(banner.rewardText, c.reward);
        EXPECT_TRUE(banner.slidesIn);
        EXPECT_FALSE(banner.showsZeroLabel);
    }
    EXPECT_EQ(mainMissionBanner(1).title.render("MISSION %d", kBattleBannerTextLimitBytes), "MISSION 1");
}

TEST(MissionBanner, ClosingFormFromMission97StaysPut) {
    // 97 is the first number past the sliding form. 150 lies beyond the mission table too, and
    // still gets the closing text.
    for (int number : {97, 120, 125, 144, 150}) {
        const MainMissionBanner banner = mainMissionBanner(number);
        EXPECT_EQ(banner.text.key(), "BattleMission49") << "mission " << number;
        EXPECT_FALSE(banner.text.formatted);
        EXPECT_TRUE(banner.title.empty());
        EXPECT_EQ(banner.rewardText, "");
        EXPECT_TRUE(banner.showsZeroLabel);
        EXPECT_FALSE(banner.slidesIn);
    }
    // The battle still plays the mission behind the closing text.
    EXPECT_EQ(missionChallenge(97).gi_challenge, 370);
    // Kind 5 in the sixth tier keeps its target of 1 although its mission text is blank, so an
    // empty text does not mean that nothing was set.
    EXPECT_EQ(missionChallenge(125), (MissionChallenge{1, 0, 0}));
    // A banner that does not slide is left where it starts, above the screen.
    EXPECT_GT(kMissionBannerSlide.start.y, 640.0f);
}

TEST(MissionResult, RepeatsTheMissionWithoutTheBattleLimits) {
    // The result screen has no closing form, so 97 keeps its own text, title and reward here while
    // the battle banner shows none of them.
    const MainMissionResult late = mainMissionResult(97);
    expectText(late.text, {97, "BattleMission1", {370}});
    EXPECT_EQ(late.rewardGold, 9700);
    EXPECT_EQ(late.rewardText, "9700");
    EXPECT_EQ(late.title.key(), "BattleMission50");
    EXPECT_EQ(late.title.render("MISSION %d", kResultBannerTextLimitBytes), "MISSION 97");

    // The stage boss's text stands unformatted on the result screen.
    expectText(mainMissionResult(24).text, {24, "BattleMission44", {1}}, false);
    EXPECT_EQ(mainMissionResult(24).text.render("Stage %d boss", kResultBannerTextLimitBytes),
              "Stage %d boss");

    expectText(mainMissionResult(14).text, {14, "BattleMission34", {7, 2}});
    expectText(mainMissionResult(121).text, {121, "BattleMission1", {0}});
    expectText(mainMissionResult(125).text, {125, "", {}});
    // The reward depends on the number alone and is paid out even where the mission text is blank.
    EXPECT_EQ(mainMissionResult(125).rewardGold, 12500);
}

// Not tied to the 144 table missions: any positive number earns a hundred times itself until int
// runs out, and zero or less earns nothing.
TEST(MissionReward, HundredGoldPerNumberWithinRange) {
    EXPECT_EQ(missionRewardGold(1), 100);
    EXPECT_EQ(missionRewardGold(144), 14400);
    EXPECT_EQ(missionRewardGold(0), 0);
    EXPECT_EQ(missionRewardGold(-7), 0);
    EXPECT_EQ(missionRewardGold(INT_MAX), INT_MAX);
    // The largest number whose reward fits. One more would need 2147483700, above the int maximum
    // of 2147483647, and is held at that maximum instead of wrapping to a negative amount.
    EXPECT_EQ(missionRewardGold(21474836), 2147483600);
    EXPECT_EQ(missionRewardGold(21474837), INT_MAX);
}

}  // namespace
}  // namespace gravenook
