// Pause and the HUD's buttons: the pause panel, quitting to the screen the battle came from,
// retrying, the stage skip and the observer through which a host pauses the battle.
#include "battle/GameScene.h"
#include "battle/enemies/Enemy.h"
#include "data/Missions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/engine/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Sprite.h"
#include "platform/store/SettingsStore.h"
#include "shell/SaveStore.h"
#include "shell/ScreenRegistry.h"
#include "shell/SettingsKeys.h"

namespace gravenook {
namespace {

constexpr const char* kButtonSound = "IE02.wav";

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
            SaveData(
                "DB_GOLD",
                saturatingAdd(LoadData("DB_GOLD", 0), -kStageSkipPrice[static_cast<std::size_t>(gi_stage)]),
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
    withdrawResult();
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

}  // namespace gravenook
