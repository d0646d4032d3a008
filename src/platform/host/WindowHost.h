// The window run: an SDL2 window showing the design surface with the show-all fit, resizable,
// at 60 frames per second. The mouse is the touch, Escape and Backspace are the back key,
// space, Z, X and C the battle's keys; a click on a text box lets the keyboard type into it.
// Closing the window ends the application as the back key's exit does. With --frames the run
// ends after that many frames; a screenshot is the window's own picture, at the window's size.
#pragma once

#include "platform/engine/KeyCodes.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/HostOptions.h"

#include <optional>
#include <string>

namespace gn::host {

// The game's key code of a desktop key (an SDL key code); none for keys the game ignores.
std::optional<KeyCode> keyCodeForSdlKey(int sdlKey);

// The application is launched here; an SdlSession in window mode and the services must be in
// place already. `windowTitle` is the title the game gives its view.
[[nodiscard]] RunResult runWindow(Application& application, const HostOptions& options,
                                  const std::string& windowTitle);

}  // namespace gn::host
