// The command line of the `gravenook` program, parsed into one plain struct. Parsing is a pure
// function so the rules (which options exist, which go together, how numbers are read) are
// tested without starting a window.
#pragma once

#include "platform/services/Device.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gn::host {

struct ScreenshotRequest {
    std::string file;
    int frame = 0;  // 1-based: the image shows the scene after this frame ran
};

// A settings value written before the game starts (--set KEY=VALUE): a whole number is
// written as an int, anything else as a string.
struct PresetSetting {
    std::string key;
    std::string value;
};

struct HostOptions {
    bool headless = false;
    bool help = false;
    int frames = 0;  // how many frames to run, at least 1; 0 in a window: until it is closed
    std::string inputScript;
    std::vector<ScreenshotRequest> screenshots;
    std::string dataFolder;                  // empty: the engine's default writable folder
    std::vector<std::string> assetFolders;   // searched first, in the order given
    std::optional<DeviceLanguage> language;  // unset: the computer's locale decides
    std::optional<unsigned> seed;            // unset: seeded from the system
    std::string logFile;
    std::vector<PresetSetting> presets;  // in the order given; a later one wins
    std::string firstScreen;             // empty: the game's own first screen
};

struct ParsedOptions {
    HostOptions options;
    std::string error;  // empty when the command line was accepted
    bool ok() const { return error.empty(); }
};

// `args` excludes the program name.
[[nodiscard]] ParsedOptions parseHostOptions(const std::vector<std::string_view>& args);

// The text printed for --help and after a refused command line.
std::string usageText();

}  // namespace gn::host
