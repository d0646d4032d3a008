/*
 * Launches the application object on the headless engine and checks what it leaves in the shared
 * objects: the view and its design size, the search folders, the frame interval, the title, and
 * the first calls on the ad and purchase services. The fixture puts recording fakes into the
 * global service slots, keeps what was there before, and puts it back afterwards. launch() is left
 * to the tests themselves, so that one can prepare a view or asset files around it. The title
 * becomes the running scene when a frame has run, so tests that need it step the engine first.
 */
#include "TitleTestSupport.h"
#include "platform/engine/Director.h"
#include "platform/engine/GraphicsView.h"
#include "platform/resources/FileUtils.h"
#include "shell/AppDelegate.h"
#include "shell/Logo.h"
#include "support/fakes/RecordingPurchases.h"
#include "support/fakes/RecordingVideoAds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace gravenook {
namespace {

class AppDelegateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With no view installed, launch() has to make its own; a view left by an earlier test
        // would be kept instead.
        gn::GraphicsView::setEngineView(nullptr);
        auto ads = std::make_unique<gn::RecordingVideoAds>();
        // The pointer is taken before the move hands ownership to the global slot, and it is good
        // until TearDown replaces the fake.
        ads_ = ads.get();
        previousAds_ = gn::installVideoAds(std::move(ads));
        auto store = std::make_unique<gn::RecordingPurchases>();
        purchases_ = store.get();
        previousPurchases_ = gn::installPurchases(std::move(store));
    }
    void TearDown() override {
        // The scenes go first, while the fakes are still installed to take any call made during
        // their teardown. The destructor of world_ resets the engine a second time.
        world_.engine.reset();
        gn::GraphicsView::setEngineView(nullptr);
        gn::installVideoAds(std::move(previousAds_));
        gn::installPurchases(std::move(previousPurchases_));
    }

    // Declared before app_, so it is built first and destroyed last: the application object lives
    // entirely within the world's settings, audio and device.
    test::TitleWorld world_;
    AppDelegate app_;
    gn::RecordingVideoAds* ads_ = nullptr;
    gn::RecordingPurchases* purchases_ = nullptr;

private:
    std::unique_ptr<gn::VideoAds> previousAds_;
    std::unique_ptr<gn::Purchases> previousPurchases_;
};

TEST_F(AppDelegateTest, LaunchConfiguresTheEngineAndRunsTheTitle) {
    ASSERT_TRUE(app_.launch());

    EXPECT_EQ(gn::GraphicsView::glContextAttrs(), (gn::GLContextAttrs{8, 8, 8, 8, 24, 8}));
    EXPECT_EQ(ads_->calls(), std::vector<std::string>{"initialise"});
    ASSERT_FALSE(purchases_->calls().empty());
    // Only the first purchase call is fixed here, whereas the ad calls above are compared as a
    // complete list.
    EXPECT_EQ(purchases_->calls().front().kind, gn::RecordingPurchases::Call::Kind::Initialise);

    gn::GraphicsView* view = gn::GraphicsView::engineView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getTitle(), "Gravenook");
    EXPECT_EQ(view->getDesignResolutionSize().width, 1136.0f);
    EXPECT_EQ(view->getDesignResolutionSize().height, 640.0f);

    const std::vector<std::string> folders{"Sprite",
                                           "Spine",
                                           "fonts",
                                           "ValtrixSound/1.BGM",
                                           "ValtrixSound/2.Effect/01 Interface Effect",
                                           "ValtrixSound/2.Effect/02 Character Effect",
                                           "ValtrixSound/2.Effect/03 Skill Effect",
                                           "ValtrixSound/2.Effect/04 Item Effect",
                                           "ValtrixSound/2.Effect/06 Demon Effect",
                                           "ValtrixSound/2.Effect/08 UNIT EFFECT"};
    // The order is part of the check, because a bare file name resolves to the first folder that
    // holds it.
    EXPECT_EQ(gn::FileUtils::shared().searchPaths(), folders);

    gn::Director& director = gn::Director::shared();
    EXPECT_FALSE(director.isDisplayStats());
    // The float is widened, not recomputed: 1.0 / 60 in double differs from 0.016666668f from
    // about the ninth decimal on, and an exact comparison with it would fail.
    EXPECT_EQ(director.getAnimationInterval(), static_cast<double>(0.016666668f));
    EXPECT_EQ(director.getScheduler().frameInterval(), 0.016666668f);

    // Run directly: the title is the running scene after one frame, with no loading scene.
    world_.engine.stepFrames(1);
    EXPECT_NE(world_.running<Logo>(), nullptr);
}

TEST_F(AppDelegateTest, AnExistingViewIsKeptWithItsTitleAndGetsTheDesignSize) {
    gn::GraphicsView* own = gn::GraphicsView::create("Platform window");
    gn::GraphicsView::setEngineView(own);
    // A different size to start from, so the checks below fail if launch() leaves the surface
    // alone.
    gn::Director::shared().getSurface().setDesignResolutionSize({480, 320});

    ASSERT_TRUE(app_.launch());

    EXPECT_EQ(gn::GraphicsView::engineView(), own);
    EXPECT_EQ(own->getTitle(), "Platform window");
    EXPECT_EQ(own->getDesignResolutionSize().width, 1136.0f);
    EXPECT_EQ(own->getDesignResolutionSize().height, 640.0f);

    // Show-all on a wider screen: the whole surface, one scale, borders left and right.
    own->setFrameSize({2272, 1080});
    const gn::Rect fit = gn::Director::shared().getSurface().viewport();
    EXPECT_FLOAT_EQ(fit.size.height, 1080.0f);
    // The scale is the smaller of 2272 / 1136 = 2 and 1080 / 640 = 1.6875, which makes the width
    // 1917 and leaves 355 for the two borders.
    EXPECT_FLOAT_EQ(fit.size.width, 1136.0f * 1080.0f / 640.0f);
    EXPECT_GT(fit.origin.x, 0.0f);
}

TEST_F(AppDelegateTest, ABareNameResolvesToTheFirstListedFolderThatHasIt) {
    const std::filesystem::path root = std::filesystem::path(GRAVENOOK_BINARY_DIR) / "app_delegate_assets";
    std::filesystem::remove_all(root);
    for (const char* folder : {"Spine", "ValtrixSound/2.Effect/01 Interface Effect", "ValtrixSound/1.BGM"}) {
        std::filesystem::create_directories(root / folder);
        // The content names the folder, so reading the file tells which copy was found. "Sprite"
        // comes first in the search list but gets no copy, so the search has to move on to
        // "Spine".
        std::ofstream(root / folder / "IE01.wav") << folder;
    }
    ASSERT_TRUE(app_.launch());
    gn::FileUtils::shared().setResourceRoot(root.string());

    EXPECT_EQ(gn::FileUtils::shared().getStringFromFile("IE01.wav"), "Spine");
    // The file utilities are shared by the whole process, so the root is put back before the
    // folder is deleted.
    gn::FileUtils::shared().setResourceRoot({});
    std::filesystem::remove_all(root);
}

TEST_F(AppDelegateTest, BackgroundAndForegroundOnlyStopAndStartTheFrameLoop) {
    ASSERT_TRUE(app_.launch());
    world_.engine.stepFrames(1);
    Logo* title = world_.running<Logo>();
    ASSERT_NE(title, nullptr);

    // No frame runs between a return to the foreground and the next stop, so the title's 0.1 s
    // delay is still pending when the loop ends.
    for (int round = 0; round < 3; ++round) {
        app_.enterBackground();
        EXPECT_FALSE(gn::Director::shared().isAnimating());
        world_.engine.advanceSeconds(1.0);  // frames while stopped run no timer
        EXPECT_EQ(title->imagesLoaded(), 0);
        app_.enterForeground();
        EXPECT_TRUE(gn::Director::shared().isAnimating());
    }
    EXPECT_EQ(world_.running<Logo>(), title);
    EXPECT_FALSE(world_.audio->calls().empty());
    EXPECT_EQ(world_.audio->calls().back().kind, gn::AudioCall::Kind::PlayMusic);  // music untouched

    world_.finishLoading();
    EXPECT_EQ(title->imagesLoaded(), 3);  // the title carries on where it stopped
}

}  // namespace
}  // namespace gravenook
