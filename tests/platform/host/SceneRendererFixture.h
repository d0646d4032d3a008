// The scene renderer drawn for real: SDL's software renderer over a surface of the design size,
// the engine reset, and two images made on the spot. Shared by the renderer's test files.
#pragma once

#include "platform/engine/Director.h"
#include "platform/host/SceneRenderer.h"
#include "platform/host/SdlSession.h"
#include "platform/scene/Scene.h"
#include "support/EngineHarness.h"
#include "support/ScreenPixels.h"

#include <gtest/gtest.h>

#include <memory>

namespace gn::host {

using testsupport::Block;
using testsupport::describe;
using testsupport::near;
using testsupport::pixelAt;
using testsupport::Rgba;

constexpr Rgba kRed{255, 0, 0};
constexpr Rgba kGreen{0, 255, 0};
constexpr Rgba kBlue{0, 0, 255};
constexpr Rgba kBlack{0, 0, 0};
constexpr Rgba kWhite{255, 255, 255};
// The placeholder fill blended over the black background.
constexpr Rgba kPlaceholderOnBlack{39, 60, 86};

// A software renderer over a surface of the design size, the engine reset, and four images:
// "halves.png" (20 x 10, left red, right blue), "digits.png" (a map of three 10 x 10 glyphs:
// red, green, blue), "quarters.png" (20 x 20: top left red, top right green, bottom left blue,
// bottom right white) and "quarters_turned.png" (the same picture stored a quarter turn
// clockwise, as a sheet packer turns a frame).
class SceneRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session_.ok()) << session_.error();
        ASSERT_TRUE(
            testsupport::writePng(folder_.file("halves.png"), 20, 10,
                                  {{{0, 0, 10, 10}, {255, 0, 0, 255}}, {{10, 0, 10, 10}, {0, 0, 255, 255}}}));
        ASSERT_TRUE(testsupport::writePng(folder_.file("digits.png"), 30, 10,
                                          {{{0, 0, 10, 10}, {255, 0, 0, 255}},
                                           {{10, 0, 10, 10}, {0, 255, 0, 255}},
                                           {{20, 0, 10, 10}, {0, 0, 255, 255}}}));
        ASSERT_TRUE(testsupport::writePng(folder_.file("quarters.png"), 20, 20,
                                          {{{0, 0, 10, 10}, kRed},
                                           {{10, 0, 10, 10}, kGreen},
                                           {{0, 10, 10, 10}, kBlue},
                                           {{10, 10, 10, 10}, kWhite}}));
        ASSERT_TRUE(testsupport::writePng(folder_.file("quarters_turned.png"), 20, 20,
                                          {{{10, 0, 10, 10}, kRed},
                                           {{10, 10, 10, 10}, kGreen},
                                           {{0, 0, 10, 10}, kBlue},
                                           {{0, 10, 10, 10}, kWhite}}));
        engine_.setFixtureFolder(folder_.path());
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1136, 640, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface_, nullptr);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr);
        drawing_ = std::make_unique<SceneRenderer>(renderer_);
        scene_ = engine_.runScene(Scene::create());
    }

    void TearDown() override {
        engine_.reset();
        drawing_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }

    void draw() {
        drawing_->draw(*scene_, Director::shared().getSurface());
        SDL_RenderFlush(renderer_);
    }
    // A design point's pixel (design y up, surface y down), at scale 1.
    Rgba at(float x, float y) { return pixelAt(surface_, static_cast<int>(x), static_cast<int>(640 - y)); }

    SdlSession session_{SdlSession::Mode::Headless};
    testsupport::TempFolder folder_;
    testing::EngineHarness engine_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> drawing_;
    Scene* scene_ = nullptr;
};

}  // namespace gn::host
