// Whether the tests run under CI: the CI variable is set and not "false" or "0". There a test
// whose outside need (the local backend, the virtual display) is missing fails instead of
// skipping.
#pragma once

#include <cstdlib>
#include <string_view>

namespace gn::testing {

inline bool runningUnderCi() {
    const char* value = std::getenv("CI");
    const std::string_view ci = value ? value : "";
    return !ci.empty() && ci != "false" && ci != "0";
}

}  // namespace gn::testing
