/*
 * Finds a running local backend through a file of key=value lines named by an environment
 * variable, and gives tests what they need to use it. LocalBackend::find() either fills every
 * value or explains what is wrong, and the fixture's SetUp() turns that explanation into a skip
 * or, under CI, a failure. Coupons are made by running the backend's script, and mails are counted
 * in the file named by `mailFile`. A separate reader parses the list of user fields.
 */
#include "support/LocalBackend.h"

#include "platform/json/Json.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"
#include "support/UnderCi.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

namespace gn::testing {
namespace {

constexpr const char* kValuesVariable = "GRAVENOOK_BACKEND_FILE";

// An unset variable and an empty one both give an empty string, so callers treat them alike.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

// A malformed line stays in the result, with its type cleared, so the caller can report it. A file
// that cannot be opened gives an empty list.
std::vector<UserField> readUserFields(const std::string& path) {
    std::vector<UserField> fields;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.front() == '#') continue;
        std::istringstream words(line);
        UserField field;
        std::string rest;
        words >> field.name >> field.type;
        const bool array = field.type == "Array";
        if (array) words >> field.length;
        // The line must hold all its words and nothing after them: "a Array 8" passes, while "a
        // Array" lacks its length and "a Number 3" has a word too many.
        const bool whole = !words.fail() && !(words >> rest);
        if (!whole || (array ? field.length <= 0 : field.type != "Number" && field.type != "String"))
            field.type.clear();
        fields.push_back(field);
    }
    return fields;
}

// `why` must not be null; it is written only when nothing is returned.
std::optional<LocalBackend> LocalBackend::find(std::string* why) {
    const std::string path = environment(kValuesVariable);
    if (path.empty()) {
        *why = std::string(kValuesVariable) + " is not set";
        return std::nullopt;
    }
    std::ifstream in(path);
    if (!in) {
        *why = std::string(kValuesVariable) + " names " + path + ", which cannot be read";
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    for (std::string line; std::getline(in, line);) {
        // Splits at the first "=", so a value may contain more of them. Lines without one are
        // ignored, and a repeated key keeps its last value.
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    // Looking up an absent key yields an empty string, so the check below catches missing and
    // empty values alike.
    LocalBackend backend{values["base"],      values["applicationId"], values["restApiKey"],
                         values["masterKey"], values["mailFile"],      values["script"]};
    if (backend.base.empty() || backend.applicationId.empty() || backend.restApiKey.empty() ||
        backend.masterKey.empty() || backend.mailFile.empty() || backend.script.empty()) {
        *why = path + " lacks some of base, applicationId, restApiKey, masterKey, mailFile and script";
        return std::nullopt;
    }
    return backend;
}

bool LocalBackend::required() {
    return runningUnderCi();
}

// The process id separates programs running at once, the clock a later process given the same id,
// and the counter calls made within one clock tick.
std::string LocalBackend::uniqueEmail() {
    static std::atomic<int> counter{0};
    const auto clock = std::chrono::steady_clock::now().time_since_epoch().count();
    return "t-" + std::to_string(::getpid()) + "-" + std::to_string(clock) + "-" + std::to_string(++counter) +
           "@gravenook.test";
}

std::string LocalBackend::makeCoupon(const std::string& className) const {
    TempFolder folder;
    const ProgramRun run = runProgram(script, {"coupon", className}, folder.file("coupon.out"));
    if (run.exitCode != 0) return {};
    std::string id = run.output;
    while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
    // The script must print the id alone. "abc" and a newline give "abc"; output with a space or a
    // second line counts as a failure.
    return id.find_first_of("\n ") == std::string::npos ? id : std::string();
}

// Reads the file afresh on each call, so a mail still on its way is not counted yet. The address
// must match exactly, including case.
int LocalBackend::mailsTo(const std::string& email) const {
    std::ifstream in(mailFile);
    int count = 0;
    for (std::string line; std::getline(in, line);) {
        if (gn::json::stringMember(gn::json::parse(line), "to") == email) ++count;
    }
    return count;
}

void LocalBackendTest::SetUp() {
    std::string why;
    if (std::optional<LocalBackend> found = LocalBackend::find(&why)) {
        backend = *found;
        return;
    }
    // FAIL() returns from SetUp(), so the skip below is reached only outside CI. Either way the
    // test body does not run.
    if (LocalBackend::required())
        FAIL() << "no local backend under CI: " << why << " (scripts/test.sh starts one)";
    GTEST_SKIP() << "no local backend (" << why << "): start one with scripts/backend.sh up and set "
                 << kValuesVariable << " to what scripts/backend.sh file prints";
}

// Each flag and each name=value pair is an argument of its own. The master key is left out.
std::vector<std::string> LocalBackend::programSettings() const {
    return {"--set", "timeServiceBase=none",
            "--set", "backendBase=" + base,
            "--set", "backendApplicationId=" + applicationId,
            "--set", "backendRestApiKey=" + restApiKey};
}

}  // namespace gn::testing
