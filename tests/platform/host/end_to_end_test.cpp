// Runs the built program headless, as README's commands do, and looks at what it wrote.
#include "HostTestSupport.h"
#include "platform/host/DemoScene.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

// POSIX leaves this declaration to the program. runProgram walks the list up to its null entry to
// hand the environment on.
extern char** environ;

namespace gn::host {
namespace {

using testsupport::describe;
using testsupport::near;
using testsupport::pixelAt;
using testsupport::Rgba;

constexpr const char* kProgram = GRAVENOOK_BINARY_DIR "/gravenook";
constexpr const char* kStandInAssets = GRAVENOOK_BINARY_DIR "/assets";
constexpr int kSurfaceWidth = 1136;
constexpr int kSurfaceHeight = 640;
constexpr int kPlaceholderHalf = 32;  // the program's missing images are 64 x 64
constexpr Rgba kPlaceholderOnBlack{39, 60, 86};
constexpr Rgba kBlack{0, 0, 0};

// Result of one finished run. An exitCode still at -1 means the program could not be started,
// since a real exit gives 0 to 255 and a signal gives more than 128.
struct ProgramRun {
    int exitCode = -1;
    std::string output;  // standard output and error together
};

// Starts the program with these arguments (no shell in between) and waits for it. `extraEnv`
// entries ("NAME=value") are added to the test's own environment.
ProgramRun runProgram(const std::vector<std::string>& args, const std::string& outputFile,
                      const std::vector<std::string>& extraEnv = {}) {
    std::vector<char*> argv;
    std::string program = kProgram;
    argv.push_back(program.data());
    // posix_spawn takes pointers to writable characters, so the arguments are copied first. The
    // copies must stay alive and unchanged until the call returns, because argv only points into
    // them.
    std::vector<std::string> copies = args;
    for (std::string& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<std::string> envCopies = extraEnv;
    std::vector<char*> envp;
    // The extra entries go in front of the inherited ones, so a lookup that scans from the start
    // meets "SDL_VIDEODRIVER=dummy" before any value the test itself was started with.
    for (std::string& entry : envCopies) envp.push_back(entry.data());
    for (char** entry = environ; *entry; ++entry) envp.push_back(*entry);
    envp.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // O_TRUNC matters when a test runs the program twice: both runs use the same output file, and
    // the second must not show the first one's messages.
    posix_spawn_file_actions_addopen(&files, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // File actions are carried out in the order they were added, so descriptor 1 is already the
    // file when 2 is made a copy of it. Both then share one file position and do not overwrite
    // each other.
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    ProgramRun run;
    pid_t child = 0;
    const int spawned = posix_spawn(&child, kProgram, &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return run;
    int status = 0;
    // The output is read only after the child has ended, so the file holds all that the program
    // wrote.
    waitpid(child, &status, 0);
    // A child killed by a signal has no exit status, so it gets the shell's form: signal 11
    // becomes 128 + 11 = 139. A crash therefore never passes for exit code 0.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(outputFile);
    std::ostringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
}

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(folder_.path().empty()); }

    // Every run gets its data folder inside the test's temporary folder, so it neither reads nor
    // changes the saves of the user who runs the tests. Runs within one test share that folder and
    // the output file.
    ProgramRun run(std::vector<std::string> args, const std::vector<std::string>& extraEnv = {}) {
        args.insert(args.end(), {"--data", folder_.file("data")});
        return runProgram(args, folder_.file("output.txt"), extraEnv);
    }
    std::string writeScript(const std::string& text) {
        const std::string path = folder_.file("input.txt");
        // The stream is a temporary that closes at the end of this statement, so the script is
        // complete on disk before its path is handed to the program.
        std::ofstream(path) << text;
        return path;
    }
    // A design point's pixel in a screenshot (design y up, image y down).
    static Rgba at(SDL_Surface* image, Vec2 design, float dx, float dy) {
        // For example, design y 200 with dy 28 is image row 640 - 228 = 412.
        return pixelAt(image, static_cast<int>(design.x + dx),
                       static_cast<int>(kSurfaceHeight - (design.y + dy)));
    }

    testsupport::TempFolder folder_;
};

// The tap at frame 6 falls between the screenshots of frames 5 and 8, so the reply must be absent
// from the first picture and present in the second, while the marker is the same in both.
TEST_F(EndToEnd, HeadlessRunPlaysTheScriptAndWritesScreenshots) {
    const std::string before = folder_.file("before.png");
    const std::string after = folder_.file("after.png");
    const std::string script = writeScript("# the demo's button, tapped once\n6 tap 568 200\n");
    const ProgramRun result = run({"--headless",
                                   "--frames",
                                   "10",
                                   "--input",
                                   script,
                                   "--assets",
                                   kStandInAssets,
                                   "--screenshot",
                                   before,
                                   "--at",
                                   "5",
                                   "--screenshot",
                                   after,
                                   "--at",
                                   "8",
                                   "--seed",
                                   "7",
                                   "--lang",
                                   "en",
                                   "--log",
                                   folder_.file("run.log")});
    ASSERT_EQ(result.exitCode, 0) << result.output;

    SDL_Surface* first = IMG_Load(before.c_str());
    SDL_Surface* second = IMG_Load(after.c_str());
    ASSERT_NE(first, nullptr) << IMG_GetError();
    ASSERT_NE(second, nullptr) << IMG_GetError();
    EXPECT_EQ(first->w, kSurfaceWidth);
    EXPECT_EQ(first->h, kSurfaceHeight);
    EXPECT_EQ(second->w, kSurfaceWidth);
    EXPECT_EQ(second->h, kSurfaceHeight);

    // The marker is a missing image: a 64 x 64 box centred on its position, in both frames.
    // Pixels near its corners are clear of the file name written across its middle.
    const Vec2 marker = DemoLayout::kMarkerCentre;
    // Samples lie four pixels to either side of the box's edge: 32 - 4 = 28 is inside and 32 + 4 =
    // 36 is outside, which leaves room for a rounded position.
    constexpr float kInside = kPlaceholderHalf - 4;
    constexpr float kOutside = kPlaceholderHalf + 4;
    for (SDL_Surface* image : {first, second}) {
        for (const Vec2 corner : {Vec2{-kInside, kInside}, Vec2{kInside, kInside}, Vec2{-kInside, -kInside},
                                  Vec2{kInside, -kInside}}) {
            const Rgba pixel = at(image, marker, corner.x, corner.y);
            EXPECT_TRUE(near(pixel, kPlaceholderOnBlack)) << "inside the marker: " << describe(pixel);
        }
        // One point beyond each side: left, right, above and below. Together with the corners they
        // pin down the box's size as well as its place.
        for (const Vec2 beside :
             {Vec2{-kOutside, kInside}, Vec2{kOutside, -kInside}, Vec2{0, kOutside}, Vec2{0, -kOutside}}) {
            const Rgba pixel = at(image, marker, beside.x, beside.y);
            EXPECT_TRUE(near(pixel, kBlack)) << "beside the marker: " << describe(pixel);
        }
    }

    // The reply appears only after the scripted tap on the button.
    const Vec2 reply = DemoLayout::kReplyCentre;
    EXPECT_TRUE(near(at(first, reply, -kInside, kInside), kBlack))
        << describe(at(first, reply, -kInside, kInside));
    EXPECT_TRUE(near(at(second, reply, -kInside, kInside), kPlaceholderOnBlack))
        << describe(at(second, reply, -kInside, kInside));
    SDL_FreeSurface(first);
    SDL_FreeSurface(second);

    std::ifstream log(folder_.file("run.log"));
    std::ostringstream lines;
    lines << log.rdbuf();
    EXPECT_NE(lines.str().find("Demo: button tapped (1)"), std::string::npos) << lines.str();
    // The second search starts one character past the first hit, so a repeated mention of the file
    // would be found.
    EXPECT_EQ(lines.str().find("Demo_Marker.png", lines.str().find("Demo_Marker.png") + 1), std::string::npos)
        << "a missing file is logged once:\n"
        << lines.str();
}

TEST_F(EndToEnd, RefusesABadOptionWithAMessageAndANonZeroExit) {
    // The word "ten" is a value, but not a number, so the message must name the option and the
    // usage text must follow it.
    const ProgramRun result = run({"--headless", "--frames", "ten"});
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.output.find("gravenook: --frames needs a whole number"), std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("usage: gravenook"), std::string::npos) << result.output;
}

TEST_F(EndToEnd, RefusesAMissingAssetFolder) {
    const ProgramRun result =
        run({"--headless", "--frames", "1", "--assets", folder_.file("no-such-folder")});
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.output.find("gravenook: no asset folder"), std::string::npos) << result.output;
}

TEST_F(EndToEnd, RefusesAnUnreadableOrMalformedScript) {
    // absent.txt is never written, so this run fails on reading the file, while the one below
    // fails on what the file says.
    const ProgramRun missing = run({"--headless", "--frames", "3", "--input", folder_.file("absent.txt")});
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_NE(missing.output.find("cannot read the input script"), std::string::npos) << missing.output;

    const std::string script = writeScript("2 tap 10\n");
    const ProgramRun malformed = run({"--headless", "--frames", "3", "--input", script});
    EXPECT_NE(malformed.exitCode, 0);
    EXPECT_NE(malformed.output.find("line 1: tap takes X Y"), std::string::npos) << malformed.output;
}

TEST_F(EndToEnd, TheBackKeyEndsTheRunEarlyAndCleanly) {
    const std::string script = writeScript("3 key back\n");
    // The key comes at frame 3 of 50. The exit code alone would also be 0 for a full run, so the
    // message is what shows that the run stopped early.
    const ProgramRun result = run({"--headless", "--frames", "50", "--input", script});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("the application ended at frame"), std::string::npos) << result.output;
}

TEST_F(EndToEnd, AWindowRunEndsOnTheBackKeyLikeTheGamesExit) {
    // SDL's dummy drivers stand in for a display and a sound card.
    const std::string script = writeScript("3 key back\n");
    // Without --frames a window run has no last frame, so the back key is what ends it and lets
    // waitpid return.
    const ProgramRun result = run({"--input", script}, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

}  // namespace
}  // namespace gn::host
