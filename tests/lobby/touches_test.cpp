// The lobby's raw input: the popups that swallow every touch, the help page's sound switches,
// the sign-in mark, the hero tap and the locked hero's info panel; the back key's answers in
// their order with the free-video reminder; the account popup's text boxes.
#include "LobbyTestSupport.h"
#include "platform/engine/Touch.h"
#include "platform/scene/EditBox.h"
#include "platform/scene/Layer.h"
#include "support/RecordingSettingsStore.h"
#include "support/fakes/RecordingNotifications.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace gravenook::test {
namespace {

constexpr gn::Vec2 kArrow{254, 119};
constexpr gn::Vec2 kMusicSwitch{818, 505};
constexpr gn::Vec2 kEffectSwitch{818, 408};
// This point lies only 15 and 4 units from the effect switch, so what a tap here does depends on
// whether the services menu or the help page is open.
constexpr gn::Vec2 kSignInMark{833, 404};
constexpr gn::Vec2 kInfoButton{60, 547};
constexpr gn::Vec2 kSlideHolder{530, 40};
// On the help page this point hits neither switch.
constexpr gn::Vec2 kNowhere{700, 300};

using Kind = gn::AudioCall::Kind;

// The helpers call the scene's handlers directly, which allows several touches in one event. Tests
// that use engine.tap or engine.tapKey send their input through the engine instead.
class TouchesTest : public RecordingLobbyTest {
protected:
    // One event holding a touch at each point, in order.
    static void touchAll(HelloWorld* scene, const std::vector<gn::Vec2>& points) {
        // The handler takes raw pointers, so this vector owns the touches and has to outlive the
        // call at the end of the function.
        std::vector<gn::RefPtr<gn::Touch>> held;
        std::vector<gn::Touch*> touches;
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Each touch takes its position in the list as its id, so the touches of one event
            // stay distinct.
            held.emplace_back(gn::RefPtr<gn::Touch>(new gn::Touch(static_cast<int>(i), points[i])));
            held.back()->release();  // the RefPtr holds the only reference
            touches.push_back(held.back().get());
        }
        gn::Event event(gn::Event::Type::Touch);
        scene->onTouchesBegan(touches, &event);
    }

    static void backKey(HelloWorld* scene) {
        gn::Event event(gn::Event::Type::Keyboard);
        // The lobby answers the back key on release, so no press is sent.
        scene->onKeyReleased(gn::KeyCode::Back, &event);
    }

    // Puts a bare layer into a popup member of the lobby without adding it to the scene, since the
    // tests look only at its visibility. The returned pointer owns nothing and is good as long as
    // the member holds the layer.
    static gn::Layer* addPopup(gn::RefPtr<gn::Layer>& member, bool shown) {
        member = gn::RefPtr<gn::Layer>(gn::Layer::create());
        member->setVisible(shown);
        return member.get();
    }

    // The kinds of the audio calls since the lobby was built, effects by their file.
    std::vector<std::string> audioSteps() const {
        std::vector<std::string> steps;
        for (const gn::AudioCall& call : audio->calls()) {
            if (call.kind == Kind::PlayEffect) steps.push_back(call.file);
            // std::to_string writes a floating-point volume with six decimals, so full volume
            // reads "music 1.000000" in the expected lists.
            if (call.kind == Kind::MusicVolume) steps.push_back("music " + std::to_string(call.volume));
            if (call.kind == Kind::EffectsVolume) steps.push_back("effects " + std::to_string(call.volume));
            if (call.kind == Kind::PlayMusic) steps.push_back("play " + call.file);
        }
        return steps;
    }
};

TEST_F(TouchesTest, TheUnlockQuestionAchievementsAndFreeVideosSwallowEveryTouch) {
    enum Popup { Unlock, Achievements, FreeVideos };
    // Each popup gets a fresh lobby and is opened alone, so each has to block the touches without
    // help from the others.
    for (const Popup popup : {Unlock, Achievements, FreeVideos}) {
        SCOPED_TRACE(popup);
        HelloWorld* scene = freshLobby();
        if (popup == Unlock) scene->gp_unlockPopup->setVisible(true);
        if (popup == Achievements) addPopup(scene->gp_achvPopup, true);
        if (popup == FreeVideos) addPopup(scene->gp_freePopup, true);
        // The menu and its mark are shown so that the sign-in point is live. With the menu closed
        // a tap there does nothing anyway, and the check would prove nothing.
        scene->gp_gameServicesLayer->setVisible(true);
        scene->gp_signOutMark->setVisible(true);
        // Every touch in this event aims at a different control, and the checks below look for the
        // trace each would leave: a hero change, an open info panel, a hidden mark, a moving slide
        // or a sound.
        touchAll(scene, {kArrow, kInfoButton, kSignInMark, kSlideHolder});
        EXPECT_FALSE(scene->gb_valtrixChange);
        EXPECT_EQ(scene->gi_choiceValtrix, 0);
        EXPECT_FALSE(scene->gp_infoOn->isVisible());
        EXPECT_TRUE(scene->gp_signOutMark->isVisible());
        EXPECT_EQ(scene->gp_menuSlide->getNumberOfRunningActions(), 0u);
        EXPECT_TRUE(audio->calls().empty());
    }
}

TEST_F(TouchesTest, TheMusicSwitchStoresTheMuteAndSoundsLast) {
    HelloWorld* scene = freshLobby();
    scene->menuCallback(HelloWorld::tagHelp);
    // Opening the page through the menu may make audio calls of its own, so they are dropped to
    // leave only the switch's steps.
    audio->clearCalls();
    ASSERT_TRUE(scene->gp_bgmOn->isVisible());
    // The count is compared with greater-than, so the test asks that the change be flushed but not
    // how many flushes it takes.
    const int flushes = store->flushCount();
    engine.tap(kMusicSwitch);
    EXPECT_FALSE(scene->gp_bgmOn->isVisible());
    // The stored flag is the mute, not the music: true goes with the hidden mark and volume 0.
    EXPECT_TRUE(store->getBool("Bgm"));
    EXPECT_GT(store->flushCount(), flushes);
    EXPECT_EQ(audioSteps(), (std::vector<std::string>{"music 0.000000", "IE02.wav"}));

    audio->clearCalls();
    engine.tap(kMusicSwitch);
    EXPECT_TRUE(scene->gp_bgmOn->isVisible());
    // The default of true would show through if the key were missing, so a false here must have
    // been stored.
    EXPECT_FALSE(store->getBool("Bgm", true));
    EXPECT_EQ(audioSteps(), (std::vector<std::string>{"music 1.000000", "IE02.wav"}));
}

TEST_F(TouchesTest, TheEffectSwitchSoundsBeforeTheVolumeChanges) {
    HelloWorld* scene = freshLobby();
    scene->gp_helpPopup->setVisible(true);
    const int flushes = store->flushCount();
    // The click goes out before the volume changes, so switching the effects off is still heard.
    // The music switch has the reverse order, volume first and click last.
    engine.tap(kEffectSwitch);
    EXPECT_FALSE(scene->gp_effOn->isVisible());
    EXPECT_TRUE(store->getBool("Eff"));
    EXPECT_GT(store->flushCount(), flushes);
    EXPECT_EQ(audioSteps(), (std::vector<std::string>{"IE02.wav", "effects 0.000000"}));
    audio->clearCalls();
    engine.tap(kEffectSwitch);
    EXPECT_TRUE(scene->gp_effOn->isVisible());
    EXPECT_FALSE(store->getBool("Eff", true));
    EXPECT_EQ(audioSteps(), (std::vector<std::string>{"IE02.wav", "effects 1.000000"}));
}

TEST_F(TouchesTest, TheHelpPageTakesOnlyTheFirstTouchOfAnEventAndNothingBelowReacts) {
    HelloWorld* scene = freshLobby();
    scene->gp_helpPopup->setVisible(true);
    // The first touch turns the music off, and the effect switch keeps its state although the
    // second touch lies right on it.
    touchAll(scene, {kMusicSwitch, kEffectSwitch});
    EXPECT_FALSE(scene->gp_bgmOn->isVisible());
    EXPECT_TRUE(scene->gp_effOn->isVisible()) << "the second touch is not looked at";

    // A first touch that hits nothing still uses up the event; the turn does not pass to the
    // second touch.
    touchAll(scene, {kNowhere, kEffectSwitch});
    EXPECT_TRUE(scene->gp_effOn->isVisible());
    // Both points belong to lobby controls beneath the page, and the open page has to keep them
    // from reacting.
    touchAll(scene, {kArrow, kInfoButton});
    EXPECT_FALSE(scene->gb_valtrixChange);
    EXPECT_FALSE(scene->gp_infoOn->isVisible());
}

TEST_F(TouchesTest, TheSignInMarkSignsInWhileShownAndOutWhileHidden) {
    HelloWorld* scene = freshLobby();
    using Call = gn::RecordingGameServices::Call;
    scene->gp_gameServicesLayer->setVisible(true);
    scene->gp_signOutMark->setVisible(true);
    // The lobby signs in while it opens, so the flag is cleared by hand. The true expected below
    // can then come only from this tap.
    scene->gb_signIn = false;
    engine.tap(kSignInMark);
    // The last call is checked because the list already holds the sign-in made by the lobby's
    // opening.
    EXPECT_EQ(gameServices->calls().back().kind, Call::Kind::SignIn);
    EXPECT_FALSE(scene->gp_signOutMark->isVisible());
    EXPECT_TRUE(scene->gb_signIn);
    EXPECT_TRUE(scene->gp_gameServicesLayer->isVisible());

    // The hidden mark is hit all the same.
    engine.tap(kSignInMark);
    // The mark's visibility decides the action: the first tap hid it, so the same point now signs
    // out. That also closes the menu, which sets up the third tap.
    EXPECT_EQ(gameServices->calls().back().kind, Call::Kind::SignOut);
    EXPECT_FALSE(scene->gp_gameServicesLayer->isVisible());
    EXPECT_FALSE(scene->gb_signIn);

    // With the menu closed the mark's place is nothing.
    const std::size_t calls = gameServices->calls().size();
    engine.tap(kSignInMark);
    EXPECT_EQ(gameServices->calls().size(), calls);
}

TEST_F(TouchesTest, ALockedHerosInfoPanelStaysOpenOnATouch) {
    HelloWorld* scene = freshLobby();
    scene->valtrixChange();  // hero 2 is locked
    // A second of engine time lets the hero change run out and the locked hero's panel open before
    // the tap.
    engine.advanceSeconds(1.0);
    ASSERT_TRUE(scene->gp_infoOn->isVisible());
    audio->clearCalls();
    engine.tap(kInfoButton);
    EXPECT_TRUE(scene->gp_infoOn->isVisible());
    EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"IE02.wav"});
    // The tap is answered with a sound, but the panel must not slide away. After 0.3 seconds any
    // closing movement would show as a position other than the origin.
    engine.advanceSeconds(0.3);
    EXPECT_EQ(scene->gp_infoLayer->getPosition(), gn::Vec2(0, 0));
}

// ---- the back key

TEST_F(TouchesTest, TheBackKeyClosesTheTopmostPopupInItsOrder) {
    // The order of these names is the order in which the back key closes things, and the
    // comparisons below depend on it. A new popup has to be inserted at its place in that order.
    // UnlockedPanel and LockedPanel are the same info panel with a different hero chosen.
    enum Open { Account, Help, Achievements, FreeVideos, UnlockedPanel, LockedPanel, ExitQuestion };
    struct Case {
        Open open;
        std::vector<std::string> steps;  // the sounds and the music
    };
    // Closing the help page or the achievements brings the music volume back to full, while
    // closing the free videos starts the music again. The other cases give only the click.
    const std::vector<Case> cases{
        {Account, {"IE02.wav"}},
        {Help, {"IE02.wav", "music 1.000000"}},
        {Achievements, {"IE02.wav", "music 1.000000"}},
        {FreeVideos, {"IE02.wav", "play BGM001.ogg"}},
        {UnlockedPanel, {"IE02.wav"}},
        {LockedPanel, {"IE02.wav"}},
        {ExitQuestion, {"IE02.wav"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        HelloWorld* scene = freshLobby();
        // Every popup after this one in the order is open too: the first in the order wins.
        gn::Layer* account = addPopup(scene->gp_loginPopup, c.open <= Account);
        // For Achievements, value 2, the account and help popups stay closed because 2 <= 0 and 2
        // <= 1 are false. The achievements, free videos and info panel are open, and the exit
        // question is open in every case.
        scene->gp_helpPopup->setVisible(c.open <= Help);
        gn::Layer* achievements = addPopup(scene->gp_achvPopup, c.open <= Achievements);
        gn::Layer* free = addPopup(scene->gp_freePopup, c.open <= FreeVideos);
        if (c.open == LockedPanel) {
            // Level 0 is what makes a hero locked, so choosing index 1 with that level turns the
            // open panel into a locked one.
            scene->gi_choiceValtrix = 1;
            scene->gi_valtrixLv[1] = 0;
        }
        scene->gp_infoOn->setVisible(c.open <= LockedPanel);
        scene->gp_exitPopup->setVisible(true);
        const std::size_t reminders = notifications->calls().size();
        backKey(scene);
        EXPECT_EQ(audioSteps(), c.steps);
        // Most cases also check a popup further down the order, so a key press that closed too
        // much or too little would be noticed.
        switch (c.open) {
            case Account:
                EXPECT_FALSE(account->isVisible());
                EXPECT_TRUE(scene->gp_helpPopup->isVisible());
                break;
            case Help:
                EXPECT_FALSE(scene->gp_helpPopup->isVisible());
                EXPECT_FALSE(achievements->isVisible()) << "the close hides it with the rest";
                EXPECT_TRUE(free->isVisible());
                break;
            case Achievements:
                EXPECT_FALSE(achievements->isVisible());
                EXPECT_TRUE(free->isVisible());
                break;
            case FreeVideos:
                EXPECT_FALSE(free->isVisible());
                EXPECT_TRUE(scene->gp_infoOn->isVisible());
                break;
            case UnlockedPanel:
                EXPECT_FALSE(scene->gp_infoOn->isVisible());
                EXPECT_TRUE(scene->gp_exitPopup->isVisible());
                break;
            case LockedPanel:
                EXPECT_TRUE(scene->gp_infoOn->isVisible()) << "a locked hero's panel stays";
                // The press is not used up by the locked panel: it goes on to the exit question
                // beneath and closes that.
                EXPECT_FALSE(scene->gp_exitPopup->isVisible());
                break;
            case ExitQuestion:
                EXPECT_FALSE(scene->gp_exitPopup->isVisible());
                break;
        }
        // A cancel counts only if this press added exactly one notification call and that call is
        // a cancel. It is expected for the plain exit question alone.
        const bool cancelled =
            notifications->calls().size() == reminders + 1 && notifications->calls().back().cancel;
        EXPECT_EQ(cancelled, c.open == ExitQuestion);
    }
}

TEST_F(TouchesTest, TheExitQuestionSchedulesTheReminderAfterTheLongestCooldownAboveTenSeconds) {
    struct Case {
        std::array<int, 3> cooldowns;
        int delay;  // 0: nothing scheduled
    };
    // The longest of the three cooldowns counts, and it must be above ten: 0, 5, 11 gives 11,
    // while three tens give nothing. A negative cooldown is simply a slot that is ready.
    for (const Case& c :
         {Case{{0, 5, 11}, 11}, Case{{10, 10, 10}, 0}, Case{{3600, 20, 1800}, 3600}, Case{{-40, 0, 0}, 0}}) {
        SCOPED_TRACE(std::to_string(c.cooldowns[0]) + " " + std::to_string(c.cooldowns[1]) + " " +
                     std::to_string(c.cooldowns[2]));
        HelloWorld* scene = freshLobby();
        // The cooldowns are set after the lobby is built, so they replace whatever the entry left
        // in them.
        scene->gi_time_second = c.cooldowns;
        const std::size_t reminders = notifications->calls().size();
        backKey(scene);
        EXPECT_TRUE(scene->gp_exitPopup->isVisible());
        EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"IE02.wav"});
        if (c.delay > 0) {
            ASSERT_EQ(notifications->calls().size(), reminders + 1);
            // The false marks a scheduling rather than a cancel, and 1 is the notification's id,
            // under which the next test looks it up.
            EXPECT_EQ(notifications->calls().back(),
                      (gn::RecordingNotifications::Call{false, 1, {"Push", c.delay}}));
        } else {
            EXPECT_EQ(notifications->calls().size(), reminders);
        }
    }
}

TEST_F(TouchesTest, TheBackKeyTwiceOnAnEmptyLobbyAsksAndTakesTheQuestionBack) {
    HelloWorld* scene = freshLobby();
    // One cooldown of 600 seconds is enough to make a reminder due, so its later disappearance
    // from the schedule means something.
    scene->gi_time_second = {0, 0, 600};
    engine.tapKey(gn::KeyCode::Back);
    EXPECT_TRUE(scene->gp_exitPopup->isVisible());
    EXPECT_EQ(notifications->scheduled().count(1), 1u);
    engine.tapKey(gn::KeyCode::Back);
    EXPECT_FALSE(scene->gp_exitPopup->isVisible());
    EXPECT_EQ(notifications->scheduled().count(1), 0u);
    EXPECT_EQ(effectCount("IE02.wav"), 2);
    // Other keys mean nothing to the lobby.
    engine.tapKey(gn::KeyCode::Space);
    // The question was closed by the second press, so Space must neither reopen it nor add a third
    // sound.
    EXPECT_FALSE(scene->gp_exitPopup->isVisible());
    EXPECT_EQ(effectCount("IE02.wav"), 2);
}

// ---- the text boxes

TEST_F(TouchesTest, TheEmailBoxFeedsTheTypedTextAndTheAddressButAPasswordStaysApart) {
    HelloWorld* scene = freshLobby();
    // The boxes are put into the members by hand because the handler has to tell them apart by the
    // box it is given.
    scene->gp_emailBox = gn::RefPtr<gn::EditBox>(gn::EditBox::create({300, 40}));
    scene->gp_passwordBox = gn::RefPtr<gn::EditBox>(gn::EditBox::create({300, 40}));
    scene->gs_email = "old@example.org";
    // The password comes first, while the typed text is still empty and the address holds its old
    // value, so a leak into either would show at once.
    scene->editBoxTextChanged(scene->gp_passwordBox.get(), "secret1");
    EXPECT_EQ(scene->gs_password, "secret1");
    EXPECT_EQ(scene->gs_input, "") << "the coupon line never holds a password";
    EXPECT_EQ(scene->gs_email, "old@example.org");

    scene->editBoxTextChanged(scene->gp_emailBox.get(), "me@example.org");
    EXPECT_EQ(scene->gs_email, "me@example.org");
    EXPECT_EQ(scene->gs_input, "me@example.org");
    // Typing the address fills both other fields but must leave the password typed before it as it
    // was.
    EXPECT_EQ(scene->gs_password, "secret1");
}

}  // namespace
}  // namespace gravenook::test
