/*
 * Starts the opener program as a child process for each accepted URL and does not wait for it. The
 * ids of started children stay in children_ until a later open() or the destructor finds them
 * finished and reaps them.
 */
#include "platform/services/DesktopUrlOpener.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <cstdlib>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

// posix_spawn takes the environment as an argument; passing this one gives the opener the game's
// own variables.
extern char** environ;

namespace gn {

DesktopUrlOpener::DesktopUrlOpener(std::string program) : program_(std::move(program)) {}

DesktopUrlOpener::~DesktopUrlOpener() {
    // This does not block: an opener still running is left to run on.
    reapFinished();
}

std::string DesktopUrlOpener::findProgram() const {
    if (program_.find('/') != std::string::npos) return ::access(program_.c_str(), X_OK) == 0 ? program_ : "";
    const char* path = std::getenv("PATH");
    // The fixed list serves only when PATH is unset. A PATH that is set but empty has no folders
    // to search, so nothing is found.
    std::string_view directories = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!directories.empty()) {
        const std::size_t colon = directories.find(':');
        std::string_view directory = directories.substr(0, colon);
        directories = colon == std::string_view::npos ? std::string_view{} : directories.substr(colon + 1);
        if (directory.empty()) continue;  // an empty entry would mean the working folder
        std::string candidate = std::string(directory) + "/" + program_;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

void DesktopUrlOpener::reapFinished() {
    // With WNOHANG, waitpid gives 0 while the child runs. The child's id (now reaped) or -1
    // (nothing to wait for) both drop the entry.
    std::erase_if(children_, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
}

bool DesktopUrlOpener::open(const std::string& url) {
    reapFinished();
    if (!isWebUrl(url)) {
        engineLog("open url: refused, not an http or https address");
        return false;
    }
    engineLog("open url: %s", url.c_str());
    const std::string program = findProgram();
    if (program.empty()) {
        engineLog("open url: no %s on this computer", program_.c_str());
        return false;
    }
    std::string argument0 = program_;
    std::string argument1 = url;
    // argv needs writable strings and a closing null, hence the two local copies. The program sees
    // its name as configured, not the path that was found.
    char* argv[] = {argument0.data(), argument1.data(), nullptr};
    pid_t child = 0;
    if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        engineLog("open url: %s could not be started", program_.c_str());
        return false;
    }
    children_.push_back(child);
    // True means that the opener was started; its exit status is not looked at.
    return true;
}

}  // namespace gn
