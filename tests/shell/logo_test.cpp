/*
 * Takes the title screen from its creation to the switch into the lobby or the prologue, and
 * checks its settings writes, recorded audio, log lines and child nodes. The title has two stages:
 * input is held off until a short delay and three image loads are over, and by the time it is
 * ready old saves are converted and its texts are up. From then on a touch chooses the next scene
 * by DB_Story, and releasing the back key ends the game. startTitle stops in the first stage,
 * startReadyTitle goes on to the second.
 */
#include "shell/Logo.h"

#include "TitleTestSupport.h"
#include "lobby/HelloWorld.h"
#include "platform/engine/Director.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Sprite.h"
#include "shell/Base64.h"
#include "shell/NewGameDefaults.h"
#include "shell/SaveStore.h"
#include "shell/StoryScene.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gravenook {
namespace {

using gn::AudioCall;

// Well away from the update button at (1010, 541), so a touch here reaches the title itself.
constexpr gn::Vec2 kAnywhere{300, 300};

class LogoTest : public ::testing::Test {
protected:
    // The result is null unless the title is the single layer of the running scene.
    Logo* startTitle() {
        world.engine.runScene(Logo::createScene());
        return world.running<Logo>();
    }
    Logo* startReadyTitle() {
        Logo* title = startTitle();
        world.finishLoading();
        return title;
    }
    int effectCount(const std::string& file) const {
        const auto effects = world.audio->effectsPlayed();
        return static_cast<int>(std::count(effects.begin(), effects.end(), file));
    }
    // Every label directly on the title, by text.
    std::vector<std::string> labelTexts(Logo* title) const {
        std::vector<std::string> texts;
        for (const auto& child : title->getChildren()) {
            if (auto* label = dynamic_cast<gn::Label*>(child.get())) texts.push_back(label->getString());
        }
        return texts;
    }
    // Looks at direct children only and returns the first match, or null if there is none; other
    // nodes fail the cast and are skipped.
    gn::Sprite* spriteNamed(Logo* title, const std::string& resource) const {
        for (const auto& child : title->getChildren()) {
            auto* sprite = dynamic_cast<gn::Sprite*>(child.get());
            if (sprite && sprite->getResourceName() == resource) return sprite;
        }
        return nullptr;
    }

    test::TitleWorld world;
};

TEST_F(LogoTest, CreationWritesTheLobbyFlagAppliesMutesThenStartsMusicAndHoldsInputOff) {
    // True means muted in both settings. They are set before the title exists because it applies
    // them while being created, and the writes are cleared so that front() below is the title's
    // own first write.
    world.store->setBool("Bgm", true);
    world.store->setBool("Eff", true);
    world.store->clearWrites();
    const int flushesBefore = world.store->flushCount();

    Logo* title = startTitle();
    ASSERT_NE(title, nullptr);

    ASSERT_FALSE(world.store->writes().empty());
    EXPECT_EQ(world.store->writes().front().key, "LogoStart");
    // The default is true, so a missing flag would fail here as well as a wrong one.
    EXPECT_FALSE(world.store->getBool("LogoStart", true));
    EXPECT_GT(world.store->flushCount(), flushesBefore);

    // Mutes are volumes set before the music starts: the music still starts, silent.
    const auto& calls = world.audio->calls();
    // The exact count comes first, as the lines below index the list directly.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, AudioCall::Kind::MusicVolume);
    EXPECT_EQ(calls[0].volume, 0.0f);
    EXPECT_EQ(calls[1].kind, AudioCall::Kind::EffectsVolume);
    EXPECT_EQ(calls[2].kind, AudioCall::Kind::PlayMusic);
    EXPECT_EQ(calls[2].file, "BGM001.ogg");
    EXPECT_TRUE(calls[2].loop);

    EXPECT_EQ(title->version(), 160);
    EXPECT_EQ(labelTexts(title), std::vector<std::string>{"Ver.1.6.0"});
    ASSERT_NE(title->updateMenu(), nullptr);
    // The button exists from the start and is merely hidden, which lets a test show it by hand.
    EXPECT_FALSE(title->updateMenu()->isVisible());
    EXPECT_EQ(title->updateMenu()->getPosition(), (gn::Vec2{1010, 541}));
    gn::Sprite* background = spriteNamed(title, "Tilte_Background.png");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getScale(), 1.25f);
    // The text is already loaded at this stage, although the label check above found nothing but
    // the version on screen.
    EXPECT_EQ(title->texts()[0], "Touch the screen");

    EXPECT_FALSE(gn::Director::shared().getInput().isEnabled());
    EXPECT_EQ(title->imagesLoaded(), 0);
}

TEST_F(LogoTest, WithoutMuteFlagsNoVolumeIsSet) {
    startTitle();
    ASSERT_EQ(world.audio->calls().size(), 1u);
    EXPECT_EQ(world.audio->calls()[0].kind, AudioCall::Kind::PlayMusic);
}

TEST_F(LogoTest, TouchesAndTheBackKeyDoNothingUntilTheTextsAreUp) {
    Logo* title = startTitle();
    world.engine.tap(kAnywhere);  // four frames in all: the loads have not started yet
    world.engine.tapKey(gn::KeyCode::Back);
    // Hands two fingers to the input in one batch, a path the single tap above does not cover.
    gn::Director::shared().getInput().touchesBegan({{0, kAnywhere}, {1, {900, 100}}});

    EXPECT_EQ(world.running<Logo>(), title);
    EXPECT_FALSE(gn::Director::shared().isEnded());
    EXPECT_FALSE(gn::Director::shared().hasPendingScene());
    EXPECT_EQ(effectCount("IE01.wav"), 0);
    // -5 comes back only if the key is absent, since a new game would have stored 0.
    EXPECT_EQ(world.store->getInt("DB_Story", -5), -5);  // no defaults written

    world.finishLoading();
    EXPECT_EQ(title->imagesLoaded(), 3);
    EXPECT_TRUE(gn::Director::shared().getInput().isEnabled());
    // The same key now ends the game, which shows that the earlier press was ignored because of
    // the stage and not because of the key.
    world.engine.tapKey(gn::KeyCode::Back);
    EXPECT_TRUE(gn::Director::shared().isEnded());
}

TEST_F(LogoTest, ReadyTitleShowsTheAnimationAndItsTextsAfterTheMigration) {
    Logo* title = startReadyTitle();
    EXPECT_EQ(world.store->getInt("PrewNum"), 1);

    gn::Sprite* animation = title->loadingSprite();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->getPosition(), (gn::Vec2{568, 160}));
    EXPECT_EQ(animation->getNumberOfRunningActions(), 1u);
    // Kept as a pointer to compare with the frame shown a quarter of a second later.
    const gn::SpriteFrame* first = animation->getSpriteFrame();
    world.engine.advanceSeconds(0.25);
    EXPECT_NE(animation->getSpriteFrame(), first);  // the six frames play on

    const std::vector<std::string> texts = labelTexts(title);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Touch the screen"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Fixture studio"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "New version"), texts.end());  // no newer version known
}

TEST_F(LogoTest, SplashHoldsForOnePointEightSecondsThenFadesAndStays) {
    Logo* title = startTitle();
    gn::Sprite* splash = spriteNamed(title, "Intro.png");
    ASSERT_NE(splash, nullptr);
    world.finishLoading();  // loading does not cut the splash short

    // The times are absolute points on the engine's clock, so what startTitle and finishLoading
    // have used up is subtracted. 1.7 lies just before the end of the hold, 2.15 within the fade
    // and 2.6 after it.
    world.engine.advanceSeconds(1.7 - world.engine.now());
    EXPECT_EQ(splash->getOpacity(), 255);
    world.engine.advanceSeconds(2.15 - world.engine.now());
    EXPECT_GT(splash->getOpacity(), 0);
    EXPECT_LT(splash->getOpacity(), 255);
    world.engine.advanceSeconds(2.6 - world.engine.now());
    EXPECT_EQ(splash->getOpacity(), 0);
    // The faded splash remains a child of the title, invisible but not removed.
    EXPECT_EQ(splash->getParent(), title);
}

struct TouchCase {
    int story;
    bool newGame;
};

class LogoTouchTest : public LogoTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(LogoTouchTest, ATouchContinuesIntoTheLobbyOrStartsANewGameAndThePrologue) {
    const TouchCase& c = GetParam();
    // Set before the title starts; the cases show that 0 and below begin a new game while 1 and
    // above continue.
    world.store->setInt("DB_Story", c.story);
    SaveStore().save("DB_Event", 8, 0, 0);  // the current event: the lobby has nothing to start over
    startReadyTitle();
    world.store->clearWrites();
    world.engine.clearLog();

    world.engine.tap(kAnywhere);
    world.followSwitch();

    EXPECT_EQ(effectCount("IE01.wav"), 1);
    if (c.newGame) {
        EXPECT_TRUE(world.engine.logged("처음 접속"));
        EXPECT_NE(world.running<StoryScene>(), nullptr);
        EXPECT_EQ(SaveStore().load("DB_Lv", 1, 0), 1);
        // In the -1 case this also shows that the defaults replace the old value, not just fill in
        // a missing one.
        EXPECT_EQ(world.store->getInt("DB_Story", -1), 0);
    } else {
        EXPECT_TRUE(world.engine.logged("데이터는 XML 파일이 이미 존재합니다"));
        EXPECT_NE(world.running<HelloWorld>(), nullptr);
        // The lobby starts from the store as it was: the only writes are the lobby's own, its
        // first-entry flag, and the heroes' total level and the experience bonus's flag it
        // works out afresh at every build.
        const std::string totalLevel = dataByKeyValue(SaveStore::storedName("ACHV_Num", 16, 0));
        // A continued game must not have the new-game defaults written over it, so any other key
        // fails and is printed.
        for (const auto& write : world.store->writes())
            EXPECT_TRUE(write.key == "LogoStart" || write.key == totalLevel || write.key == "dlfo3V5Up")
                << write.key;
    }
}

INSTANTIATE_TEST_SUITE_P(Story, LogoTouchTest,
                         ::testing::Values(TouchCase{0, true}, TouchCase{-1, true}, TouchCase{1, false},
                                           TouchCase{2, false}));

TEST_F(LogoTest, TwoFingersAtOnceMakeOneChangeAndTheSameDefaults) {
    startReadyTitle();
    world.engine.clearLog();
    gn::Director::shared().getInput().touchesBegan({{0, kAnywhere}, {1, {800, 200}}});

    // Both fingers are handled in full: two sounds, two rounds of defaults and two loading scenes.
    // The later scene request takes the place of the pending one, so a single switch follows.
    EXPECT_EQ(effectCount("IE01.wav"), 2);
    EXPECT_EQ(world.engine.countLogged("처음 접속"), 2);
    world.followSwitch();
    EXPECT_NE(world.running<StoryScene>(), nullptr);
    EXPECT_EQ(world.engine.countLogged("LOADING...."), 2);
    world.engine.stepFrames(2);
    EXPECT_NE(world.running<StoryScene>(), nullptr);  // no second switch follows
    // Still 1 after two rounds, because the defaults set this value and do not add to it.
    EXPECT_EQ(SaveStore().load("ACHV_Num", 16, 0), 1);
}

TEST_F(LogoTest, TheUpdateButtonTakesItsTouchAndOpensTheStorePage) {
    Logo* title = startReadyTitle();
    // No newer version is known here, so the title leaves the button hidden and the test has to
    // show it.
    title->updateMenu()->setVisible(true);
    // Stored after the title is ready, so the button has to read the address when it is pressed,
    // not when it is built.
    world.store->setString("storePageAddress", "https://store.example/gravenook");

    world.engine.tap({1010, 541});

    EXPECT_EQ(world.urls->opened(), std::vector<std::string>{"https://store.example/gravenook"});
    // No sound and no pending scene: the menu consumed the touch before the title's own handler
    // could start a game.
    EXPECT_EQ(effectCount("IE01.wav"), 0);
    EXPECT_FALSE(gn::Director::shared().hasPendingScene());
    EXPECT_EQ(world.running<Logo>(), title);
}

TEST_F(LogoTest, OnlyTheBackKeyReleaseEndsTheGame) {
    startReadyTitle();
    // The press alone, and a full tap of another key, must leave the game running.
    world.engine.pressKey(gn::KeyCode::Back);
    world.engine.tapKey(gn::KeyCode::Space);
    EXPECT_FALSE(gn::Director::shared().isEnded());
    world.engine.releaseKey(gn::KeyCode::Back);
    EXPECT_TRUE(gn::Director::shared().isEnded());
}

TEST_F(LogoTest, LeavingSwitchesTheTitlesListenersOffAndKeepsItsSheets) {
    Logo* title = startReadyTitle();
    // The switch drops the scene's reference to the title. Without this extra one the pointer
    // would dangle when the listeners are checked below; the release at the end balances it.
    title->retain();
    world.store->setInt("DB_Story", 1);
    world.engine.tap(kAnywhere);
    world.followSwitch();

    EXPECT_FALSE(title->isTouchEnabled());
    EXPECT_FALSE(title->isKeyboardEnabled());
    // The title turns off its own listeners, not the input as a whole, which the next screen
    // needs.
    EXPECT_TRUE(gn::Director::shared().getInput().isEnabled());
    EXPECT_NE(gn::SpriteFrameCache::shared().spriteFrameByName("Title_Loading_01.png"), nullptr);
    title->release();
}

TEST_F(LogoTest, EnteredAgainTheTitleRunsWholeButDoesNotMigrateAgain) {
    startReadyTitle();
    world.engine.clearLog();
    world.store->clearWrites();

    world.engine.runScene(Logo::createScene());
    world.finishLoading();

    const std::vector<std::string> lines = world.engine.logLines();
    // "13" is logged at every start, whereas "1" belongs to the conversion, so its absence shows
    // that the pass was skipped.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "13"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "1"), 0);
    ASSERT_FALSE(world.store->writes().empty());
    EXPECT_EQ(world.store->writes().size(), 1u);  // "LogoStart" only
}

}  // namespace
}  // namespace gravenook
