// A folder the code under test can read but not write, for tests of a save on read-only
// storage. Permission bits do not hold root back, so where the tests run as root (CI does) the
// code under test runs as the unprivileged "nobody" instead: in a child process
// (`runWithoutWriteAccess`) or through setpriv (`withoutWriteAccess`, for a program's command).
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace gn::testing {

inline constexpr uid_t kUnprivilegedId = 65534;  // "nobody" on Debian
inline constexpr const char* kSetprivPath = "/usr/bin/setpriv";

inline bool runningAsRoot() {
    return ::geteuid() == 0;
}

// Takes away every write bit below `folder` (and the folder's own), leaving it readable and
// traversable by everyone; the folders above it must let others through as well.
inline void makeReadOnly(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
        fs::permissions(entry.path(), entry.is_directory() ? fs::perms(0555) : fs::perms(0444), ignored);
    }
    fs::permissions(folder, fs::perms(0555), ignored);
}

// Gives the folder back its write bits, so that it can be removed.
inline void makeWritable(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    fs::permissions(folder, fs::perms(0755), ignored);
    for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
        fs::permissions(entry.path(), entry.is_directory() ? fs::perms(0755) : fs::perms(0644), ignored);
    }
}

// Runs `body` in a child process without write access to what makeReadOnly protected; returns
// its result (0 to 255), or -1 when the child could not run or did not exit normally.
inline int runWithoutWriteAccess(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (runningAsRoot() && (::setgid(kUnprivilegedId) != 0 || ::setuid(kUnprivilegedId) != 0))
            ::_exit(250);
        ::_exit(body() & 0xff);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// The command that runs `program` without write access: through setpriv as root, as it stands
// otherwise. The program's own arguments follow.
inline std::vector<std::string> withoutWriteAccess(const std::string& program) {
    if (!runningAsRoot()) return {program};
    const std::string id = std::to_string(kUnprivilegedId);
    return {kSetprivPath, "--reuid=" + id, "--regid=" + id, "--clear-groups", program};
}

}  // namespace gn::testing
