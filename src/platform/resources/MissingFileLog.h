// One log line per missing resource file or sprite frame, however often it is asked for: a
// screen that asks for the same absent image forty times, or a hit effect whose frames are
// missing, should not bury the log.
#pragma once

#include <string>

namespace gn {

// Logs "<who>: missing file <name>" the first time a name is reported. Safe from any thread.
void reportMissingFile(const char* who, const std::string& name);
// Logs "<who>: cannot read <name>: <why>" the first time a name is reported this way.
void reportUnreadableFile(const char* who, const std::string& name, const char* why);
// Logs "<who>: no sprite frame named <name>" the first time a frame name is reported.
void reportMissingFrame(const char* who, const std::string& name);
// Forgets every report, so the next one logs again (tests).
void forgetMissingFileReports();

}  // namespace gn
