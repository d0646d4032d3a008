/*
 * Turns what an SDL renderer has drawn into PNG files at the frames that were asked for. At a due
 * frame, takeDue draws the running scene once and saveRenderedPng reads the pixels back into a
 * surface and saves it, once for each file due. Failures travel up as message strings, where an
 * empty string means success. After the run, missed looks for a request whose frame was not
 * reached.
 */
#include "platform/host/Screenshots.h"

#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/host/DrawingLibraries.h"
#include "platform/host/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

namespace gn::host {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

constexpr Uint32 kOpaque = 0xff000000u;  // the alpha byte of an ARGB8888 pixel

}  // namespace

std::string saveRenderedPng(SDL_Renderer* renderer, const std::string& file) {
    std::string missing;
    const DrawingLibraries* libraries = drawingLibraries(&missing);
    if (!libraries) return missing;
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0)
        return std::string("cannot tell the size of the picture: ") + SDL_GetError();
    std::unique_ptr<SDL_Surface, SurfaceDeleter> image(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!image) return std::string("cannot make the picture: ") + SDL_GetError();
    SDL_RenderFlush(renderer);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, image->pixels, image->pitch) != 0)
        return std::string("cannot read the picture back: ") + SDL_GetError();
    // A window's back buffer may keep no alpha of its own; what is on screen is opaque.
    for (int y = 0; y < height; ++y) {
        // The pitch counts bytes and may exceed width * 4, so the row offset is added to a byte
        // pointer before the cast to 32-bit pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(image->pixels) + y * image->pitch);
        std::for_each(row, row + width, [](Uint32& pixel) { pixel |= kOpaque; });
    }
    if (libraries->image.SavePNG(image.get(), file.c_str()) != 0) return std::string(SDL_GetError());
    return {};
}

std::string ScreenshotTaker::takeDue(int frame, SceneRenderer& drawing) {
    // Set by the first request due at this frame, so several files for one frame share a single
    // drawing. Nothing is opened or drawn when no request matches.
    bool drawn = false;
    for (const ScreenshotRequest& shot : shots_) {
        if (shot.frame != frame) continue;
        if (!drawn) {
            if (Director::shared().getRunningScene() == nullptr)
                return "no scene runs at frame " + std::to_string(frame) + " for " + shot.file;
            // The first screenshot opens what drawing needs; a run without one never loads it.
            std::string missing;
            if (!drawingLibraries(&missing))
                return "cannot draw the screenshot " + shot.file + ": " + missing;
            (void)drawing.drawRunningScene();
            drawn = true;
        }
        // The first failure ends the loop, so later requests for the same frame are not written.
        if (std::string error = saveRenderedPng(drawing.renderer(), shot.file); !error.empty())
            return "cannot write the screenshot " + shot.file + ": " + error;
        engineLog("Host: screenshot of frame %d written to %s", frame, shot.file.c_str());
    }
    return {};
}

// Requests are searched in the order given, not by frame. With a last frame of 99, a request for
// frame 100 is reported and one for frame 99 is not.
std::string ScreenshotTaker::missed(int lastFrame) const {
    for (const ScreenshotRequest& shot : shots_) {
        if (shot.frame > lastFrame)
            return "the application ended before frame " + std::to_string(shot.frame) + "; no screenshot " +
                   shot.file;
    }
    return {};
}

}  // namespace gn::host
