#include "platform/engine/Application.h"

#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/net/HttpClient.h"
#include "platform/resources/TextureCache.h"

#include <chrono>

namespace gn {
namespace {

Application* gShared = nullptr;

// Far beyond any image's decode; only a stuck file system reaches it.
constexpr std::chrono::seconds kDecodeWait{10};

}  // namespace

Application::Application() {
    gShared = this;
}

Application::~Application() {
    if (gShared == this) gShared = nullptr;
}

Application* Application::shared() {
    return gShared;
}

bool Application::launch() {
    if (launched_) return true;
    initGLContextAttrs();
    launched_ = applicationDidFinishLaunching();
    return launched_;
}

bool Application::step(double realSeconds) {
    Director& director = Director::shared();
    if (director.isEnded()) {
        director.mainLoop(0.0f);  // lets the running scene exit
        return false;
    }
    const double interval = director.getAnimationInterval();
    backlogSeconds_ += realSeconds;
    int frames = 0;
    while (backlogSeconds_ + 1e-9 >= interval && frames < kMaxFramesPerStep) {
        backlogSeconds_ -= interval;
        director.mainLoop(static_cast<float>(interval));
        ++frames;
        if (director.isEnded()) break;
    }
    if (frames == kMaxFramesPerStep) backlogSeconds_ = 0.0;
    return !director.isEnded();
}

int Application::runFrames(int frames) {
    Director& director = Director::shared();
    int run = 0;
    for (; run < frames && !director.isEnded(); ++run) {
        // Frames here take no real time, so a decode on the worker could outlast any number
        // of them: each frame first waits for the decodes asked for before it, and a texture
        // on disk completes on the same frame as a missing or cached one.
        if (!TextureCache::shared().waitForWorker(kDecodeWait))
            engineLog("Application: the image decoder is still busy at frame %d", run + 1);
        // A reply takes real time as a decode does: the replies of the requests sent before
        // this frame are waited for (each bounded by its timeout), so the frame that runs a
        // completion is the same whatever the network's speed.
        if (HttpClient* http = HttpClient::sharedIfMade(); http && !http->waitForReplies())
            engineLog("Application: a reply is still outstanding at frame %d", run + 1);
        director.mainLoop(static_cast<float>(director.getAnimationInterval()));
    }
    if (director.isEnded()) director.mainLoop(0.0f);
    return run;
}

void Application::enterBackground() {
    applicationDidEnterBackground();
}

void Application::enterForeground() {
    applicationWillEnterForeground();
}

}  // namespace gn
