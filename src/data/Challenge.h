// The time-attack challenge: each time-attack battle draws one of 11 challenge kinds, with a
// target that hardens with the hero's level and is eased by a random share that depends on the
// mode, and gold that rises in a straight line from the easy end of the kind's range to the
// hard end. The battle draws and hands it over in two plain keys; the result screen reads them
// back and pays. The arithmetic mixes float and double on purpose: the targets players see
// depend on where the rounding happens, so it is kept exactly as the game has always done it.
#pragma once

#include "data/BattleMode.h"
#include "data/MissionText.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace gn {
class SettingsStore;
}

namespace gravenook {

class SaveStore;

inline constexpr int kTimeMissionKindCount = 11;

// The challenge kinds by the number the battle draws (gi_challengeNum), hands over and the
// result screen pays; None for any other number. Code that looks at a kind (the battle's
// counters, the verdict at the boss's fall, a screen that shows a challenge) names it by this
// type rather than by its number.
enum class TimeChallengeKind {
    None = 0,
    BossTime = 1,  // seconds to kill the map's boss, at most
    Combo,         // combo to reach
    FewJumps,      // jumps, at most
    FewReloads,    // reloads, at most
    FewKills,      // kills, at most
    ManyKills,     // kills, at least
    FewSkills,     // skill uses, at most
    FewBoosters,   // booster uses, at most
    FewHits,       // hits taken, at most
    HealthAbove,   // remaining health in per cent, at least
    HealthBelow,   // remaining health in per cent, at most
};

[[nodiscard]] constexpr TimeChallengeKind timeChallengeKind(int number) {
    return number >= 1 && number <= kTimeMissionKindCount ? static_cast<TimeChallengeKind>(number)
                                                          : TimeChallengeKind::None;
}

// How a kind is judged when the map's boss falls and the battle is won. The battle's counters
// may have decided the challenge already; only one still open is judged here.
enum class FallRule {
    DuringBattle,   // decided while it is played, never at the fall
    WithinTime,     // cleared when the boss fell within the target's seconds, else failed
    CountLeft,      // cleared while the count-down is above 0, else failed
    CountNotSpent,  // cleared while the count is not below 0, else left open
    KillsWithin,    // cleared while the kills are within the target, else left open
    HealthAtLeast,  // cleared with at least the target's share of health left, else failed
    HealthAtMost,   // cleared with at most the target's share left, else failed
};

// One challenge kind (`timeMission`). `_minMission` is the target at the easy end, paid with the
// mode's `_minGold`; `_maxMission` the hard end, paid with `_maxGold`.
struct TimeMissionRow {
    TimeChallengeKind kind;
    float _minMission;
    float _maxMission;
    FallRule atBossFall;

    // "At most" kinds count something the player must keep low, so the hard end is the smaller.
    [[nodiscard]] constexpr bool atMost() const { return _minMission > _maxMission; }
};

inline constexpr std::array<TimeMissionRow, kTimeMissionKindCount> timeMissionTable{{
    {TimeChallengeKind::BossTime, 120.0f, 40.0f, FallRule::WithinTime},
    {TimeChallengeKind::Combo, 30.0f, 150.0f, FallRule::DuringBattle},
    {TimeChallengeKind::FewJumps, 36.0f, 12.0f, FallRule::CountLeft},
    {TimeChallengeKind::FewReloads, 36.0f, 12.0f, FallRule::CountLeft},
    {TimeChallengeKind::FewKills, 150.0f, 50.0f, FallRule::KillsWithin},
    {TimeChallengeKind::ManyKills, 50.0f, 300.0f, FallRule::DuringBattle},
    {TimeChallengeKind::FewSkills, 20.0f, 5.0f, FallRule::CountNotSpent},
    {TimeChallengeKind::FewBoosters, 20.0f, 5.0f, FallRule::CountNotSpent},
    {TimeChallengeKind::FewHits, 20.0f, 5.0f, FallRule::CountLeft},
    {TimeChallengeKind::HealthAbove, 70.0f, 100.0f, FallRule::HealthAtLeast},
    {TimeChallengeKind::HealthBelow, 40.0f, 10.0f, FallRule::HealthAtMost},
}};

// What the boss's fall judges a still open challenge by.
struct ChallengeAtFall {
    int kind = 0;       // gi_challengeNum
    int counter = 0;    // gi_challenge: the target, or what is left of a count-down
    int elapsedMs = 0;  // the battle's time when the boss fell
    int kills = 0;
    float health = 0.0f;
    float maxHealth = 0.0f;
};

enum class ChallengeVerdict { Cleared, Failed, Open };

// The verdict of the kind's rule at the boss's fall; Open for an unknown kind.
[[nodiscard]] ChallengeVerdict challengeVerdictAtFall(const ChallengeAtFall& at);

// One time-attack mode (maps 1 to 4, odd normal, even ultimate). The spread is how many per cent
// the draw may ease the target by, plus one.
struct TimeAttackModeRow {
    int mode;
    int spread;
    float _minGold;
    float _maxGold;
};

inline constexpr std::array<TimeAttackModeRow, kLastTimeAttackMode> timeAttackModeTable{{
    {1, 10, 500.0f, 2000.0f},
    {2, 15, 750.0f, 3000.0f},
    {3, 15, 780.0f, 3120.0f},
    {4, 20, 1170.0f, 4680.0f},
    {5, 20, 1200.0f, 4800.0f},
    {6, 25, 1800.0f, 7200.0f},
    {7, 25, 1830.0f, 7320.0f},
    {8, 30, 2745.0f, 10980.0f},
}};

// Null for a mode or kind outside the tables.
[[nodiscard]] const TimeMissionRow* timeMissionRow(int kind);
[[nodiscard]] const TimeAttackModeRow* timeAttackModeRow(int mode);

// The platform's random generator; each call is one draw, taken modulo the range as an
// unsigned 32-bit number. Callers pass gn::random(); tests pass fixed draws.
using RandomSource = std::function<int()>;

// Plain settings keys that carry the challenge from the battle to the result screen.
inline constexpr std::string_view kChallengeKindKey = "dmkkEEk1";
inline constexpr std::string_view kChallengeTargetKey = "dmkkEEk2";
// The save-store list of each mode's challenge number, indexed by mode.
inline constexpr std::string_view kTimeMissionStoreName = "DB_TimeMission";

// The challenge a time-attack battle plays.
struct TimeChallenge {
    int gi_challengeNum = 0;      // the kind 1 to 11
    int gi_challenge = 0;         // the battle's counter: the target, or for kinds 3 and 4 the
                                  // start of their count-downs (target + 1, target + 2)
    int target = 0;               // the target as the banner shows it and the result screen pays it
    int randomSum = 0;            // the easing in per cent, as applied (positive for "at most" kinds)
    float sumChallenge = 0.0f;    // the eased target before truncation
    float getMissionGold = 0.0f;  // the gold, within the mode's range
    int rewardGold = 0;           // getMissionGold truncated
    MissionText text;             // "TimeMission<kind>" with the target
    std::string rewardText;       // the banner's reward label
};

// Draws the challenge for `mode` and the hero's level: the kind first, then the easing. Logs the
// draw and the arithmetic. Nothing is drawn for a mode outside 1 to 8.
[[nodiscard]] std::optional<TimeChallenge> drawTimeChallenge(int mode, int heroLevel,
                                                             const RandomSource& random);

// The gold of a challenge with `target` of `kind` in `mode`: linear from `_minGold` at the easy
// end to `_maxGold` at the hard end. A target beyond the kind's range would leave the mode's
// range or the int range (or divide by zero when the range is empty), so the result is held
// within [`_minGold`, `_maxGold`]. 0 for an unknown mode or kind.
[[nodiscard]] float timeMissionGold(int mode, int kind, int target);

// The battle's hand-over: raises the mode's challenge number DB_TimeMission to at least 1 (saving
// it when raised), writes the kind and the shown target under the two plain keys and flushes.
// Returns the challenge number for the banner's title.
int handOverTimeChallenge(const TimeChallenge& challenge, int mode, const SaveStore& store,
                          gn::SettingsStore& plain);

// The banner titles: the battle's ends with a full stop, the result screen's does not.
[[nodiscard]] std::string timeAttackBattleTitle(int timeMissionNumber);
[[nodiscard]] std::string timeAttackResultTitle(int timeMissionNumber);

// What the result screen reads back; missing keys read 0.
struct TimeChallengeHandOver {
    int kind = 0;
    int target = 0;
};

[[nodiscard]] TimeChallengeHandOver readTimeChallengeHandOver(gn::SettingsStore& plain);

// The result screen's repeat of a met challenge. An unknown kind gives no text and no gold.
struct TimeChallengePayout {
    MissionText text;
    float getMissionGold = 0.0f;
    int gold = 0;  // what replaces the gold gained in the battle, and is paid
    std::string rewardText;
};

[[nodiscard]] TimeChallengePayout timeChallengePayout(int mode, const TimeChallengeHandOver& handOver);

}  // namespace gravenook
