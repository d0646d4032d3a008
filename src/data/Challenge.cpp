#include "data/Challenge.h"

#include "platform/base/Log.h"
#include "platform/store/SettingsStore.h"
#include "shell/SafeFormat.h"
#include "shell/SaveStore.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace gravenook {
namespace {

// The level at which the target reaches the hard end of its range; beyond it the target goes
// past the hard end and is held there by the clamp.
constexpr double kFullHardnessLevel = 30.0;
constexpr int kWholePercent = 100;
constexpr double kPerCent = 0.01;
// The jumps and reloads are counted down by the battle from a little above the shown target.
constexpr int kJumpCountDownExtra = 1;
constexpr int kReloadCountDownExtra = 2;
constexpr int kFirstChallengeNumber = 1;
// DB_TimeMission is indexed by mode only; the hero number matters to the upgrade keys alone.
constexpr int kNoUpgradeHero = 0;

constexpr const char* kBattleTitleFormat = "TIME ATTACK MISSION %d.";
constexpr const char* kResultTitleFormat = "TIME ATTACK MISSION %d";

MissionText timeMissionText(int kind, int target) {
    MissionText text;
    text.family = MissionTextFamily::TimeMission;
    text.number = kind;
    text.args = {target, 0};
    text.argCount = 1;
    return text;
}

// The platform's generator is read as an unsigned 32-bit number before the modulo.
int drawBelow(const RandomSource& random, int range) {
    const auto value = static_cast<std::uint32_t>(random());
    return static_cast<int>(value % static_cast<std::uint32_t>(range));
}

// Truncates towards zero into [lo, hi]. Clamping first keeps the conversion defined for any
// float; with whole-number bounds it gives what truncating and then clamping would.
int truncateInto(float value, int lo, int hi) {
    if (!(value >= static_cast<float>(lo))) return lo;
    if (value > static_cast<float>(hi)) return hi;
    return static_cast<int>(value);
}

}  // namespace

ChallengeVerdict challengeVerdictAtFall(const ChallengeAtFall& at) {
    const TimeMissionRow* row = timeMissionRow(at.kind);
    if (row == nullptr) return ChallengeVerdict::Open;
    const auto verdict = [](bool cleared, ChallengeVerdict otherwise) {
        return cleared ? ChallengeVerdict::Cleared : otherwise;
    };
    // The target's share of the maximum health, as the battle has always worked it out.
    const float healthShare = at.maxHealth / 100 * static_cast<float>(at.counter);
    switch (row->atBossFall) {
        case FallRule::DuringBattle:
            return ChallengeVerdict::Open;
        case FallRule::WithinTime:
            return verdict(
                static_cast<std::int64_t>(at.elapsedMs) <= static_cast<std::int64_t>(at.counter) * 1000,
                ChallengeVerdict::Failed);
        case FallRule::CountLeft:
            return verdict(at.counter > 0, ChallengeVerdict::Failed);
        case FallRule::CountNotSpent:
            return verdict(at.counter >= 0, ChallengeVerdict::Open);
        case FallRule::KillsWithin:
            return verdict(at.counter >= at.kills, ChallengeVerdict::Open);
        case FallRule::HealthAtLeast:
            return verdict(at.health >= healthShare, ChallengeVerdict::Failed);
        case FallRule::HealthAtMost:
            return verdict(at.health <= healthShare, ChallengeVerdict::Failed);
    }
    return ChallengeVerdict::Open;
}

const TimeMissionRow* timeMissionRow(int kind) {
    if (kind < 1 || kind > kTimeMissionKindCount) return nullptr;
    return &timeMissionTable[static_cast<std::size_t>(kind - 1)];
}

const TimeAttackModeRow* timeAttackModeRow(int mode) {
    if (!BattleMode(mode).isTimeAttackStage()) return nullptr;
    return &timeAttackModeTable[static_cast<std::size_t>(mode - kFirstTimeAttackMode)];
}

float timeMissionGold(int mode, int kind, int target) {
    const TimeAttackModeRow* modeRow = timeAttackModeRow(mode);
    const TimeMissionRow* kindRow = timeMissionRow(kind);
    if (modeRow == nullptr || kindRow == nullptr) return 0.0f;

    const float minGold = modeRow->_minGold;
    const float maxGold = modeRow->_maxGold;
    const float fromEasyEnd = static_cast<float>(target) - kindRow->_minMission;
    const float range = kindRow->_maxMission - kindRow->_minMission;
    // At the easy end the inner quotient is infinite and the gold is the minimum; saying so
    // keeps the division by zero out of the arithmetic.
    if (fromEasyEnd == 0.0f || range == 0.0f) return minGold;
    const float gold = (maxGold - minGold) / (range / fromEasyEnd) + minGold;
    if (!std::isfinite(gold)) return gold > 0.0f ? maxGold : minGold;
    return std::clamp(gold, minGold, maxGold);
}

std::optional<TimeChallenge> drawTimeChallenge(int mode, int heroLevel, const RandomSource& random) {
    const TimeAttackModeRow* modeRow = timeAttackModeRow(mode);
    if (modeRow == nullptr || !random) return std::nullopt;

    // The kind first, then the easing: the order fixes which draw decides what.
    const int kind = drawBelow(random, kTimeMissionKindCount) + 1;
    const int spread = modeRow->spread;
    int randomSum = drawBelow(random, spread) - spread + 1;
    gn::engineLog("randomSum = %d", randomSum);

    const TimeMissionRow& row = timeMissionTable[static_cast<std::size_t>(kind - 1)];
    // Easing always moves the target towards the easy end, which for "at most" kinds is up.
    if (row.atMost()) randomSum = -randomSum;

    const float range = row._maxMission - row._minMission;
    // At level 0 the step is infinite and the hardening nothing; saying so keeps the division
    // by zero out of the arithmetic.
    const double levelStep =
        heroLevel == 0 ? std::numeric_limits<double>::infinity() : kFullHardnessLevel / heroLevel;
    const double hardening = heroLevel == 0 ? 0.0 : static_cast<double>(range) / levelStep;
    float sumChallenge = static_cast<float>(static_cast<double>(row._minMission) + hardening);
    gn::engineLog("sumChallenge = %f", sumChallenge);
    if (row.atMost()) {
        gn::engineLog("sumChallenge = %f - %f/%f", row._minMission, -range, levelStep);
    } else {
        gn::engineLog("sumChallenge = %f/%f+%f", range, levelStep, row._minMission);
    }

    const float scaled = static_cast<float>(kWholePercent + randomSum) * sumChallenge;
    sumChallenge = static_cast<float>(scaled * kPerCent);

    const int lo = static_cast<int>(std::min(row._minMission, row._maxMission));
    const int hi = static_cast<int>(std::max(row._minMission, row._maxMission));
    const int target = truncateInto(sumChallenge, lo, hi);

    TimeChallenge challenge;
    challenge.gi_challengeNum = kind;
    challenge.target = target;
    challenge.randomSum = randomSum;
    challenge.sumChallenge = sumChallenge;
    challenge.getMissionGold = timeMissionGold(mode, kind, target);
    challenge.rewardGold = static_cast<int>(challenge.getMissionGold);
    challenge.text = timeMissionText(kind, target);
    challenge.rewardText = std::to_string(challenge.rewardGold);
    challenge.gi_challenge = target;
    if (row.kind == TimeChallengeKind::FewJumps) challenge.gi_challenge = target + kJumpCountDownExtra;
    if (row.kind == TimeChallengeKind::FewReloads) challenge.gi_challenge = target + kReloadCountDownExtra;

    gn::engineLog("MyLV = %d , randomSum = %d  , sumChallenge = %f", heroLevel, randomSum, sumChallenge);
    gn::engineLog("_minMission = %f, _maxMission = %f, InMission = %d", row._minMission, row._maxMission,
                  challenge.gi_challenge);
    gn::engineLog("_minGold = %f, _maxGold = %f, getMissionGold = %f", modeRow->_minGold, modeRow->_maxGold,
                  challenge.getMissionGold);
    gn::engineLog("(%f-%f)/((%f-%f)/(%d-%f))+%f", modeRow->_maxGold, modeRow->_minGold, row._maxMission,
                  row._minMission, target, row._minMission, modeRow->_minGold);
    const float fromEasyEnd = static_cast<float>(target) - row._minMission;
    gn::engineLog("%f/%f+%f", modeRow->_maxGold - modeRow->_minGold,
                  fromEasyEnd == 0.0f ? std::numeric_limits<float>::infinity() : range / fromEasyEnd,
                  modeRow->_minGold);
    return challenge;
}

int handOverTimeChallenge(const TimeChallenge& challenge, int mode, const SaveStore& store,
                          gn::SettingsStore& plain) {
    int number = store.load(kTimeMissionStoreName, mode, kNoUpgradeHero);
    if (number < kFirstChallengeNumber) {
        number = kFirstChallengeNumber;
        store.save(kTimeMissionStoreName, number, mode, kNoUpgradeHero);
    }
    plain.setInt(kChallengeKindKey, challenge.gi_challengeNum);
    plain.setInt(kChallengeTargetKey, challenge.target);
    if (!plain.flush()) gn::engineLog("time challenge hand-over: flush failed (mode %d)", mode);
    return number;
}

std::string timeAttackBattleTitle(int timeMissionNumber) {
    return safeFormat(kBattleTitleFormat, {timeMissionNumber}, kBattleBannerTextLimitBytes);
}

std::string timeAttackResultTitle(int timeMissionNumber) {
    return safeFormat(kResultTitleFormat, {timeMissionNumber}, kResultBannerTextLimitBytes);
}

TimeChallengeHandOver readTimeChallengeHandOver(gn::SettingsStore& plain) {
    TimeChallengeHandOver handOver;
    handOver.kind = plain.getInt(kChallengeKindKey, 0);
    handOver.target = plain.getInt(kChallengeTargetKey, 0);
    gn::engineLog("gi_challengeNum = %d, gi_challenge = %d", handOver.kind, handOver.target);
    return handOver;
}

TimeChallengePayout timeChallengePayout(int mode, const TimeChallengeHandOver& handOver) {
    TimeChallengePayout payout;
    if (timeMissionRow(handOver.kind) != nullptr) {
        payout.text = timeMissionText(handOver.kind, handOver.target);
        payout.getMissionGold = timeMissionGold(mode, handOver.kind, handOver.target);
    }
    payout.gold = static_cast<int>(payout.getMissionGold);
    payout.rewardText = std::to_string(payout.gold);
    gn::engineLog("getMissionGold = %f , DB_GetGold = %d", payout.getMissionGold, payout.gold);
    return payout;
}

}  // namespace gravenook
