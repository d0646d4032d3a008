// Scripted input for headless runs: one action a line, each at the start of a numbered frame.
//
//   # comment (also after an action)
//   12 tap 568 320      a touch that begins and ends at a design point in frame 12
//   20 down 100 100     one finger, for drags: down, any number of moves, up
//   21 move 140 100
//   22 up 140 100
//   30 key back         press and release: back, space, z, x, c
//   40 press 59         a raw key code, pressed ...
//   41 release 59       ... and released
//   50 type a b@c.d     types the rest of the line into the text box that has the focus
//
// A tap on a visible text box gives it the focus, as a click does in the window; a tap
// elsewhere ends its editing and reaches the game.
//
// Frames count from 1. Actions of one frame run in the file's order.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/engine/KeyCodes.h"
#include "platform/host/EditBoxFocus.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gn {
class InputDispatcher;
class Node;
}  // namespace gn

namespace gn::host {

struct ScriptAction {
    enum class Kind { Tap, Down, Move, Up, Key, Press, Release, Type };

    int frame = 1;
    Kind kind = Kind::Tap;
    Vec2 point;                   // design points, for the touch kinds
    KeyCode key = KeyCode::Back;  // for the key kinds
    std::string text;             // for type: UTF-8, inner blanks kept
    int line = 0;                 // where it stood in the file, for messages
};

struct ParsedScript {
    std::vector<ScriptAction> actions;  // by frame, file order within a frame
    std::string error;                  // "line N: ..." when the script was refused
    bool ok() const { return error.empty(); }
};

// Far above any script a person writes or a test generates; a script is read whole at start.
inline constexpr std::size_t kInputScriptLimitBytes = std::size_t{16} * 1024 * 1024;

[[nodiscard]] ParsedScript parseInputScript(std::string_view text);
// Reads and parses the file; an unreadable file is an error like a malformed line, and so is
// anything but a regular file (a folder, a device, a pipe) and a file past the limit.
[[nodiscard]] ParsedScript loadInputScript(const std::string& path);

// What a run of `lastFrame` frames would drop: empty when every action is played, else one line
// that counts the actions after the last frame and names the first of them.
[[nodiscard]] std::string actionsAfterLastFrame(const std::vector<ScriptAction>& actions, int lastFrame);

// The key code of a name the script and the window accept ("back", "space", "z", "x", "c").
std::optional<KeyCode> keyCodeForName(std::string_view name);

// Feeds a parsed script to the input dispatcher frame by frame.
class InputScriptPlayer {
public:
    // The one finger that scripted touches use.
    static constexpr int kTouchId = 0;

    InputScriptPlayer() = default;
    explicit InputScriptPlayer(std::vector<ScriptAction> actions) : actions_(std::move(actions)) {}

    // Delivers every action of `frame` (and of earlier frames not yet delivered). Touches meet
    // the text boxes of `root` (the running scene) first; without a root no box takes one.
    void runFrame(int frame, InputDispatcher& input, Node* root = nullptr);
    bool finished() const { return next_ >= actions_.size(); }

private:
    std::vector<ScriptAction> actions_;
    std::size_t next_ = 0;
    EditBoxFocus textBoxes_;
};

// Loads the script at `path` (nothing when empty) into `player`, for a run that ends after
// `lastFrame` (0: when the game ends); the actions after the last frame get one warning line in
// the log. Empty on success, else why the script was refused.
[[nodiscard]] std::string startInputScript(const std::string& path, int lastFrame, InputScriptPlayer& player);

}  // namespace gn::host
