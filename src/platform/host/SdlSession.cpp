#include "platform/host/SdlSession.h"

#include "platform/host/DrawingLibraries.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace gn::host {
namespace {

// SDL's video drivers that show nothing on any screen.
constexpr std::array<std::string_view, 2> kNoDisplayDrivers{"offscreen", "dummy"};
constexpr const char* kHeadlessAdvice = "run with --headless to play without a window";

}  // namespace

SdlSession::SdlSession(Mode mode) {
    Uint32 systems = SDL_INIT_EVENTS;
    if (mode == Mode::Headless) {
        // Overrides what the environment says: a headless run never opens a display.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    } else {
        systems |= SDL_INIT_VIDEO;
    }
    if (SDL_Init(systems) != 0) {
        if (mode == Mode::Window && SDL_WasInit(SDL_INIT_VIDEO) == 0) {
            noDisplay_ = true;
            error_ = std::string("no display can be opened (") + SDL_GetError() + "); " + kHeadlessAdvice;
        } else {
            error_ = std::string("cannot start SDL: ") + SDL_GetError();
        }
        return;
    }
    sdl_ = true;
    if (mode == Mode::Window) {
        // A driver asked for by name (SDL_VIDEODRIVER) is the user's choice and is kept.
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        const char* driver = SDL_GetCurrentVideoDriver();
        const std::string_view chosen = driver ? driver : "";
        const bool drawsNowhere =
            std::find(kNoDisplayDrivers.begin(), kNoDisplayDrivers.end(), chosen) != kNoDisplayDrivers.end();
        if ((asked == nullptr || *asked == '\0') && drawsNowhere) {
            noDisplay_ = true;
            error_ = "no display can be opened (SDL fell back to its " + std::string(chosen) +
                     " video driver); " + kHeadlessAdvice;
            return;
        }
    }
    // A window draws from its first frame: without its libraries it cannot show the game.
    if (mode == Mode::Window) (void)drawingLibraries(&error_);
}

SdlSession::~SdlSession() {
    stopDrawingLibraries();
    if (sdl_) SDL_Quit();
}

}  // namespace gn::host
