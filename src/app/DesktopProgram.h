// The `gravenook` desktop program: the composition root that puts the game on the SDL host. It
// reads the command line, installs the desktop's services with the game's hooks (the watched
// video's reward, the purchase result code, the window title) and runs the game's application in a window or
// headless. See README, "The gravenook program".
#pragma once

#include <string_view>
#include <vector>

namespace gravenook::app {

// The whole program: the arguments after the program's name; returns its exit code.
[[nodiscard]] int runProgram(const std::vector<std::string_view>& args);

// What the desktop stands in for the platform part when a placement video has been watched:
// the reward code goes into the game's free-reward mailbox, which the lobby pays at the next
// press of a free-video row. Every report pays, whatever its flag, as the game has always done.
void reportWatchedVideo(bool watched);

// What the desktop stands in for the platform part's purchase entry point: the result code of a
// bought product goes into the game's purchase mailbox, as a device leaves it beside the store's
// own success report.
void reportPurchaseResult(int code);

}  // namespace gravenook::app
