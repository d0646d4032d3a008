// The program started straight into a battle of each kind, as a developer does with --scene:
// the battle loads without its art, starts play, and its HUD is laid out on screen.
#include "support/ProgramRun.h"
#include "support/ScreenPixels.h"

#include <gtest/gtest.h>

#include <string>

namespace gravenook {
namespace {

using gn::host::testsupport::describe;
using gn::host::testsupport::near;
using gn::host::testsupport::pixelAt;
using gn::host::testsupport::Rgba;

// Loading and the start animation take at most 1.5 s; the mission banner then comes down over
// the top of the HUD and is parked above it again 5.5 s later.
constexpr int kFrames = 150 + 6 * 60;
constexpr int kSurfaceHeight = 640;
constexpr Rgba kBlack{0, 0, 0};

struct ModeRun {
    const char* what;
    int mode;
    int stage;  // the stage or map the start of play logs
};

constexpr ModeRun kModes[] = {
    {"main mode", 0, 1}, {"time attack, map 2 normal", 3, 2}, {"tower floor 12", 112, 3}};

TEST(HeadlessBattle, EveryModeReachesPlayWithItsHudLaidOut) {
    for (const ModeRun& mode : kModes) {
        SCOPED_TRACE(mode.what);
        gn::testing::TempFolder folder;
        const std::string screenshot = folder.file("battle.png");
        const gn::testing::ProgramRun run = gn::testing::runHeadless(
            folder, {.data = folder.file("data"),
                     .frames = kFrames,
                     .args = {"--set", "Lmmwmk23ed=" + std::to_string(mode.mode), "--scene", "battle",
                              "--screenshot", screenshot, "--at", std::to_string(kFrames)}});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // Only the start of play writes this line, after the loading and the start animation.
        const std::string started = "gi_stage = " + std::to_string(mode.stage) + "\n";
        EXPECT_NE(run.output.find(started), std::string::npos) << run.output;

        SDL_Surface* image = IMG_Load(screenshot.c_str());
        ASSERT_NE(image, nullptr) << IMG_GetError();
        // The pause button, the stand-in art's 72 x 72 box centred at (1081, 597), stands out
        // from the backdrop beside it, which reaches up behind the HUD.
        const Rgba beside = pixelAt(image, 1081 - 40, kSurfaceHeight - 597);
        EXPECT_FALSE(near(beside, kBlack)) << "left of the pause button " << describe(beside);
        for (const auto& [dx, dy] : {std::pair{-28, 28}, std::pair{28, -28}}) {
            const Rgba inside = pixelAt(image, 1081 + dx, kSurfaceHeight - (597 + dy));
            EXPECT_FALSE(near(inside, beside)) << "pause button " << describe(inside);
        }
        SDL_FreeSurface(image);
    }
}

}  // namespace
}  // namespace gravenook
