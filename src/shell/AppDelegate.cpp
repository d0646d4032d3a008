/*
 * Starts the game in a fixed order: services, view, search paths, director settings, then the
 * first scene. The search paths come before any scene is made, so the scene can name its files
 * without their folders. A host that wants another first screen has to choose it before launching,
 * because the choice is read just once, there.
 */
#include "shell/AppDelegate.h"

#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/resources/FileUtils.h"
#include "platform/services/Purchases.h"
#include "platform/services/VideoAds.h"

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
    // A view the platform part has already set is kept; the game makes its own only when there is
    // none.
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
    // The title is run directly; a development host's other first screen comes through the
    // loading scene like any switch.
    director.runWithScene(firstScreen_ == Screen::Title ? directSceneOf(Screen::Title)
                                                        : loadingSceneOf(firstScreen_));
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    gn::Director::shared().stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
    gn::Director::shared().startAnimation();
}

bool AppDelegate::setFirstScreen(std::string_view name) {
    const std::optional<Screen> screen = screenNamed(name);
    if (!screen) return false;
    // Set only after the name is found, so an unknown name leaves the earlier choice in place.
    firstScreen_ = *screen;
    return true;
}

AppDelegate& loadGameLibrary() {
    // The lambda logs before the object is constructed. Its result is built directly in the
    // static, with no temporary, so the address the object has while registering itself stays
    // valid.
    static AppDelegate application = [] {
        gn::engineLog("Gravenook: game library loaded");
        return AppDelegate();
    }();
    return application;
}

}  // namespace gravenook
