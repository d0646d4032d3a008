/*
 * Feeds command lines to parseHostOptions and checks either the options it fills in or the message
 * it gives back. Accepted lines are compared field by field, including what stays unset when an
 * option is not given. Refused lines sit in one table that pairs the arguments with a piece of the
 * expected message. No program is started here: the parser gets a plain list of strings, without
 * the program's name in front.
 */
#include "platform/host/HostOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gn::host {
namespace {

// Lets a test write its arguments as a braced list. The views point at string literals, which live
// as long as the program, so they stay valid after the call.
ParsedOptions parse(std::vector<std::string_view> args) {
    return parseHostOptions(args);
}

TEST(HostOptions, NoArgumentsIsAWindowRun) {
    const ParsedOptions parsed = parse({});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_FALSE(parsed.options.headless);
    // Language and seed are optional values, so "not given" stays distinct from each value a user
    // could give.
    EXPECT_FALSE(parsed.options.language.has_value());
    EXPECT_FALSE(parsed.options.seed.has_value());
}

// Options that may be repeated keep their order: each --at belongs to the --screenshot before it,
// and asset folders and presets are listed as they were given.
TEST(HostOptions, ReadsEveryOptionOfAHeadlessRun) {
    const ParsedOptions parsed = parse({"--headless",
                                        "--frames",
                                        "120",
                                        "--input",
                                        "in.txt",
                                        "--screenshot",
                                        "a.png",
                                        "--at",
                                        "10",
                                        "--screenshot",
                                        "b.png",
                                        "--at",
                                        "120",
                                        "--data",
                                        "/tmp/d",
                                        "--assets",
                                        "one",
                                        "--assets",
                                        "two",
                                        "--lang",
                                        "ja",
                                        "--seed",
                                        "4294967295",
                                        "--log",
                                        "run.log",
                                        "--set",
                                        "Lmmwmk23ed=112",
                                        "--set",
                                        "timeServiceBase=http://127.0.0.1:8/a=b",
                                        "--scene",
                                        "battle"});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const HostOptions& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.inputScript, "in.txt");
    ASSERT_EQ(o.screenshots.size(), 2u);
    EXPECT_EQ(o.screenshots[0].file, "a.png");
    EXPECT_EQ(o.screenshots[0].frame, 10);
    EXPECT_EQ(o.screenshots[1].file, "b.png");
    EXPECT_EQ(o.screenshots[1].frame, 120);
    EXPECT_EQ(o.dataFolder, "/tmp/d");
    EXPECT_EQ(o.assetFolders, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(o.language, DeviceLanguage::Japanese);
    // This is 2^32 - 1, the largest unsigned 32-bit number. Reading it through a signed 32-bit
    // integer would fail or change the value.
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.logFile, "run.log");
    ASSERT_EQ(o.presets.size(), 2u);
    EXPECT_EQ(o.presets[0].key, "Lmmwmk23ed");
    EXPECT_EQ(o.presets[0].value, "112");
    EXPECT_EQ(o.presets[1].key, "timeServiceBase");  // only the first '=' splits
    EXPECT_EQ(o.presets[1].value, "http://127.0.0.1:8/a=b");
    EXPECT_EQ(o.firstScreen, "battle");
}

// A window run may end after a number of frames and capture its own picture, or go on until it
// is closed and capture whatever frames it reaches.
TEST(HostOptions, AWindowRunTakesFramesAndScreenshots) {
    // A picture of the last frame itself is accepted: frame 90 of 90. The first refused frame is
    // one later, as the table below shows with 11 of 10.
    const ParsedOptions counted = parse({"--frames", "90", "--screenshot", "w.png", "--at", "90"});
    ASSERT_TRUE(counted.ok()) << counted.error;
    EXPECT_FALSE(counted.options.headless);
    EXPECT_EQ(counted.options.frames, 90);
    ASSERT_EQ(counted.options.screenshots.size(), 1u);
    EXPECT_EQ(counted.options.screenshots[0].frame, 90);

    const ParsedOptions open = parse({"--screenshot", "w.png", "--at", "5000"});
    ASSERT_TRUE(open.ok()) << open.error;
    // Zero stands for "no last frame", so frame 5000 cannot come too late. The same zero typed as
    // --frames 0 is refused, as the table below checks.
    EXPECT_EQ(open.options.frames, 0);
    EXPECT_EQ(open.options.screenshots[0].frame, 5000);
}

TEST(HostOptions, LanguageNames) {
    EXPECT_EQ(parse({"--lang", "ko"}).options.language, DeviceLanguage::Korean);
    // English has no value of its own here and comes out as Other.
    EXPECT_EQ(parse({"--lang", "en"}).options.language, DeviceLanguage::Other);
    EXPECT_EQ(parse({"--lang", "ja"}).options.language, DeviceLanguage::Japanese);
}

// One refused command line. The fragment is only part of the message, so the rest of the wording
// can change without breaking the test.
struct Refused {
    std::vector<std::string_view> args;
    std::string fragment;  // the message names what is wrong
};

TEST(HostOptions, RefusesBadCommandLinesWithAClearMessage) {
    // Most rows sit at an edge of a rule. "12x" starts as a number but does not end as one, and
    // 99999999999 does not fit a signed 32-bit integer (at most 2147483647). A second --screenshot
    // before any --at leaves a.png without a frame. "--input --headless" shows that an option is
    // not taken as another option's value, and "=3" that a preset needs a key.
    const std::vector<Refused> cases{
        {{"--fast"}, "unknown option '--fast'"},
        {{"--headless"}, "--headless needs --frames"},
        {{"--headless", "--frames"}, "--frames needs a value"},
        {{"--headless", "--frames", "0"}, "at least 1"},
        {{"--headless", "--frames", "-3"}, "at least 1"},
        {{"--headless", "--frames", "12x"}, "'12x'"},
        {{"--headless", "--frames", "99999999999"}, "--frames"},
        {{"--frames", "10", "--screenshot", "a.png", "--at", "11"}, "after the last frame (10)"},
        {{"--frames", "0"}, "at least 1"},
        {{"--screenshot", "a.png"}, "has no --at"},
        {{"--headless", "--frames", "5", "--screenshot", "a.png"}, "has no --at"},
        {{"--headless", "--frames", "5", "--screenshot", "a.png", "--screenshot", "b.png", "--at", "1"},
         "a.png has no --at"},
        {{"--headless", "--frames", "5", "--at", "2"}, "--at must follow --screenshot"},
        {{"--headless", "--frames", "5", "--screenshot", "a.png", "--at", "6"}, "after the last frame"},
        {{"--headless", "--frames", "5", "--screenshot", "a.png", "--at", "0"}, "at least 1"},
        {{"--lang", "fr"}, "ko, en or ja"},
        {{"--seed", "-1"}, "--seed"},
        {{"--input", "--headless"}, "--input needs a value"},
        {{"--data", ""}, "non-empty"},
        {{"--set", "novalue"}, "KEY=VALUE"},
        {{"--set", "=3"}, "KEY=VALUE"},
    };
    for (const Refused& c : cases) {
        const ParsedOptions parsed = parseHostOptions(c.args);
        // front() needs at least one argument, so a row with an empty list must not be added to
        // the table.
        EXPECT_FALSE(parsed.ok()) << "accepted: " << c.args.front();
        EXPECT_NE(parsed.error.find(c.fragment), std::string::npos)
            << "message '" << parsed.error << "' lacks '" << c.fragment << "'";
    }
}

TEST(HostOptions, HelpIsAcceptedAlone) {
    // No --frames or other option is needed beside --help.
    const ParsedOptions parsed = parse({"--help"});
    ASSERT_TRUE(parsed.ok());
    EXPECT_TRUE(parsed.options.help);
    // The text names every option, itself included, where saves go without --data, and the
    // script format, so a user needs no other page to start.
    for (const char* fragment :
         {"--screenshot FILE --at FRAME", "--help", "~/.local/share/gravenook", "$XDG_DATA_HOME",
          "kept for later runs", "input script:", "FRAME tap X Y", "FRAME key back"}) {
        EXPECT_NE(usageText().find(fragment), std::string::npos) << fragment;
    }
}

}  // namespace
}  // namespace gn::host
