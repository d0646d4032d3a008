// The game started in this process the way the `gravenook` program starts it headless: the
// desktop's services over a data folder, the game's application object launched, frames run
// at the fixed frame time as fast as they go. Taking it down puts the engine back as it was.
#pragma once

#include "shell/AppDelegate.h"

#include <optional>
#include <string>
#include <vector>

namespace gn::bench {

// The stand-in asset folder the build writes (translation files).
inline const std::string kStandInAssets = std::string(GRAVENOOK_BINARY_DIR) + "/assets";

class GameRun {
public:
    // `arguments` as the program takes them after --headless (for example "--scene", "battle").
    explicit GameRun(const std::string& dataFolder, const std::vector<std::string>& arguments = {});
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Empty when the services are installed and the game launched.
    const std::string& error() const { return error_; }
    // Runs one frame; false once the game has ended.
    bool frame();

private:
    std::optional<gravenook::AppDelegate> application_;
    std::string error_;
};

}  // namespace gn::bench
