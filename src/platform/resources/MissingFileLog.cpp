#include "platform/resources/MissingFileLog.h"

#include "platform/base/Log.h"

#include <mutex>
#include <set>

namespace gn {
namespace {

struct Reports {
    std::mutex mutex;
    std::set<std::string> names;
};

Reports& reports() {
    static Reports instance;
    return instance;
}

// True the first time a name is seen since the last forget.
bool firstReport(const std::string& name) {
    Reports& r = reports();
    std::lock_guard lock(r.mutex);
    return r.names.insert(name).second;
}

}  // namespace

void reportMissingFile(const char* who, const std::string& name) {
    if (firstReport(name)) engineLog("%s: missing file %s", who, name.c_str());
}

void reportUnreadableFile(const char* who, const std::string& name, const char* why) {
    if (firstReport(name)) engineLog("%s: cannot read %s: %s", who, name.c_str(), why);
}

void forgetMissingFileReports() {
    Reports& r = reports();
    std::lock_guard lock(r.mutex);
    r.names.clear();
}

}  // namespace gn
