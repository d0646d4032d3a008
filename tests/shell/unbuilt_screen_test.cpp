// The screens still to be built: each names itself, says once that it is not built yet, and
// the back key takes the player back to the title.
#include "platform/engine/Director.h"
#include "platform/scene/Scene.h"
#include "shell/Logo.h"
#include "shell/ScreenRegistry.h"
#include "shell/UnbuiltScreen.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace gravenook {
namespace {

struct UnbuiltCase {
    Screen screen;
    const char* name;
};
const UnbuiltCase kUnbuiltScreens[] = {
    {Screen::Stages, "StageScene"},
    {Screen::Tower, "StageScene2"},
};

gn::Node* runningLayer() {
    gn::Scene* scene = gn::Director::shared().getRunningScene();
    return scene && scene->getChildrenCount() == 1 ? scene->getChildren().front().get() : nullptr;
}

TEST(UnbuiltScreen, ShowsItsNameLogsOnceAndTheBackKeyReturnsToTheTitle) {
    gn::testing::EngineHarness engine;
    engine.usePlaceholderImages();
    for (const UnbuiltCase& c : kUnbuiltScreens) {
        SCOPED_TRACE(c.name);
        engine.runScene(Logo::createScene());
        engine.clearLog();
        goTo(c.screen);
        engine.stepFrames(2);
        auto* screen = dynamic_cast<UnbuiltScreen*>(runningLayer());
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->screenName(), c.name);
        EXPECT_EQ(engine.textOf(engine.findByName("screen")), c.name);
        EXPECT_EQ(engine.textOf(engine.findByName("notice")), "not built yet");
        EXPECT_TRUE(engine.isShown(engine.findByName("notice")));

        // Other keys do nothing; the back key, pressed twice, leaves once.
        engine.tapKey(gn::KeyCode::Space);
        EXPECT_EQ(runningLayer(), screen);
        engine.advanceSeconds(1.0);
        EXPECT_EQ(engine.countLogged(std::string(c.name) + ": not built yet"), 1);
        engine.clearLog();
        engine.pressKey(gn::KeyCode::Back);
        engine.releaseKey(gn::KeyCode::Back);
        engine.pressKey(gn::KeyCode::Back);
        engine.releaseKey(gn::KeyCode::Back);
        engine.stepFrames(3);
        EXPECT_NE(dynamic_cast<Logo*>(runningLayer()), nullptr);
        EXPECT_EQ(engine.countLogged("LOADING...."), 1);
    }
}

}  // namespace
}  // namespace gravenook
