// The lobby's 24 achievement entries as data: the 18 tiered achievements, whose goal and reward
// grow with the tier, and the 6 daily missions, whose goal depends on the day's set. The refresh
// and the claim (Achievements.cpp) read only this table and the figures worked out from it here.
//
// A tier comes from an editable store and has no upper limit, so every figure is worked out in
// 64 bits and only bounded where it meets an int (a label, a reward amount).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

namespace gravenook {

inline constexpr int kAchievements = 18;
inline constexpr int kDailyMissions = 6;
inline constexpr int kAchvEntries = kAchievements + kDailyMissions;
inline constexpr int kFirstDailyEntry = kAchievements + 1;  // entry 19: daily mission 1
inline constexpr int kDailyClaimsEntry = 24;                // daily mission 6 counts 1 to 5's claims
inline constexpr int kAchvTagBase = 310;                    // a claim button's tag: 310 + entry
inline constexpr int kDailyStampBase = 100;                 // a daily claim's stamp: 100 + mission

// a × tier + b.
struct TierLine {
    std::int64_t perTier;
    std::int64_t base;
    [[nodiscard]] constexpr std::int64_t at(std::int64_t tier) const { return perTier * tier + base; }
};

// How an entry's counter is shown beside its goal.
enum class AchvUnits {
    Counter,          // the counter itself
    ScoreByLanguage,  // whole thousands in English, whole ten-thousands otherwise
    Minutes,          // seconds counted, whole minutes shown
};

struct AchvEntry {
    TierLine goal;               // achievements: by tier; daily missions: unused
    std::string_view reward;     // the reward's name for getAchvReward
    TierLine amount;             // achievements: by tier; daily missions: the base alone
    std::int64_t amountCap = 0;  // 0: no cap
    bool keepsCounter = false;   // a claim leaves the counter as it is
    AchvUnits units = AchvUnits::Counter;
    std::array<int, 2> dailyGoal{};  // daily missions: the goal in set 1 and set 2
};

inline constexpr std::int64_t kDiamondCap = 10;
inline constexpr std::int64_t kScorePerTier = 1'000'000;

[[nodiscard]] constexpr AchvEntry achievement(TierLine goal, std::string_view reward, TierLine amount,
                                              AchvUnits units = AchvUnits::Counter) {
    return {.goal = goal, .reward = reward, .amount = amount, .units = units};
}
[[nodiscard]] constexpr AchvEntry diamonds(TierLine goal, std::int64_t extra, bool keepsCounter = false) {
    return {.goal = goal,
            .reward = "DB_CASH",
            .amount = {1, extra},
            .amountCap = kDiamondCap,
            .keepsCounter = keepsCounter};
}
[[nodiscard]] constexpr AchvEntry daily(int goalSet1, int goalSet2, std::string_view reward, int amount) {
    return {.goal = {0, 0}, .reward = reward, .amount = {0, amount}, .dailyGoal = {goalSet1, goalSet2}};
}

// Entry e at index e - 1.
inline constexpr std::array<AchvEntry, kAchvEntries> kAchvTable{{
    diamonds({1000, 0}, 0),                                  // 1 ordinary monsters killed
    diamonds({50, 0}, 1),                                    // 2 bosses killed
    diamonds({10, 0}, 2),                                    // 3 final bosses killed
    achievement({100, 0}, "DB_SOUL", {800, 1200}),           // 4 best combo
    achievement({1000, 0}, "DB_SOUL", {100, 200}),           // 5 shots fired
    achievement({20, 0}, "DB_SOUL", {200, 300}),             // 6 boosters and skills used
    achievement({100, 0}, "DB_SOUL", {100, 200}),            // 7 jumps
    achievement({5, 0}, "DB_SOUL", {300, 400}),              // 8 battle items used
    achievement({kScorePerTier, 0}, "DB_SOUL", {800, 1200},  // 9 main-mode score
                AchvUnits::ScoreByLanguage),
    achievement({50000, 0}, "DB_SOUL", {2000, 3000}),  // 10 souls gained
    diamonds({8, 0}, 2, true),                         // 11 shown and kept, raised by no screen
    achievement({10, 0}, "DB_SOUL", {300, 400}),       // 12 battles started
    achievement({10, 20}, "DB_SOUL", {300, 400},       // 13 minutes played in battle
                AchvUnits::Minutes),
    achievement({3, 0}, "DB_SOUL", {2000, 3000}),  // 14 servant roulette draws
    achievement({3, 0}, "DB_SOUL", {300, 400}),    // 15 items bought
    diamonds({10, 0}, 2, true),                    // 16 the heroes' levels added up
    diamonds({10, 0}, 2, true),                    // 17 servants owned
    diamonds({20, 0}, 2, true),                    // 18 hero upgrades bought
    daily(5, 3, "DB_SOUL", 5000),                  // 1 battles / time attacks won
    daily(1000, 3, "DB_Key", 2),                   // 2 kills / time missions cleared
    daily(300, 20, "DB_Gotcha", 2),                // 3 combo and souls / bosses
    daily(5, 5, "DB_SOUL", 5000),                  // 4 keys picked up / items used
    daily(2, 5, "DB_Gotcha2", 1),                  // 5 roulette draws / final bosses
    daily(5, 5, "DB_CASH", 2),                     // 6 claims of missions 1 to 5
}};

// The row's reward icon by the reward's name.
struct AchvRewardIcon {
    std::string_view reward;
    std::string_view image;
};
inline constexpr std::array kAchvRewardIcons{
    AchvRewardIcon{"DB_CASH", "Achv_Diamond.png"},
    AchvRewardIcon{"DB_SOUL", "Achv_Soul.png"},
    AchvRewardIcon{"DB_Key", "Achv_Key2.png"},
    AchvRewardIcon{"DB_Gotcha", "Achv_UnitTicket11.png"},
    AchvRewardIcon{"DB_Gotcha2", "Achv_UnitTicket12.png"},
};

[[nodiscard]] constexpr bool isDailyEntry(int entry) {
    return entry >= kFirstDailyEntry && entry <= kAchvEntries;
}
[[nodiscard]] constexpr const AchvEntry& achvEntry(int entry) {
    return kAchvTable[static_cast<std::size_t>(entry - 1)];
}

[[nodiscard]] constexpr int boundedInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The reward of an entry at `tier` (achievements; a daily mission pays the same every day),
// capped where the table says so and never below 0.
[[nodiscard]] constexpr int achvRewardAmount(int entry, int tier) {
    const AchvEntry& row = achvEntry(entry);
    std::int64_t amount = isDailyEntry(entry) ? row.amount.base : row.amount.at(tier);
    if (row.amountCap > 0) amount = std::min(amount, row.amountCap);
    return boundedInt(std::max<std::int64_t>(amount, 0));
}

// What a row shows: the goal and the progress toward it in the row's own units.
struct AchvFigures {
    std::int64_t goal;
    std::int64_t progress;
};

// `wday` is today's set (1 or 2); `languageCode` 1 is English.
[[nodiscard]] constexpr AchvFigures achvFigures(int entry, int tier, int counter, int wday,
                                                int languageCode) {
    const AchvEntry& row = achvEntry(entry);
    if (isDailyEntry(entry)) return {row.dailyGoal[wday == 2 ? 1 : 0], counter};
    switch (row.units) {
        case AchvUnits::ScoreByLanguage:
            return languageCode == 1 ? AchvFigures{std::int64_t{1000} * tier, counter / 1000}
                                     : AchvFigures{std::int64_t{100} * tier, counter / 10000};
        case AchvUnits::Minutes:
            return {row.goal.at(tier), counter / 60};
        case AchvUnits::Counter:
            break;
    }
    return {row.goal.at(tier), counter};
}

// Progress over goal, 1 and above once reached; 0 for a goal of 0 or less (a tier edited below
// 1), whose row then stays empty rather than divide by zero.
[[nodiscard]] constexpr double achvRatio(const AchvFigures& figures) {
    if (figures.goal <= 0) return 0.0;
    return static_cast<double>(figures.progress) / static_cast<double>(figures.goal);
}

// The text key of the goal: "Achv<k>" for achievement k, "DayAchv<m>" in set 1 and
// "DayAchv<m + 6>" in set 2 for daily mission m.
struct AchvTextKey {
    std::string_view family;
    int number;
};
[[nodiscard]] constexpr AchvTextKey achvTextKey(int entry, int wday) {
    if (!isDailyEntry(entry)) return {"Achv", entry};
    const int mission = entry - kAchievements;
    return {"DayAchv", wday == 2 ? mission + kDailyMissions : mission};
}

}  // namespace gravenook
