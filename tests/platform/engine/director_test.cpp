// The director: scene switching order, pause, time scale across scenes, the stopped loop, end,
// the frame order, the design surface and the application entry points.
#include "platform/engine/Director.h"

#include "platform/actions/Actions.h"
#include "platform/base/TaskQueue.h"
#include "platform/engine/Application.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace gn {
namespace {

// Points at the running test's journal and is null outside a test. LoggedScene writes through it
// without a check, so it must be set for as long as such a scene is alive, its destructor
// included.
std::vector<std::string>* gJournal = nullptr;

// A scene that writes its lifecycle into the journal.
class LoggedScene : public Scene {
public:
    // The "created" line is written before init() and before the scene is handed out, so it marks
    // the moment of construction. The scene leaves here autoreleased: whoever wants it past the
    // end of the frame has to hold its own reference.
    static LoggedScene* create(const std::string& name, std::function<void()> onFinished = {}) {
        auto* scene = new LoggedScene;
        scene->name_ = name;
        scene->onFinished_ = std::move(onFinished);
        gJournal->push_back(name + " created");
        scene->init();
        scene->autorelease();
        return scene;
    }
    ~LoggedScene() override { gJournal->push_back(name_ + " released"); }
    // Entering lines are written after the base class has done its work, exit and cleanup lines
    // before it. Anything the base call sets off while leaving therefore appears after the scene's
    // own line.
    void onEnter() override {
        Scene::onEnter();
        gJournal->push_back(name_ + " enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        gJournal->push_back(name_ + " finished");
        // Called after the "finished" line is written, so a scene created inside the callback is
        // logged after it.
        if (onFinished_) onFinished_();
    }
    void onExit() override {
        gJournal->push_back(name_ + " exit");
        Scene::onExit();
    }
    void cleanup() override {
        gJournal->push_back(name_ + " cleanup");
        Scene::cleanup();
    }

private:
    std::string name_;
    std::function<void()> onFinished_;
};

class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override { gJournal = &journal_; }
    void TearDown() override {
        // The engine goes first, while gJournal is still set: scenes it releases here write their
        // last lines from their destructors, and a null journal would crash them.
        engine_.reset();
        gJournal = nullptr;
    }

    std::vector<std::string> journal_;
    testing::EngineHarness engine_;
};

TEST_F(DirectorTest, ReplaceReleasesTheOldSceneBeforeTheNextIsCreatedThroughALoadingScene) {
    engine_.runScene(LoggedScene::create("title"));
    // Drops the title scene's own creation and entry lines, so the expected list starts with the
    // loading scene.
    journal_.clear();
    // The loading scene builds its target when its entering transition finishes.
    Director::shared().replaceScene(LoggedScene::create(
        "loading", [] { Director::shared().replaceScene(LoggedScene::create("lobby")); }));
    EXPECT_EQ(journal_.back(), "loading created");  // nothing else happens inside the call
    // Two frames cover both switches. The request for the lobby is made from inside the first
    // switch, when the loading scene reports that its entry is finished.
    engine_.stepFrames(2);
    // The point to keep is that "title released" stands before "lobby created": the two big
    // screens are never alive together. The loading scene stays until the lobby exists, then
    // leaves before the lobby enters.
    EXPECT_EQ(journal_, (std::vector<std::string>{"loading created", "title exit", "title cleanup",
                                                  "title released", "loading enter", "loading finished",
                                                  "lobby created", "loading exit", "loading cleanup",
                                                  "loading released", "lobby enter", "lobby finished"}));
}

TEST_F(DirectorTest, ASecondReplaceBeforeTheSwitchWins) {
    engine_.runScene(LoggedScene::create("a"));
    Director::shared().replaceScene(LoggedScene::create("b"));
    Director::shared().replaceScene(LoggedScene::create("c"));
    engine_.stepFrames(1);
    const auto has = [&](const std::string& line) {
        return std::find(journal_.begin(), journal_.end(), line) != journal_.end();
    };
    // The scene that lost its place is let go without ever being entered. Keeping the pending
    // reference when a second request arrives would leak it, and entering it first would run a
    // screen nobody asked to see.
    EXPECT_TRUE(has("b released"));
    EXPECT_FALSE(has("b enter"));
    EXPECT_TRUE(has("c enter"));
}

TEST_F(DirectorTest, ActionsOfAReplacedSceneStopAndTheirChainsNeverFinish) {
    Scene* first = engine_.runScene(LoggedScene::create("first"));
    bool ran = false;
    // Five frames are about 0.08 s, so the half-second delay is still running when the scene is
    // replaced. The further second would be ample for the callback if the sequence had survived.
    // The trailing nullptr ends the argument list.
    first->runAction(
        Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ran = true; }), nullptr));
    engine_.stepFrames(5);
    Director::shared().replaceScene(LoggedScene::create("second"));
    engine_.advanceSeconds(1.0);
    EXPECT_FALSE(ran);
}

TEST_F(DirectorTest, PauseStopsTimersActionsAndCompletionsNotInputOrDrawingAndOutlivesAScene) {
    struct Toucher : Layer {
        int touches = 0;
        void onTouchesBegan(const std::vector<Touch*>& t, Event*) override {
            touches += static_cast<int>(t.size());
        }
    };
    Scene* scene = engine_.runScene(Scene::create());
    auto* toucher = new Toucher;
    toucher->setTouchEnabled(true);
    scene->addChild(toucher);
    // The reference from new is given up once the scene holds the layer, so the layer is destroyed
    // with the scene.
    toucher->release();
    int timer = 0, draws = 0, completions = 0, tasks = 0;
    bool actionRan = false;
    toucher->schedule([&](float) { ++timer; }, "t");
    // An action with no duration: a single action step would run it, so the flag shows whether
    // actions moved at all during the pause.
    toucher->runAction(CallFunc::create([&] { actionRan = true; }));
    Director::shared().setDrawHook([&](Scene&) { ++draws; });
    Director::shared().pause();
    asyncCompletions().post([&] { ++completions; });
    engineThreadTasks().post([&] { ++tasks; });
    engine_.stepFrames(10);
    engine_.touchDown({10, 10});
    EXPECT_EQ(timer, 0);
    EXPECT_FALSE(actionRan);
    EXPECT_EQ(completions, 0);
    // The two queues differ under pause. Work handed to the engine thread still runs, while async
    // completions are held back until the game resumes.
    EXPECT_EQ(tasks, 1);
    EXPECT_EQ(draws, 10);
    EXPECT_EQ(toucher->touches, 1);
    engine_.runScene(Scene::create());
    // The pause belongs to the director and not to the scene, so replacing the scene does not lift
    // it; resume() has to be called.
    EXPECT_TRUE(Director::shared().isPaused());
    Director::shared().resume();
    engine_.stepFrames(1);
    // The completion posted during the pause was kept, not dropped, and arrives in the first frame
    // after resuming.
    EXPECT_EQ(completions, 1);
}

TEST_F(DirectorTest, InputSwitchedOffWhileTheNextSceneIsMadeStaysOffThroughTheSwitch) {
    struct Toucher : Layer {
        int touches = 0;
        void onTouchesBegan(const std::vector<Touch*>& t, Event*) override {
            touches += static_cast<int>(t.size());
        }
    };
    engine_.runScene(Scene::create());
    // The next screen is made now and shuts input until its own start-up is done.
    Scene* next = Scene::create();
    auto* toucher = new Toucher;
    toucher->setTouchEnabled(true);
    next->addChild(toucher);
    toucher->release();
    // Switched off before the scene change on purpose: a switch that turned input on again would
    // let the tap below through to a screen that is not ready.
    Director::shared().getInput().setEnabled(false);
    engine_.runScene(next);
    engine_.tap({20, 20});
    EXPECT_EQ(toucher->touches, 0);
    Director::shared().getInput().setEnabled(true);
    engine_.tap({20, 20});
    EXPECT_EQ(toucher->touches, 1);
}

TEST_F(DirectorTest, TimeScaleOutlivesASceneSwitch) {
    engine_.runScene(Scene::create());
    Director::shared().getScheduler().setTimeScale(0.2f);
    Scene* next = engine_.runScene(Scene::create());
    int calls = 0;
    next->schedule([&](float) { ++calls; }, 1.0f, "second");
    engine_.advanceSeconds(5.0);
    // Five real seconds at a scale of 0.2 make one second of game time, so the one-second timer
    // fires once. Had the switch reset the scale to 1, it would have fired about five times.
    EXPECT_EQ(calls, 1);
}

TEST_F(DirectorTest, StoppedLoopRunsOnlyEngineThreadTasks) {
    Scene* scene = engine_.runScene(Scene::create());
    int timer = 0, tasks = 0;
    scene->schedule([&](float) { ++timer; }, "t");
    Director::shared().stopAnimation();
    engineThreadTasks().post([&] { ++tasks; });
    engine_.stepFrames(5);
    EXPECT_EQ(timer, 0);
    EXPECT_EQ(tasks, 1);
    Director::shared().startAnimation();
    engine_.stepFrames(5);
    // Five frames give five calls: the frames stepped while the loop was stopped are not made up
    // afterwards.
    EXPECT_EQ(timer, 5);
}

TEST_F(DirectorTest, EndLetsTheSceneExitAndStopsTheApplication) {
    struct App : Application {
        bool applicationDidFinishLaunching() override {
            Director::shared().runWithScene(LoggedScene::create("main"));
            return true;
        }
        void applicationDidEnterBackground() override { Director::shared().stopAnimation(); }
        void applicationWillEnterForeground() override { Director::shared().startAnimation(); }
    } app;
    ASSERT_TRUE(app.launch());
    EXPECT_EQ(app.runFrames(3), 3);
    app.enterBackground();
    EXPECT_FALSE(Director::shared().isAnimating());
    app.enterForeground();
    // end() is called between steps. The next step reports false, which tells the platform loop to
    // finish, and by then the scene has been released and no scene is running.
    Director::shared().end();
    EXPECT_FALSE(app.step(1.0));
    EXPECT_EQ(Director::shared().getRunningScene(), nullptr);
    EXPECT_EQ(journal_.back(), "main released");
}

TEST_F(DirectorTest, PurgeCachedDataDropsOnlyUnusedTextures) {
    engine_.registerImage("kept.png", {8, 8});
    engine_.registerImage("dropped.png", {8, 8});
    // This RefPtr is a reference beyond the cache's own. The other image has no such holder once
    // the frame has ended, and that difference decides which of the two the purge drops.
    RefPtr<Texture2D> kept(TextureCache::shared().addImage("kept.png"));
    ASSERT_NE(TextureCache::shared().addImage("dropped.png"), nullptr);
    engine_.stepFrames(1);  // the frame's autoreleased references go
    Director::shared().purgeCachedData();
    EXPECT_NE(TextureCache::shared().textureForKey("kept.png"), nullptr);
    EXPECT_EQ(TextureCache::shared().textureForKey("dropped.png"), nullptr);
}

TEST_F(DirectorTest, ShowAllFitsTheDesignSurfaceAndConvertsScreenPoints) {
    struct Row {
        Size frame;
        float scale;
        Rect viewport;
        Vec2 screen;
        Vec2 design;
    };
    // The scale is the smaller of the two frame-to-design ratios and the rest becomes equal
    // borders. For 1136 × 1000 the ratios are 1 and 1.5625, so the scale is 1 and (1000 - 640) / 2
    // = 180 is left on each side. Screen y runs down and design y up: screen 500 is 320 below the
    // viewport's top, hence design 640 - 320 = 320.
    const Row rows[] = {
        {{1136, 640}, 1.0f, {0, 0, 1136, 640}, {0, 0}, {0, 640}},
        {{2272, 1280}, 2.0f, {0, 0, 2272, 1280}, {2272, 1280}, {1136, 0}},
        {{1136, 1000}, 1.0f, {0, 180, 1136, 640}, {568, 500}, {568, 320}},  // borders top and bottom
        {{2000, 640}, 1.0f, {432, 0, 1136, 640}, {432, 640}, {0, 0}},       // borders left and right
    };
    DesignSurface& surface = Director::shared().getSurface();
    for (const Row& row : rows) {
        surface.setFrameSize(row.frame);
        EXPECT_FLOAT_EQ(surface.scale(), row.scale);
        EXPECT_EQ(surface.viewport(), row.viewport);
        EXPECT_EQ(surface.screenToDesign(row.screen), row.design);
        EXPECT_EQ(surface.designToScreen(row.design), row.screen);
    }
    // The window size is the design size, whatever frame was set last.
    EXPECT_EQ(Director::shared().getWinSize(), (Size{1136, 640}));
}

TEST_F(DirectorTest, OneFrameRunsItsStepsInTheDocumentedOrder) {
    Scene* scene = engine_.runScene(Scene::create());
    std::vector<std::string> order;
    // 0.015 s is a little less than a frame of 1/60 s, so this interval timer comes due once in a
    // frame and can be placed in the order.
    scene->schedule([&](float) { order.push_back("timer"); }, 0.015f, "timer");
    scene->schedule([&](float) { order.push_back("update"); }, "update");
    engine_.stepFrames(1);  // let the timer's phase start
    order.clear();
    scene->runAction(CallFunc::create([&] { order.push_back("action"); }));
    asyncCompletions().post([&] { order.push_back("completion"); });
    engineThreadTasks().post([&] { order.push_back("task"); });
    Director::shared().replaceScene(LoggedScene::create("next", [&] { order.push_back("switch"); }));
    Director::shared().setDrawHook([&](Scene&) { order.push_back("draw"); });
    engine_.stepFrames(1);  // the old scene's action and timers went with it
    // The switch happens after the completions and before actions and timers. The old scene's
    // action, update and timer were all due in this frame, yet none of them ran.
    EXPECT_EQ(order, (std::vector<std::string>{"task", "completion", "switch", "draw"}));

    order.clear();
    // A frame with a switch cannot show where actions and timers belong, so the order is checked
    // again in the new scene. The draw hook set above is still in place.
    Scene* running = Director::shared().getRunningScene();
    running->schedule([&](float) { order.push_back("timer"); }, 0.015f, "timer");
    running->schedule([&](float) { order.push_back("update"); }, "update");
    engine_.stepFrames(1);
    order.clear();
    running->runAction(CallFunc::create([&] { order.push_back("action"); }));
    asyncCompletions().post([&] { order.push_back("completion"); });
    engineThreadTasks().post([&] { order.push_back("task"); });
    engine_.stepFrames(1);
    // The update comes before the timer although it was scheduled after it: per-frame callbacks
    // run ahead of interval timers, whatever the order of scheduling.
    EXPECT_EQ(order, (std::vector<std::string>{"task", "completion", "action", "update", "timer", "draw"}));
}

TEST_F(DirectorTest, TheApplicationStepRunsWholeFramesOfRealTime) {
    struct App : Application {
        bool applicationDidFinishLaunching() override {
            Director::shared().runWithScene(Scene::create());
            return true;
        }
        void applicationDidEnterBackground() override {}
        void applicationWillEnterForeground() override {}
    } app;
    ASSERT_TRUE(app.launch());
    const std::uint64_t before = Director::shared().getTotalFrames();
    app.step(0.010);  // not yet a frame
    EXPECT_EQ(Director::shared().getTotalFrames(), before);
    app.step(0.030);  // 40 ms in all: two frames, 6.7 ms kept
    EXPECT_EQ(Director::shared().getTotalFrames(), before + 2);
    // Ten seconds would be some 600 frames. Without the cap, one stall would be followed by a long
    // freeze while the game caught up.
    app.step(10.0);  // a stall runs a bounded burst
    EXPECT_EQ(Director::shared().getTotalFrames(), before + 2 + Application::kMaxFramesPerStep);
}

TEST_F(DirectorTest, FrameIntervalAndStatisticsFlag) {
    Director& director = Director::shared();
    director.setAnimationInterval(1.0 / 30.0);
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 30.0);
    // The scheduler has to follow the new interval too, or timers would go on counting frames of
    // the old length.
    EXPECT_FLOAT_EQ(director.getScheduler().frameInterval(), 1.0f / 30.0f);
    director.setDisplayStats(true);
    EXPECT_TRUE(director.isDisplayStats());
}

}  // namespace
}  // namespace gn
