#include "shell/AppDelegate.h"

#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/resources/FileUtils.h"
#include "platform/services/Purchases.h"
#include "platform/services/VideoAds.h"
#include "shell/Logo.h"

#include <string>
#include <vector>

namespace gravenook {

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
    gn::GraphicsView::setEngineView(view);

    gn::FileUtils::shared().setSearchPaths(
        std::vector<std::string>(kResourceFolders.begin(), kResourceFolders.end()));

    gn::Director& director = gn::Director::shared();
    director.setDisplayStats(false);
    director.setAnimationInterval(kFrameIntervalSeconds);
    director.runWithScene(Logo::createScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    gn::Director::shared().stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
    gn::Director::shared().startAnimation();
}

AppDelegate& loadGameLibrary() {
    static AppDelegate application = [] {
        gn::engineLog("Gravenook: game library loaded");
        return AppDelegate();
    }();
    return application;
}

}  // namespace gravenook
