/*
 * Takes the desktop program from its arguments to its exit code: options are parsed, an SDL
 * session is opened, the desktop services are installed, the game's application is loaded, and a
 * headless or window run is made. Each stage needs the one before it, and a failure prints its
 * reason to stderr and ends the program there. The two report functions carry control the other
 * way: the services receive them as callbacks, and they pass a video's or a purchase's outcome
 * into the game through its Java-named native entry points.
 */
#include "app/DesktopProgram.h"

#include "platform/base/Log.h"
#include "platform/engine/Application.h"
#include "platform/host/HeadlessHost.h"
#include "platform/host/HostOptions.h"
#include "platform/host/HostServices.h"
#include "platform/host/SdlSession.h"
#include "platform/host/WindowHost.h"
#include "shell/AppDelegate.h"
#include "shell/PlatformEntryPoints.h"

#include <cstdio>
#include <string>

namespace gravenook::app {
namespace {

constexpr int kExitBadCommandLine = 2;  // also a window run with no display: --headless was missing
constexpr int kExitRunFailed = 1;

// The application the program runs: the game's own, created when the library is loaded.
gn::Application* loadApplication(const gn::host::HostOptions& options) {
    AppDelegate& application = loadGameLibrary();
    // An empty name skips the call and leaves the application's own first screen. Null therefore
    // means one thing, a name the application refused, and the caller's message relies on that.
    if (!options.firstScreen.empty() && !application.setFirstScreen(options.firstScreen)) return nullptr;
    return &application;
}

}  // namespace

void reportWatchedVideo(bool watched) {
    // The device's path: the video plug-in's native method, which hands its work to the engine
    // thread itself.
    Java_com_riruvevuvez_android_VideoPlugin_videoAdFinishedCppFunction(nullptr, nullptr, watched);
}

void reportPurchaseResult(int code) {
    Java_com_riruvevuvez_android_InApp_InAppPurchaseStudy_getawesomeCppFunction(nullptr, nullptr, code);
}

int runProgram(const std::vector<std::string_view>& args) {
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

    // Declared outside the block so that it outlives the session, which is destroyed at the
    // closing brace, before the run's error is printed.
    gn::host::RunResult result;
    {
        gn::host::SdlSession session(options.headless ? gn::host::SdlSession::Mode::Headless
                                                      : gn::host::SdlSession::Mode::Window);
        if (!session.ok()) {
            std::fprintf(stderr, "gravenook: %s\n", session.error().c_str());
            return session.noDisplay() ? kExitBadCommandLine : kExitRunFailed;
        }
        const std::string error = gn::host::installDesktopServices(
            options, options.headless ? gn::host::Sound::Silent : gn::host::Sound::Sdl, &reportWatchedVideo,
            &reportPurchaseResult);
        if (!error.empty()) {
            std::fprintf(stderr, "gravenook: %s\n", error.c_str());
            // From the install onwards, each way out calls this while the session is still alive,
            // even when the install itself reported an error.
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
                                  : gn::host::runWindow(*application, options, std::string(kWindowTitle));
        gn::host::shutDownDesktopServices();
    }
    if (result.exitCode != 0) std::fprintf(stderr, "gravenook: %s\n", result.error.c_str());
    return result.exitCode;
}

}  // namespace gravenook::app
