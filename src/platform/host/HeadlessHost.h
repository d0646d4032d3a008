// The headless run: N frames at the fixed frame time, as fast as they go, with scripted input
// and PNG screenshots drawn by SDL's software renderer into memory. No display is needed.
#pragma once

#include "platform/host/HostOptions.h"

#include <string>

namespace gn {
class Application;
}

namespace gn::host {

struct RunResult {
    int exitCode = 0;
    std::string error;  // what went wrong, for the one message the program prints
};

// The application is launched here; an SdlSession in headless mode and the services must be
// in place already.
[[nodiscard]] RunResult runHeadless(Application& application, const HostOptions& options);

}  // namespace gn::host
