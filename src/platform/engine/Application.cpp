#include "platform/engine/Application.h"

#include "platform/engine/Director.h"

namespace gn {
namespace {

Application* gShared = nullptr;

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
