// The mission table: one row per kind, with the values of tiers 0 to 4. The sixth tier reuses
// a row's rules with no targets of its own, which is why the rules are kept apart from the values.
#include "data/Missions.h"

#include <array>
#include <climits>
#include <cstdint>

namespace gravenook {
namespace {

constexpr int kValuedTiers = 5;      // tiers 0 to 4 carry values; tier 5 only the rules
constexpr int kClosingTextKey = 49;  // "BattleMission49"
constexpr int kTitleKey = 50;        // "BattleMission50"
// The allowance kinds' texts show the battle's allowance counter less this.
constexpr int kAllowanceTextOffset = 2;

using TierValues = std::array<int, kValuedTiers>;

constexpr TierValues every(int value) {
    return {value, value, value, value, value};
}

enum class StageRule {
    None,          // stage stays 0
    CopyOfTarget,  // the battle counts the target down and keeps the start here
    BoundToTier,   // tier t belongs to stage t + 1; the target is a wave of that stage
};

enum class CountRule {
    None,
    Flag,       // 1 in every tier, the sixth included
    Allowance,  // the row's counts in tiers 0 to 4, nothing in the sixth
};

enum class TextArgs {
    Target,
    AllowanceThenTarget,  // the allowance less kAllowanceTextOffset, then the target
    Stage,
};

struct MissionRow {
    int kind;
    TierValues targets;
    StageRule stage;
    CountRule count;
    TierValues counts;  // only for CountRule::Allowance
    int textKey;        // "BattleMission" number; stage-bound kinds add stage - 1
    TextArgs args;
};

constexpr TierValues kNoCounts{};

constexpr std::array<MissionRow, kMissionKindCount> kMissionRows{{
    {1, {10, 100, 190, 280, 370}, StageRule::None, CountRule::None, kNoCounts, 1, TextArgs::Target},
    {2, {5, 60, 200, 700, 1600}, StageRule::None, CountRule::None, kNoCounts, 2, TextArgs::Target},
    {3, {100, 900, 2000, 3300, 4800}, StageRule::None, CountRule::None, kNoCounts, 3, TextArgs::Target},
    {4, {10, 30, 60, 100, 150}, StageRule::CopyOfTarget, CountRule::None, kNoCounts, 4, TextArgs::Target},
    {5, every(1), StageRule::BoundToTier, CountRule::None, kNoCounts, 5, TextArgs::Target},
    {6, {10, 50, 100, 200, 400}, StageRule::CopyOfTarget, CountRule::None, kNoCounts, 10, TextArgs::Target},
    {7,
     {500, 1000, 1600, 2300, 3100},
     StageRule::CopyOfTarget,
     CountRule::None,
     kNoCounts,
     11,
     TextArgs::Target},
    {8, {60, 360, 900, 1400, 1600}, StageRule::None, CountRule::None, kNoCounts, 12, TextArgs::Target},
    {9, {40, 130, 220, 310, 400}, StageRule::None, CountRule::None, kNoCounts, 13, TextArgs::Target},
    {10, every(2), StageRule::BoundToTier, CountRule::None, kNoCounts, 5, TextArgs::Target},
    {11, every(2), StageRule::BoundToTier, CountRule::Flag, kNoCounts, 14, TextArgs::Target},
    {12, every(2), StageRule::BoundToTier, CountRule::Flag, kNoCounts, 24, TextArgs::Target},
    {13, every(2), StageRule::BoundToTier, CountRule::None, kNoCounts, 19, TextArgs::Target},
    {14,
     every(2),
     StageRule::BoundToTier,
     CountRule::Allowance,
     {9, 23, 37, 51, 65},
     34,
     TextArgs::AllowanceThenTarget},
    {15, every(3), StageRule::BoundToTier, CountRule::None, kNoCounts, 5, TextArgs::Target},
    {16, {70, 160, 250, 340, 430}, StageRule::None, CountRule::None, kNoCounts, 1, TextArgs::Target},
    {17, {500, 1400, 2600, 4000, 5600}, StageRule::None, CountRule::None, kNoCounts, 3, TextArgs::Target},
    {18, {30, 100, 400, 1100, 2200}, StageRule::None, CountRule::None, kNoCounts, 2, TextArgs::Target},
    {19, {180, 600, 1260, 1500, 1700}, StageRule::None, CountRule::None, kNoCounts, 12, TextArgs::Target},
    {20, every(4), StageRule::BoundToTier, CountRule::None, kNoCounts, 5, TextArgs::Target},
    {21, every(4), StageRule::BoundToTier, CountRule::Allowance, {11, 31, 51, 71, 91}, 29, TextArgs::Target},
    {22,
     every(4),
     StageRule::BoundToTier,
     CountRule::Allowance,
     {16, 30, 44, 58, 72},
     34,
     TextArgs::AllowanceThenTarget},
    {23, every(4), StageRule::BoundToTier, CountRule::Allowance, {8, 22, 36, 50, 65}, 39, TextArgs::Target},
    {24, every(4), StageRule::BoundToTier, CountRule::None, kNoCounts, 44, TextArgs::Stage},
}};

static_assert(
    [] {
        for (int i = 0; i < kMissionKindCount; ++i) {
            if (kMissionRows[static_cast<std::size_t>(i)].kind != i + 1) return false;
        }
        return true;
    }(),
    "mission rows must be in kind order");

// The row of a mission number inside the table, or null.
const MissionRow* rowOf(int missionNumber) {
    if (missionNumber < 1 || missionNumber > kMissionNumberCount) return nullptr;
    return &kMissionRows[static_cast<std::size_t>(missionKind(missionNumber) - 1)];
}

MissionText battleMissionText(int number) {
    MissionText text;
    text.family = MissionTextFamily::BattleMission;
    text.number = number;
    return text;
}

MissionText withArgs(MissionText text, int first) {
    text.args = {first, 0};
    text.argCount = 1;
    return text;
}

MissionText withArgs(MissionText text, int first, int second) {
    text.args = {first, second};
    text.argCount = 2;
    return text;
}

std::string decimal(int value) {
    return std::to_string(value);
}

}  // namespace

int missionKind(int missionNumber) {
    if (missionNumber < 1) return 0;
    return (missionNumber - 1) % kMissionKindCount + 1;
}

int missionTier(int missionNumber) {
    if (missionNumber < 1) return -1;
    return (missionNumber - 1) / kMissionKindCount;
}

MissionChallenge missionChallenge(int missionNumber) {
    const MissionRow* row = rowOf(missionNumber);
    if (row == nullptr) return {};
    const int tier = missionTier(missionNumber);
    const bool valued = tier < kValuedTiers;
    const auto t = static_cast<std::size_t>(valued ? tier : 0);
    const bool bound = row->stage == StageRule::BoundToTier;

    MissionChallenge result;
    // A stage-bound target is a wave number, the same in every tier, so the sixth tier keeps it.
    result.gi_challenge = (valued || bound) ? row->targets[t] : 0;
    switch (row->stage) {
        case StageRule::None:
            break;
        case StageRule::CopyOfTarget:
            result.gi_challengeStage = result.gi_challenge;
            break;
        case StageRule::BoundToTier:
            result.gi_challengeStage = valued ? tier + 1 : 0;
            break;
    }
    switch (row->count) {
        case CountRule::None:
            break;
        case CountRule::Flag:
            result.gi_challengeCount = 1;
            break;
        case CountRule::Allowance:
            result.gi_challengeCount = valued ? row->counts[t] : 0;
            break;
    }
    return result;
}

MissionText missionText(int missionNumber) {
    const MissionRow* row = rowOf(missionNumber);
    if (row == nullptr) return {};
    const MissionChallenge values = missionChallenge(missionNumber);

    if (row->stage != StageRule::BoundToTier)
        return withArgs(battleMissionText(row->textKey), values.gi_challenge);
    // One key per stage; without a stage there is nothing to say.
    if (values.gi_challengeStage < 1) return {};
    const MissionText text = battleMissionText(row->textKey + values.gi_challengeStage - 1);
    switch (row->args) {
        case TextArgs::Target:
            return withArgs(text, values.gi_challenge);
        case TextArgs::AllowanceThenTarget:
            return withArgs(text, values.gi_challengeCount - kAllowanceTextOffset, values.gi_challenge);
        case TextArgs::Stage:
            return withArgs(text, values.gi_challengeStage);
    }
    return {};
}

int missionRewardGold(int missionNumber) {
    if (missionNumber < 1) return 0;
    const std::int64_t gold = std::int64_t{missionNumber} * kMissionGoldPerNumber;
    return gold > INT_MAX ? INT_MAX : static_cast<int>(gold);
}

MainMissionBanner mainMissionBanner(int missionNumber) {
    MainMissionBanner banner;
    if (missionNumber <= kLastSlidingMission) {
        banner.text = missionText(missionNumber);
        banner.title = withArgs(battleMissionText(kTitleKey), missionNumber);
        banner.rewardText = decimal(missionRewardGold(missionNumber));
        banner.slidesIn = true;
        return banner;
    }
    banner.text = battleMissionText(kClosingTextKey);
    banner.text.formatted = false;
    banner.showsZeroLabel = true;
    return banner;
}

MainMissionResult mainMissionResult(int missionNumber) {
    MainMissionResult result;
    result.text = missionText(missionNumber);
    // The stage-boss kind names its stage only in the battle; here its text stands as written.
    if (missionKind(missionNumber) == kMissionKindCount) result.text.formatted = false;
    // The result screen hands the number to both placeholders a title text might hold.
    result.title = withArgs(battleMissionText(kTitleKey), missionNumber, missionNumber);
    result.rewardGold = missionRewardGold(missionNumber);
    result.rewardText = decimal(result.rewardGold);
    return result;
}

}  // namespace gravenook
