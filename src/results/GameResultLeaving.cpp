// Leaving the result screen: quit returns to the screen the battle was started from, retry starts
// the same battle again, and both store the counters the screen kept in memory. The back key
// quits once the quit button has arrived. The buttons themselves slide in from here when the
// sequence or a box lets the player go.
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/engine/Director.h"
#include "platform/scene/Menu.h"
#include "platform/store/SettingsStore.h"
#include "results/GameResult.h"
#include "shell/SaveStore.h"
#include "shell/ScreenRegistry.h"

namespace gravenook {
namespace {

constexpr float kButtonSlideSeconds = 0.4f;
constexpr const char* kLobbyMusic = "BGM001.ogg";
constexpr const char* kQuitSound = "IE02.wav";
constexpr const char* kRetrySound = "IE01.wav";

// Where quit leads: back to the screen each mode is started from.
Screen quitScreenOf(ModeFamily mode) {
    switch (mode) {
        case ModeFamily::Main:
            return Screen::Lobby;
        case ModeFamily::TimeAttack:
            return Screen::Stages;
        case ModeFamily::Tower:
            break;
    }
    return Screen::Tower;
}

// A box opened while the experience is still counted brings the buttons, and the experience's
// last pass asks again: a button already on its way or at rest is left alone, so two slides never
// pull at one button.
constexpr int kSlideTag = 2;

void slideIn(gn::Menu* button, gn::Vec2 restingPosition) {
    if (!button || button->getPosition() == restingPosition || button->getActionByTag(kSlideTag)) return;
    gn::Action* slide = gn::MoveTo::create(kButtonSlideSeconds, restingPosition);
    slide->setTag(kSlideTag);
    button->runAction(slide);
}

}  // namespace

void GameResult::menuCallback(int tag) {
    if (tag != kQuitTag && tag != kRetryTag) return;
    // The buttons can come before the last level-up has been shown (a mission box brings them):
    // what the run gained is counted and stored before the screen goes.
    if (battleMode().family() == ModeFamily::Main && !gb_experienceStored) settleExperience();
    saveCounters();
    if (tag == kQuitTag) {
        gn::audio().playBackgroundMusic(kLobbyMusic, true);
        gn::audio().playEffect(kQuitSound);
        goTo(quitScreenOf(battleMode().family()));
    } else {
        // The battle starts its own music; it reads the same battle mode again.
        gn::audio().playEffect(kRetrySound);
        goTo(Screen::Battle);
    }
}

void GameResult::onKeyReleased(gn::KeyCode key, gn::Event* event) {
    gn::Layer::onKeyReleased(key, event);
    // Only once the quit button has arrived, not while it slides in.
    if (key == gn::KeyCode::Back && gp_quitMenu && gp_quitMenu->getPositionX() == kQuitRestingPosition.x)
        menuCallback(kQuitTag);
}

void GameResult::onExit() {
    gn::Director::shared().purgeCachedData();
    setKeyboardEnabled(false);
    gn::Layer::onExit();
}

void GameResult::saveCounters() {
    writeInOneBatch(gn::settings(), "GameResult", [this] {
        for (int k = 1; k <= static_cast<int>(gi_achvNum.size()); ++k)
            SaveData("ACHV_Num", achievementCounter(k), k);
        for (int k = 1; k <= static_cast<int>(gi_profile.size()); ++k)
            SaveData("DB_Profile", profileCounter(k), k);
    });
}

void GameResult::slideInButtons(bool withRetry) {
    slideIn(gp_quitMenu.get(), kQuitRestingPosition);
    if (withRetry) slideIn(gp_retryMenu.get(), kRetryRestingPosition);
}

}  // namespace gravenook
