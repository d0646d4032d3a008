// Runs a built program as a person would from a shell (but with no shell in between) and
// collects its exit code and everything it printed; and the one way the game's tests run the
// built game headless on a data folder.
#pragma once

#include <string>
#include <vector>

namespace gn::testing {

class TempFolder;
class VirtualDisplay;

struct ProgramRun {
    int exitCode = -1;   // 128 + signal when it was killed; -1 when it could not be started
    std::string output;  // standard output and error together
};

// `outputFile` receives the program's output; `extraEnv` entries ("NAME=value") come before
// the test's own environment.
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::string& outputFile, const std::vector<std::string>& extraEnv = {});

// The `gravenook` program of this build, and the stand-in asset folder the build writes (the
// build gives every user of the test support GRAVENOOK_BINARY_DIR).
inline constexpr const char* kGameProgram = GRAVENOOK_BINARY_DIR "/gravenook";
inline constexpr const char* kStandInAssets = GRAVENOOK_BINARY_DIR "/assets";

// One headless run of the built game, as a player would start it:
//   gravenook --headless --frames FRAMES --data DATA [--assets FOLDER]... [--input SCRIPT] ARGS...
struct HeadlessRun {
    // Every field has its default here, so a run names only the fields it sets.
    std::string data{};  // the data folder
    int frames = 0;
    std::vector<std::string> args{};                  // the other options, as given
    std::string script{};                             // the input script's text; none when empty
    std::vector<std::string> assets{kStandInAssets};  // searched in this order
    std::vector<std::string> env{};                   // as runProgram's `extraEnv`
};

// The script and the output are the files "input.txt" and "output.txt" of `folder`, written
// anew by every run.
ProgramRun runHeadless(const TempFolder& folder, const HeadlessRun& run);

// The same run in the game's window on `display`, without --headless: the frames are the game's
// own, played at the window's pace, and a screenshot is the window's picture.
ProgramRun runInWindow(const TempFolder& folder, const VirtualDisplay& display, const HeadlessRun& run);

}  // namespace gn::testing
