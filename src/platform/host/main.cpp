// The `gravenook` program: reads the command line, installs the desktop's services and runs the
// application in a window or headless. See README, "The gravenook program".

#include "platform/engine/Application.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/HostOptions.h"
#include "platform/host/HostServices.h"
#include "platform/host/SdlSession.h"
#include "platform/host/WindowHost.h"
#include "shell/AppDelegate.h"

#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

namespace {

// Returned for options that don't parse, and also when the services report an error or the
// requested first screen is unknown.
constexpr int kExitBadCommandLine = 2;
// Used here only when the SDL session can't be opened; a run that starts supplies its own exit
// code.
constexpr int kExitRunFailed = 1;

// The application the program runs: the game's own, created when the library is loaded.
gn::Application* loadApplication(const gn::host::HostOptions& options) {
    gravenook::AppDelegate& application = gravenook::loadGameLibrary();
    // An empty name skips the lookup and leaves the starting screen alone. A name the application
    // refuses gives null, which main reports with the usage text.
    if (!options.firstScreen.empty() && !application.setFirstScreen(options.firstScreen)) return nullptr;
    return &application;
}

}  // namespace

// Each stage needs the one before it: options, session, services, application, run. A stage that
// fails prints its reason to stderr and returns at once.
int main(int argc, char** argv) {
    // Skips the program name. The views point into argv, which lasts as long as main.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const gn::host::ParsedOptions parsed = gn::host::parseHostOptions(args);
    if (!parsed.ok()) {
        std::fprintf(stderr, "gravenook: %s\n%s", parsed.error.c_str(), gn::host::usageText().c_str());
        return kExitBadCommandLine;
    }
    const gn::host::HostOptions& options = parsed.options;
    if (options.help) {
        std::fputs(gn::host::usageText().c_str(), stdout);
        return 0;
    }

    // Declared outside the block so the outcome survives the session, which is destroyed at the
    // closing brace before any run error is printed.
    gn::host::RunResult result;
    {
        gn::host::SdlSession session(options.headless ? gn::host::SdlSession::Mode::Headless
                                                      : gn::host::SdlSession::Mode::Window);
        if (!session.ok()) {
            std::fprintf(stderr, "gravenook: %s\n", session.error().c_str());
            return kExitRunFailed;
        }
        const std::string error = gn::host::installDesktopServices(
            options, options.headless ? gn::host::Sound::Silent : gn::host::Sound::Sdl);
        if (!error.empty()) {
            std::fprintf(stderr, "gravenook: %s\n", error.c_str());
            gn::host::shutDownDesktopServices();
            return kExitBadCommandLine;
        }
        gn::Application* application = loadApplication(options);
        if (!application) {
            std::fprintf(stderr, "gravenook: no screen named '%s'\n%s", options.firstScreen.c_str(),
                         gn::host::usageText().c_str());
            gn::host::shutDownDesktopServices();
            return kExitBadCommandLine;
        }
        result = options.headless ? gn::host::runHeadless(*application, options)
                                  : gn::host::runWindow(*application, options);
        // As on the error paths above, the services go down while the SDL session still exists.
        gn::host::shutDownDesktopServices();
    }
    if (result.exitCode != 0) std::fprintf(stderr, "gravenook: %s\n", result.error.c_str());
    return result.exitCode;
}
