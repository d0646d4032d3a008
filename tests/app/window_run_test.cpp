// The program in its window on a virtual display, as a player starts it (no --headless): a run
// that ends after its frames and captures the window's own picture of a frame.
#include "support/ProgramRun.h"
#include "support/ScreenPixels.h"
#include "support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace gravenook::app {
namespace {

using gn::host::testsupport::describe;
using gn::host::testsupport::loadPng;
using gn::host::testsupport::near;
using gn::host::testsupport::pixelAt;
using gn::host::testsupport::Rgba;

class WindowRun : public gn::testing::VirtualDisplayTest {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder_.path().empty());
        VirtualDisplayTest::SetUp();
    }

    gn::testing::TempFolder folder_;
};

// The same frames as a headless run of the same script: the window's picture of frame 200 is
// the headless picture of frame 200, in the window's own renderer.
TEST_F(WindowRun, EndsAfterItsFramesAndCapturesItsOwnPictureOfAFrame) {
    const std::string windowShot = folder_.file("window.png");
    const std::string headlessShot = folder_.file("headless.png");
    const auto runOf = [&](const std::string& shot, const std::string& data) {
        return gn::testing::HeadlessRun{
            .data = folder_.file(data),
            .frames = 200,
            .args = {"--set", "timeServiceBase=none", "--seed", "4", "--screenshot", shot, "--at", "200"},
            .script =
                "30 tap 568 320   # a new game: the prologue\n"
                "260 key back     # after the last frame\n"};
    };
    const gn::testing::ProgramRun window = gn::testing::runInWindow(folder_, display, runOf(windowShot, "w"));
    ASSERT_EQ(window.exitCode, 0) << window.output;
    EXPECT_NE(window.output.find("1 action of the input script comes after the last frame (200)"),
              std::string::npos)
        << window.output;
    EXPECT_NE(window.output.find("Host: screenshot of frame 200 written to " + windowShot), std::string::npos)
        << window.output;
    const gn::testing::ProgramRun headless = gn::testing::runHeadless(folder_, runOf(headlessShot, "h"));
    ASSERT_EQ(headless.exitCode, 0) << headless.output;

    const auto fromWindow = loadPng(windowShot);
    const auto fromHeadless = loadPng(headlessShot);
    ASSERT_NE(fromWindow, nullptr) << IMG_GetError();
    ASSERT_NE(fromHeadless, nullptr) << IMG_GetError();
    ASSERT_EQ(fromWindow->w, 1136);
    ASSERT_EQ(fromWindow->h, 640);
    int differing = 0;
    for (int y = 0; y < 640; y += 4) {
        for (int x = 0; x < 1136; x += 4) {
            if (!near(pixelAt(fromWindow.get(), x, y), pixelAt(fromHeadless.get(), x, y), 12)) ++differing;
        }
    }
    // Renderers round edges and text apart; the picture is the same.
    EXPECT_LT(differing, 284 * 160 / 50) << differing << " of " << 284 * 160 << " samples differ";
    const Rgba middle = pixelAt(fromWindow.get(), 300, 200);
    EXPECT_FALSE(near(middle, Rgba{0, 0, 0})) << describe(middle);
}

TEST_F(WindowRun, AScreenshotTheRunNeverReachesFailsIt) {
    const std::string shot = folder_.file("never.png");
    const gn::testing::ProgramRun run = gn::testing::runInWindow(
        folder_, display,
        {.data = folder_.file("data"),
         .frames = 120,
         .args = {"--set", "timeServiceBase=none", "--screenshot", shot, "--at", "100"},
         .script = "30 key back   # the title's back key ends the game\n"});
    EXPECT_NE(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("the application ended before frame 100; no screenshot " + shot),
              std::string::npos)
        << run.output;
}

}  // namespace
}  // namespace gravenook::app
