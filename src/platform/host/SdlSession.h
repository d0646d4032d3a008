// SDL started for one run and shut down when it ends. A headless run uses the dummy video and
// audio drivers, so it needs no display and no sound device. A window run needs a real display:
// SDL would otherwise fall back to a driver that draws nowhere, and the game would run unseen
// until killed. A window starts SDL_image and SDL_ttf with SDL and refuses to run without them;
// a headless run starts them when it first draws (DrawingLibraries.h), and the session stops
// them at its end either way.
#pragma once

#include <string>

namespace gn::host {

class SdlSession {
public:
    enum class Mode { Window, Headless };

    explicit SdlSession(Mode mode);
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // The window run failed because no real display could be opened (the error says so).
    bool noDisplay() const { return noDisplay_; }

private:
    std::string error_;
    bool noDisplay_ = false;
    bool sdl_ = false;
};

}  // namespace gn::host
