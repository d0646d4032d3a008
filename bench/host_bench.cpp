// The desktop renderer's cost: one frame of the demo scene with 200 sprites (real pixels, some
// turned, some translucent) and 50 labels, drawn by SDL's software renderer into memory.
#include "DemoScene.h"
#include "platform/engine/Director.h"
#include "platform/host/SceneRenderer.h"
#include "platform/host/SdlSession.h"
#include "platform/resources/FileUtils.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/Scene.h"
#include "support/ScreenPixels.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kSprites = 200;
constexpr int kLabels = 50;
constexpr const char* kSpriteFile = "bench_sprite.png";

void BM_SoftwareRendererDemoFrame(benchmark::State& state) {
    gn::host::SdlSession session(gn::host::SdlSession::Mode::Headless);
    if (!session.ok()) {
        state.SkipWithError(session.error().c_str());
        return;
    }
    gn::host::testsupport::TempFolder folder;
    gn::host::testsupport::writePng(
        folder.file(kSpriteFile), 48, 48,
        {{{0, 0, 48, 48}, {200, 120, 40, 255}}, {{8, 8, 32, 32}, {40, 160, 220, 200}}});
    gn::FileUtils::shared().setSearchPaths({folder.path()});
    gn::TextureCache::shared().setMissingImagePolicy(gn::MissingImagePolicy::Placeholder);

    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1136, 640, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        gn::host::SceneRenderer drawing(renderer);
        gn::RefPtr<gn::Scene> scene(gn::Scene::create());
        scene->addChild(gn::host::DemoLayer::createWithLoad(kSprites, kLabels, kSpriteFile));
        gn::Director& director = gn::Director::shared();
        for (auto _ : state) {
            drawing.draw(*scene, director.getSurface());
            SDL_RenderFlush(renderer);
        }
        scene->removeAllChildren();
    }
    gn::AutoreleasePool::shared().drain();
    gn::TextureCache::shared().removeAllTextures();
    gn::FileUtils::shared().setSearchPaths({});
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_SoftwareRendererDemoFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
