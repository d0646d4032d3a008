/*
 * Pins the order in which a switch through the loading scene removes one screen and builds the
 * next. The screens write their lifecycle into one shared list, and a log sink adds the loading
 * scene's line to it, so a single comparison covers the whole sequence. Tests advance the director
 * by hand: a switch takes two frames, one for each scene replacement.
 */
#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/scene/Scene.h"
#include "shell/LoadingScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gravenook {
namespace {

std::vector<std::string>& events() {
    static std::vector<std::string> list;
    return list;
}

// A screen that writes its lifecycle into events(), numbered so two objects of the same
// class can be told apart.
template <char Name>
class RecordingScreen : public gn::Layer {
public:
    static gn::Scene* createScene() {
        gn::Scene* scene = gn::Scene::create();
        scene->addChild(create());
        return scene;
    }
    // The scene's reference keeps the layer alive once the autorelease pool drains, so "released"
    // is recorded when the scene lets go of it.
    static RecordingScreen* create() { return gn::makeAutoreleased<RecordingScreen>(&RecordingScreen::init); }

    RecordingScreen() : number_(++made_) { record("built"); }
    void onEnter() override {
        gn::Layer::onEnter();
        record("enter");
    }
    // The reverse of onEnter: the line is written before the base class leaves, as "enter" is
    // written after it has entered.
    void onExit() override {
        record("exit");
        gn::Layer::onExit();
    }
    int number() const { return number_; }

protected:
    ~RecordingScreen() override { record("released"); }
    bool init() { return gn::Layer::init(); }

private:
    void record(const char* what) const {
        events().push_back(std::string(1, Name) + std::to_string(number_) + " " + what);
    }

    // Each letter is a class of its own with its own counter. It is not reset between tests, so
    // they read the number from the running screen instead of expecting "A1".
    static inline int made_ = 0;
    int number_;
};

using ScreenA = RecordingScreen<'A'>;
using ScreenB = RecordingScreen<'B'>;

class LoadingSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Resetting the director and draining the pool can still release screens of an earlier
        // test, so the list is cleared after both.
        gn::Director::shared().reset();
        gn::AutoreleasePool::shared().drain();
        events().clear();
        sink_ = gn::logging::addSink([](std::string_view line) {
            // Other log lines are left out, as they would upset the exact comparisons.
            if (line == "LOADING....") events().emplace_back(line);
        });
    }
    void TearDown() override {
        gn::logging::removeSink(sink_);
        gn::Director::shared().reset();
        gn::AutoreleasePool::shared().drain();
    }
    static void frame() { gn::Director::shared().mainLoop(1.0f / 60.0f); }

    template <typename T>
    static T* runningScreen() {
        gn::Scene* scene = gn::Director::shared().getRunningScene();
        if (!scene || scene->getChildrenCount() != 1) return nullptr;
        return dynamic_cast<T*>(scene->getChildren().front().get());
    }

    int sink_ = 0;
};

TEST_F(LoadingSceneTest, OldScreenLeavesAndIsReleasedBeforeTheNewOneIsBuilt) {
    gn::Director::shared().runWithScene(ScreenA::createScene());
    frame();
    ASSERT_NE(runningScreen<ScreenA>(), nullptr);
    const int first = runningScreen<ScreenA>()->number();
    events().clear();

    // The loading scene logs its line when it is made, and replaceScene only queues it, so that
    // line is the one event before the next frame.
    gn::Director::shared().replaceScene(LoadingScene<ScreenB>::scene());
    EXPECT_EQ(events(), std::vector<std::string>{"LOADING...."});  // nothing torn down yet
    frame();  // A goes, the loading scene enters and asks for B
    frame();  // the loading scene goes, B enters

    const std::string a = "A" + std::to_string(first);
    ASSERT_NE(runningScreen<ScreenB>(), nullptr);
    const std::string b = "B" + std::to_string(runningScreen<ScreenB>()->number());
    // "released" ahead of "built" means the two screens never exist at the same time.
    const std::vector<std::string> expected{"LOADING....", a + " exit", a + " released", b + " built",
                                            b + " enter"};
    EXPECT_EQ(events(), expected);
}

TEST_F(LoadingSceneTest, SwitchToTheSameClassBuildsAFreshScreen) {
    gn::Director::shared().runWithScene(ScreenA::createScene());
    frame();
    const int first = runningScreen<ScreenA>()->number();
    events().clear();

    gn::Director::shared().replaceScene(LoadingScene<ScreenA>::scene());
    frame();
    frame();
    ASSERT_NE(runningScreen<ScreenA>(), nullptr);
    const int second = runningScreen<ScreenA>()->number();
    // Numbers are compared, not addresses: the first screen is freed before the second is built,
    // so the second could occupy the same memory.
    EXPECT_NE(second, first);
    const std::string a1 = "A" + std::to_string(first);
    const std::string a2 = "A" + std::to_string(second);
    const std::vector<std::string> expected{"LOADING....", a1 + " exit", a1 + " released", a2 + " built",
                                            a2 + " enter"};
    EXPECT_EQ(events(), expected);
}

}  // namespace
}  // namespace gravenook
