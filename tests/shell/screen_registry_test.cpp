/*
 * Switches between screens on a running engine and checks which layer class is on stage after each
 * step. One table ties a screen to its name and its layer's type; the switching test and the
 * naming test both walk it, so a row added there is covered by both. The switching test does not
 * reset the engine between rows: a goTo starts from the screen the row before left running, and
 * from Logo in the first.
 */
#include "battle/GameScene.h"
#include "lobby/HelloWorld.h"
#include "platform/engine/Director.h"
#include "platform/scene/Scene.h"
#include "results/GameResult.h"
#include "results/RankScene.h"
#include "shell/Logo.h"
#include "shell/ScreenRegistry.h"
#include "shell/ScreenScene.h"
#include "shell/StoryScene.h"
#include "shop/ShopScene.h"
#include "stages/StageScene.h"
#include "stages/StageScene2.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

namespace gravenook {
namespace {

struct ScreenCase {
    Screen screen;
    const char* name;
    // A reference is enough, since type_info objects live until the program ends.
    const std::type_info& layer;
};

const ScreenCase kScreenCases[] = {
    {Screen::Title, "title", typeid(Logo)},         {Screen::Story, "story", typeid(StoryScene)},
    {Screen::Lobby, "lobby", typeid(HelloWorld)},   {Screen::Battle, "battle", typeid(GameScene)},
    {Screen::Result, "result", typeid(GameResult)}, {Screen::Records, "records", typeid(RankScene)},
    {Screen::Shop, "shop", typeid(ShopScene)},      {Screen::Stages, "stages", typeid(StageScene)},
    {Screen::Tower, "tower", typeid(StageScene2)},
};

class ScreenRegistryTest : public ::testing::Test {
protected:
    // The class of the running scene's only layer; empty when there is none.
    static std::string runningLayer() {
        gn::Scene* scene = gn::Director::shared().getRunningScene();
        // The empty string matches no layer's type name, so a scene without exactly one child
        // fails an EXPECT_EQ on it but passes an EXPECT_NE.
        if (!scene || scene->getChildrenCount() != 1) return {};
        const gn::Node& layer = *scene->getChildren().front();
        return typeid(layer).name();
    }

    gn::testing::EngineHarness engine_;
};

TEST_F(ScreenRegistryTest, GoToReachesEveryScreenThroughOneLoadingScene) {
    engine_.usePlaceholderImages();
    engine_.runScene(Logo::createScene());
    for (const ScreenCase& c : kScreenCases) {
        SCOPED_TRACE(c.name);
        // Cleared for each row, so that the count of exactly 1 below belongs to this switch alone.
        engine_.clearLog();
        goTo(c.screen);
        EXPECT_EQ(engine_.countLogged("LOADING...."), 1);  // handed over at once ...
        engine_.stepFrames(1);
        // In the title row Logo is both the old and the new screen, so there this also proves that
        // the old one is gone after a single frame.
        EXPECT_NE(runningLayer(), c.layer.name());  // ... built only after the old one left
        engine_.stepFrames(1);
        EXPECT_EQ(runningLayer(), c.layer.name());
    }
}

TEST_F(ScreenRegistryTest, TheDirectSceneIsTheScreenItselfWithoutALoadingScene) {
    engine_.usePlaceholderImages();
    engine_.runScene(directSceneOf(Screen::Title));
    EXPECT_EQ(runningLayer(), typeid(Logo).name());
    EXPECT_EQ(engine_.countLogged("LOADING...."), 0);
}

TEST_F(ScreenRegistryTest, NamesGoBothWaysAndUnknownNamesFindNothing) {
    for (const ScreenCase& c : kScreenCases) {
        EXPECT_EQ(nameOf(c.screen), c.name);
        EXPECT_EQ(screenNamed(c.name), c.screen);
    }
    // The match is exact: "Title" differs only in case, "lobby " by a trailing space and "titles"
    // by one letter more.
    for (const char* name : {"", "Title", "lobby ", "menu", "titles"}) {
        EXPECT_EQ(screenNamed(name), std::nullopt) << name;
    }
}

// A screen whose initialisation fails.
class RefusingScreen : public gn::Layer {
public:
    static RefusingScreen* create() { return gn::makeAutoreleased<RefusingScreen>(&RefusingScreen::init); }

protected:
    bool init() { return false; }
};

TEST_F(ScreenRegistryTest, AScreenWhoseLayerFailsGivesAnEmptySceneAndALogLine) {
    gn::Scene* scene = screenScene<RefusingScreen>("RefusingScreen");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_TRUE(engine_.logged("RefusingScreen: the layer could not be made"));
}

}  // namespace
}  // namespace gravenook
