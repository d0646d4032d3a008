// One log line per missing resource file, however often it is asked for: a screen that asks
// for the same absent image forty times should not bury the log.
#pragma once

#include <string>

namespace gn {

// Logs "<who>: missing file <name>" the first time a name is reported. Safe from any thread.
void reportMissingFile(const char* who, const std::string& name);
// Logs "<who>: cannot read <name>: <why>" the first time a name is reported this way.
void reportUnreadableFile(const char* who, const std::string& name, const char* why);
// Forgets every report, so the next one logs again (tests).
void forgetMissingFileReports();

}  // namespace gn
