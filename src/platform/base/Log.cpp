/*
 * Formats each message into one line and hands it to standard error, the log file and the sinks in
 * turn. One mutex guards these outputs, so lines from different threads do not mix.
 */
#include "platform/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <unistd.h>

namespace gn {
namespace {

// Applies only when the open creates the file; an existing one keeps its mode.
constexpr mode_t kNewLogFileMode = 0600;

struct LogState {
    std::mutex mutex;
    std::map<int, logging::Sink> sinks;
    int nextId = 1;
    std::FILE* file = nullptr;
    bool toStandardError = true;
};

LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

void engineLog(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::va_list copy;
    va_copy(copy, args);
    // This pass only measures. It uses up its argument list, so it gets the copy and the writing
    // pass the original.
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0) std::vsnprintf(line.data(), line.size() + 1, format, args);
    va_end(args);
    while (!line.empty() && line.back() == '\n') line.pop_back();

    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.toStandardError) std::fprintf(stderr, "%s\n", line.c_str());
    if (s.file) {
        std::fprintf(s.file, "%s\n", line.c_str());
        std::fflush(s.file);
    }
    // Sinks run with the mutex held, so a sink must not log or call the functions below, which
    // lock it again.
    for (auto& [id, sink] : s.sinks) sink(line);
}

namespace logging {

int addSink(Sink sink) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    const int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void removeSink(int id) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

bool setLogFile(const std::string& path) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // The old file is closed before the new one is tried, so after a failed open no file is
    // written.
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    if (path.empty()) return true;
    // Made owner-only: the log can name the player's account.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kNewLogFileMode);
    if (fd < 0) return false;
    s.file = ::fdopen(fd, "a");
    // A failed fdopen does not take over the descriptor, so it is closed here.
    if (!s.file) ::close(fd);
    return s.file != nullptr;
}

void setStandardErrorEnabled(bool enabled) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.toStandardError = enabled;
}

}  // namespace logging
}  // namespace gn
