// Runs a built program as a person would from a shell (but with no shell in between) and
// collects its exit code and everything it printed.
#pragma once

#include <string>
#include <vector>

namespace gn::testing {

struct ProgramRun {
    int exitCode = -1;   // 128 + signal when it was killed; -1 when it could not be started
    std::string output;  // standard output and error together
};

// `outputFile` receives the program's output; `extraEnv` entries ("NAME=value") come before
// the test's own environment.
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::string& outputFile, const std::vector<std::string>& extraEnv = {});

}  // namespace gn::testing
