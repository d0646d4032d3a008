// Engine frame costs: one frame of 200 sprites each running a sequence of moves, fades and
// call-backs; and a menu hit test among 100 items.
#include "platform/actions/Actions.h"
#include "platform/engine/Director.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemSprite.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kSprites = 200;
constexpr int kMenuItems = 100;
// A fixed step, so the actions advance equally each frame however long the frame really takes.
constexpr float kFrameSeconds = 1.0f / 60.0f;

// Times whole main-loop passes over a 20 by 10 grid of sprites; building the scene stays outside
// the timed loop.
void BM_FrameWith200ActingSprites(benchmark::State& state) {
    gn::Director& director = gn::Director::shared();
    director.reset();
    gn::TextureCache::shared().registerStandIn("bench_sprite.png", {32, 32});
    gn::Scene* scene = gn::Scene::create();
    director.runWithScene(scene);
    director.mainLoop(kFrameSeconds);
    long callbacks = 0;
    for (int i = 0; i < kSprites; ++i) {
        gn::Sprite* sprite = gn::Sprite::create("bench_sprite.png");
        sprite->setPosition(static_cast<float>(i % 20) * 50, static_cast<float>(i / 20) * 60);
        // One round lasts 1 second (0.3 + 0.2 + 0.3 + 0.2) and makes two call-backs. It ends at
        // the position and opacity 255 it repeats from, so the load stays even over any number of
        // frames.
        sprite->runAction(gn::RepeatForever::create(gn::Sequence::create(
            gn::MoveBy::create(0.3f, {40, 0}), gn::FadeTo::create(0.2f, 100),
            gn::CallFunc::create([&] { ++callbacks; }), gn::MoveBy::create(0.3f, {-40, 0}),
            gn::FadeTo::create(0.2f, 255), gn::CallFunc::create([&] { ++callbacks; }), nullptr)));
        scene->addChild(sprite);
    }
    long drawn = 0;
    // Walks the scene tree and counts the nodes reached, which puts the cost of the traversal into
    // the frame without drawing anything.
    director.setDrawHook([&](gn::Scene& root) {
        root.visit([&](gn::Node&, const gn::AffineTransform&, std::uint8_t) { ++drawn; });
    });
    for (auto _ : state) director.mainLoop(kFrameSeconds);
    benchmark::DoNotOptimize(callbacks);
    benchmark::DoNotOptimize(drawn);
    // The actions and the draw hook hold references to the local counters, so the Director is
    // reset before the function returns.
    director.reset();
    gn::TextureCache::shared().clearStandIns();
}
BENCHMARK(BM_FrameWith200ActingSprites);

// Times only itemForTouch, on a 10 by 10 grid whose spacing of 100 by 55 keeps the 80 by 40
// buttons from overlapping, so the point matches a single item.
void BM_MenuHitTestAmong100Items(benchmark::State& state) {
    gn::Director& director = gn::Director::shared();
    director.reset();
    gn::TextureCache::shared().registerStandIn("bench_button.png", {80, 40});
    gn::Scene* scene = gn::Scene::create();
    std::vector<gn::MenuItem*> items;
    for (int i = 0; i < kMenuItems; ++i) {
        auto* item = gn::MenuItemSprite::createWithFiles("bench_button.png", "", nullptr);
        item->setPosition(50 + static_cast<float>(i % 10) * 100, 50 + static_cast<float>(i / 10) * 55);
        items.push_back(item);
    }
    gn::Menu* menu = gn::Menu::createWithArray(items);
    // The shift and the scale make the hit test convert the point through a real transform.
    menu->setPosition(20, 10);
    menu->setScale(0.9f);
    scene->addChild(menu);
    director.runWithScene(scene);
    director.mainLoop(kFrameSeconds);
    // The first item drawn is the last one asked: the worst case walks every item.
    const gn::Vec2 point = menu->convertToWorldSpace({50, 50});
    for (auto _ : state) benchmark::DoNotOptimize(menu->itemForTouch(point));
    director.reset();
    gn::TextureCache::shared().clearStandIns();
}
BENCHMARK(BM_MenuHitTestAmong100Items);

}  // namespace
