// A virtual X display (Xvfb) for the tests that play the program in its window. The server
// picks a free display number itself, so tests and builds running at once never share one; it
// is stopped when the object goes.
#pragma once

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/types.h>
#include <vector>

namespace gn::testing {

class VirtualDisplay {
public:
    // The screen is larger than the design surface, so the window opens at its full size.
    static constexpr const char* kScreen = "1280x800x24";

    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool ok() const { return !display_.empty(); }
    // Why there is no display: Xvfb is not installed, or it did not start (with its output).
    const std::string& reason() const { return reason_; }
    // The environment entries a program started on this display needs (for runProgram's
    // `extraEnv`): the display, no video driver forced from outside (SDL finds the display as a
    // player's would), and SDL's silent sound driver, as no sound card is there.
    std::vector<std::string> environment() const;

private:
    TempFolder folder_;  // the server's output, for the reason it did not start
    pid_t server_ = -1;
    std::string display_;  // ":N"
    std::string reason_;
};

// For tests that play the program in its window: SetUp has `display` started, or skips with the
// reason (a failure under CI).
class VirtualDisplayTest : public ::testing::Test {
protected:
    void SetUp() override;

    VirtualDisplay display;
};

}  // namespace gn::testing
