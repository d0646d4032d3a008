// Everything a finished battle earns and the result screen pays without the player's choice,
// stored in one batch of the store at the screen's set-up together with the hand-over's paid
// mark: a kill at any moment of the screen keeps all of it or none of it, and a hand-over that
// was paid is shown again (the lobby returns to a result that waits) without paying anything.
// The count-ups, the level-ups, the banner and the best time then only show what is stored.
#include "data/Challenge.h"
#include "data/InfinityFloors.h"
#include "data/Missions.h"
#include "platform/base/Log.h"
#include "platform/store/SettingsStore.h"
#include "results/GameResult.h"
#include "results/RewardBoxes.h"
#include "shell/GameServiceIds.h"
#include "shell/SaveStore.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

namespace gravenook {
namespace {

constexpr const char* kScreen = "GameResult";

// The essences of the main mode and of time attack are kept apart.
constexpr int kMainEssenceIndex = 0;
constexpr int kTimeAttackEssenceIndex = 1;

// The cached counters a cleared mission and a level raise.
constexpr int kMissionsAchievementCounter = 11;
constexpr int kMissionsProfileCounter = 3;
constexpr int kLevelsAchievementCounter = 16;
constexpr int kBestScoreAchievementCounter = 9;

// The daily mission that counts gold collected, on the days of the first daily set.
constexpr int kGoldDailyMission = 21;
constexpr int kGoldCountingDay = 1;

}  // namespace

int GameResult::gradeOf(int score) {
    // 1 plus the number of stored scores above `score`: a score equal to one ranks above it.
    int grade = kRankedScores + 1;
    for (int k = kRankedScores; k >= 1; --k) {
        if (score >= LoadData("DB_Rank", k)) grade = k;
    }
    return grade;
}

void GameResult::payRun() {
    gn::SettingsStore& plain = gn::settings();
    if (battleMode().isTimeAttack())
        gi_timeMission = LoadData(std::string(kTimeMissionStoreName), gi_choiceStage);
    if (battleOutcome.paid) {
        gn::engineLog("GameResult: this battle is paid already; it is shown without paying again");
        if (battleMode().isMain()) gi_grade = gradeOf(battleOutcome.score);
        return;
    }
    writeInOneBatch(plain, kScreen, [this, &plain] {
        OutcomeValues written{OutcomeValue::MissionCleared, OutcomeValue::Paid};
        switch (battleMode().family()) {
            case ModeFamily::Main:
                payMainRun();
                written = written.with(OutcomeValue::Keys).with(OutcomeValue::Gold);
                break;
            case ModeFamily::TimeAttack:
                payTimeAttackRun();
                break;
            case ModeFamily::Tower:
                payTowerRun();
                break;
        }
        // The mission is paid once: a second screen for the same hand-over pays none.
        battleOutcome.missionCleared = false;
        battleOutcome.paid = true;
        battleOutcome.write(plain, written);
        saveCounters();
    });
}

void GameResult::payMainRun() {
    SaveData("DB_KEY", saturatingAdd(LoadData("DB_KEY", 0), battleOutcome.keys), 0);
    battleOutcome.keys = 0;
    SaveData("DB_EventItem2",
             saturatingAdd(LoadData("DB_EventItem2", kMainEssenceIndex), battleOutcome.essences),
             kMainEssenceIndex);

    if (gb_mission) {
        int& achievement = achievementCounter(kMissionsAchievementCounter);
        int& cleared = profileCounter(kMissionsProfileCounter);
        achievement = saturatingAdd(achievement, 1);
        cleared = saturatingAdd(cleared, 1);
        GameCenterScore(gameServiceIds::boardMissions, cleared);
        // The next main-mode battle plays the next mission; its gold joins the run's.
        SaveData("DB_Mission", gi_missionNum, 0);
        battleOutcome.gold = saturatingAdd(battleOutcome.gold, mainMissionResult(gi_missionNum).rewardGold);
    }

    // The score among the five best, its grade worked out before it joins them.
    const int score = battleOutcome.score;
    SaveData("DB_Score", score, 0);
    gi_grade = gradeOf(score);
    for (int k = 1; k <= kRankedScores; ++k)
        gi_rank[static_cast<std::size_t>(k - 1)] = LoadData("DB_Rank", k);
    gi_rank[kRankedScores] = score;
    std::sort(gi_rank.begin(), gi_rank.end(), std::greater<>());
    for (int k = 1; k <= kRankedScores; ++k) SaveData("DB_Rank", gi_rank[static_cast<std::size_t>(k - 1)], k);
    int& bestScore = achievementCounter(kBestScoreAchievementCounter);
    bestScore = std::max(bestScore, score);

    const int gold = battleOutcome.gold;
    const int day = LoadData("DB_Day", 2) % 2 + 1;
    if (day == kGoldCountingDay && LoadData("ACHV_Lv", kGoldDailyMission) <= 0)
        SaveData("ACHV_Num", saturatingAdd(LoadData("ACHV_Num", kGoldDailyMission), gold), kGoldDailyMission);
    SaveData("DB_GOLD", saturatingAdd(LoadData("DB_GOLD", 0), gold), 0);
    creditLifetimeGold(gold);

    // Every level the experience reaches; the screen shows them one by one afterwards.
    int level = gi_valtrixLv;
    int experience = saturatingAdd(gi_valtrixExp, gi_getExp);
    while (level < kHeroTopLevel && experience >= knightExpAt(level)) {
        experience -= knightExpAt(level);
        level += 1;
        int& levels = achievementCounter(kLevelsAchievementCounter);
        levels = saturatingAdd(levels, 1);
    }
    SaveData("DB_Lv", level, gi_choice);
    // The top level keeps no experience in the store; the screen still shows what was gained.
    SaveData("DB_Exp", level >= kHeroTopLevel ? 0 : experience, gi_choice);
}

void GameResult::payTimeAttackRun() {
    SaveData("DB_EventItem2",
             saturatingAdd(LoadData("DB_EventItem2", kTimeAttackEssenceIndex), battleOutcome.essences),
             kTimeAttackEssenceIndex);
    // A time equal to the best is no new best; a stage never cleared has none.
    const int best = LoadData("DB_RankTime", gi_choiceStage);
    gb_newBestTime = battleOutcome.score < best || best <= 0;
    if (gb_newBestTime) SaveData("DB_RankTime", battleOutcome.score, gi_choiceStage);

    if (!gb_mission) return;
    // A met challenge is paid into the purse and replaces the battle's gold.
    if (battleMode().isTimeAttackStage()) {
        const int gold = timeChallengePayout(gi_choiceStage, readTimeChallengeHandOver(gn::settings())).gold;
        SaveData("DB_GOLD", saturatingAdd(LoadData("DB_GOLD", 0), gold), 0);
        creditLifetimeGold(gold);
    }
    SaveData(std::string(kTimeMissionStoreName), saturatingAdd(gi_timeMission, 1), gi_choiceStage);
}

void GameResult::payTowerRun() {
    const std::optional<InfinityFloor> row = infinityFloor(battleMode().towerFloor());
    // The random box pays when it is opened.
    if (!row || row->rewardKind == FloorRewardKind::RandomBox) return;
    const FloorRewardStoreKey key = floorRewardStoreKey(row->rewardKind);
    const std::string name(key.name);
    SaveData(name, saturatingAdd(LoadData(name, key.index), row->amount), key.index);
}

}  // namespace gravenook
