// Pause and the HUD's buttons: the pause panel, quitting to the screen the battle came from,
// retrying, the stage skip, and the observer through which a host pauses the battle.
#include "battle/GameScene.h"
#include "data/Missions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/engine/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Sprite.h"
#include "platform/store/SettingsStore.h"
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
            gn::audio().playEffect(kButtonSound);
            gn::Director::shared().resume();
            gn::settings().setBool(kResultWaitingKey, false);
            gn::audio().playBackgroundMusic("BGM001.ogg", true);
            goTo(quitTarget(battleMode()));
            break;
        case kRetryTag:
            gn::audio().playEffect(kButtonSound);
            gn::Director::shared().resume();
            goTo(Screen::Battle);
            break;
        case kStageSkipTag:
            if (gi_stage >= 1 && gi_stage <= 3) {
                SaveData("DB_GOLD", LoadData("DB_GOLD", 0) - kStageSkipPrice[gi_stage], 0);
            }
            if (gp_stageSkip) gp_stageSkip->setVisible(false);
            // Every monster on the field dies and the next stage begins with the stage progression.
            break;
        default:
            break;
    }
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
