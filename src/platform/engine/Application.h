// The application object: the four entry points the shell implements, and the loop driver a
// host steps. One application exists at a time; its constructor makes it the shared one.
//
// A host calls launch() once, then step(realSeconds) with the time since its last call; step
// runs whole frames of the animation interval with that interval as their time, and keeps the
// remainder for later. Hosts that go to the background call enterBackground() /
// enterForeground(), which reach the game's entry points.
#pragma once

namespace gn {

class Application {
public:
    // The most frames one step runs, so a long stall does not turn into a burst.
    static constexpr int kMaxFramesPerStep = 5;

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* shared();

    // ---- the shell's entry points
    virtual void initGLContextAttrs() {}
    // False stops the launch.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // ---- driven by the host
    [[nodiscard]] bool launch();
    // Runs the frames due after realSeconds; false once the director has ended.
    bool step(double realSeconds);
    // Runs exactly `frames` frames of the animation interval (headless runs); returns the
    // number of frames run, fewer when the director ended first. Before each frame it waits
    // for the texture decodes asked for so far, so their completions run on that frame.
    int runFrames(int frames);
    void enterBackground();
    void enterForeground();
    bool isLaunched() const { return launched_; }

private:
    double backlogSeconds_ = 0.0;
    bool launched_ = false;
};

}  // namespace gn
