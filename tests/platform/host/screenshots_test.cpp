// Screenshots read back from the renderer that drew them: at the renderer's own size (a window
// need not be the design size), opaque, and a failed or missed one named as such.
#include "platform/host/Screenshots.h"

#include "platform/host/SceneRenderer.h"
#include "platform/host/SdlSession.h"
#include "support/EngineHarness.h"
#include "support/ScreenPixels.h"

#include <gtest/gtest.h>

#include <memory>

namespace gn::host {
namespace {

using testsupport::describe;
using testsupport::loadPng;
using testsupport::near;
using testsupport::pixelAt;
using testsupport::Rgba;

struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
using testsupport::Surface;

class Screenshots : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session_.ok()) << session_.error();
        // Not the design size: a resized window's picture is its own size.
        target_.reset(SDL_CreateRGBSurfaceWithFormat(0, 300, 200, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_NE(target_, nullptr);
        renderer_.reset(SDL_CreateSoftwareRenderer(target_.get()));
        ASSERT_NE(renderer_, nullptr);
    }

    testing::EngineHarness engine_;
    SdlSession session_{SdlSession::Mode::Headless};
    testsupport::TempFolder folder_;
    Surface target_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
};

TEST_F(Screenshots, APictureIsWrittenAtTheRenderersSizeAndOpaque) {
    // Drawn translucent over a cleared-transparent target: on screen it is opaque all the same.
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
    SDL_RenderClear(renderer_.get());
    SDL_SetRenderDrawColor(renderer_.get(), 200, 40, 10, 128);
    const SDL_Rect left{0, 0, 150, 200};
    SDL_RenderFillRect(renderer_.get(), &left);
    const std::string file = folder_.file("shot.png");
    ASSERT_EQ(saveRenderedPng(renderer_.get(), file), "");

    const Surface image = loadPng(file);
    ASSERT_NE(image, nullptr) << IMG_GetError();
    EXPECT_EQ(image->w, 300);
    EXPECT_EQ(image->h, 200);
    const Rgba drawn = pixelAt(image.get(), 10, 10);
    EXPECT_TRUE(near(drawn, {200, 40, 10, 255})) << describe(drawn);
    EXPECT_EQ(drawn.a, 255);
    EXPECT_EQ(pixelAt(image.get(), 290, 190).a, 255);
}

TEST_F(Screenshots, FailuresAndMissedFramesAreNamed) {
    SceneRenderer drawing(renderer_.get());
    ScreenshotTaker taker({{folder_.file("a.png"), 3}, {folder_.file("b.png"), 8}});
    EXPECT_EQ(taker.takeDue(2, drawing), "") << "nothing is due at frame 2";
    // No scene runs on the reset engine.
    EXPECT_NE(taker.takeDue(3, drawing).find("no scene runs at frame 3"), std::string::npos);
    EXPECT_EQ(taker.missed(8), "");
    EXPECT_NE(taker.missed(7).find("ended before frame 8; no screenshot " + folder_.file("b.png")),
              std::string::npos)
        << taker.missed(7);

    EXPECT_NE(saveRenderedPng(renderer_.get(), folder_.file("no-such-folder/c.png")), "");
}

}  // namespace
}  // namespace gn::host
