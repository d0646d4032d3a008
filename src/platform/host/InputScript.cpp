/*
 * Reads a text script of timed input and plays it into the game frame by frame. Loading checks the
 * file, parses it line by line, sorts the actions by frame and then checks that the finger's downs
 * and ups fit together; an error at any step leaves no actions. The player relies on that sorted
 * order: it keeps its position between calls and hands each frame the actions that have come due.
 * Touches and keys go to the input dispatcher, while typed text and taps on text boxes go to the
 * box focus.
 */
#include "platform/host/InputScript.h"

#include "platform/base/Log.h"
#include "platform/engine/InputDispatcher.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gn::host {
namespace {

struct KeyName {
    std::string_view name;
    KeyCode code;
};

constexpr std::array kKeyNames{
    KeyName{"back", KeyCode::Back}, KeyName{"space", KeyCode::Space}, KeyName{"z", KeyCode::Z},
    KeyName{"x", KeyCode::X},       KeyName{"c", KeyCode::C},
};

// Ties a verb to its action and to the form of its arguments. parseLine() uses args to decide how
// many words to expect and how to read them.
struct VerbSpec {
    std::string_view verb;
    ScriptAction::Kind kind;
    enum class Args { Point, KeyName, KeyCode, Text } args;
};

// A new verb needs a row here and a case in runFrame(), and one in checkFinger() too if it puts
// the finger down or lifts it.
constexpr std::array kVerbs{
    VerbSpec{"tap", ScriptAction::Kind::Tap, VerbSpec::Args::Point},
    VerbSpec{"down", ScriptAction::Kind::Down, VerbSpec::Args::Point},
    VerbSpec{"move", ScriptAction::Kind::Move, VerbSpec::Args::Point},
    VerbSpec{"up", ScriptAction::Kind::Up, VerbSpec::Args::Point},
    VerbSpec{"key", ScriptAction::Kind::Key, VerbSpec::Args::KeyName},
    VerbSpec{"press", ScriptAction::Kind::Press, VerbSpec::Args::KeyCode},
    VerbSpec{"release", ScriptAction::Kind::Release, VerbSpec::Args::KeyCode},
    VerbSpec{"type", ScriptAction::Kind::Type, VerbSpec::Args::Text},
};

// The words are views into the line, so they are valid only as long as its text. The carriage
// return counts as a blank, which lets files with Windows line ends work: "3 tap 10 20\r" gives
// the four words "3", "tap", "10" and "20".
std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        // Blanks at the end of a line leave start at the end with nothing after it, which must not
        // become an empty word.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

template <typename Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
        // from_chars accepts "inf" and "nan" as floating-point numbers, but neither can be a
        // position on the screen.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

std::string lineError(int line, const std::string& message) {
    return "line " + std::to_string(line) + ": " + message;
}

// The line after its second word (the verb), without the blanks around it.
std::string_view restAfterVerb(std::string_view line, std::string_view verb) {
    // The offset comes from subtracting pointers, so verb must be a view into this same line, as
    // the words from splitWords() are. For "5 type  hi there " the rest starts after "type" and is
    // trimmed to "hi there", with the blank inside kept.
    std::string_view rest = line.substr(static_cast<std::size_t>(verb.data() + verb.size() - line.data()));
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!rest.empty() && blank(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && blank(rest.back())) rest.remove_suffix(1);
    return rest;
}

// Reads one action; returns the error text, empty when the line was good.
std::string parseLine(std::string_view text, const std::vector<std::string_view>& words, int line,
                      ScriptAction& action) {
    // Stored first because checkFinger() and the late-action warning name the line after sorting
    // has moved the actions about.
    action.line = line;
    const auto frame = parseNumber<int>(words[0]);
    if (!frame || *frame < 1)
        return "the frame must be a whole number of at least 1, not '" + std::string(words[0]) + "'";
    action.frame = *frame;
    if (words.size() < 2) return "an action is missing after the frame number";

    const auto spec =
        std::find_if(kVerbs.begin(), kVerbs.end(), [&](const VerbSpec& v) { return v.verb == words[1]; });
    if (spec == kVerbs.end()) return "unknown action '" + std::string(words[1]) + "'";
    action.kind = spec->kind;
    // Text is handled before the word count below, since it may hold any number of words.
    if (spec->args == VerbSpec::Args::Text) {
        action.text = std::string(restAfterVerb(text, words[1]));
        return action.text.empty() ? "type takes a text" : std::string();
    }

    // The count includes the frame and the verb: "5 tap 10 20" has 4 words and "5 key z" has 3.
    // Extra words are refused as well as missing ones.
    const std::size_t wanted = spec->args == VerbSpec::Args::Point ? 4 : 3;
    if (words.size() != wanted) {
        return std::string(spec->verb) + (spec->args == VerbSpec::Args::Point     ? " takes X Y"
                                          : spec->args == VerbSpec::Args::KeyName ? " takes a key name"
                                                                                  : " takes a key code");
    }
    switch (spec->args) {
        case VerbSpec::Args::Point: {
            const auto x = parseNumber<float>(words[2]);
            const auto y = parseNumber<float>(words[3]);
            if (!x || !y) return "X and Y must be numbers";
            action.point = {*x, *y};
            break;
        }
        case VerbSpec::Args::KeyName: {
            const auto key = keyCodeForName(words[2]);
            // The key names in this message are written out, so a new entry in kKeyNames has to be
            // added here too.
            if (!key) return "unknown key '" + std::string(words[2]) + "' (back, space, z, x or c)";
            action.key = *key;
            break;
        }
        case VerbSpec::Args::KeyCode: {
            const auto code = parseNumber<int>(words[2]);
            if (!code || *code < 0) return "a key code must be a whole number of at least 0";
            // Any whole number from 0 up is taken as it stands, so press and release can reach
            // keys that have no name in kKeyNames.
            action.key = static_cast<KeyCode>(*code);
            break;
        }
        // Never reached, as text actions have returned above; the case keeps the switch complete.
        case VerbSpec::Args::Text:
            break;
    }
    return {};
}

// One scripted finger: a drag must go down before it moves or lifts, and a tap cannot happen
// while the finger is held, or the dispatcher would see a touch begin twice.
std::string checkFinger(const std::vector<ScriptAction>& actions) {
    // Follows the finger through the actions in playing order, so they must be sorted by now. A
    // finger still down at the end of the script is accepted.
    bool down = false;
    for (const ScriptAction& a : actions) {
        switch (a.kind) {
            case ScriptAction::Kind::Tap:
                if (down) return lineError(a.line, "tap while the finger is down (add an up first)");
                break;
            case ScriptAction::Kind::Down:
                if (down) return lineError(a.line, "down while the finger is already down");
                down = true;
                break;
            case ScriptAction::Kind::Move:
                if (!down) return lineError(a.line, "move without a down before it");
                break;
            case ScriptAction::Kind::Up:
                if (!down) return lineError(a.line, "up without a down before it");
                down = false;
                break;
            // Keys and typed text do not touch the finger and may come while it is down.
            default:
                break;
        }
    }
    return {};
}

}  // namespace

std::optional<KeyCode> keyCodeForName(std::string_view name) {
    for (const KeyName& entry : kKeyNames) {
        if (entry.name == name) return entry.code;
    }
    return std::nullopt;
}

// Stops at the first bad line and returns its error without actions, so a script is played whole
// or not at all.
ParsedScript parseInputScript(std::string_view text) {
    ParsedScript result;
    int lineNumber = 0;
    std::size_t start = 0;
    // The comparison includes the end so that a last line without a line break is read. For
    // "a\nb", of size 3, start goes 0, 2, 4: the second line ends at 3 and the loop stops at 4. A
    // final line break only adds an empty line, which is skipped.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Comments are cut off before the verb is known, so typed text cannot contain '#': "5 type
        // a#b" types "a".
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        const std::vector<std::string_view> words = splitWords(line);
        if (words.empty()) continue;
        ScriptAction action;
        if (std::string error = parseLine(line, words, lineNumber, action); !error.empty()) {
            result.error = lineError(lineNumber, error);
            result.actions.clear();
            return result;
        }
        result.actions.push_back(action);
    }
    // Lines may stand in any order in the file. The sort must be stable, because a down, a move
    // and an up in the same frame have to keep the order in which they were written.
    std::stable_sort(result.actions.begin(), result.actions.end(),
                     [](const ScriptAction& a, const ScriptAction& b) { return a.frame < b.frame; });
    if (std::string error = checkFinger(result.actions); !error.empty()) {
        result.error = std::move(error);
        result.actions.clear();
    }
    return result;
}

ParsedScript loadInputScript(const std::string& path) {
    ParsedScript refused;
    // Opened without waiting, so a pipe with no writer cannot hold the start up; what it is
    // is then asked of the opened file itself.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        refused.error = "cannot read the input script " + path;
        return refused;
    }
    struct stat info {};
    const bool described = ::fstat(fd, &info) == 0;
    if (!described || !S_ISREG(info.st_mode)) {
        ::close(fd);
        // A folder would read as nothing and pass for an empty script; a device or a pipe could
        // read without end.
        if (!described) {
            refused.error = "cannot read the input script " + path;
        } else if (S_ISDIR(info.st_mode)) {
            refused.error = "the input script " + path + " is a folder, not a file";
        } else {
            refused.error = "the input script " + path + " is not a regular file";
        }
        return refused;
    }
    // Read one byte past the bound, so a file that grows while it is read is caught too.
    std::string text;
    bool readFailed = false;
    char chunk[64 * 1024];
    // A script of exactly the limit is accepted: the loop reads once more and gets either the end
    // of the file or the bytes that take it over.
    while (text.size() <= kInputScriptLimitBytes) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        // A signal can interrupt a read before any data came; that is no failure, so the read is
        // tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) readFailed = true;
        if (got <= 0) break;
        text.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (readFailed) {
        refused.error = "cannot read the input script " + path;
        return refused;
    }
    if (text.size() > kInputScriptLimitBytes) {
        refused.error = "the input script " + path + " is larger than " +
                        std::to_string(kInputScriptLimitBytes / (1024 * 1024)) + " MB";
        return refused;
    }
    ParsedScript result = parseInputScript(text);
    if (!result.ok()) result.error = path + ": " + result.error;
    return result;
}

// Needs the actions sorted by frame, since everything from the first late one onward is counted.
// With frames 2, 5, 9 and 12 and a last frame of 8, the first late action is at 9 and the count is
// 2.
std::string actionsAfterLastFrame(const std::vector<ScriptAction>& actions, int lastFrame) {
    const auto first = std::find_if(actions.begin(), actions.end(),
                                    [lastFrame](const ScriptAction& a) { return a.frame > lastFrame; });
    if (first == actions.end()) return {};
    const auto count = std::distance(first, actions.end());
    return std::to_string(count) + (count == 1 ? " action" : " actions") + " of the input script " +
           (count == 1 ? "comes" : "come") + " after the last frame (" + std::to_string(lastFrame) +
           ") and will not be played, from line " + std::to_string(first->line) + " (frame " +
           std::to_string(first->frame) + ")";
}

void InputScriptPlayer::runFrame(int frame, InputDispatcher& input, Node* root) {
    // Actions of earlier frames that were not played yet are caught up here too. next_ only moves
    // forward, so each action is played once.
    while (next_ < actions_.size() && actions_[next_].frame <= frame) {
        const ScriptAction& a = actions_[next_++];
        // Every scripted touch has the same id, so the dispatcher sees the began, moved and ended
        // calls as one finger.
        const std::vector<TouchPoint> touch{{kTouchId, a.point}};
        // A tap on a text box is the box's, as a click is in the window; a tap elsewhere ends
        // the editing and reaches the game.
        if (a.kind == ScriptAction::Kind::Tap && root != nullptr && textBoxes_.press(*root, a.point))
            continue;
        switch (a.kind) {
            case ScriptAction::Kind::Type:
                textBoxes_.type(a.text);
                break;
            case ScriptAction::Kind::Tap:
                // A tap begins and ends within one frame, with no frame run in between. A script
                // that needs the finger held longer uses down and up in different frames.
                input.touchesBegan(touch);
                input.touchesEnded(touch);
                break;
            case ScriptAction::Kind::Down:
                input.touchesBegan(touch);
                break;
            case ScriptAction::Kind::Move:
                input.touchesMoved(touch);
                break;
            case ScriptAction::Kind::Up:
                input.touchesEnded(touch);
                break;
            case ScriptAction::Kind::Key:
                input.keyPressed(a.key);
                input.keyReleased(a.key);
                break;
            case ScriptAction::Kind::Press:
                input.keyPressed(a.key);
                break;
            case ScriptAction::Kind::Release:
                input.keyReleased(a.key);
                break;
        }
    }
}

// Returns the error text, empty on success. Without a path, or after an error, the player is left
// as it was.
std::string startInputScript(const std::string& path, int lastFrame, InputScriptPlayer& player) {
    if (path.empty()) return {};
    ParsedScript script = loadInputScript(path);
    if (!script.ok()) return script.error;
    // A last frame of 0 means a run without a set end, where no action can be too late. Late
    // actions only cause a warning, and the rest of the script is still played.
    if (lastFrame > 0) {
        if (const std::string late = actionsAfterLastFrame(script.actions, lastFrame); !late.empty())
            engineLog("Host: warning: %s", late.c_str());
    }
    player = InputScriptPlayer(std::move(script.actions));
    return {};
}

}  // namespace gn::host
