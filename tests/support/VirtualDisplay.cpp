/*
 * Finds Xvfb on the PATH, starts it as a child process and learns its display number through a
 * pipe. The constructor searches, opens the pipe, spawns and waits in that order; a step that
 * fails sets reason_ and leaves display_ empty, which is what ok() and the fixture's SetUp go by.
 * The destructor also stops a server that was started but gave no number.
 */
#include "support/VirtualDisplay.h"

#include "support/UnderCi.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace gn::testing {
namespace {

// The limit for one poll, not for the whole start: the wait begins anew after each byte or
// interrupting signal.
constexpr int kStartTimeoutMs = 20'000;

// Xvfb on the PATH, as a shell would find it; empty when it is not installed.
std::string findServer() {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (folder.empty()) continue;
        const std::filesystem::path candidate = std::filesystem::path(folder) / "Xvfb";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

std::string contentsOf(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
    const std::string server = findServer();
    if (server.empty()) {
        reason_ = "Xvfb is not installed (scripts/setup.sh installs it)";
        return;
    }
    int ready[2];
    if (::pipe(ready) != 0) {
        reason_ = "cannot make a pipe for Xvfb";
        return;
    }
    ::fcntl(ready[0], F_SETFD, FD_CLOEXEC);
    // The server writes its display number on the pipe once it takes clients.
    const std::string readyFd = std::to_string(ready[1]);
    std::vector<std::string> args{server, "-displayfd", readyFd, "-screen", "0", kScreen, "-nolisten", "tcp"};
    // These pointers lead into the strings of args, so args must stay unchanged until the spawn
    // has returned.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const std::string log = folder_.file("xvfb.log");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addclose(&files, ready[0]);
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Standard error is copied from standard output after the log was opened there, so both end up
    // in xvfb.log.
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    const int spawned = posix_spawn(&server_, server.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    ::close(ready[1]);
    if (spawned != 0) {
        // The destructor signals positive process ids only, so -1 keeps it from acting on a server
        // that never ran.
        server_ = -1;
        ::close(ready[0]);
        reason_ = "cannot start " + server;
        return;
    }

    std::string number;
    pollfd wait{ready[0], POLLIN, 0};
    // Reads byte by byte up to the newline: "99\n" makes number "99" and display_ ":99". This
    // process has closed its write end, so a server that exits early ends the loop by end of file
    // instead of using up the timeout.
    for (;;) {
        const int polled = ::poll(&wait, 1, kStartTimeoutMs);
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) break;
        char c = 0;
        if (::read(ready[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    ::close(ready[0]);
    if (number.empty()) {
        reason_ = "Xvfb did not start: " + contentsOf(log);
        return;
    }
    display_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
    if (server_ <= 0) return;
    ::kill(server_, SIGTERM);
    // Waiting reaps the child, so no zombie process is left behind.
    int status = 0;
    ::waitpid(server_, &status, 0);
}

std::vector<std::string> VirtualDisplay::environment() const {
    return {"DISPLAY=" + display_, "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=dummy"};
}

void VirtualDisplayTest::SetUp() {
    if (display.ok()) return;
    // FAIL() returns from SetUp, so the skip below is not reached under CI.
    if (runningUnderCi()) FAIL() << "no virtual display under CI: " << display.reason();
    GTEST_SKIP() << "no virtual display: " << display.reason();
}

}  // namespace gn::testing
