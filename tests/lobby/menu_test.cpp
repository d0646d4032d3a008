// The lobby's menu handler, walked through its dispatch table: each tag with its guard open
// and closed (a refused press is silent and changes nothing), what each press stores and
// flushes, the reminder it cancels or leaves, the screen it reaches through the registry and
// its sound; and the presses that stay in the lobby: the popups, the clock readings, the
// language selector, the video view and the outside pages.
#include "LobbyTestSupport.h"
#include "battle/GameScene.h"
#include "grants/OutsideAddresses.h"
#include "lobby/LobbyClock.h"
#include "platform/engine/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/WebView.h"
#include "results/GameResult.h"
#include "results/RankScene.h"
#include "shell/Logo.h"
#include "shell/SettingsKeys.h"
#include "shell/StoryScene.h"
#include "shop/ShopScene.h"
#include "stages/StageScene.h"
#include "stages/StageScene2.h"
#include "support/RecordingSettingsStore.h"
#include "support/fakes/RecordingNotifications.h"
#include "support/fakes/RecordingUrlOpener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace gravenook::test {
namespace {

using H = HelloWorld;
using Guard = HelloWorld::MenuGuard;

// None stands for more than an empty director: the lobby is not among the recognised screens
// either, so a press that stays in the lobby also reads as None.
enum class Reached { None, Title, Story, Battle, Result, Records, Shop, Stages, Tower };

// Identifies the screen by the dynamic type of the running scene's first child. The director swaps
// scenes when a frame runs, so a test has to step the engine between the press and this call, or
// it still sees the lobby.
Reached runningScreen() {
    gn::Scene* scene = gn::Director::shared().getRunningScene();
    // An empty child list is turned away here because front() on it would be undefined.
    if (!scene || scene->getChildrenCount() == 0) return Reached::None;
    gn::Node* layer = scene->getChildren().front().get();
    if (dynamic_cast<Logo*>(layer)) return Reached::Title;
    if (dynamic_cast<StoryScene*>(layer)) return Reached::Story;
    if (dynamic_cast<GameScene*>(layer)) return Reached::Battle;
    if (dynamic_cast<GameResult*>(layer)) return Reached::Result;
    if (dynamic_cast<RankScene*>(layer)) return Reached::Records;
    if (dynamic_cast<ShopScene*>(layer)) return Reached::Shop;
    if (dynamic_cast<StageScene*>(layer)) return Reached::Stages;
    if (dynamic_cast<StageScene2*>(layer)) return Reached::Tower;
    return Reached::None;
}

// Shared helpers for reading the recorders. They rely on freshLobby() handing over a lobby whose
// recorded writes, sounds and calls start from nothing, so that what a test finds afterwards comes
// from its press.
class MenuTest : public RecordingLobbyTest {
protected:
    // The first write of a plain key since the lobby was built, if any.
    std::optional<gn::SettingsValue> written(const std::string& key) const {
        // The search runs from the oldest write, so when a key is written twice the earlier value
        // is the one returned.
        for (const auto& write : store->writes()) {
            if (write.key == key) return write.value;
        }
        // An empty optional never equals one that holds a value, so comparing the result with an
        // expected value also fails when the key was not written at all.
        return std::nullopt;
    }

    // Looks for cancelling calls alone; a reminder that was merely scheduled does not count.
    bool cancelledReminder() const {
        return std::ranges::any_of(notifications->calls(), [](const auto& call) { return call.cancel; });
    }
};

// Guards the dispatch table against a duplicate tag, a row without a handler, a forgotten tag and
// an unexpected one. Adding a button to the table therefore means adding its number to the list
// below as well.
TEST_F(MenuTest, EveryTagHasOneRowAndEveryRowOneTagOfTheLobby) {
    std::set<int> tags;
    for (const H::MenuRow& row : H::menuRows()) {
        // insert() reports false in its second member when the tag is already in the set, which
        // exposes a second row for the same tag.
        EXPECT_TRUE(tags.insert(row.tag).second) << "tag " << row.tag << " twice";
        EXPECT_NE(row.press, nullptr);
    }
    // The numbers are written out instead of taken from the H::tag constants, so a constant whose
    // value changes by accident no longer matches.
    const std::set<int> lobbyTags{4,   11,  12,  13,  100, 101, 102, 200, 201, 301, 302, 303, 304,
                                  305, 306, 307, 310, 401, 410, 411, 444, 445, 500, 600, 700, 701,
                                  710, 720, 721, 722, 723, 777, 781, 782, 783, 800, 801, 998, 999};
    EXPECT_EQ(tags, lobbyTags);
}

// How a test closes a row's guard on a fresh lobby; every guard but Always has one.
void closeGuard(HelloWorld& lobby, Guard guard) {
    // Each case sets up one state that makes its guard fail and leaves the rest of the lobby as
    // built. A new guard needs a case here, or the assertion in the refused-press test stops at
    // its first row.
    switch (guard) {
        case Guard::Always:
            break;
        case Guard::LobbyClear:
            // One open refusing popup is enough to make the lobby not clear; the help popup stands
            // in for the whole group.
            lobby.gp_helpPopup->setVisible(true);
            break;
        case Guard::InfoPanelClosed:
            lobby.gp_infoOn->setVisible(true);
            break;
        case Guard::GameServicesMenuShown:
        case Guard::ModePanelShown:
            break;  // hidden at the build
        case Guard::DayMissionPageShown:
            // The test puts its own page in place and hides it, because this guard holds while the
            // page is shown.
            lobby.gp_dayMissionPage = gn::RefPtr<gn::Layer>(gn::Layer::create());
            lobby.gp_dayMissionPage->setVisible(false);
            break;
        case Guard::AchvPageShown:
            lobby.gp_achvPage = gn::RefPtr<gn::Layer>(gn::Layer::create());
            lobby.gp_achvPage->setVisible(false);
            break;
        case Guard::CouponPopupHidden:
            // A new layer starts visible, so putting one in place is already enough to break a
            // guard that wants the popup hidden.
            lobby.gp_couponPopup = gn::RefPtr<gn::Layer>(gn::Layer::create());
            break;
    }
}

// Runs through the whole table, so a new guarded row is covered without touching this test. Every
// row gets its own lobby, which keeps one row's closed guard from affecting the next.
TEST_F(MenuTest, APressWhoseGuardFailsIsSilentAndChangesNothing) {
    for (const H::MenuRow& row : H::menuRows()) {
        // An Always row has no state that refuses it, so the assertion below could not hold for
        // it.
        if (row.guard == Guard::Always) continue;
        SCOPED_TRACE("tag " + std::to_string(row.tag));
        HelloWorld* scene = freshLobby();
        closeGuard(*scene, row.guard);
        // Confirms that closeGuard() really closed the guard. Without this, a row could be pressed
        // with its guard open and the failures below would point at the handler instead of the
        // setup.
        ASSERT_FALSE(scene->menuGuardHolds(row.guard));
        scene->menuCallback(row.tag);
        EXPECT_TRUE(audio->calls().empty());
        EXPECT_TRUE(store->writes().empty());
        EXPECT_TRUE(notifications->calls().empty());
        EXPECT_TRUE(urls->opened().empty());
        // A scene change waits for the next frame, so it is looked for as pending here, without
        // stepping the engine.
        EXPECT_FALSE(gn::Director::shared().hasPendingScene());
        EXPECT_FALSE(scene->gp_modePanel->isVisible());
        EXPECT_EQ(scene->gp_mainMenu->isEnabled(), true);
    }
}

// Lists the seven nodes that make lobbyClear() refuse and checks them one at a time, then checks
// that three other panels do not count. A popup that should block presses belongs in the list.
TEST_F(MenuTest, TheLobbyIsClearOnlyWithTheInfoPanelClosedAndNoRefusingPopupOpen) {
    HelloWorld* scene = freshLobby();
    // These three layers are supplied by the test so that every entry of the list below points at
    // a node that can be shown and hidden.
    scene->gp_achvPopup = gn::RefPtr<gn::Layer>(gn::Layer::create());
    scene->gp_freePopup = gn::RefPtr<gn::Layer>(gn::Layer::create());
    scene->gp_couponPopup = gn::RefPtr<gn::Layer>(gn::Layer::create());
    const std::vector<gn::Node*> refusing{scene->gp_infoOn.get(),     scene->gp_unlockPopup.get(),
                                          scene->gp_achvPopup.get(),  scene->gp_helpPopup.get(),
                                          scene->gp_freePopup.get(),  scene->gp_eventPopup.get(),
                                          scene->gp_couponPopup.get()};
    // The layers just created start visible, so everything is hidden first to reach the clear
    // state.
    for (gn::Node* node : refusing) node->setVisible(false);
    EXPECT_TRUE(scene->lobbyClear());
    // With the other six hidden, the one node that is shown has to cause the refusal alone. It is
    // hidden again before the next turn.
    for (gn::Node* node : refusing) {
        node->setVisible(true);
        EXPECT_FALSE(scene->lobbyClear());
        node->setVisible(false);
    }
    // The panels that do not refuse: the mode panel, the exit question, the attendance board.
    scene->gp_modePanel->setVisible(true);
    // All three stay open together, so the single check at the end covers them at once.
    scene->gp_exitPopup->setVisible(true);
    scene->gp_attendancePopup->setVisible(true);
    EXPECT_TRUE(scene->lobbyClear());
}

// A press that leaves the lobby, with what it stores, its sound and the reminder.
struct LeaveCase {
    // The tag handed to menuCallback(), which looks up the row to press.
    int tag;
    Reached screen;
    const char* key;  // a plain int written and flushed, or null
    // Read only when key is set; the rows with a null key carry 0 as a filler.
    int value;
    // Compared with whether the press added any notification call, so false demands that the press
    // leaves the notifications alone.
    bool cancelsReminder;
    // The one effect the press may play; a second effect fails the comparison as much as a wrong
    // one.
    const char* sound;
    bool modePanelFirst = false;  // the mode buttons act only on the open panel
};

// The table is a function-local static, built on the first call and alive until the program ends,
// so the returned reference stays valid for the loop.
const std::vector<LeaveCase>& leaveCases() {
    static const std::vector<LeaveCase> cases{
        {H::tagRecords, Reached::Records, "Profile", 0, true, "IE01.wav"},
        {H::tagShopUpgrade, Reached::Shop, "ShopMenu", 1, true, "IE01.wav"},
        {H::tagShopServant, Reached::Shop, "ShopMenu", 2, true, "IE01.wav"},
        {H::tagShopItem, Reached::Shop, "ShopMenu", 3, true, "IE01.wav"},
        {H::tagCashShop, Reached::Shop, "ShopMenu", 4, true, "IE01.wav"},
        {H::tagTutorial, Reached::Battle, "DB_choiceStory", 1, true, "IE02.wav"},
        {H::tagPrologue, Reached::Story, "DB_choiceStory", 0, true, "IE02.wav"},
        {H::tagKorean, Reached::Title, "Language", 1, false, "IE01.wav"},
        {H::tagEnglish, Reached::Title, "Language", 2, false, "IE01.wav"},
        {H::tagJapanese, Reached::Title, "Language", 3, false, "IE01.wav"},
        {H::tagVeskerMode, Reached::Battle, "Lmmwmk23ed", 0, false, "IE01.wav", true},
        {H::tagTimeAttack, Reached::Stages, nullptr, 0, true, "IE01.wav", true},
        {H::tagTower, Reached::Tower, nullptr, 0, false, "IE02.wav"},
    };
    return cases;
}

// Presses each row on its own lobby and checks in two stages: what the press does at once, then,
// after the frames, the screen it leads to.
TEST_F(MenuTest, EachPressThatLeavesStoresFlushesSoundsAndReachesItsScreen) {
    for (const LeaveCase& c : leaveCases()) {
        SCOPED_TRACE("tag " + std::to_string(c.tag));
        // The two keys start at values that none of the rows store (the rows write 0 or 1), so a
        // value left over from the setup cannot pass for the one the press stores.
        store->setInt("Lmmwmk23ed", 5);
        store->setInt("DB_choiceStory", 7);
        HelloWorld* scene = freshLobby();
        if (c.modePanelFirst) scene->gp_modePanel->setVisible(true);
        // Both counts are taken after the lobby is built, so flushes and notification calls made
        // while building it are not credited to the press.
        const int flushes = store->flushCount();
        const std::size_t reminderCalls = notifications->calls().size();
        scene->menuCallback(c.tag);
        // Read before any frame runs, while the next screen has not yet taken over, so its own
        // sounds cannot mix with those of the press.
        EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{c.sound});
        if (c.key) {
            EXPECT_EQ(written(c.key), std::optional<gn::SettingsValue>(c.value));
            EXPECT_GT(store->flushCount(), flushes) << "flushed at once";
        }
        // Compares two yes-or-no answers, so it checks both directions: a row that cancels must
        // add a call, and a row that does not must add none.
        EXPECT_EQ(notifications->calls().size() > reminderCalls, c.cancelsReminder);
        // Lets the pending scene change take effect; until then the lobby is still the running
        // scene.
        engine.stepFrames(2);
        EXPECT_EQ(runningScreen(), c.screen);
    }
}

// The stored choice counts heroes from 1 while gi_choiceValtrix counts from 0. A shown hero at
// level 0 is not owned and leaves the stored choice alone.
TEST_F(MenuTest, LeavingForTheShopOrRecordsChoosesTheShownHeroOnlyWhenItIsOwned) {
    struct Case {
        int tag;
        int level;  // of the shown hero, index 2
        int choice;
    };
    // With index 2 shown and 1 stored beforehand, level 4 stores 2 + 1 = 3, while level 0 keeps
    // the 1. Play follows the same rule as the shop and the records.
    for (const Case& c : {Case{H::tagShopItem, 4, 3}, Case{H::tagRecords, 4, 3}, Case{H::tagRecords, 0, 1},
                          Case{H::tagPlay, 4, 3}, Case{H::tagPlay, 0, 1}}) {
        SCOPED_TRACE("tag " + std::to_string(c.tag) + " level " + std::to_string(c.level));
        save("DB_Choice", 1);
        HelloWorld* scene = freshLobby();
        scene->gi_choiceValtrix = 2;
        scene->gi_valtrixLv[2] = c.level;
        scene->menuCallback(c.tag);
        EXPECT_EQ(load("DB_Choice"), c.choice);
    }
}

// The stored flag decides where Play leads: unset, the lobby stays with its mode panel open; set,
// the battle result takes over. The sound and the untouched reminder are the same either way.
TEST_F(MenuTest, PlayOpensTheModePanelOrFirstTheResultOfAPendingBattle) {
    for (const bool pending : {false, true}) {
        SCOPED_TRACE(pending ? "a result waits" : "no result waits");
        store->setBool("cniussis", pending);
        HelloWorld* scene = freshLobby();
        scene->menuCallback(H::tagPlay);
        // Shown on the lobby that leaves, too: it goes at the next frame.
        EXPECT_TRUE(scene->gp_modePanel->isVisible());
        EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"IE01.wav"});
        EXPECT_FALSE(cancelledReminder());
        engine.stepFrames(2);
        // None is the expected answer when the lobby stays, because runningScreen() does not
        // recognise the lobby.
        EXPECT_EQ(runningScreen(), pending ? Reached::Result : Reached::None);
        if (!pending) {
            // None alone would also fit a lobby that had been rebuilt, so the pointer is compared
            // to show that it is the same object.
            EXPECT_EQ(lobby(), scene) << "the lobby stays with its mode panel";
        }
    }
}

// Goes through the panel twice, first by calling the handler directly and then by taps at screen
// positions, which also proves that the buttons are wired to their tags.
TEST_F(MenuTest, TheModePanelsButtonsAreTheirTagsAndClosingItKeepsTheLobby) {
    HelloWorld* scene = freshLobby();
    scene->menuCallback(H::tagPlay);
    ASSERT_TRUE(scene->gp_modePanel->isVisible());
    scene->menuCallback(H::tagClose);
    EXPECT_FALSE(scene->gp_modePanel->isVisible());
    // A player's taps: Play, then the Vesker mode on the panel.
    engine.tap({875, 247});
    ASSERT_TRUE(scene->gp_modePanel->isVisible());
    // This is the place where popups_test.cpp expects the button with tag 781, so moving that
    // button means changing both files.
    engine.tap({223, 332});
    engine.stepFrames(2);
    EXPECT_EQ(runningScreen(), Reached::Battle);
    // The fallback of -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(gn::settings().getInt("Lmmwmk23ed", -1), 0);
}

// Covers the price limit first and then the two answers. The answers open the popup by hand, so
// they do not depend on the price check.
TEST_F(MenuTest, TheUnlockQuestionOpensWithExactlyThePriceAndAnswersItsTwoButtons) {
    struct Case {
        int diamonds;
        bool opens;
    };
    // The price is an inclusive limit: 134 diamonds open the question and 133 do not. A refused
    // question still plays the click.
    for (const Case& c : {Case{134, true}, Case{133, false}, Case{0, false}}) {
        SCOPED_TRACE(c.diamonds);
        save("DB_CASH", c.diamonds);
        HelloWorld* scene = freshLobby();
        scene->gi_choiceValtrix = 2;  // 134 diamonds
        scene->menuCallback(H::tagUnlock);
        // Asking costs nothing; the diamonds are taken only by the yes button.
        EXPECT_EQ(scene->gi_cash, c.diamonds);
        EXPECT_EQ(scene->gp_unlockPopup->isVisible(), c.opens);
        EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"IE01.wav"});
    }
    // No: closed with the close sound, nothing bought.
    HelloWorld* scene = freshLobby();
    scene->gi_choiceValtrix = 2;
    scene->gp_unlockPopup->setVisible(true);
    scene->menuCallback(H::tagUnlockNo);
    EXPECT_FALSE(scene->gp_unlockPopup->isVisible());
    EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"IE02.wav"});
    // Stored levels are numbered from 1, so the hero at index 2 is found under DB_Lv 3. Level 0
    // means not owned.
    EXPECT_EQ(load("DB_Lv", 3), 0);
    // Yes: closed, the click, and the hero bought.
    save("DB_CASH", 134);
    scene = freshLobby();
    scene->gi_choiceValtrix = 2;
    scene->gp_unlockPopup->setVisible(true);
    scene->menuCallback(H::tagUnlockYes);
    EXPECT_FALSE(scene->gp_unlockPopup->isVisible());
    EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"IE01.wav"});
    EXPECT_EQ(load("DB_Lv", 3), 1);
    EXPECT_EQ(load("DB_CASH"), 0);
}

// Checks the formatting function by itself and then the button that shows its result, with the
// device clock set by the test.
TEST_F(MenuTest, TheTimeToMidnightCountsWholeMinutesAndTheMinuteZeroRule) {
    struct Case {
        int hour, minute;
        const char* text;
    };
    // The minutes left are 1440 minus the minutes already passed. At 12:30 that is 1440 - 750 =
    // 690, shown as 11 : 30. On a full hour the minutes must read 00 with the hour counted whole,
    // so 23:00 gives 01 : 00 and not 00 : 60.
    for (const Case& c : {Case{23, 59, "00 : 01"}, Case{0, 0, "24 : 00"}, Case{12, 30, "11 : 30"},
                          Case{23, 0, "01 : 00"}, Case{23, 1, "00 : 59"}, Case{0, 1, "23 : 59"}}) {
        SCOPED_TRACE(c.text);
        // The 42 seconds are there to show that they are ignored: 23:59:42 still leaves 00 : 01.
        EXPECT_EQ(timeToMidnight({2020, 6, 15, c.hour, c.minute, 42}), c.text);
    }
    // The achievements button writes it into the popup's line.
    HelloWorld* scene = freshLobby();
    scene->gp_missionTime = gn::RefPtr<gn::Label>(gn::Label::createWithTTF("", "fonts/POP.otf", 20));
    // The clock is set after the lobby is built, so the right text proves that the button reads
    // the time when it is pressed.
    device->setLocalTime({2020, 6, 15, 23, 0, 0});
    scene->menuCallback(H::tagAchvPopup);
    EXPECT_EQ(scene->gp_missionTime->getString(), "01 : 00");
    EXPECT_FALSE(scene->gp_mainMenu->isEnabled());
    EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"IE01.wav"});
}

// The stored ends are seconds within a month, so they can be compared with the present only when
// the stored year and month match today's. Otherwise the cooldown counts as over.
TEST_F(MenuTest, TheFreeVideoButtonRecomputesTheCooldownsFromTheStoredMonth) {
    // Now: 15 June 2020, 12:00:00, second 15 × 86400 + 12 × 3600 of the month. The countdown's
    // own step runs once at the end and takes a second off each.
    const int now = 15 * 86400 + 12 * 3600;
    struct Case {
        const char* what;
        int year, month;
        std::array<int, 3> left;
        bool notice;
    };
    // In the same month the ends lie 600, 30 and 3599 seconds ahead, and the countdown step makes
    // them 599, 29 and 3598. For an older month or year the time left is 0, which the same step
    // turns into -1. The notice shows when the cooldowns are over.
    for (const Case& c : {Case{"an older year", 2019, 12, {-1, -1, -1}, true},
                          Case{"an older month", 2020, 5, {-1, -1, -1}, true},
                          Case{"the same month", 2020, 6, {599, 29, 3598}, false}}) {
        SCOPED_TRACE(c.what);
        store->setInt("dlfo3V1", c.year);
        store->setInt("dlfo3V2", c.month);
        store->setInt("dlfo3V3", now + 600);
        store->setInt("dlfo3V4", now + 30);
        store->setInt("dlfo3V5", now + 3599);
        HelloWorld* scene = freshLobby();
        scene->gp_freePopup = gn::RefPtr<gn::Layer>(gn::Layer::create());
        scene->gp_freePopup->setVisible(false);
        // The notice starts in the opposite state, so the press has to set it in every case.
        scene->gp_freeNotice->setVisible(!c.notice);
        scene->menuCallback(H::tagFreePopup);
        EXPECT_EQ(scene->gi_time_second, c.left);
        EXPECT_EQ(scene->gp_freeNotice->isVisible(), c.notice);
        EXPECT_TRUE(scene->gp_freePopup->isVisible());
        EXPECT_FALSE(scene->gp_mainMenu->isEnabled());
        ASSERT_FALSE(audio->calls().empty());
        // The music has to stop first, before any other sound call the press makes.
        EXPECT_EQ(audio->calls().front().kind, gn::AudioCall::Kind::StopMusic);
    }
    // An end that has passed leaves a negative time; one edited beyond the int range's reach is
    // held within it.
    EXPECT_EQ(secondsUntil(now - 30, {2020, 6, 15, 12, 0, 0}), -30);
    // The plain difference, the smallest int minus 1339200, does not fit in an int, so the result
    // has to stop at the limit.
    EXPECT_EQ(secondsUntil(std::numeric_limits<int>::min(), {2020, 6, 15, 12, 0, 0}),
              std::numeric_limits<int>::min());
}

// The handler starts the music again but does not touch the volume, so a player who muted it still
// hears nothing.
TEST_F(MenuTest, TheFreeVideoCloseRestartsTheLobbyMusicAtTheVolumeTheMuteLeft) {
    HelloWorld* scene = freshLobby();
    scene->gp_freePopup = gn::RefPtr<gn::Layer>(gn::Layer::create());
    scene->gp_mainMenu->setEnabled(false);
    scene->gp_slideMenu[2]->setEnabled(false);
    scene->menuCallback(H::tagFreePopupClose);
    EXPECT_FALSE(scene->gp_freePopup->isVisible());
    EXPECT_TRUE(scene->gp_mainMenu->isEnabled());
    EXPECT_TRUE(scene->gp_slideMenu[2]->isEnabled());
    // Exactly two calls are allowed, so an extra volume call would fail here. ASSERT is used
    // because the lines below index into the list.
    ASSERT_EQ(audio->calls().size(), 2u);
    EXPECT_EQ(audio->calls()[0].file, "IE02.wav");
    EXPECT_EQ(audio->calls()[1].kind, gn::AudioCall::Kind::PlayMusic);
    EXPECT_EQ(audio->calls()[1].file, "BGM001.ogg");
    EXPECT_TRUE(audio->calls()[1].loop);
}

// Close is one handler shared by several popups, so the test opens them all, disables all the
// menus and expects a single press to undo everything.
TEST_F(MenuTest, CloseHidesEveryPopupStopsTheVideoAndGivesTheMusicBackUnlessMuted) {
    for (const bool muted : {false, true}) {
        SCOPED_TRACE(muted ? "muted" : "playing");
        // The stored flag is true when the music is off, the reverse of what its name suggests.
        store->setBool("Bgm", muted);
        store->setString("videoStopPageAddress", "https://example.org/blank");
        HelloWorld* scene = freshLobby();
        scene->gp_couponPopup = gn::RefPtr<gn::Layer>(gn::Layer::create());
        const std::vector<gn::Node*> popups{scene->gp_eventPopup.get(),      scene->gp_helpPopup.get(),
                                            scene->gp_attendancePopup.get(), scene->gp_modePanel.get(),
                                            scene->gp_couponPopup.get(),     scene->gp_webView.get()};
        for (gn::Node* popup : popups) popup->setVisible(true);
        scene->gp_mainMenu->setEnabled(false);
        for (const auto& menu : scene->gp_slideMenu) menu->setEnabled(false);
        scene->menuCallback(H::tagClose);
        for (gn::Node* popup : popups) EXPECT_FALSE(popup->isVisible());
        EXPECT_TRUE(scene->gp_mainMenu->isEnabled());
        for (const auto& menu : scene->gp_slideMenu) EXPECT_TRUE(menu->isEnabled());
        // Hiding the view would not stop the video by itself, so the handler loads the configured
        // blank page in its place.
        EXPECT_EQ(scene->gp_webView->getURL(), "https://example.org/blank");
        EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"IE02.wav"});
        const bool volumeSet = std::ranges::any_of(audio->calls(), [](const gn::AudioCall& call) {
            return call.kind == gn::AudioCall::Kind::MusicVolume;
        });
        // When muted, no volume call may appear at all, since it would bring back music the player
        // turned off.
        EXPECT_EQ(volumeSet, !muted);
        if (!muted) {
            // Giving the volume back is the last audio call of the press, after the close sound.
            EXPECT_FLOAT_EQ(audio->calls().back().volume, 1.0f);
        }
    }
    // Without a blank page set, nothing is loaded and one line says so.
    store->remove("videoStopPageAddress");
    // The rest of the close still runs without an address; only the page load is skipped.
    HelloWorld* scene = freshLobby();
    scene->menuCallback(H::tagClose);
    EXPECT_EQ(scene->gp_webView->loadCount(), 0);
    EXPECT_EQ(engine.countLogged("no address is set under videoStopPageAddress"), 1);
}

// The page depends on two values, the shown hero (0 to 5) and the language code (1 to 3), which
// makes 18 stored addresses.
TEST_F(MenuTest, TheHeroVideoLoadsThePageOfTheShownHeroInTheTextLanguageWithTheMusicSilenced) {
    for (int hero = 0; hero < 6; ++hero) {
        for (int code = 1; code <= 3; ++code)
            store->setString(heroVideoAddress(hero, code)->key,
                             "https://example.org/v" + std::to_string(hero) + "_" + std::to_string(code));
    }
    struct Case {
        int hero, languageCode;
        const char* url;  // null: nothing loaded
    };
    // The cases take the first hero, the last hero and each valid language code once. Code 0 has
    // no page: the view still opens and the music is still silenced, but nothing is loaded.
    for (const Case& c : {Case{0, 1, "https://example.org/v0_1"}, Case{5, 2, "https://example.org/v5_2"},
                          Case{3, 3, "https://example.org/v3_3"}, Case{3, 0, nullptr}}) {
        SCOPED_TRACE(std::to_string(c.hero) + " " + std::to_string(c.languageCode));
        HelloWorld* scene = freshLobby();
        scene->gi_choiceValtrix = c.hero;
        scene->gi_languageCode = c.languageCode;
        scene->menuCallback(H::tagHeroVideo);
        EXPECT_TRUE(scene->gp_webView->isVisible());
        EXPECT_EQ(scene->gp_webView->getURL(), c.url ? c.url : "");
        // Hero 3 appears in two cases and is expected once in each, so the logged lines have to be
        // counted anew for every fresh lobby.
        EXPECT_EQ(engine.countLogged("gi_choiceValtrix = " + std::to_string(c.hero)), 1);
        // The order matters: the music is silenced before the click is played.
        ASSERT_EQ(audio->calls().size(), 2u);
        EXPECT_EQ(audio->calls()[0].kind, gn::AudioCall::Kind::MusicVolume);
        EXPECT_FLOAT_EQ(audio->calls()[0].volume, 0.0f);
        EXPECT_EQ(audio->calls()[1].file, "IE01.wav");
    }
    // Hero 6 is one past the last, and the lookup answers null instead of reading beyond its
    // table.
    EXPECT_EQ(heroVideoAddress(6, 1), nullptr);
}

// Each button is pressed twice, with its address stored and then with it removed.
TEST_F(MenuTest, TheOutsidePagesOpenTheirConfiguredAddressesOrNothing) {
    struct Case {
        int tag;
        const char* key;
    };
    for (const Case& c :
         {Case{H::tagNews, "communityPageAddress"}, Case{H::tagSocialPage, "socialPageAddress"},
          Case{H::tagHomePage, "homePageAddress"}}) {
        SCOPED_TRACE(c.key);
        // The key is part of the address, so a button that opens another button's page is caught.
        store->setString(c.key, std::string("https://example.org/") + c.key);
        // The opener keeps its list across the cases, so the test compares against the count
        // before the press instead of a fixed number.
        const std::size_t opened = urls->opened().size();
        HelloWorld* scene = freshLobby();
        scene->menuCallback(c.tag);
        ASSERT_EQ(urls->opened().size(), opened + 1);
        EXPECT_EQ(urls->opened().back(), std::string("https://example.org/") + c.key);
        EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"IE01.wav"});
        store->remove(c.key);
        scene = freshLobby();
        scene->menuCallback(c.tag);
        EXPECT_EQ(urls->opened().size(), opened + 1) << "an empty address opens nothing";
        EXPECT_EQ(engine.countLogged(std::string("no address is set under ") + c.key), 1);
    }
}

// The first press opens the menu and, as the player is signed out, asks for a sign-in. The second
// press only closes it.
TEST_F(MenuTest, TheGameServicesMenuTogglesAndItsButtonsCloseIt) {
    HelloWorld* scene = freshLobby();
    gameServices->setSignedInAnswer(false);
    // Counted after the lobby is built and the answer is set, so earlier calls to the game
    // services do not disturb the comparison.
    const std::size_t calls = gameServices->calls().size();
    scene->menuCallback(H::tagGameServicesMenu);
    EXPECT_TRUE(scene->gp_gameServicesLayer->isVisible());
    ASSERT_EQ(gameServices->calls().size(), calls + 1);
    EXPECT_EQ(gameServices->calls().back().kind, gn::RecordingGameServices::Call::Kind::SignIn);
    scene->menuCallback(H::tagGameServicesMenu);
    EXPECT_FALSE(scene->gp_gameServicesLayer->isVisible());
    EXPECT_EQ(gameServices->calls().size(), calls + 1) << "closing asks nothing";

    using Kind = gn::RecordingGameServices::Call::Kind;
    for (const auto& [tag, kind] : {std::pair{H::tagShowAchievements, Kind::ShowAchievements},
                                    std::pair{H::tagShowLeaderboards, Kind::ShowLeaderboards}}) {
        // The menu has to be shown again for each button: the previous press closed it, and these
        // buttons are guarded by it being shown.
        scene->gp_gameServicesLayer->setVisible(true);
        scene->gp_signOutMark->setVisible(true);
        scene->menuCallback(tag);
        EXPECT_EQ(gameServices->calls().back().kind, kind);
        EXPECT_FALSE(scene->gp_signOutMark->isVisible());
        EXPECT_FALSE(scene->gp_gameServicesLayer->isVisible());
    }
    // Two presses of the toggle and one of each button make four clicks; showing the layer by hand
    // makes no sound.
    EXPECT_EQ(effectCount("IE01.wav"), 4);
}

// The help page disables the main menu but leaves the slide menus working, while the event card
// disables both kinds.
TEST_F(MenuTest, TheHelpPageAndTheEventCardDisableTheMenusAndTheBoardKeepsThem) {
    HelloWorld* scene = freshLobby();
    scene->menuCallback(H::tagHelp);
    EXPECT_TRUE(scene->gp_helpPopup->isVisible());
    EXPECT_FALSE(scene->gp_mainMenu->isEnabled());
    EXPECT_TRUE(scene->gp_slideMenu[0]->isEnabled());
    // From the help page to the attendance board: the menus stay as the page left them.
    scene->menuCallback(H::tagAttendanceBoard);
    EXPECT_FALSE(scene->gp_helpPopup->isVisible());
    EXPECT_TRUE(scene->gp_attendancePopup->isVisible());
    EXPECT_FALSE(scene->gp_mainMenu->isEnabled());
    // Close hides the board and enables the menus again, so the disabled menus checked below are
    // the work of the event card alone.
    scene->menuCallback(H::tagClose);

    // The logged line carries the day of the month, here the 10th of the date set on the device.
    device->setLocalTime({2016, 4, 10, 9, 0, 0});
    scene->menuCallback(H::tagEventPopup);
    EXPECT_TRUE(scene->gp_eventPopup->isVisible());
    EXPECT_FALSE(scene->gp_mainMenu->isEnabled());
    for (const auto& menu : scene->gp_slideMenu) EXPECT_FALSE(menu->isEnabled());
    EXPECT_EQ(engine.countLogged("date->10"), 1) << "the card's period line is written";
}

// The two pages take turns: each tab acts only while the other page is the one shown, and a
// successful press hides one and shows the other.
TEST_F(MenuTest, TheAchievementTabsSwapThePages) {
    HelloWorld* scene = freshLobby();
    scene->gp_dayMissionPage = gn::RefPtr<gn::Layer>(gn::Layer::create());
    scene->gp_achvPage = gn::RefPtr<gn::Layer>(gn::Layer::create());
    scene->gp_achvPage->setVisible(false);
    scene->menuCallback(H::tagDayMissionPage);  // the page it shows is shown already
    EXPECT_TRUE(audio->calls().empty());
    scene->menuCallback(H::tagAchvPage);
    EXPECT_FALSE(scene->gp_dayMissionPage->isVisible());
    EXPECT_TRUE(scene->gp_achvPage->isVisible());
    scene->menuCallback(H::tagDayMissionPage);
    EXPECT_TRUE(scene->gp_dayMissionPage->isVisible());
    EXPECT_FALSE(scene->gp_achvPage->isVisible());
    // Of the three presses two were accepted; the refused one at the start added no sound.
    EXPECT_EQ(effectCount("IE01.wav"), 2);
}

// With no store address set by the test, the first button falls back to the built-in default page.
TEST_F(MenuTest, TheReviewButtonsOpenTheStorePageOrCloseTheRequest) {
    HelloWorld* scene = freshLobby();
    scene->menuCallback(H::tagReviewOk);
    ASSERT_EQ(urls->opened().size(), 1u);
    EXPECT_EQ(urls->opened().front(), std::string(kStorePageDefault));
    // The test fills every slot of the request with a visible node, so the cancel button has
    // something to hide in each of them.
    for (auto& node : scene->gp_review) {
        node = gn::RefPtr<gn::Node>(gn::Node::create());
        node->setVisible(true);
    }
    scene->gp_mainMenu->setEnabled(false);
    scene->menuCallback(H::tagReviewCancel);
    EXPECT_TRUE(scene->gp_mainMenu->isEnabled());
    for (const auto& node : scene->gp_review) EXPECT_FALSE(node->isVisible());
    // Both presses happen in the same lobby, so the list holds the click of the first and the
    // close sound of the second, in that order.
    EXPECT_EQ(audio->effectsPlayed(), (std::vector<std::string>{"IE01.wav", "IE02.wav"}));
}

TEST_F(MenuTest, ExitNoIsSilentAndCancelsTheReminderAndExitYesEndsTheGameLeavingIt) {
    HelloWorld* scene = freshLobby();
    scene->gp_exitPopup->setVisible(true);
    scene->menuCallback(H::tagExitNo);
    EXPECT_FALSE(scene->gp_exitPopup->isVisible());
    EXPECT_TRUE(audio->calls().empty());
    // The whole list is compared, so the press must make exactly one call: the cancelling of
    // notification 1.
    EXPECT_EQ(notifications->calls(), (std::vector<gn::RecordingNotifications::Call>{{true, 1, {}}}));

    // The no button has just cancelled the reminder, so it is scheduled again; otherwise there
    // would be nothing left for the yes button to leave in place.
    notifications->schedule(1, "Push", 60);
    scene->menuCallback(H::tagExitYes);
    EXPECT_TRUE(gn::Director::shared().isEnded());
    EXPECT_EQ(notifications->scheduled().count(1), 1u) << "the reminder stays";
}

}  // namespace
}  // namespace gravenook::test
