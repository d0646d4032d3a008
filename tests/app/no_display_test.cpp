// The program started for a window where no display can be opened: it stops at once and says
// to use --headless, unless a video driver was asked for by name, which it then keeps.
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace gravenook::app {
namespace {

// Window runs, not headless ones: the program is run as it is, through runProgram.
using gn::testing::kGameProgram;
using gn::testing::kStandInAssets;

// No display of either kind, and no driver asked for: what a server or a container offers.
const std::vector<std::string> kNoDisplay{"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="};

TEST(NoDisplay, AWindowRunWithoutADisplayStopsWithOneLineNamingHeadless) {
    gn::testing::TempFolder folder;
    const gn::testing::ProgramRun result =
        gn::testing::runProgram(kGameProgram, {"--assets", kStandInAssets, "--data", folder.file("data")},
                                folder.file("output.txt"), kNoDisplay);
    EXPECT_EQ(result.exitCode, 2) << result.output;
    // The program's own lines (the display libraries SDL probes may print theirs).
    std::vector<std::string> own;
    std::istringstream lines(result.output);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("gravenook: ")) own.push_back(line);
    }
    ASSERT_EQ(own.size(), 1u) << result.output;
    EXPECT_NE(own.front().find("no display"), std::string::npos) << own.front();
    EXPECT_NE(own.front().find("--headless"), std::string::npos) << own.front();
}

TEST(NoDisplay, AVideoDriverAskedForByNameIsKept) {
    gn::testing::TempFolder folder;
    // The title's back key ends the game, so the window run ends on its own.
    const std::string script = folder.file("back.txt");
    std::ofstream(script) << "30 key back\n";
    std::vector<std::string> env = kNoDisplay;
    env.back() = "SDL_VIDEODRIVER=dummy";
    const gn::testing::ProgramRun result =
        gn::testing::runProgram(kGameProgram,
                                {"--assets", kStandInAssets, "--data", folder.file("data"), "--set",
                                 "timeServiceBase=none", "--input", script},
                                folder.file("output.txt"), env);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output.find("no display"), std::string::npos) << result.output;
}

}  // namespace
}  // namespace gravenook::app
