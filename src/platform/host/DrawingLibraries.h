// SDL2_image and SDL2_ttf, which only drawing needs, opened while the program runs: a window
// opens them as its session starts (and refuses to start without them), a headless run when it
// first draws (a screenshot), so a headless run that draws nothing never loads them or the
// dozen libraries they bring. Engine thread only.
#pragma once

#include "platform/base/SharedLibrary.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

namespace gn::host {

// The functions of each library the host calls, bound by name: `image.Load` is IMG_Load.
#define GN_IMAGE_FUNCTIONS(X, prefix) \
    X(prefix, Init)                   \
    X(prefix, Quit)                   \
    X(prefix, Load)                   \
    X(prefix, SavePNG)
#define GN_TTF_FUNCTIONS(X, prefix) \
    X(prefix, Init)                 \
    X(prefix, Quit)                 \
    X(prefix, OpenFont)             \
    X(prefix, CloseFont)            \
    X(prefix, SetFontOutline)       \
    X(prefix, SetFontWrappedAlign)  \
    X(prefix, RenderUTF8_Blended)   \
    X(prefix, RenderUTF8_Blended_Wrapped)

struct ImageFunctions {
    GN_IMAGE_FUNCTIONS(GN_LIBRARY_FUNCTION, IMG_)
};

struct TtfFunctions {
    GN_TTF_FUNCTIONS(GN_LIBRARY_FUNCTION, TTF_)
};

struct DrawingLibraries {
    static constexpr const char* kImageFile = "libSDL2_image-2.0.so.0";
    static constexpr const char* kTtfFile = "libSDL2_ttf-2.0.so.0";

    const ImageFunctions& image;
    const TtfFunctions& ttf;
};

// Both libraries, loaded and started (TTF_Init, IMG_Init for PNG) at the first call; null when
// either cannot be had, with `error` set when given (one log line says so the first time).
const DrawingLibraries* drawingLibraries(std::string* error = nullptr);
// Stops both when they were started; the next drawingLibraries() starts them again.
void stopDrawingLibraries();

}  // namespace gn::host
