/*
 * Turns the command-line words into a HostOptions struct, or into one error text. A single pass
 * reads each option and takes its value from the following word; when no word was refused, a
 * second step checks the rules that involve several options at once. The first error stops the
 * reading and is the one reported. The texts kept in the result are copies, so it does not depend
 * on the argument views after parsing.
 */
#include "platform/host/HostOptions.h"

#include <array>
#include <charconv>
#include <limits>

namespace gn::host {
namespace {

// A row of the table that language() searches. Names are compared exactly, so "ko" is found and
// "KO" is refused.
struct LanguageName {
    std::string_view name;
    DeviceLanguage language;
};

// English stands for every language that is neither Korean nor Japanese, as on a device.
constexpr std::array kLanguages{
    LanguageName{"ko", DeviceLanguage::Korean},
    LanguageName{"en", DeviceLanguage::Other},
    LanguageName{"ja", DeviceLanguage::Japanese},
};

// Whole-string decimal integers only: "12x", "" and "+3" are refused rather than half-read.
template <typename Int>
std::optional<Int> parseInteger(std::string_view text) {
    Int value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Each test catches a different input: from_chars stops at the first character that does not
    // fit, so "12x" leaves ptr before the end, while a number too large for Int is reported in ec.
    // An unsigned Int takes no minus sign, so "-1" is refused for a seed instead of wrapping
    // round.
    if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

// Holds the state of one pass over the arguments. It is meant for a single run(), which moves the
// options and the error out of it.
class Parser {
public:
    explicit Parser(const std::vector<std::string_view>& args) : args_(args) {}

    ParsedOptions run() {
        while (error_.empty() && next_ < args_.size()) option(args_[next_++]);
        // The combinations are looked at only after the whole line was read, so the order of the
        // options does not matter: "--frames 5 --headless" is as good as the reverse.
        if (error_.empty()) checkCombination();
        ParsedOptions result;
        result.options = std::move(options_);
        result.error = std::move(error_);
        return result;
    }

private:
    // Handles one option whose name has already been consumed; next_ now points at its possible
    // value. When value() returns nothing it has already recorded the error, so the branches need
    // no else. A single-value option given twice keeps its last value.
    void option(std::string_view name) {
        if (name == "--headless") {
            options_.headless = true;
        } else if (name == "--help" || name == "-h") {
            options_.help = true;
        } else if (name == "--frames") {
            if (auto text = value(name)) {
                const auto frames = parseInteger<int>(*text);
                // Zero is refused here because a frames field of 0 already means that --frames was
                // not given.
                if (!frames || *frames < 1)
                    fail("--frames needs a whole number of at least 1, not '" + std::string(*text) + "'");
                else
                    options_.frames = *frames;
            }
        } else if (name == "--input") {
            if (auto text = value(name)) options_.inputScript = std::string(*text);
        } else if (name == "--screenshot") {
            if (auto text = value(name)) {
                // The message needs the file still waiting for its frame, which is the last one in
                // the list only until the new request is added below.
                if (pendingScreenshot_)
                    fail("--screenshot " + options_.screenshots.back().file + " has no --at FRAME");
                // Frame 0 holds the place until --at fills it in. A line that ends before that is
                // refused in checkCombination().
                options_.screenshots.push_back({std::string(*text), 0});
                pendingScreenshot_ = true;
            }
        } else if (name == "--at") {
            if (auto text = value(name)) {
                const auto frame = parseInteger<int>(*text);
                if (!pendingScreenshot_)
                    fail("--at must follow --screenshot FILE");
                else if (!frame || *frame < 1)
                    fail("--at needs a frame number of at least 1, not '" + std::string(*text) + "'");
                else {
                    options_.screenshots.back().frame = *frame;
                    // One --at completes one screenshot. In "--screenshot a.png --at 3 --at 5" the
                    // second --at finds nothing waiting and is refused.
                    pendingScreenshot_ = false;
                }
            }
        } else if (name == "--data") {
            if (auto text = value(name)) options_.dataFolder = std::string(*text);
        } else if (name == "--assets") {
            if (auto text = value(name)) options_.assetFolders.emplace_back(*text);
        } else if (name == "--lang") {
            if (auto text = value(name)) language(*text);
        } else if (name == "--seed") {
            if (auto text = value(name)) {
                const auto seed = parseInteger<unsigned>(*text);
                if (!seed)
                    fail("--seed needs a whole number from 0 to " +
                         std::to_string(std::numeric_limits<unsigned>::max()) + ", not '" +
                         std::string(*text) + "'");
                else
                    options_.seed = *seed;
            }
        } else if (name == "--log") {
            if (auto text = value(name)) options_.logFile = std::string(*text);
        } else if (name == "--set") {
            if (auto text = value(name)) preset(*text);
        } else if (name == "--scene") {
            if (auto text = value(name)) options_.firstScreen = std::string(*text);
        } else {
            fail("unknown option '" + std::string(name) + "'");
        }
    }

    void preset(std::string_view text) {
        const std::size_t equals = text.find('=');
        // A key must have at least one character, but the value may be empty: "=5" and "volume"
        // are refused, "volume=" is accepted.
        if (equals == 0 || equals == std::string_view::npos) {
            fail("--set takes KEY=VALUE, not '" + std::string(text) + "'");
            return;
        }
        // The split is at the first equals sign, so "a=b=c" gives the key "a" and the value "b=c".
        options_.presets.push_back(
            {std::string(text.substr(0, equals)), std::string(text.substr(equals + 1))});
    }

    void language(std::string_view text) {
        for (const LanguageName& entry : kLanguages) {
            if (entry.name == text) {
                options_.language = entry.language;
                return;
            }
        }
        fail("--lang takes ko, en or ja, not '" + std::string(text) + "'");
    }

    // The option's argument; an option name in its place means the argument was forgotten.
    std::optional<std::string_view> value(std::string_view name) {
        // Only a double dash marks a forgotten value. A single dash passes, so "--seed -1" gets as
        // far as the number check and receives its more exact message.
        if (next_ >= args_.size() || args_[next_].starts_with("--")) {
            fail(std::string(name) + " needs a value");
            return std::nullopt;
        }
        // Moving next_ here keeps the value from being read as an option by the loop in run().
        const std::string_view text = args_[next_++];
        if (text.empty()) {
            fail(std::string(name) + " needs a non-empty value");
            return std::nullopt;
        }
        return text;
    }

    // Checks what no single option can decide. A request for help skips these rules, so
    // "--headless --help" is accepted without --frames; a malformed option has already been
    // refused by then.
    void checkCombination() {
        if (options_.help) return;
        if (pendingScreenshot_) {
            fail("--screenshot " + options_.screenshots.back().file + " has no --at FRAME");
            return;
        }
        if (options_.headless && options_.frames == 0) {
            fail("--headless needs --frames N");
            return;
        }
        // A window run without --frames goes on until it is closed, so any frame may come.
        if (options_.frames == 0) return;
        // Frames count from 1 and the last one is included: with --frames 10 a screenshot at 10 is
        // accepted and one at 11 is refused.
        for (const ScreenshotRequest& shot : options_.screenshots) {
            if (shot.frame > options_.frames) {
                fail("--screenshot " + shot.file + " --at " + std::to_string(shot.frame) +
                     " is after the last frame (" + std::to_string(options_.frames) + ")");
                return;
            }
        }
    }

    // Keeps the first message and drops later ones, since a later error may only follow from the
    // first.
    void fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
    }

    // A reference, not a copy: the vector must outlive the parser. parseHostOptions() meets this
    // by using a temporary Parser within one expression.
    const std::vector<std::string_view>& args_;
    std::size_t next_ = 0;
    HostOptions options_;
    std::string error_;
    bool pendingScreenshot_ = false;  // a --screenshot still waiting for its --at
};

}  // namespace

ParsedOptions parseHostOptions(const std::vector<std::string_view>& args) {
    return Parser(args).run();
}

// The option, language and key names are written out by hand here, so a change to option() or to
// kLanguages needs the same change in this text.
std::string usageText() {
    return "usage: gravenook [options]\n"
           "  --headless             run without a window (needs --frames)\n"
           "  --frames N             run N frames, then exit (headless: at the fixed frame time,\n"
           "                         as fast as they go; in the window: at its own pace)\n"
           "  --input FILE           play an input script (format below)\n"
           "  --screenshot FILE --at FRAME\n"
           "                         write the picture after FRAME as a PNG (repeatable): headless\n"
           "                         the 1136 x 640 surface, in the window its own picture at its\n"
           "                         size\n"
           "  --data DIR             the writable folder: settings, protected store, game-services\n"
           "                         file (default: $XDG_DATA_HOME/gravenook, else\n"
           "                         ~/.local/share/gravenook)\n"
           "  --assets DIR           search DIR first for the game's files (repeatable)\n"
           "  --lang ko|en|ja        the device language (default: the locale's)\n"
           "  --seed N               seed the random generator (0 to 4294967295)\n"
           "  --log FILE             copy the engine log to FILE\n"
           "  --set KEY=VALUE        store a settings value before the game starts (repeatable;\n"
           "                         a whole number as an int, else as text); it is stored in\n"
           "                         the data folder and kept for later runs\n"
           "  --scene NAME           start on another screen: title, story, lobby, battle, result,\n"
           "                         records, shop, stages, tower\n"
           "  --help, -h             print this text and exit\n"
           "\n"
           "input script: one action a line, FRAME ACTION ...; '#' starts a comment. Frames count\n"
           "from 1; coordinates are design points (1136 x 640, origin at the lower left).\n"
           "  FRAME tap X Y | down X Y | move X Y | up X Y\n"
           "  FRAME key back|space|z|x|c     press and release a key\n"
           "  FRAME press CODE | release CODE\n"
           "  FRAME type TEXT                the rest of the line into the text box tapped last\n";
}

}  // namespace gn::host
