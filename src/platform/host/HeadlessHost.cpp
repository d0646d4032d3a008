/*
 * Plays a fixed number of frames of the application into a surface in memory. The script is read
 * and the surface and renderer are made before the launch, so an error in any of these returns
 * without launching. Each frame then takes its scripted input, runs the application once and saves
 * the screenshots due. The first failure ends the loop and becomes the result.
 */
#include "platform/host/HeadlessHost.h"

#include "platform/base/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Director.h"
#include "platform/host/InputScript.h"
#include "platform/host/SceneRenderer.h"
#include "platform/host/Screenshots.h"
#include "platform/scene/Scene.h"

#include <SDL.h>

#include <memory>

namespace gn::host {
namespace {

constexpr int kExitFailure = 1;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

RunResult failure(std::string message) {
    return {kExitFailure, std::move(message)};
}

}  // namespace

RunResult runHeadless(Application& application, const HostOptions& options) {
    InputScriptPlayer player;
    if (std::string error = startInputScript(options.inputScript, options.frames, player); !error.empty())
        return failure(std::move(error));

    // The target is the design surface itself, one pixel per point.
    Director& director = Director::shared();
    const Size design = director.getSurface().getDesignResolutionSize();
    director.getSurface().setFrameSize(design);
    std::unique_ptr<SDL_Surface, SurfaceDeleter> target(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(design.width), static_cast<int>(design.height), 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target) return failure(std::string("cannot make the drawing surface: ") + SDL_GetError());
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(SDL_CreateSoftwareRenderer(target.get()));
    if (!renderer) return failure(std::string("cannot start the software renderer: ") + SDL_GetError());

    // The block below destroys the screenshot taker and the drawing helper before the director is
    // reset, while the renderer they work through still exists.
    RunResult result;
    {
        SceneRenderer drawing(renderer.get());
        ScreenshotTaker screenshots(options.screenshots);
        const bool launched = application.launch();
        if (!launched) result = failure("the application did not launch");
        int ran = 0;
        for (int frame = 1; launched && frame <= options.frames; ++frame) {
            // Input goes in before the frame runs, so an action written for frame 1 can already
            // act in frame 1.
            player.runFrame(frame, director.getInput(), director.getRunningScene());
            if (application.runFrames(1) < 1) {
                engineLog("Host: the application ended at frame %d", frame);
                break;
            }
            // Set only once the frame has run: if the application ends at frame 5, this stays 4
            // and missed() below is given 4.
            ran = frame;
            if (std::string error = screenshots.takeDue(frame, drawing); !error.empty()) {
                result = failure(std::move(error));
                break;
            }
        }
        // Asked only after a run without errors, so that a launch or screenshot failure keeps its
        // own message.
        if (launched && result.exitCode == 0) {
            if (std::string error = screenshots.missed(ran); !error.empty())
                result = failure(std::move(error));
        }
    }
    // Scenes go before the renderer whose textures they may still name.
    director.reset();
    return result;
}

}  // namespace gn::host
