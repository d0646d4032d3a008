// The ends of a battle. Every battle that ends leaves through gameOver, which writes the last of
// the hand-over, the lifetime counters and the game-services reports, and picks the next screen
// by mode and outcome. A won time-attack battle is closed first by timeModeStop at its boss's
// fall, a won tower floor by infinityModeStop.
//
// gameOver can be reached twice in one battle (a fall during a won floor's slow motion, a floor
// won twice over): it runs once, as does infinityModeStop, so nothing is counted or reported
// twice.
#include "battle/GameScene.h"
#include "battle/enemies/Enemy.h"
#include "data/Challenge.h"
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/store/SettingsStore.h"
#include "shell/GameServiceIds.h"
#include "shell/SaveStore.h"
#include "shell/ScreenRegistry.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace gravenook {
namespace {

constexpr const char* kScreen = "GameScene";
constexpr float kWonFloorTimeScale = 0.2f;
constexpr float kWonFloorDelay = 0.3f;  // game time: 1.5 s at the slowed speed
constexpr int kSecondsPerHour = 3600;
constexpr int kReportedHoursIndex = 51;  // "DB_GameCenter": the play seconds already reported
constexpr std::array kGameCenterIndices{11, 21, 31};

// Daily missions the ends count ("ACHV_Num" index, open while its "ACHV_Lv" is 0 or less).
constexpr int kBattlesDaily = 19;         // day 1: main-mode runs; day 2: won time-attack battles
constexpr int kClearedMissionDaily = 20;  // day 2: won time-attack battles with the mission cleared

void setScheduledTimeScale(float scale) {
    gn::Director::shared().getScheduler().setTimeScale(scale);
}

// Every active entry not already dying leaves the field at once, without rewards.
void clearField(const std::vector<gn::RefPtr<Enemy>>& pool) {
    for (const auto& enemy : pool) {
        if (enemy->gb_active && !enemy->gb_dead) enemy->death();
    }
}

}  // namespace

void GameScene::infinityModeStop() {
    if (gb_clear) return;
    gb_clear = true;
    clearField(gv_enemies);
    setScheduledTimeScale(kWonFloorTimeScale);
    runAction(gn::Sequence::create(gn::DelayTime::create(kWonFloorDelay),
                                   gn::CallFunc::create([this] { gameOver(); })));
}

void GameScene::timeModeStop() {
    unschedule(&GameScene::gameTime);
    gb_clear = true;
    clearField(gv_enemies);
    const int elapsed = trueCounter(gi_score, kScoreOffset);
    handOverClearTime(elapsed);

    if (!gb_missionClear) {
        if (timeChallengeKind(gi_challengeNum) == TimeChallengeKind::FewKills)
            showMissionProgress(gi_kill, gi_challenge);
        const ChallengeVerdict verdict = challengeVerdictAtFall({.kind = gi_challengeNum,
                                                                 .counter = gi_challenge,
                                                                 .elapsedMs = elapsed,
                                                                 .kills = gi_kill,
                                                                 .health = gf_hp,
                                                                 .maxHealth = gf_maxHp});
        if (verdict == ChallengeVerdict::Cleared) missionClear();
        if (verdict == ChallengeVerdict::Failed) missionFail();
    }
    if (gb_missionClear) handOverClearedMission();
}

void GameScene::gameOver() {
    if (gi_tutorial == 1 || gb_gameOver) return;
    gb_gameOver = true;
    gn::engineLog("gameOver: mode %d, won %d", gi_choiceStage, gb_clear ? 1 : 0);

    const BattleMode mode = battleMode();
    auto countDaily = [this](int index) {
        if (LoadData("ACHV_Lv", index) <= 0)
            SaveData("ACHV_Num", saturatingAdd(LoadData("ACHV_Num", index), 1), index);
    };
    if (mode.isMain()) {
        midSave();
        if (gi_Wday == 1) countDaily(kBattlesDaily);
    } else {
        handOverEssences();
    }
    setScheduledTimeScale(1.0f);
    unschedule(&GameScene::timeSum);

    writeInOneBatch(gn::settings(), kScreen, [this] {
        for (std::size_t i = 0; i < gi_achvNum.size(); ++i)
            SaveData("ACHV_Num", gi_achvNum[i], static_cast<int>(i) + 1);
        for (std::size_t i = 0; i < gi_profile.size(); ++i)
            SaveData("DB_Profile", gi_profile[i], static_cast<int>(i) + 1);
    });

    // Play time in milliseconds; past about 596 hours it no longer fits the board's value.
    const std::int64_t playMilliseconds = static_cast<std::int64_t>(LoadData("DB_Profile", 1)) * 1000;
    GameCenterScore(gameServiceIds::boardPlayTime,
                    static_cast<int>(std::clamp<std::int64_t>(
                        playMilliseconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));

    writeInOneBatch(gn::settings(), kScreen, [this] {
        for (std::size_t i = 0; i < gi_gameCenter.size(); ++i)
            SaveData("DB_GameCenter", gi_gameCenter[i], kGameCenterIndices[i]);
    });

    const int reported = LoadData("DB_GameCenter", kReportedHoursIndex);
    const std::int64_t unreported = static_cast<std::int64_t>(LoadData("DB_Profile", 1)) - reported;
    const int hours = unreported >= kSecondsPerHour ? static_cast<int>(unreported / kSecondsPerHour) : 0;
    if (hours > 0 && gb_signIn) {
        SaveData("DB_GameCenter", reported + kSecondsPerHour * hours, kReportedHoursIndex);
        GameCenterAct(gameServiceIds::achvPlayHours, hours);
    }

    if (mode.isMain()) {
        goTo(Screen::Result);
        return;
    }
    if (!gb_clear) {
        gn::audio().playBackgroundMusic("BGM001.ogg", true);
        goTo(mode.isTower() ? Screen::Tower : Screen::Stages);
        return;
    }
    if (mode.isTower()) {
        SaveData("DB_Stage2", mode.towerFloor() + 1, 0);  // the next floor opens
    } else if (gi_Wday == 2) {
        countDaily(kBattlesDaily);
        if (gb_missionClear) countDaily(kClearedMissionDaily);
    }
    goTo(Screen::Result);
}

}  // namespace gravenook
