// The desktop renderer's cost: one frame of the demo scene with 200 sprites (real pixels, some
// turned, some translucent) and 50 labels, drawn by SDL's software renderer into memory; and
// the floor it is measured against, the same 200 sprites put on the same target with plain
// SDL copies and nothing else.
#include "DemoScene.h"
#include "platform/engine/Director.h"
#include "platform/host/SceneRenderer.h"
#include "platform/host/SdlSession.h"
#include "platform/resources/FileUtils.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/Scene.h"
#include "support/ScreenPixels.h"

#include <SDL_image.h>
#include <benchmark/benchmark.h>

namespace {

constexpr int kSprites = 200;
constexpr int kLabels = 50;
constexpr const char* kSpriteFile = "bench_sprite.png";
constexpr int kSpriteSide = 48;
constexpr int kSurfaceWidth = 1136;
constexpr int kSurfaceHeight = 640;

// The demo's sprite: an orange square with a translucent blue one inside.
bool writeSprite(const gn::host::testsupport::TempFolder& folder) {
    return gn::host::testsupport::writePng(
        folder.file(kSpriteFile), kSpriteSide, kSpriteSide,
        {{{0, 0, kSpriteSide, kSpriteSide}, {200, 120, 40, 255}}, {{8, 8, 32, 32}, {40, 160, 220, 200}}});
}

// A software renderer drawing into a surface of the design size, as the headless host does.
class SoftwareTarget {
public:
    SoftwareTarget()
        : surface_(
              SDL_CreateRGBSurfaceWithFormat(0, kSurfaceWidth, kSurfaceHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {}
    ~SoftwareTarget() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

void BM_SoftwareRendererDemoFrame(benchmark::State& state) {
    gn::host::SdlSession session(gn::host::SdlSession::Mode::Headless);
    if (!session.ok()) {
        state.SkipWithError(session.error().c_str());
        return;
    }
    gn::host::testsupport::TempFolder folder;
    writeSprite(folder);
    gn::FileUtils::shared().setSearchPaths({folder.path()});
    gn::TextureCache::shared().setMissingImagePolicy(gn::MissingImagePolicy::Placeholder);

    SoftwareTarget target;
    {
        gn::host::SceneRenderer drawing(target.renderer());
        gn::RefPtr<gn::Scene> scene(gn::Scene::create());
        scene->addChild(gn::host::DemoLayer::createWithLoad(kSprites, kLabels, kSpriteFile));
        gn::Director& director = gn::Director::shared();
        for (auto _ : state) {
            drawing.draw(*scene, director.getSurface());
            SDL_RenderFlush(target.renderer());
        }
        scene->removeAllChildren();
    }
    gn::AutoreleasePool::shared().drain();
    gn::TextureCache::shared().removeAllTextures();
    gn::FileUtils::shared().setSearchPaths({});
}
BENCHMARK(BM_SoftwareRendererDemoFrame)->Unit(benchmark::kMicrosecond);

// The demo's measurement grid by hand: each sprite centred on its place, turned by its angle,
// at its opacity, with one SDL copy each.
void BM_PlainSdlCopiesOfTheDemoSprites(benchmark::State& state) {
    gn::host::SdlSession session(gn::host::SdlSession::Mode::Headless);
    if (!session.ok()) {
        state.SkipWithError(session.error().c_str());
        return;
    }
    gn::host::testsupport::TempFolder folder;
    writeSprite(folder);
    SoftwareTarget target;
    SDL_Renderer* renderer = target.renderer();
    SDL_Surface* image = IMG_Load(folder.file(kSpriteFile).c_str());
    SDL_Texture* texture = image ? SDL_CreateTextureFromSurface(renderer, image) : nullptr;
    if (image) SDL_FreeSurface(image);
    if (!texture) {
        state.SkipWithError("cannot make the sprite's texture");
        return;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    constexpr int kColumns = 20;
    constexpr float kHalf = kSpriteSide / 2.0f;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < kSprites; ++i) {
            const float x = 40.0f + static_cast<float>(i % kColumns) * 55.0f;
            const float y = kSurfaceHeight - (40.0f + static_cast<float>(i / kColumns) * 56.0f);
            const SDL_FRect destination{x - kHalf, y - kHalf, kSpriteSide, kSpriteSide};
            SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(155 + i % 100));
            SDL_RenderCopyExF(renderer, texture, nullptr, &destination, static_cast<double>(i % 4) * 15.0,
                              nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderFlush(renderer);
    }
    SDL_DestroyTexture(texture);
}
BENCHMARK(BM_PlainSdlCopiesOfTheDemoSprites)->Unit(benchmark::kMicrosecond);

}  // namespace
