// The engine log: printf-style lines, without levels, to standard error and optionally to a
// file. Tests and the desktop host can add a sink that sees every line.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace gn {

// Writes one line (a trailing newline is added when the text has none). Safe from any thread.
void engineLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

namespace logging {

using Sink = std::function<void(std::string_view line)>;

// Adds a sink that receives every line without its newline; returns an id for removeSink.
int addSink(Sink sink);
void removeSink(int id);
// Copies every line to this file as well (empty path: stop copying). False if it cannot be opened.
bool setLogFile(const std::string& path);
// Whether lines go to standard error (on by default; the test harness turns it off).
void setStandardErrorEnabled(bool enabled);

}  // namespace logging
}  // namespace gn
