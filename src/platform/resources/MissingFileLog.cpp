#include "platform/resources/MissingFileLog.h"

#include "platform/base/Log.h"

#include <mutex>
#include <set>

namespace gn {
namespace {

struct Reports {
    std::mutex mutex;
    std::set<std::string> names;   // files
    std::set<std::string> frames;  // sprite frames, which may share a file's name
};

Reports& reports() {
    static Reports instance;
    return instance;
}

// True the first time a name is seen since the last forget.
bool firstReport(std::set<std::string> Reports::*kind, const std::string& name) {
    Reports& r = reports();
    std::lock_guard lock(r.mutex);
    return (r.*kind).insert(name).second;
}

}  // namespace

void reportMissingFile(const char* who, const std::string& name) {
    if (firstReport(&Reports::names, name)) engineLog("%s: missing file %s", who, name.c_str());
}

void reportUnreadableFile(const char* who, const std::string& name, const char* why) {
    if (firstReport(&Reports::names, name)) engineLog("%s: cannot read %s: %s", who, name.c_str(), why);
}

void reportMissingFrame(const char* who, const std::string& name) {
    if (firstReport(&Reports::frames, name)) engineLog("%s: no sprite frame named %s", who, name.c_str());
}

void forgetMissingFileReports() {
    Reports& r = reports();
    std::lock_guard lock(r.mutex);
    r.names.clear();
    r.frames.clear();
}

}  // namespace gn
