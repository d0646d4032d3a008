// Runs the built program headless, as README's commands do, and looks at what it wrote.
#include "platform/base/Geometry.h"
#include "support/ProgramRun.h"
#include "support/ReadOnlyFolder.h"
#include "support/ScreenPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace gravenook::app {
namespace {

using gn::Vec2;

using gn::host::testsupport::describe;
using gn::host::testsupport::near;
using gn::host::testsupport::pixelAt;
using gn::host::testsupport::Rgba;

constexpr const char* kProgram = gn::testing::kGameProgram;
using gn::testing::kStandInAssets;
constexpr int kSurfaceWidth = 1136;
constexpr int kSurfaceHeight = 640;
constexpr int kPlaceholderHalf = 32;  // the program's missing images are 64 x 64
constexpr Rgba kBlack{0, 0, 0};

using gn::testing::ProgramRun;

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(folder_.path().empty()); }

    ProgramRun run(std::vector<std::string> args, const std::vector<std::string>& extraEnv = {}) {
        args.insert(args.end(), {"--data", folder_.file("data")});
        return gn::testing::runProgram(kProgram, args, folder_.file("output.txt"), extraEnv);
    }
    std::string writeScript(const std::string& text) {
        const std::string path = folder_.file("input.txt");
        std::ofstream(path) << text;
        return path;
    }
    // A design point's pixel in a screenshot (design y up, image y down).
    static Rgba at(SDL_Surface* image, Vec2 design, float dx, float dy) {
        return pixelAt(image, static_cast<int>(design.x + dx),
                       static_cast<int>(kSurfaceHeight - (design.y + dy)));
    }

    gn::testing::TempFolder folder_;
};

TEST_F(EndToEnd, HeadlessRunStartsTheTitleAndWritesScreenshots) {
    const std::string early = folder_.file("early.png");
    const std::string late = folder_.file("late.png");
    const ProgramRun result = run(
        {"--headless",   "--frames", "200",  "--assets", kStandInAssets, "--set", "timeServiceBase=none",
         "--screenshot", early,      "--at", "5",        "--screenshot", late,    "--at",
         "200",          "--seed",   "7",    "--lang",   "en",           "--log", folder_.file("run.log")});
    ASSERT_EQ(result.exitCode, 0) << result.output;

    SDL_Surface* first = IMG_Load(early.c_str());
    SDL_Surface* second = IMG_Load(late.c_str());
    ASSERT_NE(first, nullptr) << IMG_GetError();
    ASSERT_NE(second, nullptr) << IMG_GetError();
    for (SDL_Surface* image : {first, second}) {
        EXPECT_EQ(image->w, kSurfaceWidth);
        EXPECT_EQ(image->h, kSurfaceHeight);
    }

    // At first the stand-in splash covers the whole surface, one flat colour; once it has faded
    // (2.5 s) the title's stand-in background does, and on it the loading picture, a missing
    // image drawn as a 64 x 64 box centred at (568, 160). Pixels near the box's corners are
    // clear of the file name written across its middle.
    const Vec2 loading{568, 160};
    const Rgba splash = at(first, {20, 20}, 0, 0);
    const Rgba background = at(second, {300, 160}, 0, 0);
    EXPECT_FALSE(near(splash, kBlack)) << describe(splash);
    EXPECT_FALSE(near(background, kBlack)) << describe(background);
    EXPECT_FALSE(near(background, splash)) << describe(background);
    constexpr float kInside = kPlaceholderHalf - 4;
    constexpr float kOutside = kPlaceholderHalf + 4;
    const Rgba box = at(second, loading, -kInside, kInside);
    EXPECT_FALSE(near(box, background)) << "no loading box: " << describe(box);
    for (const Vec2 corner : {Vec2{-kInside, kInside}, Vec2{kInside, kInside}, Vec2{-kInside, -kInside},
                              Vec2{kInside, -kInside}}) {
        EXPECT_TRUE(near(at(first, loading, corner.x, corner.y), splash))
            << "under the splash: " << describe(at(first, loading, corner.x, corner.y));
        const Rgba pixel = at(second, loading, corner.x, corner.y);
        EXPECT_TRUE(near(pixel, box)) << "inside the loading box: " << describe(pixel);
    }
    for (const Vec2 beside : {Vec2{-kOutside, kInside}, Vec2{kOutside, -kInside}}) {
        const Rgba pixel = at(second, loading, beside.x, beside.y);
        EXPECT_TRUE(near(pixel, background)) << "beside the loading box: " << describe(pixel);
    }
    SDL_FreeSurface(first);
    SDL_FreeSurface(second);

    std::ifstream log(folder_.file("run.log"));
    std::ostringstream lines;
    lines << log.rdbuf();
    const std::string text = lines.str();
    const std::size_t firstMention = text.find("Title_Loading_01.png");
    EXPECT_NE(firstMention, std::string::npos) << text;
    EXPECT_EQ(text.find("Title_Loading_01.png", firstMention + 1), std::string::npos)
        << "a missing file is logged once:\n"
        << text;
}

TEST_F(EndToEnd, PresetSettingsAndAFirstScreenReachTheBattle) {
    const ProgramRun result = run({"--headless", "--frames", "150", "--assets", kStandInAssets, "--set",
                                   "Lmmwmk23ed=3", "--scene", "battle", "--log", folder_.file("run.log")});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("LOADING...."), std::string::npos) << result.output;

    const ProgramRun unknown = run({"--headless", "--frames", "1", "--scene", "nowhere"});
    EXPECT_NE(unknown.exitCode, 0);
    EXPECT_NE(unknown.output.find("no screen named 'nowhere'"), std::string::npos) << unknown.output;
}

TEST_F(EndToEnd, RefusesABadOptionWithAMessageAndANonZeroExit) {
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
    const ProgramRun missing = run({"--headless", "--frames", "3", "--input", folder_.file("absent.txt")});
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_NE(missing.output.find("cannot read the input script"), std::string::npos) << missing.output;

    const std::string script = writeScript("2 tap 10\n");
    const ProgramRun malformed = run({"--headless", "--frames", "3", "--input", script});
    EXPECT_NE(malformed.exitCode, 0);
    EXPECT_NE(malformed.output.find("line 1: tap takes X Y"), std::string::npos) << malformed.output;

    const ProgramRun folder = run({"--headless", "--frames", "3", "--input", folder_.path()});
    EXPECT_NE(folder.exitCode, 0);
    EXPECT_NE(folder.output.find("is a folder, not a file"), std::string::npos) << folder.output;
}

TEST_F(EndToEnd, ScriptActionsAfterTheLastFrameGetOneWarningLine) {
    const std::string script = writeScript("2 tap 10 10\n50 key back\n60 key back\n");
    const ProgramRun result =
        run({"--headless", "--frames", "5", "--set", "timeServiceBase=none", "--input", script});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    const std::string warning = "2 actions of the input script come after the last frame (5)";
    const std::size_t first = result.output.find(warning);
    EXPECT_NE(first, std::string::npos) << result.output;
    EXPECT_EQ(result.output.find(warning, first + 1), std::string::npos) << result.output;
}

// The battle on the stand-in art: the loading picture fills the surface, so its texts land on
// screen, and the pause veil darkens the whole surface, not a corner of it.
TEST_F(EndToEnd, TheBattleLaysOutOnTheStandInArt) {
    const std::string loading = folder_.file("loading.png");
    const std::string paused = folder_.file("paused.png");
    const std::string script = writeScript("200 tap 1081 597  # the pause button\n");
    const ProgramRun result = run({"--headless",
                                   "--frames",
                                   "250",
                                   "--assets",
                                   kStandInAssets,
                                   "--set",
                                   "timeServiceBase=none",
                                   "--set",
                                   "Lmmwmk23ed=3",
                                   "--scene",
                                   "battle",
                                   "--input",
                                   script,
                                   "--screenshot",
                                   loading,
                                   "--at",
                                   "3",
                                   "--screenshot",
                                   paused,
                                   "--at",
                                   "250"});
    ASSERT_EQ(result.exitCode, 0) << result.output;

    // Pixels of a colour within a box of design points around a centre.
    const auto count = [](SDL_Surface* image, Vec2 centre, Vec2 half, auto&& wanted) {
        int found = 0;
        for (float dx = -half.x; dx <= half.x; ++dx) {
            for (float dy = -half.y; dy <= half.y; ++dy) {
                if (wanted(at(image, centre, dx, dy))) ++found;
            }
        }
        return found;
    };
    SDL_Surface* picture = IMG_Load(loading.c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    // The big red caption at (485, 557) of the picture and the white one at (266, 606).
    const int red =
        count(picture, {485, 557}, {150, 30}, [](Rgba c) { return c.r > 180 && c.g < 60 && c.b < 60; });
    const int white =
        count(picture, {266, 606}, {60, 15}, [](Rgba c) { return c.r > 220 && c.g > 220 && c.b > 220; });
    EXPECT_GT(red, 100) << "the loading title is off screen";
    EXPECT_GT(white, 20) << "the loading caption is off screen";
    SDL_FreeSurface(picture);

    SDL_Surface* image = IMG_Load(paused.c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    // Between the pause panel (up to y 365) and the mission banner (from y 412) only the veil
    // lies over the empty battle: the same blue-black from the left edge to the right.
    const Rgba veiled = at(image, {5, 388}, 0, 0);
    EXPECT_FALSE(near(veiled, kBlack)) << describe(veiled);
    for (const float x : {300.0f, 850.0f, 1130.0f}) {
        const Rgba pixel = at(image, {x, 388}, 0, 0);
        EXPECT_TRUE(near(pixel, veiled)) << "x " << x << ": " << describe(pixel);
    }
    SDL_FreeSurface(image);
}

// A save made by an earlier run, then found in a folder the player cannot write: the title
// continues it rather than starting a new game, and the file stays where it was.
TEST_F(EndToEnd, ASaveInAReadOnlyFolderIsContinuedAndLeftInPlace) {
    if (gn::testing::runningAsRoot() && !std::filesystem::exists(gn::testing::kSetprivPath))
        GTEST_SKIP() << "running as root without " << gn::testing::kSetprivPath
                     << ": the run cannot drop its privileges, so the folder would not be read-only to it";
    const std::string data = folder_.file("data");
    const std::string tap = writeScript("30 tap 568 320\n");
    const ProgramRun first = run({"--headless", "--frames", "120", "--assets", kStandInAssets, "--set",
                                  "timeServiceBase=none", "--input", tap});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_NE(first.output.find("처음 접속"), std::string::npos) << "a new game first:\n" << first.output;

    std::vector<std::string> before;
    for (const auto& entry : std::filesystem::directory_iterator(data))
        before.push_back(entry.path().string());
    // The run without write access must reach its program and its assets, and the checkout may
    // sit where other users cannot enter (a clone under root's home): both are copied into the
    // test's own folder, which they can.
    std::filesystem::permissions(folder_.path(), std::filesystem::perms(0755));
    const std::string program = folder_.file("gravenook");
    const std::string assets = folder_.file("assets");
    std::filesystem::copy_file(kProgram, program);
    std::filesystem::copy(kStandInAssets, assets, std::filesystem::copy_options::recursive);
    gn::testing::makeReadOnly(data);
    std::vector<std::string> command = gn::testing::withoutWriteAccess(program);
    for (const char* arg : {"--headless", "--frames", "60", "--input"}) command.emplace_back(arg);
    command.insert(command.end(), {tap, "--assets", assets});
    command.insert(command.end(), {"--data", data});
    const std::string launcher = command.front();
    command.erase(command.begin());
    const ProgramRun again = gn::testing::runProgram(launcher, command, folder_.file("again.txt"));
    gn::testing::makeWritable(data);

    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("can be read but not written"), std::string::npos) << again.output;
    EXPECT_EQ(again.output.find("not a readable database"), std::string::npos) << again.output;
    EXPECT_NE(again.output.find("데이터는 XML 파일이 이미 존재합니다"), std::string::npos)
        << "the title continues the save:\n"
        << again.output;
    EXPECT_EQ(again.output.find("처음 접속"), std::string::npos) << again.output;
    EXPECT_NE(again.output.find("HelloWorld: the lobby is built"), std::string::npos) << again.output;
    std::vector<std::string> after;
    for (const auto& entry : std::filesystem::directory_iterator(data))
        after.push_back(entry.path().string());
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
}

// The title takes keys once its pictures are in, well before frame 30.
TEST_F(EndToEnd, TheBackKeyEndsTheRunEarlyAndCleanly) {
    const std::string script = writeScript("30 key back\n");
    const ProgramRun result =
        run({"--headless", "--frames", "90", "--set", "timeServiceBase=none", "--input", script});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("the application ended at frame"), std::string::npos) << result.output;
}

TEST_F(EndToEnd, AWindowRunEndsOnTheBackKeyLikeTheGamesExit) {
    // SDL's dummy drivers stand in for a display and a sound card.
    const std::string script = writeScript("30 key back\n");
    const ProgramRun result = run({"--set", "timeServiceBase=none", "--input", script},
                                  {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

}  // namespace
}  // namespace gravenook::app
