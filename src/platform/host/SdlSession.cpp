#include "platform/host/SdlSession.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace gn::host {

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
        error_ = std::string("cannot start SDL: ") + SDL_GetError();
        return;
    }
    sdl_ = true;
    if (TTF_Init() != 0) {
        error_ = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return;
    }
    ttf_ = true;
    // PNG is what the game's images are; the loader reads other formats when it has them.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        error_ = std::string("cannot start SDL_image: ") + IMG_GetError();
        return;
    }
    image_ = true;
}

SdlSession::~SdlSession() {
    if (image_) IMG_Quit();
    if (ttf_) TTF_Quit();
    if (sdl_) SDL_Quit();
}

}  // namespace gn::host
