// Engine widgets: sprites, labels, progress bars, nine-slice sprites, particles, scroll views,
// edit boxes, web views and skeletons.
#include "platform/engine/Director.h"
#include "platform/resources/FileUtils.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/EditBox.h"
#include "platform/scene/Label.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ScrollView.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/WebView.h"
#include "support/EngineHarness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace gn {
namespace {

// Exercises real widgets on an EngineHarness and checks the sizes, offsets, return values and
// callbacks they produce. The fixture gives each test its own folder for files written during the
// test and starts an empty scene. Widgets that need time or touch are added to that scene, then
// driven with advanceSeconds or drag, and read back afterwards. Several tests first check the
// strict answer for missing art and then call usePlaceholderImages, so the order of those steps
// matters.
class Widgets : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id plus test name keeps test processes that run side by side out of each other's
        // folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("gn_widgets_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        engine_.setFixtureFolder(folder_.string());
        scene_ = engine_.runScene(Scene::create());
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    // The file layer remembers its folders' listings, so art added mid-test is announced.
    void write(const std::string& name, const std::string& text) {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the lookups are forgotten and a widget reads it.
        std::ofstream(folder_ / name) << text;
        FileUtils::shared().forgetLookups();
    }

    // Declared first, so it is destroyed last; the folder is already gone by then, because
    // TearDown runs before the members are destroyed.
    testing::EngineHarness engine_;
    std::filesystem::path folder_;
    // Set in SetUp from what runScene returns; the fixture never deletes it.
    Scene* scene_ = nullptr;
};

TEST_F(Widgets, SpriteSizesComeFromTheImageOrTheFramesOriginalSize) {
    engine_.registerImage("hero.png", {120, 80});
    Sprite* fromFile = Sprite::create("hero.png");
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->getContentSize(), (Size{120, 80}));
    EXPECT_EQ(fromFile->getAnchorPoint(), (Vec2{0.5f, 0.5f}));

    Texture2D* sheet = TextureCache::shared().addImage("hero.png");
    // The frame covers 30 x 40 of the sheet but records an original size of 36 x 44. The sprite
    // must report the latter, so that art trimmed for the sheet keeps its untrimmed layout size.
    SpriteFrameCache::shared().addSpriteFrame(
        SpriteFrame::create(sheet, {0, 0, 30, 40}, false, {2, 1}, {36, 44}), "run_01.png");
    Sprite* fromFrame = Sprite::createWithSpriteFrameName("run_01.png");
    ASSERT_NE(fromFrame, nullptr);
    EXPECT_EQ(fromFrame->getContentSize(), (Size{36, 44}));
    // The sprite keeps what it shows when the caches let go.
    SpriteFrameCache::shared().removeAll();
    TextureCache::shared().removeAllTextures();
    EXPECT_EQ(fromFrame->getTexture()->contentSize(), (Size{120, 80}));
    // An unknown frame name is refused with false, and the sprite keeps the frame and size it had.
    EXPECT_FALSE(fromFrame->setSpriteFrame("nope.png"));
    EXPECT_EQ(fromFrame->getContentSize(), (Size{36, 44}));
}

TEST_F(Widgets, MissingImagesFailUnderStrictAndBecomePlaceholdersWhenAsked) {
    EXPECT_EQ(Sprite::create("missing.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("missing_frame.png"), nullptr);
    // The log has to name the missing frame, because the null result alone doesn't say which art
    // is absent.
    EXPECT_TRUE(engine_.logged("missing_frame.png"));
    engine_.usePlaceholderImages({64, 64});
    // The same name that failed above now succeeds, so the earlier failure must not be remembered.
    Sprite* placeholder = Sprite::createWithSpriteFrameName("missing_frame.png");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->getContentSize(), (Size{64, 64}));
}

TEST_F(Widgets, LabelsKeepTheirSettingsAndEstimateTheirSize) {
    Label* label = Label::createWithTTF("Start", "fonts/POP.otf", 30);
    ASSERT_NE(label, nullptr);
    // The width is an estimate by character count, not a measurement of the font: five letters at
    // size 30 give 5 x 30 x kNarrowGlyphEm.
    EXPECT_NEAR(label->getContentSize().width, 5 * 30 * Label::kNarrowGlyphEm, 1e-3);
    const float oneLine = label->getContentSize().height;
    label->setString("Two\nlines");
    EXPECT_EQ(testing::EngineHarness::textOf(label), "Two\nlines");
    // Height follows the number of lines, so one line break doubles it.
    EXPECT_NEAR(label->getContentSize().height, 2 * oneLine, 1e-3);
    label->enableShadow({2, -2}, 3);
    label->enableOutline({255, 0, 0, 255}, 2);
    EXPECT_TRUE(label->isShadowEnabled());
    EXPECT_EQ(label->getShadowBlurRadius(), 3);
    EXPECT_EQ(label->getOutlineWidth(), 2);
    // Width 100 is fixed and height 0 leaves the height open, so the label wraps and grows. The
    // text needs more than two lines at size 20, which the height check below relies on.
    Label* boxed =
        Label::createWithTTF("a long sentence that wraps", "f.ttf", 20, {100, 0}, TextHAlignment::Center);
    EXPECT_EQ(boxed->getContentSize().width, 100);
    EXPECT_GT(boxed->getContentSize().height, 20 * Label::kLineHeightEm * 2);
    // A font size of zero gives no label at all, so callers must check for null.
    EXPECT_EQ(Label::createWithTTF("x", "f.ttf", 0), nullptr);

    engine_.registerImage("num.png", {200, 30});
    // Each character takes one 20 x 30 cell, counted from '0' as the first cell. The 200-wide
    // image holds ten cells, and the four digits of "1234" make the label 4 x 20 = 80 wide.
    LabelAtlas* number = LabelAtlas::create("1234", "num.png", 20, 30, '0');
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getContentSize(), (Size{80, 30}));
    number->setString("7");
    EXPECT_EQ(testing::EngineHarness::textOf(number), "7");
    EXPECT_EQ(LabelAtlas::create("1", "absent.png", 20, 30, '0'), nullptr);
}

TEST_F(Widgets, ProgressBarClampsAndFillsFromItsMidpoint) {
    engine_.registerImage("hp.png", {200, 20});
    ProgressTimer* bar = ProgressTimer::create(Sprite::create("hp.png"));
    ASSERT_NE(bar, nullptr);
    bar->setType(ProgressTimer::Type::Bar);
    // Midpoint x 0 anchors the fill at the left edge. The change rate below lets only the width
    // vary, which is why the filled height stays 20 in each row.
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    // Percentages are clamped to 0..100 before the fill is worked out: 50 fills 100 of the 200
    // width, -5 becomes 0 and fills nothing, 130 becomes 100 and fills all 200.
    const struct {
        float set;
        float got;
        float width;
    } rows[] = {{50, 50, 100}, {-5, 0, 0}, {130, 100, 200}};
    for (const auto& row : rows) {
        bar->setPercentage(row.set);
        EXPECT_EQ(bar->getPercentage(), row.got);
        EXPECT_FLOAT_EQ(bar->filledRect().size.width, row.width);
        EXPECT_FLOAT_EQ(bar->filledRect().minX(), 0);
        EXPECT_FLOAT_EQ(bar->filledRect().size.height, 20);
    }
    // There is no bar without a sprite to fill.
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}

TEST_F(Widgets, NineSliceSpriteStretchesToThePreferredSize) {
    engine_.registerImage("panel.png", {90, 60});
    Scale9Sprite* panel = Scale9Sprite::create("panel.png");
    ASSERT_NE(panel, nullptr);
    // With no insets given, the stretchable centre is the middle third of the image: 90 / 3 = 30
    // and 60 / 3 = 20, as both origin and size.
    EXPECT_EQ(panel->getCapInsets(), (Rect{30, 20, 30, 20}));
    panel->setPreferredSize({400, 300});
    EXPECT_EQ(panel->getContentSize(), (Size{400, 300}));
    // Stretching changes the content size only; the original size still describes the source
    // image.
    EXPECT_EQ(panel->getOriginalSize(), (Size{90, 60}));

    // From a sheet's frame: strict runs refuse an unknown one, runs without art get a stand-in.
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("Tilte_Bar.png"), nullptr);
    engine_.usePlaceholderImages({64, 32});
    Scale9Sprite* bar = Scale9Sprite::createWithSpriteFrameName("Tilte_Bar.png");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getOriginalSize(), (Size{64, 32}));
    EXPECT_EQ(SpriteFrameCache::shared().spriteFrameByName("Tilte_Bar.png"), nullptr)
        << "a stand-in is not cached, so the real sheet still wins once it is added";
}

TEST_F(Widgets, ParticlesRunForTheirDurationAndRemoveThemselves) {
    write("burst.plist",
          "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>duration</key><real>0.5</real>"
          "<key>maxParticles</key><integer>40</integer></dict></plist>");
    ParticleSystem* burst = ParticleSystem::create("burst.plist");
    ASSERT_NE(burst, nullptr);
    EXPECT_FLOAT_EQ(burst->getDuration(), 0.5f);
    burst->setAutoRemoveOnFinish(true);
    scene_->addChild(burst);
    // At 0.4 s the 0.5 s effect is still running and must still be in the scene.
    engine_.advanceSeconds(0.4);
    EXPECT_EQ(burst->getParent(), scene_);
    // This makes 0.6 s in all, past the duration, so the effect removes itself. The check counts
    // the scene's children and leaves burst alone, because it may no longer exist.
    engine_.advanceSeconds(0.2);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    EXPECT_EQ(ParticleSystem::create("absent.plist"), nullptr);

    // A run without the art keeps going with a stand-in of the missing effect.
    engine_.usePlaceholderImages();
    ParticleSystem* standIn = ParticleSystem::create("absent.plist");
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(standIn->getDuration(), ParticleSystem::kDurationInfinity);
    EXPECT_TRUE(engine_.logged("absent.plist"));
    standIn->setAutoRemoveOnFinish(true);
    scene_->addChild(standIn);
    engine_.advanceSeconds(5.0);
    EXPECT_EQ(standIn->getParent(), scene_);
    write("broken.plist", "not a property list");
    EXPECT_EQ(ParticleSystem::create("broken.plist"), nullptr) << "a damaged file is no stand-in";
}

TEST_F(Widgets, ScrollViewDragsItsContainerWithinTheContent) {
    ScrollView* view = ScrollView::create({300, 200});
    view->setContentSize({300, 500});
    view->setPosition(100, 100);
    // The window is 200 high and the content 500, so the lowest offset is 200 - 500 = -300, which
    // lines up the top of the content with the top of the window.
    view->setContentOffset(view->minContainerOffset());
    scene_->addChild(view);
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, -300}));
    // Moving the touch up by 100 moves the container by the same amount, from -300 to -200.
    engine_.drag({200, 150}, {200, 250});
    EXPECT_NEAR(view->getContentOffset().y, -200, 1e-3);
    // A drag of 600 would carry the offset from -200 to 400, so it has to be clamped at the
    // maximum.
    engine_.drag({200, 150}, {200, 750});  // beyond the top: stops there
    EXPECT_EQ(view->getContentOffset(), view->maxContainerOffset());
    // The view starts at x 100 and is 300 wide, so a touch at x 900 misses it.
    engine_.drag({900, 150}, {900, 100});  // outside the view: nothing
    EXPECT_EQ(view->getContentOffset(), view->maxContainerOffset());
    // This drag starts at a point that was inside the view before the scaling, so the unchanged
    // offset comes from the zero scale and not from where the touch lands.
    view->setScale(0);  // shrunk to nothing: no window left to drag in
    engine_.drag({150, 150}, {150, 100});
    EXPECT_EQ(view->getContentOffset(), view->maxContainerOffset());
}

TEST_F(Widgets, ScrollViewStartsAtTheTopOfItsContent) {
    struct Row {
        const char* name;
        Size content;
        float offsetY;
    };
    // View 610 x 432, as the lobby's lists use it.
    const Row rows[] = {
        {"taller content", {600, 480}, -48},
        {"much taller content", {600, 2160}, -1728},
        {"shorter content stays at the top", {600, 300}, 132},
        {"content never sized fills the view", {0, 0}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScrollView* view = ScrollView::create({610, 432});
        view->setPosition(269, 76);
        view->setContentSize(row.content);
        // Checked before the view joins a scene: sizing the content is enough to place it, with no
        // frame run and no explicit offset.
        EXPECT_EQ(view->getContentOffset(), (Vec2{0, row.offsetY}));
        EXPECT_EQ(view->getContentOffset(), view->minContainerOffset());
        scene_->addChild(view);
        engine_.drag({500, 200}, {500, 150});  // pulling down past the top: stays at the top
        EXPECT_EQ(view->getContentOffset(), (Vec2{0, row.offsetY}));
        // Taken out before the next row, so that row's drag can't land on this view as well.
        view->removeFromParent();
    }
}

TEST_F(Widgets, EditBoxTellsItsDelegateAndKeepsPasswordsOutOfSight) {
    // Puts the callbacks into one list, so the test can check their order across different kinds
    // and not just that they came.
    struct Delegate : EditBoxDelegate {
        std::vector<std::string> calls;
        void editBoxEditingDidBegin(EditBox*) override { calls.push_back("began"); }
        void editBoxEditingDidEnd(EditBox*) override { calls.push_back("ended"); }
        void editBoxTextChanged(EditBox*, const std::string& text) override {
            calls.push_back("changed " + text);
        }
        void editBoxReturn(EditBox*) override { calls.push_back("return"); }
    } delegate;
    EditBox* box = EditBox::create({300, 50});
    ASSERT_NE(box, nullptr);
    // The delegate is a local passed by address, so it has to outlive the editing calls below.
    box->setDelegate(&delegate);
    box->setPlaceHolder("Password");
    box->setMaxLength(4);
    box->setInputFlag(EditBox::InputFlag::Password);
    box->setReturnType(EditBox::ReturnType::Done);
    // An empty box shows its placeholder as plain text, even with the password flag set.
    EXPECT_EQ(box->getDisplayText(), "Password");
    box->setFont("fonts/POP.otf", 30);
    EXPECT_EQ(box->getPlaceholderFontSize(), 30);  // follows the text until set
    box->setPlaceholderFontSize(20);
    EXPECT_EQ(box->getPlaceholderFontSize(), 20);
    EXPECT_EQ(box->getFontSize(), 30);
    box->beginEditing();
    // With a limit of 4, "ab" goes in whole, "cdef" is cut to "cd" and "g" is dropped. The change
    // callback carries the whole text, not the inserted part, and isn't sent when nothing was
    // added.
    box->insertText("ab");
    box->insertText("cdef");  // only two more fit
    box->insertText("g");     // nothing fits: no change
    // Return also ends the editing, and the delegate hears the end before the return.
    box->sendReturn();
    EXPECT_EQ(box->getText(), "abcd");
    // One bullet stands for each typed character, while getText still returns the real text.
    EXPECT_EQ(box->getDisplayText(), "\u2022\u2022\u2022\u2022");
    EXPECT_EQ(delegate.calls,
              (std::vector<std::string>{"began", "changed ab", "changed abcd", "ended", "return"}));
    EXPECT_EQ(EditBox::create({0, 10}), nullptr);
}

TEST_F(Widgets, WebViewLoadsOnlyWebAddresses) {
    WebView* web = WebView::create({800, 500});
    scene_->addChild(web);
    EXPECT_TRUE(web->loadURL("https://example.org/notice"));
    // A refused address returns false and leaves the earlier page's address in place.
    EXPECT_FALSE(web->loadURL("file:///etc/passwd"));
    EXPECT_EQ(web->getURL(), "https://example.org/notice");
    web->setVisible(false);
    EXPECT_FALSE(web->isVisible());
    EXPECT_EQ(web->getContentSize(), (Size{800, 500}));
}

TEST_F(Widgets, SkeletonPlaysTracksSendsCompletionsAndTakesItsBoxFromTheFile) {
    // An animation lasts until its latest key time, whichever timeline holds it: 0.5 s for "walk"
    // from a bone and 0.25 s for "die" from a slot.
    write("mon.json", R"({"skeleton":{"width":80,"height":120},"animations":{
        "walk":{"bones":{"b":{"rotate":[{"time":0},{"time":0.5}]}}},
        "die":{"slots":{"s":{"color":[{"time":0.25}]}}}}})");
    write("mon.atlas", "mon.png\n");
    SkeletonNode* monster = SkeletonNode::createWithFile("mon.json", "mon.atlas", 0.5f);
    ASSERT_NE(monster, nullptr);
    monster->setPosition(300, 100);
    monster->setScale(2);
    scene_->addChild(monster);
    const Rect box = monster->getBoundingBox();
    EXPECT_EQ(box, (Rect{260, 100, 80, 120}));  // 80 × 120 × 0.5 × 2, centred on x, standing on y

    std::vector<std::string> events;
    // The last argument counts the completed passes of the current animation, so a looping one
    // reports 1, 2 and so on.
    monster->setCompleteListener([&](int track, const std::string& name, int loops) {
        events.push_back(std::to_string(track) + " " + name + " " + std::to_string(loops));
    });
    EXPECT_TRUE(monster->setAnimation(0, "walk", true));
    // The delay of 1.0 s lets "walk" complete at 0.5 s and 1.0 s before "die" takes over and
    // completes at 1.25 s. All three fall within the 1.5 s advanced below.
    EXPECT_TRUE(monster->addAnimation(0, "die", false, 1.0f));
    // An unknown name is refused and must not disturb track 0 or add an event.
    EXPECT_FALSE(monster->setAnimation(1, "fly", false));
    engine_.advanceSeconds(1.5);
    EXPECT_EQ(events, (std::vector<std::string>{"0 walk 1", "0 walk 2", "0 die 1"}));
    // A finished animation that doesn't loop stays the track's current one.
    EXPECT_EQ(monster->getCurrentAnimation(0), "die");

    // Time scale of the node doubles the pace.
    events.clear();
    monster->setTimeScale(2);
    monster->setAnimation(0, "walk", true);
    engine_.advanceSeconds(1.0);
    // At double pace the 0.5 s walk completes each 0.25 s, so four times in one second.
    EXPECT_EQ(events.size(), 4u);

    // Unlike sprites and particles, a skeleton with missing files gets a 100 x 100 placeholder
    // without usePlaceholderImages being called.
    SkeletonNode* missing = SkeletonNode::createWithFile("absent.json", "absent.atlas", 1.0f);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getBoundingBox().size, (Size{100, 100}));
    EXPECT_TRUE(missing->setAnimation(0, "anything", false));  // placeholders still complete
}

TEST_F(Widgets, ACompletionListenerMayRemoveItsSkeleton) {
    write("m.json", R"({"skeleton":{"width":10,"height":10},"animations":{"hit":{"x":[{"time":0.1}]}}})");
    SkeletonNode* monster = SkeletonNode::createWithFile("m.json", "m.atlas");
    scene_->addChild(monster);
    // Looping at 0.1 s would give about ten completions in the second below, so a count of one
    // proves that removal inside the callback stops the rest. The node must also get through the
    // call that removes it.
    monster->setAnimation(0, "hit", true);
    int calls = 0;
    monster->setCompleteListener([&](int, const std::string&, int) {
        ++calls;
        monster->removeFromParentAndCleanup(true);
    });
    engine_.advanceSeconds(1.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(Widgets, ACompletionListenerMayClearAndRestartItsTracks) {
    write("m.json", R"({"skeleton":{"width":10,"height":10},"animations":{
        "hit":{"x":[{"time":0.1}]},"idle":{"x":[{"time":0.5}]}}})");
    SkeletonNode* monster = SkeletonNode::createWithFile("m.json", "m.atlas");
    scene_->addChild(monster);
    std::vector<std::string> events;
    monster->setCompleteListener([&](int track, const std::string& name, int) {
        events.push_back(name);
        // Restarting on "hit" alone lets "idle" finish; otherwise each completion of "idle" would
        // start it again.
        if (name != "hit") return;
        // The track the completion came from is gone and made anew while it is reported.
        monster->clearTracks();
        monster->setAnimation(track, "idle", false);
    });
    // The second pass starts with "idle" still current, so setAnimation also has to replace a
    // finished animation.
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        events.clear();
        monster->setAnimation(0, "hit", loop);
        monster->addAnimation(0, "hit", false);  // queued, and dropped by the clear
        // "hit" takes 0.1 s and "idle" 0.5 s, so both complete by 0.6 s. A surviving queued or
        // looping "hit" would add a further event.
        engine_.advanceSeconds(1.0);
        EXPECT_EQ(events, (std::vector<std::string>{"hit", "idle"}));
        EXPECT_EQ(monster->getCurrentAnimation(0), "idle");
    }
}

}  // namespace
}  // namespace gn
