// The lobby's menu handler: every button of the lobby and its popups passes its tag here, and
// one table says, per tag, what must hold for the press to act and what it does. The presses
// lead to every other screen through the registry, open and close the popups, and hand the
// player's choices on through the save store and plain settings.
//
// A switch of screen takes effect at the engine's next scene change, so whatever a press does
// after it (a sound, the mode panel) happens on the lobby that is leaving.
#include "data/BattleMode.h"
#include "grants/OutsideAddresses.h"
#include "lobby/HelloWorld.h"
#include "lobby/LobbyClock.h"
#include "lobby/LobbyNodes.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/WebView.h"
#include "platform/services/Device.h"
#include "platform/services/GameServices.h"
#include "platform/services/LocalNotifications.h"
#include "platform/store/SettingsStore.h"
#include "shell/NodeState.h"
#include "shell/SaveStore.h"
#include "shell/ScreenRegistry.h"
#include "shell/SettingsKeys.h"
#include "shell/TextTable.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace gravenook {
namespace {

using H = HelloWorld;
using Guard = HelloWorld::MenuGuard;

// goRecords stores this page before every visit, so a page left in the settings by an earlier
// visit is not reused.
constexpr int kRecordsProfilePage = 0;
// openFreePopup stops the music altogether, so closeFreePopup has to name the track to start it
// again.
constexpr const char* kLobbyMusic = "BGM001.ogg";

// The id is the only handle on the reminder, so whatever schedules it must use the same constant
// or this cancels nothing.
void cancelReminder() {
    gn::localNotifications().cancel(HelloWorld::kExitNotificationId);
}

// goTo is handed nothing but the screen, so a choice meant for the next screen travels through the
// plain settings. The flush comes at once, and callers store before they call goTo, so that the
// value is on record before the switch is asked for.
void storePlainInt(std::string_view key, int value) {
    gn::SettingsStore& plain = gn::settings();
    plain.setInt(key, value);
    flushSettings(plain, "HelloWorld");
}

// A null menu is skipped, so callers may pass a member that holds no menu.
void enable(gn::Menu* menu, bool enabled) {
    if (menu) menu->setEnabled(enabled);
}

// The Play button, and with it the four slide-menu buttons when `slideMenu` is set.
void enableMenus(HelloWorld& lobby, bool enabled, bool slideMenu) {
    enable(lobby.gp_mainMenu.get(), enabled);
    // Without slideMenu the four buttons keep the state they have; they are not switched to the
    // opposite one.
    if (!slideMenu) return;
    for (const auto& menu : lobby.gp_slideMenu) enable(menu.get(), enabled);
}

// ---- leaving for another screen

void goRecords(H& lobby, int) {
    // buildLobby reads the stored choice, so storing the shown hero here lets the next lobby open
    // on the same one.
    lobby.storeShownHero();
    storePlainInt(kRecordsPageKey, kRecordsProfilePage);
    cancelReminder();
    goTo(Screen::Records);
    playClick();
}

void goShopTab(H& lobby, int tag) {
    lobby.storeShownHero();
    // The tab is the tag's distance from the upgrade tag plus one: tagShopUpgrade itself gives 1,
    // and a tag one higher gives 2. The three shop tags must therefore stay in the order of the
    // shop's tabs.
    storePlainInt(kShopTabKey, tag - H::tagShopUpgrade + 1);
    cancelReminder();
    goTo(Screen::Shop);
    playClick();
}

// The tab comes from a constant, so this tag need not keep any distance from the other shop tags.
// Its row is guarded by Always, so the press also acts while a popup is open.
void goDiamondShop(H&, int) {
    playClick();
    storePlainInt(kShopTabKey, kShopCashShopTab);
    cancelReminder();
    goTo(Screen::Shop);
}

// The tutorial battle or the prologue, replayed from the help page.
struct StoryReplay {
    int tag;
    int storyMode;  // "DB_choiceStory": 1 the tutorial battle, 0 the prologue
    Screen screen;
};
// replayStory searches this table by tag, so a new replay needs an entry here as well as a row in
// kMenuRows.
constexpr std::array kStoryReplays{
    StoryReplay{H::tagTutorial, 1, Screen::Battle},
    StoryReplay{H::tagPrologue, 0, Screen::Story},
};

void replayStory(H&, int tag) {
    const auto replay = std::ranges::find(kStoryReplays, tag, &StoryReplay::tag);
    // A tag without an entry returns before the stored story mode is touched, and the lobby stays.
    if (replay == kStoryReplays.end()) return;
    storePlainInt(kStoryModeKey, replay->storyMode);
    cancelReminder();
    goTo(replay->screen);
    playClose();
}

void chooseLanguage(H&, int tag) {
    playClick();
    // The stored code is the tag's distance from the selector button's own tag: a tag two above
    // tagLanguageSelect stores 2. Moving the language tags would change the meaning of codes
    // already stored.
    storePlainInt(kLanguageSettingKey, tag - H::tagLanguageSelect);
    // The title and every screen after it load their texts anew in the chosen language.
    goTo(Screen::Title);
}

void play(H& lobby, int) {
    // There is no return here: with a result waiting, the shown hero is still stored below.
    if (gn::settings().getBool(kResultWaitingKey)) goTo(Screen::Result);
    lobby.storeShownHero();
    playClick();
    setShown(lobby.gp_modePanel.get(), true);
}

void startVeskerMode(H&, int) {
    playClick();
    storePlainInt(kBattleModeKey, kMainMode);
    goTo(Screen::Battle);
}

// This mode goes by way of the stages screen, through SceneNext, which also cancels the reminder.
void startTimeAttack(H& lobby, int) {
    playClick();
    lobby.SceneNext();
}

void startTower(H&, int) {
    playClose();
    goTo(Screen::Tower);
}

void exitGame(H&, int) {
    // The reminder stays scheduled: the player leaves with a video still cooling down.
    gn::Director::shared().end();
}

// ---- the hero

void askUnlock(H& lobby, int) {
    // gi_choiceValtrix counts heroes from 0, as heroUnlockPrice expects; an index that names no
    // hero gives a price of 0.
    const int price = HelloWorld::heroUnlockPrice(lobby.gi_choiceValtrix);
    // The balance is read afresh from the save store, so the comparison does not rest on an older
    // value in gi_cash.
    lobby.gi_cash = lobby.LoadData("DB_CASH", 0);
    // An exact balance is enough: with a price of 100, a balance of 100 opens the question, while
    // 99 gives only the click.
    if (lobby.gi_cash >= price) setShown(lobby.gp_unlockPopup.get(), true);
    playClick();
}

void unlockYes(H& lobby, int) {
    setShown(lobby.gp_unlockPopup.get(), false);
    playClick();
    // The question is hidden before test() runs, and this handler changes no cash itself.
    lobby.test();
}

void unlockNo(H& lobby, int) {
    setShown(lobby.gp_unlockPopup.get(), false);
    playClose();
}

void playHeroVideo(H& lobby, int) {
    gn::engineLog("gi_choiceValtrix = %d", lobby.gi_choiceValtrix);
    // closePopups undoes this press: it hides the view, loads the blank page and brings the volume
    // back unless the music is muted.
    setShown(lobby.gp_webView.get(), true);
    // The music keeps running, silenced, while the video plays.
    gn::audio().setBackgroundMusicVolume(0.0f);
    // A null address means that this hero and language have no video; the press then loads nothing
    // and leaves a log line.
    if (const PageAddress* page = heroVideoAddress(lobby.gi_choiceValtrix, lobby.gi_languageCode)) {
        loadPage(lobby.gp_webView.get(), *page);
    } else {
        gn::engineLog("Lobby: no hero video for language code %d", lobby.gi_languageCode);
    }
    playClick();
}

// ---- outside pages

struct OutsidePage {
    int tag;
    WebPage page;
    // True plays the click before the page is opened, false after it. openOutsidePage plays it
    // exactly once either way.
    bool clickFirst;
};
constexpr std::array kOutsidePages{
    OutsidePage{H::tagNews, WebPage::Community, false},
    OutsidePage{H::tagSocialPage, WebPage::SocialPage, true},
    OutsidePage{H::tagHomePage, WebPage::HomePage, true},
};

void openOutsidePage(H&, int tag) {
    const auto page = std::ranges::find(kOutsidePages, tag, &OutsidePage::tag);
    if (page == kOutsidePages.end()) return;
    if (page->clickFirst) playClick();
    openPage(page->page);
    if (!page->clickFirst) playClick();
}

// ---- popups

void toggleGameServicesMenu(H& lobby, int) {
    gn::Layer* menu = lobby.gp_gameServicesLayer.get();
    if (menu && !menu->isVisible()) {
        menu->setVisible(true);
        // Sign-in is asked for only when the menu opens, not on the press that hides it again.
        gn::gameServices().signIn();
    } else {
        setShown(menu, false);
    }
    playClick();
}

void showGameServicesScreen(H& lobby, int tag) {
    playClick();
    if (tag == H::tagShowAchievements) {
        gn::gameServices().showAchievements();
    } else {
        // The table sends just two tags here, so whatever is not the achievements tag means the
        // leaderboards. A third row would need a branch of its own.
        gn::gameServices().showLeaderboards();
    }
    setShown(lobby.gp_signOutMark.get(), false);
    // Hiding the menu also makes GameServicesMenuShown fail, so neither button acts again until
    // the menu is reopened.
    setShown(lobby.gp_gameServicesLayer.get(), false);
}

void openAchvPopup(H& lobby, int) {
    // It opens on whichever page it was closed on.
    setShown(lobby.gp_achvPopup.get(), true);
    // Only Play is switched off. Rows guarded by LobbyClear are refused anyway, because lobbyClear
    // counts this popup.
    enableMenus(lobby, false, false);
    playClick();
    // The time left is worked out from the device's local clock at this press, and this handler
    // writes it once per opening.
    if (lobby.gp_missionTime) lobby.gp_missionTime->setString(timeToMidnight(gn::device().localTime()));
}

// The two pages take turns: each page's button is guarded by the other page being shown, so
// pressing for the page already on view does nothing, not even a sound.
void showAchvPage(H& lobby, int) {
    playClick();
    setShown(lobby.gp_dayMissionPage.get(), false);
    setShown(lobby.gp_achvPage.get(), true);
}

void showDayMissionPage(H& lobby, int) {
    playClick();
    setShown(lobby.gp_dayMissionPage.get(), true);
    setShown(lobby.gp_achvPage.get(), false);
}

void openHelp(H& lobby, int) {
    setShown(lobby.gp_helpPopup.get(), true);
    enableMenus(lobby, false, false);
    playClick();
}

void openFreePopup(H& lobby, int) {
    // The music is stopped here, not just silenced as for a hero video, so raising the volume
    // would not bring it back; closeFreePopup starts it again.
    gn::audio().stopBackgroundMusic();
    setShown(lobby.gp_freePopup.get(), true);
    enableMenus(lobby, false, false);
    playClick();

    // Without the build's clamp: an end further ahead than a rest shows as it is.
    setShown(lobby.gp_freeNotice.get(), lobby.readFreeCooldowns());
    lobby.freeVidioTime(0);
}

void openAttendance(H& lobby, int) {
    // The menus stay as the help page left them.
    playClick();
    setShown(lobby.gp_helpPopup.get(), false);
    setShown(lobby.gp_attendancePopup.get(), true);
}

void openEventCard(H& lobby, int) {
    lobby.writeEventPeriod();
    setShown(lobby.gp_eventPopup.get(), true);
    // This card also switches off the four slide-menu buttons, which the help, achievement and
    // free popups leave alone. closePopups switches them on again along with Play.
    enableMenus(lobby, false, true);
    playClick();
}

// One close button handler serves several popups, so it hides them all without asking which was
// open. The free popup is not among them: its music was stopped, and only closeFreePopup restarts
// it.
void closePopups(H& lobby, int) {
    setShown(lobby.gp_eventPopup.get(), false);
    setShown(lobby.gp_helpPopup.get(), false);
    enableMenus(lobby, true, true);
    const std::array<gn::Node*, 5> others{lobby.gp_achvPopup.get(), lobby.gp_attendancePopup.get(),
                                          lobby.gp_modePanel.get(), lobby.gp_couponPopup.get(),
                                          lobby.gp_webView.get()};
    for (gn::Node* popup : others) setShown(popup, false);
    // A hidden view would go on playing a video: the blank page stops it.
    loadPage(lobby.gp_webView.get(), pageAddress(WebPage::VideoStop));
    playClose();
    // This restores the volume that playHeroVideo took to zero. It runs on every close, video or
    // not, and the check keeps a close from undoing the player's mute.
    if (!gn::settings().getBool(kMusicMutedKey)) gn::audio().setBackgroundMusicVolume(1.0f);
}

void closeFreePopup(H& lobby, int) {
    enableMenus(lobby, true, true);
    setShown(lobby.gp_freePopup.get(), false);
    playClose();
    // Silent while muted: the mute is the music volume.
    gn::audio().playBackgroundMusic(kLobbyMusic, true);
}

void confirmCoupon(H& lobby, int) {
    playClick();
    lobby.getCuponData();
}

void toggleLanguageSelector(H& lobby, int) {
    lobby.toggleLanguageSelector();
}

void reviewOk(H& lobby, int) {
    playClick();
    openPage(WebPage::StorePage);
    lobby.getReviewReward();
}

void reviewCancel(H& lobby, int) {
    playClose();
    // Only Play is switched back on; the slide-menu buttons are left as they are.
    enable(lobby.gp_mainMenu.get(), true);
    for (const auto& node : lobby.gp_review) setShown(node.get(), false);
}

void exitNo(H& lobby, int) {
    setShown(lobby.gp_exitPopup.get(), false);
    // A player who stays needs no reminder to come back, whereas exitGame leaves it scheduled.
    cancelReminder();
}

// clang-format off
constexpr std::array kMenuRows{
    H::MenuRow{H::tagRecords, Guard::InfoPanelClosed, goRecords},
    H::MenuRow{H::tagShopUpgrade, Guard::LobbyClear, goShopTab},
    H::MenuRow{H::tagShopServant, Guard::LobbyClear, goShopTab},
    H::MenuRow{H::tagShopItem, Guard::LobbyClear, goShopTab},
    H::MenuRow{H::tagUnlock, Guard::Always, askUnlock},
    H::MenuRow{H::tagCashShop, Guard::Always, goDiamondShop},
    H::MenuRow{H::tagHeroVideo, Guard::Always, playHeroVideo},
    H::MenuRow{H::tagUnlockYes, Guard::Always, unlockYes},
    H::MenuRow{H::tagUnlockNo, Guard::Always, unlockNo},
    H::MenuRow{H::tagNews, Guard::Always, openOutsidePage},
    H::MenuRow{H::tagGameServicesMenu, Guard::LobbyClear, toggleGameServicesMenu},
    H::MenuRow{H::tagAchvPopup, Guard::LobbyClear, openAchvPopup},
    H::MenuRow{H::tagHelp, Guard::LobbyClear, openHelp},
    H::MenuRow{H::tagShowAchievements, Guard::GameServicesMenuShown, showGameServicesScreen},
    H::MenuRow{H::tagShowLeaderboards, Guard::GameServicesMenuShown, showGameServicesScreen},
    H::MenuRow{H::tagFreePopup, Guard::LobbyClear, openFreePopup},
    H::MenuRow{H::tagAttendanceBoard, Guard::Always, openAttendance},
    H::MenuRow{H::tagEventPopup, Guard::LobbyClear, openEventCard},
    H::MenuRow{H::tagAchvPage, Guard::DayMissionPageShown, showAchvPage},
    H::MenuRow{H::tagDayMissionPage, Guard::AchvPageShown, showDayMissionPage},
    H::MenuRow{H::tagClose, Guard::Always, closePopups},
    H::MenuRow{H::tagFreePopupClose, Guard::Always, closeFreePopup},
    H::MenuRow{H::tagTutorial, Guard::CouponPopupHidden, replayStory},
    H::MenuRow{H::tagPrologue, Guard::CouponPopupHidden, replayStory},
    H::MenuRow{H::tagSocialPage, Guard::CouponPopupHidden, openOutsidePage},
    H::MenuRow{H::tagHomePage, Guard::CouponPopupHidden, openOutsidePage},
    H::MenuRow{H::tagCouponOk, Guard::Always, confirmCoupon},
    H::MenuRow{H::tagLanguageSelect, Guard::Always, toggleLanguageSelector},
    H::MenuRow{H::tagKorean, Guard::Always, chooseLanguage},
    H::MenuRow{H::tagEnglish, Guard::Always, chooseLanguage},
    H::MenuRow{H::tagJapanese, Guard::Always, chooseLanguage},
    H::MenuRow{H::tagPlay, Guard::LobbyClear, play},
    H::MenuRow{H::tagVeskerMode, Guard::ModePanelShown, startVeskerMode},
    H::MenuRow{H::tagTimeAttack, Guard::ModePanelShown, startTimeAttack},
    H::MenuRow{H::tagTower, Guard::Always, startTower},
    H::MenuRow{H::tagReviewOk, Guard::Always, reviewOk},
    H::MenuRow{H::tagReviewCancel, Guard::Always, reviewCancel},
    H::MenuRow{H::tagExitNo, Guard::Always, exitNo},
    H::MenuRow{H::tagExitYes, Guard::Always, exitGame},
};
// clang-format on

}  // namespace

// The table has static storage, so the span stays valid however long the caller keeps it.
std::span<const HelloWorld::MenuRow> HelloWorld::menuRows() {
    return kMenuRows;
}

// The info panel and the six popups listed here block a press guarded by LobbyClear. A popup
// missing from the list, such as the mode panel, does not, so a new popup that should block the
// lobby must be added.
bool HelloWorld::lobbyClear() const {
    if (isShownNode(gp_infoOn.get())) return false;
    const std::array<const gn::Node*, 6> refusing{gp_unlockPopup.get(), gp_achvPopup.get(),
                                                  gp_helpPopup.get(),   gp_freePopup.get(),
                                                  gp_eventPopup.get(),  gp_couponPopup.get()};
    return std::ranges::none_of(refusing, isShownNode);
}

// Guards are judged by what is visible at the moment of the press; no separate record of open
// popups is kept. Showing or hiding a node is therefore enough to change which presses act.
bool HelloWorld::menuGuardHolds(MenuGuard guard) const {
    switch (guard) {
        case MenuGuard::Always:
            return true;
        case MenuGuard::LobbyClear:
            return lobbyClear();
        case MenuGuard::InfoPanelClosed:
            return !isShownNode(gp_infoOn.get());
        case MenuGuard::GameServicesMenuShown:
            return isShownNode(gp_gameServicesLayer.get());
        case MenuGuard::ModePanelShown:
            return isShownNode(gp_modePanel.get());
        case MenuGuard::DayMissionPageShown:
            return isShownNode(gp_dayMissionPage.get());
        case MenuGuard::AchvPageShown:
            return isShownNode(gp_achvPage.get());
        case MenuGuard::CouponPopupHidden:
            return !isShownNode(gp_couponPopup.get());
    }
    // The switch has no default, so compilers can warn when a new guard lacks a case. A value that
    // matches no case refuses the press.
    return false;
}

void HelloWorld::menuCallback(int tag) {
    gn::engineLog("menuCallback = %d", tag);
    // The first matching row wins, so a second row with the same tag would never run.
    const auto row = std::ranges::find(kMenuRows, tag, &MenuRow::tag);
    // An unknown tag and a failed guard end alike: the press is logged and nothing else happens,
    // the sound included.
    if (row == kMenuRows.end() || !menuGuardHolds(row->guard)) return;
    // The tag is passed on because several rows share a handler, which tells its buttons apart by
    // it, as goShopTab does.
    row->press(*this, tag);
}

void HelloWorld::storeShownHero() {
    // The store counts heroes from 1 while gi_choiceValtrix counts from 0: index 2 is stored as 3,
    // and buildLobby subtracts the one again. With a locked hero on show nothing is written, so
    // the earlier choice stands.
    if (!heroLocked(gi_choiceValtrix)) SaveData("DB_Choice", gi_choiceValtrix + 1, 0);
}

void HelloWorld::SceneNext() {
    cancelReminder();
    goTo(Screen::Stages);
}

}  // namespace gravenook
