/*
 * Plays the prologue from its loading scene to whatever follows it. enter() stops with the story
 * running but not built; finishLoading() lets the sheet in, and the build then starts the strips,
 * skeleton, music and timer. The timer or the skip button ends it, and "DB_Story" decides the way
 * out: a new game, raised to 1 by the build, goes to the battle, and a stored 2 returns to the
 * lobby. Stored values therefore have to be set before enter().
 */
#include "TitleTestSupport.h"
#include "battle/GameScene.h"
#include "lobby/HelloWorld.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemSprite.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"
#include "shell/LoadingScene.h"
#include "shell/StoryScene.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gravenook {
namespace {

using gn::AudioCall;

// Used both as the expected place of the skip menu and as the point to tap, so a moved button
// needs a change here only.
constexpr gn::Vec2 kSkipButton{89, 601};

class StorySceneTest : public ::testing::Test {
protected:
    // Through the loading scene, as both ways in do.
    StoryScene* enter() {
        // Replacing the scene only asks for the switch; the story can be fetched once
        // followSwitch() has carried it out.
        gn::Director::shared().replaceScene(LoadingScene<StoryScene>::scene());
        world.followSwitch();
        return world.running<StoryScene>();
    }
    StoryScene* enterAndPlay() {
        StoryScene* story = enter();
        world.finishLoading();
        return story;
    }
    int effectCount(const std::string& file) const {
        // This is a total and not a difference, so a test expecting 1 after the end also rules out
        // an earlier click.
        const auto effects = world.audio->effectsPlayed();
        return static_cast<int>(std::count(effects.begin(), effects.end(), file));
    }
    // Needs a built story, since prologLayer() is null until the sheet has loaded.
    gn::Menu* skipMenu(StoryScene* story) const {
        for (const auto& child : story->prologLayer()->getChildren()) {
            if (auto* menu = dynamic_cast<gn::Menu*>(child.get())) return menu;
        }
        return nullptr;
    }

    test::TitleWorld world;
};

TEST_F(StorySceneTest, BuildsOnlyOnceItsSheetIsIn) {
    world.store->setInt("DB_choiceStory", 0);
    StoryScene* story = enter();
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->storyMode(), 0);
    EXPECT_EQ(story->prologLayer(), nullptr);
    EXPECT_TRUE(world.engine.logged("Transiation OK"));

    world.finishLoading();
    ASSERT_NE(story->prologLayer(), nullptr);
    EXPECT_TRUE(world.engine.logged("Image loaded: 100"));
    EXPECT_TRUE(story->prologLayer()->isVisible());

    // A few frames of scrolling have run since the build; the pairs keep their spacing.
    const float moved = story->upperStrip(0)->getPositionX();
    EXPECT_GE(moved, 0.0f);
    EXPECT_EQ(story->upperStrip(1)->getPosition(), (gn::Vec2{moved - 1136, 600}));
    EXPECT_EQ(story->lowerStrip(0)->getPosition(), (gn::Vec2{-moved, 40}));
    EXPECT_EQ(story->lowerStrip(1)->getPosition(), (gn::Vec2{1136 - moved, 40}));
    EXPECT_EQ(story->upperStrip(0)->getPositionY(), 600.0f);
    EXPECT_EQ(story->upperStrip(0)->getAnchorPoint(), (gn::Vec2{0, 0.5f}));
    EXPECT_EQ(story->upperStrip(0)->getScale(), 1.25f);

    const auto& nodes = story->prologLayer()->getChildren();
    const auto flipped =
        std::count_if(nodes.begin(), nodes.end(), [](const auto& n) { return n->isFlippedY(); });
    EXPECT_EQ(flipped, 1);  // the upper bar

    gn::Menu* menu = skipMenu(story);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getPosition(), kSkipButton);
    EXPECT_EQ(menu->getOpacity(), 190);
    ASSERT_EQ(menu->getChildrenCount(), 1u);
    EXPECT_EQ(menu->getChildren().front()->getScale(), 0.85f);

    // The skeleton is drawn last among equals, above the strips and bars.
    ASSERT_NE(story->skeleton(), nullptr);
    EXPECT_EQ(nodes.back().get(), story->skeleton());
    EXPECT_EQ(story->skeleton()->getPosition(), (gn::Vec2{568, 320}));
    EXPECT_EQ(story->skeleton()->getCurrentAnimation(0), "Prolog");
    EXPECT_FALSE(story->skeleton()->isLooping(0));
    EXPECT_FLOAT_EQ(story->skeleton()->getTimeScale(), 1.1f);

    // Guards the back() below, which is undefined on an empty list.
    ASSERT_FALSE(world.audio->calls().empty());
    const AudioCall& music = world.audio->calls().back();
    EXPECT_EQ(music.kind, AudioCall::Kind::PlayMusic);
    EXPECT_EQ(music.file, "Story_BGM001.ogg");
    EXPECT_FALSE(music.loop);
}

struct LanguageCase {
    int setting;
    gn::DeviceLanguage device;
    const char* json;
};

// Adds a parameter to the existing fixture, so enterAndPlay() and the test world serve these cases
// too.
class StoryLanguageTest : public StorySceneTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(StoryLanguageTest, TheSkeletonFollowsTheLanguage) {
    // Setting and device language both go in before the story is entered, because the skeleton is
    // chosen during the build.
    world.store->setInt("Language", GetParam().setting);
    world.device->setLanguage(GetParam().device);
    StoryScene* story = enterAndPlay();
    ASSERT_NE(story->skeleton(), nullptr);
    ASSERT_NE(story->skeleton()->getData(), nullptr);
    world.engine.clearLog();
    EXPECT_TRUE(story->skeleton()->getData()->jsonFile().find(GetParam().json) != std::string::npos);
}

// A setting of 1, 2 or 3 wins over the device, as the case of 2 on a Korean device shows by giving
// English. With 0 the device decides. The unknown setting 7, on a device that is neither Korean
// nor Japanese, ends at English.
INSTANTIATE_TEST_SUITE_P(Languages, StoryLanguageTest,
                         ::testing::Values(LanguageCase{1, gn::DeviceLanguage::Other, "Prolog_Ko.json"},
                                           LanguageCase{2, gn::DeviceLanguage::Korean, "Prolog_En.json"},
                                           LanguageCase{3, gn::DeviceLanguage::Other, "Prolog_Ja.json"},
                                           LanguageCase{0, gn::DeviceLanguage::Korean, "Prolog_Ko.json"},
                                           LanguageCase{0, gn::DeviceLanguage::Japanese, "Prolog_Ja.json"},
                                           LanguageCase{7, gn::DeviceLanguage::Other, "Prolog_En.json"}));

TEST_F(StorySceneTest, StoryProgressBecomesOneWhenBuiltAndNeverGoesBack) {
    for (const auto& [before, after] :
         {std::pair{0, 1}, std::pair{-3, 1}, std::pair{1, 1}, std::pair{2, 2}}) {
        world.store->setInt("DB_Story", before);
        // Sampled after the test's own setInt, so that only a flush during the build can raise it.
        // A flush is demanded just for 0 and -3, where the value really has to change.
        const int flushes = world.store->flushCount();
        enterAndPlay();
        EXPECT_EQ(world.store->getInt("DB_Story"), after) << before;
        if (before < 1) {
            EXPECT_GT(world.store->flushCount(), flushes);
        }
    }
}

TEST_F(StorySceneTest, AfterSeventyThreeSecondsANewGameGoesIntoTheTutorial) {
    world.store->setInt("DB_Story", 0);
    enterAndPlay();
    // The build has just written "DB_Story"; clearing that away means that the empty list checked
    // below speaks for the ending alone.
    world.store->clearWrites();

    // The few frames already run while loading count towards the 73 seconds too. Stopping at 72.5
    // leaves room for them, and the 0.6 that follows makes 73.1, past the limit.
    world.engine.advanceSeconds(72.5);
    EXPECT_EQ(effectCount("IE01.wav"), 0);
    EXPECT_FALSE(gn::Director::shared().hasPendingScene());

    world.engine.advanceSeconds(0.6);
    EXPECT_EQ(effectCount("IE01.wav"), 1);
    world.followSwitch();
    EXPECT_NE(world.running<GameScene>(), nullptr);
    EXPECT_TRUE(world.engine.logged("EXIT"));
    EXPECT_TRUE(world.store->writes().empty());  // the battle reads "DB_Story" 1 as the tutorial
    // The music is left to the battle: the prologue starts none on this way out.
    const auto& calls = world.audio->calls();
    const auto click =
        std::find_if(calls.begin(), calls.end(), [](const AudioCall& c) { return c.file == "IE01.wav"; });
    // Searched only from the click onwards, so music from before the end does not matter. That the
    // click exists was settled by the count above; without it this range would be empty and the
    // check would pass.
    EXPECT_TRUE(std::none_of(click, calls.end(), [](const AudioCall& c) { return c.file == "BGM001.ogg"; }));
}

TEST_F(StorySceneTest, SkipEndsTheSameWay) {
    world.store->setInt("DB_Story", 0);
    enterAndPlay();
    world.engine.advanceSeconds(1.0);
    world.engine.tap({300, 300});  // not the button
    // The back key neither skips the prologue nor ends the application.
    world.engine.tapKey(gn::KeyCode::Back);
    EXPECT_FALSE(gn::Director::shared().hasPendingScene());
    EXPECT_FALSE(gn::Director::shared().isEnded());

    world.engine.tap(kSkipButton);
    EXPECT_EQ(effectCount("IE01.wav"), 1);
    world.followSwitch();
    EXPECT_NE(world.running<GameScene>(), nullptr);
}

TEST_F(StorySceneTest, AReplayAfterTheTutorialReturnsToTheLobbyWithTheMenuMusic) {
    world.store->setInt("DB_Story", 2);
    world.store->setInt("DB_choiceStory", 0);
    world.store->setBool("LogoStart", true);  // the lobby waits for its textures: no write of its own yet
    StoryScene* story = enterAndPlay();
    world.store->clearWrites();

    story->menuCallback(98);  // only the skip tag ends the prologue
    EXPECT_FALSE(gn::Director::shared().hasPendingScene());

    world.engine.tap(kSkipButton);
    // Writes and music are checked before followSwitch(), while the lobby is not yet running and
    // cannot add calls of its own.
    ASSERT_EQ(world.store->writes().size(), 1u);
    EXPECT_EQ(world.store->writes()[0].key, "DB_choiceStory");
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(world.store->getInt("DB_choiceStory", -1), 0);
    const AudioCall& music = world.audio->calls().back();
    EXPECT_EQ(music.file, "BGM001.ogg");
    EXPECT_TRUE(music.loop);
    world.followSwitch();
    EXPECT_NE(world.running<HelloWorld>(), nullptr);
    EXPECT_EQ(world.store->getInt("DB_Story"), 2);
}

TEST_F(StorySceneTest, StripsScrollTwoPointsAFrameAndWrapBehindTheirPartner) {
    StoryScene* story = enterAndPlay();
    // Takes the scroll off the scheduler, so the strips move only through the direct calls below
    // and the positions can be counted exactly.
    story->unschedule(&StoryScene::bgLoop);
    story->upperStrip(0)->setPositionX(0);
    story->upperStrip(1)->setPositionX(-1136);
    story->lowerStrip(0)->setPositionX(0);
    story->lowerStrip(1)->setPositionX(1136);

    // 568 steps of 2 points make 1136, one full strip width. The upper strip 0 then stands at 1136
    // and has not wrapped yet; the next step moves its partner from 0 to 2 and puts strip 0 behind
    // it, at 2 - 1136 = -1134. The lower pair mirrors this with 1134 and -2.
    for (int frame = 0; frame < 568; ++frame) story->bgLoop(0.0f);
    EXPECT_EQ(story->upperStrip(0)->getPositionX(), 1136.0f);
    story->bgLoop(0.5f);  // the step is per frame, whatever the frame's length
    EXPECT_EQ(story->upperStrip(0)->getPositionX(), -1134.0f);
    EXPECT_EQ(story->upperStrip(1)->getPositionX(), 2.0f);
    EXPECT_EQ(story->lowerStrip(0)->getPositionX(), 1134.0f);
    EXPECT_EQ(story->lowerStrip(1)->getPositionX(), -2.0f);
    EXPECT_EQ(story->upperStrip(0)->getPositionY(), 600.0f);
}

TEST_F(StorySceneTest, TheScrollRunsEveryFrame) {
    StoryScene* story = enterAndPlay();
    const float upper = story->upperStrip(0)->getPositionX();
    const float lower = story->lowerStrip(1)->getPositionX();
    // Here the schedule stays in place, unlike in the test above: 10 frames of 2 points give 20,
    // too few to reach a wrap from the start of the prologue.
    world.engine.stepFrames(10);
    EXPECT_EQ(story->upperStrip(0)->getPositionX(), upper + 20.0f);
    EXPECT_EQ(story->lowerStrip(1)->getPositionX(), lower - 20.0f);
}

}  // namespace
}  // namespace gravenook
