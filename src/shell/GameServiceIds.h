// The game-services entries the screens report to, named by their role. The identifiers are the
// service's configuration, not the game's logic: they change with the store listing, so they
// are kept here, in one place, and every screen names an entry by its role.
#pragma once

#include <array>

namespace gravenook::gameServiceIds {

// Leaderboards.
inline constexpr const char* boardScore = "leaderboard.score";
inline constexpr const char* boardCombo = "leaderboard.combo";
inline constexpr const char* boardMissions = "leaderboard.missions";
inline constexpr const char* boardFloors = "leaderboard.floors";
inline constexpr const char* boardLifetimeGold = "leaderboard.lifetime_gold";
inline constexpr const char* boardTimeStage2 = "leaderboard.time_stage_2";
inline constexpr const char* boardTimeStage4 = "leaderboard.time_stage_4";
inline constexpr const char* boardTimeStage6 = "leaderboard.time_stage_6";
inline constexpr const char* boardTimeStage8 = "leaderboard.time_stage_8";
inline constexpr const char* boardAchvClaims = "leaderboard.achievements_claimed";

// The battle's: the total play time in milliseconds.
inline constexpr const char* boardPlayTime = "leaderboard.play_time";

// Achievements.
inline constexpr const char* achvGold = "achievement.gold";
// The lobby's achievements and daily missions claimed.
inline constexpr const char* achvClaims = "achievement.achievements_claimed";
// The battle's: one step per 10 kills, per boss and per final boss killed, per hour played.
inline constexpr const char* achvKills = "achievement.kills";
inline constexpr const char* achvBossKills = "achievement.boss_kills";
inline constexpr const char* achvFinalBossKills = "achievement.final_boss_kills";
inline constexpr const char* achvPlayHours = "achievement.play_hours";
// The first-time tutorial finished; a servant owned (the tutorial's item use and the shop's
// servant roulette for servant slots 1, 4 and 7).
inline constexpr const char* achvTutorial = "achievement.tutorial";
inline constexpr const char* achvServant = "achievement.servant";
// The shop's roulette: a servant of each star class 1 to 5 drawn (class 1 is the servant owned
// above), a level gained by a servant of each class, and the roulette used.
inline constexpr std::array<const char*, 5> achvServantDrawn{
    achvServant,
    "achievement.servant_class_2",
    "achievement.servant_class_3",
    "achievement.servant_class_4",
    "achievement.servant_class_5",
};
inline constexpr std::array<const char*, 5> achvServantLevels{
    "achievement.servant_levels_class_1", "achievement.servant_levels_class_2",
    "achievement.servant_levels_class_3", "achievement.servant_levels_class_4",
    "achievement.servant_levels_class_5",
};
inline constexpr const char* achvRouletteUsed = "achievement.roulette";
// Buying diamonds for real money.
inline constexpr const char* achvDiamondPurchase = "achievement.diamond_purchase";
// The shop's: a battle item bought, the second item slot bought, diamonds exchanged for gold.
inline constexpr const char* achvItemPurchase = "achievement.item_purchase";
inline constexpr const char* achvItemSlot = "achievement.item_slot";
inline constexpr const char* achvExchange = "achievement.exchange";
// Owning each hero but the first, who is owned from the start.
inline constexpr const char* achvHero2 = "achievement.hero_2";
inline constexpr const char* achvHero3 = "achievement.hero_3";
inline constexpr const char* achvHero4 = "achievement.hero_4";
inline constexpr const char* achvHero5 = "achievement.hero_5";
inline constexpr const char* achvHero6 = "achievement.hero_6";

// The result screen's achievements: results seen, the main mode's missions, the heroes' levels.
inline constexpr const char* achvResults = "achievement.results";
inline constexpr const char* achvMission24 = "achievement.mission_24";
inline constexpr const char* achvMission48 = "achievement.mission_48";
inline constexpr const char* achvMission72 = "achievement.mission_72";
inline constexpr const char* achvMission96 = "achievement.mission_96";
inline constexpr const char* achvLevel10 = "achievement.level_10";
inline constexpr const char* achvLevel20 = "achievement.level_20";
inline constexpr const char* achvLevel30 = "achievement.level_30";
inline constexpr const char* achvLevel40 = "achievement.level_40";
inline constexpr const char* achvLevel50 = "achievement.level_50";
// One per hero, heroes 1 to 6 in order.
inline constexpr std::array<const char*, 6> achvHeroLevel30{
    "achievement.hero_1_level_30", "achievement.hero_2_level_30", "achievement.hero_3_level_30",
    "achievement.hero_4_level_30", "achievement.hero_5_level_30", "achievement.hero_6_level_30",
};
inline constexpr std::array<const char*, 6> achvHeroLevel50{
    "achievement.hero_1_level_50", "achievement.hero_2_level_50", "achievement.hero_3_level_50",
    "achievement.hero_4_level_50", "achievement.hero_5_level_50", "achievement.hero_6_level_50",
};

}  // namespace gravenook::gameServiceIds
