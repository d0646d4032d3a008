#include "platform/host/DrawingLibraries.h"

#include "platform/base/Log.h"

#include <memory>
#include <optional>

namespace gn::host {
namespace {

bool bindImage(SharedLibrary& library, ImageFunctions& functions) {
    return true GN_IMAGE_FUNCTIONS(GN_BIND_LIBRARY_FUNCTION, IMG_);
}

bool bindTtf(SharedLibrary& library, TtfFunctions& functions) {
    return true GN_TTF_FUNCTIONS(GN_BIND_LIBRARY_FUNCTION, TTF_);
}

struct State {
    // Bound once and kept for the process, like the libraries themselves.
    bool bindingTried = false;
    std::unique_ptr<const ImageFunctions> image;
    std::unique_ptr<const TtfFunctions> ttf;
    std::optional<DrawingLibraries> libraries;  // while started
    std::string error;                          // why they cannot be had
    bool logged = false;
};

State& state() {
    static State instance;
    return instance;
}

void bind(State& s) {
    s.bindingTried = true;
    std::string why;
    s.image = loadFunctions(DrawingLibraries::kImageFile, why, &bindImage);
    if (!s.image) {
        s.error = std::string("cannot load ") + DrawingLibraries::kImageFile + " (" + why + ")";
        return;
    }
    s.ttf = loadFunctions(DrawingLibraries::kTtfFile, why, &bindTtf);
    if (!s.ttf) s.error = std::string("cannot load ") + DrawingLibraries::kTtfFile + " (" + why + ")";
}

// False, with the error kept, when either library refuses to start.
bool start(State& s) {
    if (s.ttf->Init() != 0) {
        s.error = std::string("cannot start SDL_ttf: ") + SDL_GetError();
        return false;
    }
    // PNG is what the game's images are; the loader reads other formats when it has them.
    if ((s.image->Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        s.error = std::string("cannot start SDL_image: ") + SDL_GetError();
        s.ttf->Quit();
        return false;
    }
    s.libraries.emplace(DrawingLibraries{*s.image, *s.ttf});
    return true;
}

}  // namespace

const DrawingLibraries* drawingLibraries(std::string* error) {
    State& s = state();
    if (s.libraries) return &*s.libraries;
    if (!s.bindingTried) bind(s);
    if (s.image && s.ttf && start(s)) return &*s.libraries;
    if (!s.logged) {
        s.logged = true;
        engineLog("Renderer: %s; nothing is drawn", s.error.c_str());
    }
    if (error) *error = s.error;
    return nullptr;
}

void stopDrawingLibraries() {
    State& s = state();
    if (!s.libraries) return;
    s.image->Quit();
    s.ttf->Quit();
    s.libraries.reset();
}

}  // namespace gn::host
