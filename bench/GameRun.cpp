/*
 * Starts a headless game inside the benchmark process and takes it down again. The constructor
 * turns the arguments into host options, installs the services and launches the application,
 * stopping at the first failure and keeping its text in error_ instead of throwing. The destructor
 * therefore runs after a failed start too, and clears the engine's shared state so that the next
 * GameRun in the process does not inherit it.
 */
#include "GameRun.h"

#include "app/DesktopProgram.h"
#include "platform/base/Log.h"
#include "platform/base/Ref.h"
#include "platform/base/TaskQueue.h"
#include "platform/engine/Director.h"
#include "platform/engine/NotificationCenter.h"
#include "platform/host/HostOptions.h"
#include "platform/host/HostServices.h"
#include "platform/resources/AnimationCache.h"
#include "platform/resources/FileUtils.h"
#include "platform/resources/SkeletonDataCache.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/TextureCache.h"

#include <chrono>
#include <string_view>

namespace gn::bench {
namespace {

constexpr std::chrono::milliseconds kWorkerWait{2000};

}  // namespace

GameRun::GameRun(const std::string& dataFolder, const std::vector<std::string>& arguments) {
    logging::setStandardErrorEnabled(false);
    std::vector<std::string> all{"--headless",   "--frames", "1",
                                 "--data",       dataFolder, "--assets",
                                 kStandInAssets, "--set",    "timeServiceBase=none"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // The views point into the strings of `all`, which must not change or go away while they are
    // in use.
    const std::vector<std::string_view> views(all.begin(), all.end());
    const host::ParsedOptions parsed = host::parseHostOptions(views);
    if (!parsed.ok()) {
        error_ = parsed.error;
        return;
    }
    error_ = host::installDesktopServices(parsed.options, host::Sound::Silent,
                                          &gravenook::app::reportWatchedVideo);
    if (!error_.empty()) return;
    application_.emplace();
    // The first screen has to be chosen before launch.
    if (!parsed.options.firstScreen.empty() && !application_->setFirstScreen(parsed.options.firstScreen)) {
        error_ = "no screen named " + parsed.options.firstScreen;
    } else if (!application_->launch()) {
        error_ = "the application did not launch";
    }
}

GameRun::~GameRun() {
    // The running scene goes first, then queued work, and the caches are emptied only after the
    // pool has let go of its objects. The application and the services go last.
    Director::shared().reset();
    TextureCache& textures = TextureCache::shared();
    (void)textures.waitForWorker(kWorkerWait);
    textures.discardPendingRequests();
    NotificationCenter::shared().removeEveryObserver();
    engineThreadTasks().clear();
    asyncCompletions().clear();
    AutoreleasePool::shared().drain();
    AnimationCache::shared().removeAll();
    SkeletonDataCache::shared().removeAll();
    SpriteFrameCache::shared().removeAll();
    textures.removeAllTextures();
    FileUtils::shared().setSearchPaths({});
    FileUtils::shared().setAssetFolders({});
    application_.reset();
    host::shutDownDesktopServices();
    logging::setStandardErrorEnabled(true);
}

bool GameRun::frame() {
    // Also false when the constructor failed before it created the application.
    return application_ && application_->runFrames(1) == 1;
}

}  // namespace gn::bench
