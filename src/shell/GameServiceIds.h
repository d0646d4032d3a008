// The game-services entries the screens report to, named by their role. The identifiers are the
// service's configuration, not the game's logic: they change with the store listing, so they
// are kept here, in one place, and every screen names an entry by its role.
#pragma once

namespace gravenook::gameServiceIds {

// Leaderboards.
inline constexpr const char* boardMissions = "leaderboard.missions";
inline constexpr const char* boardFloors = "leaderboard.floors";
inline constexpr const char* boardLifetimeGold = "leaderboard.lifetime_gold";
inline constexpr const char* boardTimeStage2 = "leaderboard.time_stage_2";
inline constexpr const char* boardTimeStage4 = "leaderboard.time_stage_4";
inline constexpr const char* boardTimeStage6 = "leaderboard.time_stage_6";
inline constexpr const char* boardTimeStage8 = "leaderboard.time_stage_8";

// Achievements.
inline constexpr const char* achvGold = "achievement.gold";
// Owning each hero but the first, who is owned from the start.
inline constexpr const char* achvHero2 = "achievement.hero_2";
inline constexpr const char* achvHero3 = "achievement.hero_3";
inline constexpr const char* achvHero4 = "achievement.hero_4";
inline constexpr const char* achvHero5 = "achievement.hero_5";
inline constexpr const char* achvHero6 = "achievement.hero_6";

}  // namespace gravenook::gameServiceIds
