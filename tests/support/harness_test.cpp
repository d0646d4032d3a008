// The harness itself: fresh state per instance, fake clock, stand-in images, lookups, input
// helpers, the log, and the async texture path through the frame.
#include "platform/base/Log.h"
#include "platform/base/TaskQueue.h"
#include "platform/engine/Director.h"
#include "platform/engine/NotificationCenter.h"
#include "platform/resources/FileUtils.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemSprite.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/store/SettingsStore.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace gn::testing {
namespace {

// Runs each harness feature against the shared engine services and checks what comes back. A test
// builds its own EngineHarness first, then touches singletons such as Director, settings() or
// TextureCache. Tests that need nodes or frames install a scene through runScene, and time, taps
// and texture loads move only when the harness is told to.
TEST(Harness, EveryInstanceStartsFromAFreshEngine) {
    {
        // The inner block ends this harness before the second one is built, so whatever the checks
        // below still found would have leaked through process-wide state.
        EngineHarness engine;
        Director::shared().getScheduler().setTimeScale(0.3f);
        Director::shared().pause();
        settings().setInt("Language", 3);
        engine.registerImage("a.png", {4, 4});
        engine.runScene(Scene::create());
        // Nothing steps a frame after this post, so the task is still queued when the block ends.
        asyncCompletions().post([] {});
        NotificationCenter::shared().addObserver(
            nullptr, [](Ref*) {}, "GravenookSTOP");
    }
    EngineHarness engine;
    EXPECT_EQ(NotificationCenter::shared().observerCount(), 0u);
    EXPECT_EQ(Director::shared().getScheduler().getTimeScale(), 1.0f);
    EXPECT_FALSE(Director::shared().isPaused());
    EXPECT_EQ(Director::shared().getRunningScene(), nullptr);
    EXPECT_FALSE(settings().contains("Language"));
    EXPECT_EQ(Sprite::create("a.png"), nullptr);
    EXPECT_EQ(asyncCompletions().pending(), 0u);
    EXPECT_EQ(engine.now(), 0.0);
}

TEST(Harness, ClockAdvancesInFixedFrames) {
    EngineHarness engine;
    engine.runScene(Scene::create());
    engine.advanceSeconds(2.0);
    // Two seconds at 60 frames a second make 120, yet the count since construction is 121, and
    // now() agrees at 121/60, about 2.017 seconds.
    EXPECT_EQ(engine.framesRun(), 121u);
    EXPECT_NEAR(engine.now(), 121.0 / 60.0, 1e-6);
}

TEST(Harness, FindsNodesByTagPathAndNameAndReadsThem) {
    EngineHarness engine;
    Scene* scene = engine.runScene(Scene::create());
    Layer* layer = Layer::create();
    scene->addChild(layer, 0, 10);
    Label* title = Label::createWithTTF("Gravenook", "fonts/POP.otf", 40);
    title->setName("title");
    title->setPosition(568, 500);
    title->setOpacity(128);
    // A negative tag makes the path "10/-3" prove that a segment with a sign is still read as a
    // number.
    layer->addChild(title, 0, -3);
    EXPECT_EQ(engine.find("10/-3"), title);
    EXPECT_EQ(engine.find("10/title"), title);
    EXPECT_EQ(engine.findByTags({10, -3}), title);
    EXPECT_EQ(engine.findByName("title"), title);
    EXPECT_EQ(engine.find("10/4"), nullptr);
    EXPECT_EQ(EngineHarness::textOf(title), "Gravenook");
    EXPECT_EQ(EngineHarness::worldPositionOf(title), (Vec2{568, 500}));
    EXPECT_EQ(EngineHarness::opacityOf(title), 128);
    // Only the parent is hidden and the title's own flag stays untouched, so isShown has to take
    // ancestors into account.
    layer->setVisible(false);
    EXPECT_FALSE(EngineHarness::isShown(title));
}

TEST(Harness, TapsReachMenusAtDesignPoints) {
    EngineHarness engine;
    engine.registerImage("start.png", {200, 80});
    Scene* scene = engine.runScene(Scene::create());
    int pressed = 0;
    auto* item = MenuItemSprite::createWithFiles("start.png", "", [&](Ref*) { ++pressed; });
    item->setPosition(568, 200);
    scene->addChild(Menu::create(item));
    engine.tap({600, 220});
    // This tap is 332 units right of the item's position, more than its whole width of 200, so it
    // misses; the first was only 32 right and 20 up.
    engine.tap({900, 220});
    EXPECT_EQ(pressed, 1);
}

TEST(Harness, CapturesTheLog) {
    EngineHarness engine;
    engineLog("gi_stage = %d", 3);
    // The match is on the formatted text, with 3 already in place of %d.
    EXPECT_TRUE(engine.logged("gi_stage = 3"));
    EXPECT_EQ(engine.countLogged("gi_stage"), 1);
    engine.clearLog();
    EXPECT_TRUE(engine.logLines().empty());
}

TEST(Harness, AsyncTextureCompletionsRunThroughTheFrameOncePerRequest) {
    EngineHarness engine;
    engine.registerImage("bg.png", {1136, 640});
    engine.runScene(Scene::create());
    int calls = 0;
    // Stays true until both requests have returned, so a callback run from inside addImageAsync
    // would fail its first check.
    bool insideCall = true;
    TextureCache::shared().addImageAsync("bg.png", [&](Texture2D* texture) {
        EXPECT_FALSE(insideCall);
        EXPECT_NE(texture, nullptr);
        ++calls;
    });
    // The same path again: sharing one load must not merge the callbacks, hence the expected count
    // of 2.
    TextureCache::shared().addImageAsync("bg.png", [&](Texture2D*) { ++calls; });
    insideCall = false;
    EXPECT_EQ(calls, 0);
    // Loads finish first, then frames deliver the completions; stepping first could find nothing
    // ready.
    engine.finishTextureLoads();
    engine.stepFrames(2);
    EXPECT_EQ(calls, 2);
}

TEST(Harness, FixtureFolderIsTheSearchPath) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("gn_harness_fixture_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The unnamed stream closes at the semicolon, so the text is on disk before it is read back.
    std::ofstream(folder / "hello.txt") << "hi";
    EngineHarness engine(folder.string());
    EXPECT_EQ(FileUtils::shared().getStringFromFile("hello.txt"), "hi");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace gn::testing
