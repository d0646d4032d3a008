// The `gravenook` program, headless for now: starts the engine with a demo scene (sprites on
// stand-in images running actions, a label, a menu), runs a number of frames at the fixed
// frame time and exits 0.
//
//   gravenook [--headless] [--frames N]      (N defaults to 120)
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Director.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemSprite.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kDefaultFrames = 120;
constexpr int kMaxFrames = 1'000'000;

struct DemoSprite {
    const char* image;
    gn::Size size;
    gn::Vec2 position;
    gn::Vec2 hop;
};

constexpr std::array kDemoSprites{
    DemoSprite{"demo_hero.png", {96, 128}, {200, 180}, {120, 0}},
    DemoSprite{"demo_monster.png", {128, 128}, {800, 180}, {-160, 0}},
    DemoSprite{"demo_orb.png", {32, 32}, {568, 420}, {0, 60}},
};

gn::Scene* makeDemoScene() {
    gn::TextureCache& textures = gn::TextureCache::shared();
    for (const DemoSprite& demo : kDemoSprites) textures.registerStandIn(demo.image, demo.size);
    textures.registerStandIn("demo_button.png", {160, 64});

    gn::Scene* scene = gn::Scene::create();
    gn::Layer* layer = gn::Layer::create();
    scene->addChild(layer);
    for (const DemoSprite& demo : kDemoSprites) {
        gn::Sprite* sprite = gn::Sprite::create(demo.image);
        if (!sprite) continue;
        sprite->setPosition(demo.position);
        sprite->runAction(gn::RepeatForever::create(gn::Sequence::create(
            gn::MoveBy::create(0.5f, demo.hop), gn::FadeTo::create(0.25f, 128), gn::MoveBy::create(0.5f, demo.hop * -1.0f),
            gn::FadeTo::create(0.25f, 255), nullptr)));
        layer->addChild(sprite);
    }
    gn::Label* title = gn::Label::createWithTTF("Gravenook", "fonts/POP.otf", 48);
    title->setPosition(568, 560);
    layer->addChild(title);
    auto* start = gn::MenuItemSprite::createWithFiles("demo_button.png", "", [](gn::Ref*) { gn::engineLog("demo: start pressed"); });
    if (start) {
        start->setPosition(568, 80);
        layer->addChild(gn::Menu::create(start));
    }
    return scene;
}

class DemoApplication : public gn::Application {
public:
    bool applicationDidFinishLaunching() override {
        gn::Director::shared().runWithScene(makeDemoScene());
        return true;
    }
    void applicationDidEnterBackground() override { gn::Director::shared().stopAnimation(); }
    void applicationWillEnterForeground() override { gn::Director::shared().startAnimation(); }
};

bool parseFrames(const char* text, int& frames) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || value < 0 || value > kMaxFrames) return false;
    frames = static_cast<int>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = kDefaultFrames;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--headless") continue;
        if (arg == "--frames" && i + 1 < argc && parseFrames(argv[i + 1], frames)) {
            ++i;
            continue;
        }
        std::fprintf(stderr, "usage: gravenook [--headless] [--frames N]  (0 <= N <= %d)\n", kMaxFrames);
        return 2;
    }
    gn::engineLog("gravenook: headless run of %d frames", frames);
    DemoApplication app;
    if (!app.launch()) {
        gn::engineLog("gravenook: launch failed");
        return 1;
    }
    const int run = app.runFrames(frames);
    gn::Director::shared().reset();
    gn::engineLog("gravenook: %d frames run, exiting", run);
    return 0;
}
