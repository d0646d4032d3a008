#include "platform/host/HeadlessHost.h"

#include "platform/base/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Director.h"
#include "platform/host/DrawingLibraries.h"
#include "platform/host/InputScript.h"
#include "platform/host/SceneRenderer.h"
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
    if (!options.inputScript.empty()) {
        ParsedScript script = loadInputScript(options.inputScript);
        if (!script.ok()) return failure(script.error);
        if (const std::string late = actionsAfterLastFrame(script.actions, options.frames); !late.empty())
            engineLog("Host: warning: %s", late.c_str());
        player = InputScriptPlayer(std::move(script.actions));
    }

    // The target is the design surface itself, one pixel per point.
    Director& director = Director::shared();
    const Size design = director.getSurface().getDesignResolutionSize();
    director.getSurface().setFrameSize(design);
    std::unique_ptr<SDL_Surface, SurfaceDeleter> target(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(design.width), static_cast<int>(design.height), 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target) return failure(std::string("cannot make the drawing surface: ") + SDL_GetError());
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(SDL_CreateSoftwareRenderer(target.get()));
    if (!renderer) return failure(std::string("cannot start the software renderer: ") + SDL_GetError());

    RunResult result;
    {
        SceneRenderer drawing(renderer.get());
        const bool launched = application.launch();
        if (!launched) result = failure("the application did not launch");
        int ran = 0;
        for (int frame = 1; launched && frame <= options.frames; ++frame) {
            player.runFrame(frame, director.getInput(), director.getRunningScene());
            if (application.runFrames(1) < 1) {
                engineLog("Host: the application ended at frame %d", frame);
                break;
            }
            ran = frame;
            for (const ScreenshotRequest& shot : options.screenshots) {
                if (shot.frame != frame) continue;
                Scene* scene = director.getRunningScene();
                if (!scene) {
                    result = failure("no scene runs at frame " + std::to_string(frame) + " for " + shot.file);
                    break;
                }
                // The first screenshot opens what drawing needs; a run without one never loads it.
                std::string missing;
                const DrawingLibraries* libraries = drawingLibraries(&missing);
                if (!libraries) {
                    result = failure("cannot draw the screenshot " + shot.file + ": " + missing);
                    break;
                }
                drawing.draw(*scene, director.getSurface());
                SDL_RenderFlush(renderer.get());
                if (libraries->image.SavePNG(target.get(), shot.file.c_str()) != 0) {
                    result = failure("cannot write the screenshot " + shot.file + ": " + SDL_GetError());
                    break;
                }
                engineLog("Host: screenshot of frame %d written to %s", frame, shot.file.c_str());
            }
            if (result.exitCode != 0) break;
        }
        if (result.exitCode == 0) {
            // A screenshot that was asked for and never taken is a failed run, not a quiet success.
            for (const ScreenshotRequest& shot : options.screenshots) {
                if (shot.frame > ran) {
                    result = failure("the application ended before frame " + std::to_string(shot.frame) +
                                     "; no screenshot " + shot.file);
                    break;
                }
            }
        }
    }
    // Scenes go before the renderer whose textures they may still name.
    director.reset();
    return result;
}

}  // namespace gn::host
