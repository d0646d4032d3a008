#include "shell/AppDelegate.h"

#include "battle/GameScene.h"
#include "lobby/HelloWorld.h"
#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/resources/FileUtils.h"
#include "platform/services/Purchases.h"
#include "platform/services/VideoAds.h"
#include "results/GameResult.h"
#include "results/RankScene.h"
#include "shell/LoadingScene.h"
#include "shell/Logo.h"
#include "shell/StoryScene.h"
#include "shop/ShopScene.h"
#include "stages/StageScene.h"
#include "stages/StageScene2.h"

#include <string>
#include <vector>

namespace gravenook {
namespace {

struct NamedScreen {
    std::string_view name;
    gn::Scene* (*scene)();  // null: the title, run directly
};

constexpr std::array<NamedScreen, 9> kNamedScreens{{
    {"title", nullptr},
    {"story", &LoadingScene<StoryScene>::scene},
    {"lobby", &LoadingScene<HelloWorld>::scene},
    {"battle", &LoadingScene<GameScene>::scene},
    {"result", &LoadingScene<GameResult>::scene},
    {"records", &LoadingScene<RankScene>::scene},
    {"shop", &LoadingScene<ShopScene>::scene},
    {"stages", &LoadingScene<StageScene>::scene},
    {"tower", &LoadingScene<StageScene2>::scene},
}};

}  // namespace

void AppDelegate::initGLContextAttrs() {
    gn::GraphicsView::setGLContextAttrs(kContextAttrs);
}

bool AppDelegate::applicationDidFinishLaunching() {
    // The services report through their own callbacks later; nothing to look at here.
    gn::videoAds().initialise();
    gn::purchases().initialise();

    gn::GraphicsView* view = gn::GraphicsView::engineView();
    if (!view) {
        view = gn::GraphicsView::create(std::string(kWindowTitle));
        gn::GraphicsView::setEngineView(view);
    }
    view->setDesignResolutionSize(gn::DesignSurface::kDesignSize, gn::DesignSurface::Policy::ShowAll);

    gn::FileUtils::shared().setSearchPaths(
        std::vector<std::string>(kResourceFolders.begin(), kResourceFolders.end()));

    gn::Director& director = gn::Director::shared();
    director.setDisplayStats(false);
    director.setAnimationInterval(kFrameIntervalSeconds);
    director.runWithScene(firstScene_ ? firstScene_() : Logo::createScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    gn::Director::shared().stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
    gn::Director::shared().startAnimation();
}

bool AppDelegate::setFirstScreen(std::string_view name) {
    for (const NamedScreen& screen : kNamedScreens) {
        if (screen.name == name) {
            firstScene_ = screen.scene;
            return true;
        }
    }
    return false;
}

AppDelegate& loadGameLibrary() {
    static AppDelegate application = [] {
        gn::engineLog("Gravenook: game library loaded");
        return AppDelegate();
    }();
    return application;
}

}  // namespace gravenook
