// Pause and the HUD's buttons: the pause panel, quitting to the screen the battle came from,
// retrying, the stage skip, the observer through which a host pauses the battle, and the
// mid-battle save that hands the run so far over to the result screen and the lobby.
#include "battle/GameScene.h"
#include "battle/enemies/Enemy.h"
#include "data/Missions.h"
#include "data/StageProgress.h"
#include "platform/audio/AudioEngine.h"
#include "platform/engine/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Sprite.h"
#include "platform/store/SettingsStore.h"
#include "shell/SaveStore.h"
#include "shell/ScreenRegistry.h"
#include "shell/SettingsKeys.h"

#include <optional>

namespace gravenook {
namespace {

constexpr const char* kButtonSound = "IE02.wav";

constexpr int kVideoExpBonusPercent = 20;

// A quit goes back to where the battle was chosen: the lobby, or the mode's selection screen.
Screen quitTarget(BattleMode mode) {
    if (mode.isMain()) return Screen::Lobby;
    return mode.isTower() ? Screen::Tower : Screen::Stages;
}

// Every way out of a battle leaves the engine running at its own speed.
void leaveAtNormalSpeed() {
    gn::Director::shared().resume();
    gn::Director::shared().getScheduler().setTimeScale(1.0f);
}

// `value` plus `percent` of it, in single precision, cut toward zero.
int withBonus(int value, float percent) {
    const auto base = static_cast<float>(value);
    return static_cast<int>(base + base * percent / 100);
}

}  // namespace

void GameScene::menuCallback(int tag) {
    if (gi_knightState == kKnightDead) return;
    switch (tag) {
        case kPauseTag:
            gn::audio().playEffect(kButtonSound);
            GamePause();
            break;
        case kResumeTag:
            gn::audio().playEffect(kButtonSound);
            GameResume();
            break;
        case kQuitTag:
            quitBattle();
            break;
        case kRetryTag:
            gn::audio().playEffect(kButtonSound);
            leaveAtNormalSpeed();
            goTo(Screen::Battle);
            break;
        case kStageSkipTag:
            // The offer lies under the pause panel; the paused battle takes no skip, nor does a
            // stage change still refilling its bars.
            if (gn::Director::shared().isPaused() || gb_stageChange) break;
            if (gi_stage < 1 || gi_stage >= static_cast<int>(kStageSkipPrice.size())) break;
            SaveData("DB_GOLD", LoadData("DB_GOLD", 0) - kStageSkipPrice[static_cast<std::size_t>(gi_stage)],
                     0);
            if (gp_stageSkip) gp_stageSkip->setVisible(false);
            // The boss leaves without a reward; the stage change clears the rest of the field.
            for (const auto& enemy : gv_enemies) {
                if (enemy->gb_active && enemy->gb_boss) enemy->death();
            }
            stageNext_init();
            break;
        default:
            break;
    }
}

void GameScene::quitBattle() {
    gn::audio().playEffect(kButtonSound);
    leaveAtNormalSpeed();
    gn::settings().setBool(kLobbyStartKey, true);
    (void)gn::settings().flush();
    gn::audio().playBackgroundMusic("BGM001.ogg", true);
    // A result handed over by a mid-battle save is no longer offered.
    gn::settings().setBool(kResultWaitingKey, false);
    (void)gn::settings().flush();
    goTo(quitTarget(battleMode()));
}

void GameScene::receiveMessage(gn::Ref* /*sender*/) {
    GamePause();
}

void GameScene::GamePause() {
    if (gp_missionBanner) gp_missionBanner->setPosition(kMissionBannerSlide.shown);
    setTouchEnabled(false);
    gn::audio().pauseBackgroundMusic();
    gn::Director::shared().pause();
    if (gp_pauseLayer) gp_pauseLayer->setVisible(true);
}

void GameScene::GameResume() {
    if (gp_missionBanner) gp_missionBanner->setPosition(kMissionBannerSlide.parked);
    setTouchEnabled(true);
    gn::Director::shared().resume();
    gn::audio().resumeBackgroundMusic();
    if (gp_pauseLayer) gp_pauseLayer->setVisible(false);
}

void GameScene::midSave() {
    // One batch: a hand-over cut short by the app being killed would mix this run's values with
    // the last one's, and the lobby would show that mix as a result.
    writeInOneBatch(gn::settings(), "GameScene", [this] { writeHandOver(); });
}

void GameScene::writeHandOver() {
    gn::SettingsStore& plain = gn::settings();
    plain.setBool(kResultWaitingKey, true);
    (void)plain.flush();
    const int score = trueCounter(gi_score, kScoreOffset);
    plain.setInt(kRunScoreKey, score);
    (void)plain.flush();

    SaveData("DB_GetCombo", gi_maxCombo, 0);
    SaveData("DB_GetScore", withBonus(score, gf_scoreBonus), 0);
    SaveData("DB_GetGold", withBonus(trueCounter(gi_gold, kGoldOffset), gf_goldBonus), 0);
    SaveData("DB_GetKey", trueCounter(gi_key, kKeyOffset), 0);
    SaveData("DB_GetEvent", trueCounter(gi_essence, kEssenceOffset), 0);
    const float expBonus = gf_expBonus + (plain.getBool(kVideoExpBonusKey) ? kVideoExpBonusPercent : 0);
    SaveData("DB_GetExp", withBonus(gi_exp, expBonus), 0);

    const std::optional<int> code = timeAttackStageOpenedBy(gi_stage, gi_subStage);
    if (code) {
        int earned = LoadData("DB_GetStage", 0);
        if (earned < 1 || earned > kLastTimeAttackMode) earned = 1;
        if (earned < *code) SaveData("DB_GetStage", *code, 0);
    }
    // A finished run has reached every stage.
    plain.setInt(kShareStageKey, code.value_or(kLastTimeAttackMode));
    plain.setInt(kShareSubStageKey, gi_subStage);
    (void)plain.flush();
    if (gb_missionClear) {
        plain.setBool(kMissionClearedKey, true);
        (void)plain.flush();
    }
}

}  // namespace gravenook
