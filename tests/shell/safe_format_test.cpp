#include "shell/SafeFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace gravenook {
namespace {

TEST(SafeFormat, FillsTheDeclaredConversionsInOrder) {
    EXPECT_EQ(safeFormat("Kill %d monsters in %d seconds", {30, 60}), "Kill 30 monsters in 60 seconds");
    EXPECT_EQ(safeFormat("MISSION\n%.1f%%/%d%%", {72.25, 80}), "MISSION\n72.2%/80%");
    EXPECT_EQ(safeFormat("%.0f / %.2f / %.9f", {2.5, 3.14159, 1.0}), "2 / 3.14 / 1.000000000");
    EXPECT_EQ(safeFormat("Hello %s, %d left", {"Ara", -3}), "Hello Ara, -3 left");
    EXPECT_EQ(safeFormat("%d", {-2147483647 - 1}), "-2147483648");
    EXPECT_EQ(safeFormat("", {5}), "");
    EXPECT_EQ(safeFormat("100%%", {}), "100%");
    // Multi-byte texts pass through untouched.
    EXPECT_EQ(safeFormat("\xEB\xAA\xAC\xEC\x8A\xA4\xED\x84\xB0 %d\xEB\xA7\x88\xEB\xA6\xAC", {5}),
              "\xEB\xAA\xAC\xEC\x8A\xA4\xED\x84\xB0 5\xEB\xA7\x88\xEB\xA6\xAC");
}

TEST(SafeFormat, HostileTextsShowTheirPlaceholdersLiterally) {
    struct Case {
        std::string_view format;  // read at run time, as a translated text is
        std::string expected;
    };
    // Every case gets the same single integer argument, 7.
    const Case cases[] = {
        {"%s", "%s"},               // a text conversion where a number is given
        {"%s and %d", "%s and 7"},  // the mismatched one does not use up the argument
        {"%n%d", "%n7"},            // never writes through an argument
        {"%d %d %d", "7 %d %d"},    // more conversions than arguments
        {"%x %p %c %u %i", "%x %p %c %u %i"},
        {"%5d %-d %ld %lld", "%5d %-d %ld %lld"},
        {"%.1f", "%.1f"},  // a real conversion where an integer is given
        {"%.10f %.f %.1", "%.10f %.f %.1"},
        {"%*d", "%*d"},
        {"50%", "50%"},  // a lone percent at the end
        {"%%d", "%d"},
        {"%1$d", "%1$d"},
    };
    for (const Case& c : cases) EXPECT_EQ(safeFormat(c.format, {7}), c.expected) << c.format;
    EXPECT_EQ(safeFormat("%d", {2.5}), "%d");
    EXPECT_EQ(safeFormat("%d", {"text"}), "%d");
    EXPECT_EQ(safeFormat("%s", {static_cast<const char*>(nullptr)}), "");
}

// A format written in the code is checked as it compiles (FormatText); this is the rule it is
// checked by, so a width or a flag that would reach a screen or a file name as it stands, as
// "PlayBg%02d.png" once did, stops the build.
TEST(SafeFormat, TellsTheFormatsItFillsWhollyFromThoseItWouldCopyInPart) {
    struct Case {
        std::string_view format;
        bool filled;
    };
    const Case cases[] = {
        {"", true},
        {"PlayBg.png", true},
        {"%d%s", true},
        {"BONUS +%.0f%%", true},
        {"%.9f", true},
        {"100%%", true},
        {"PlayBg%02d.png", false},
        {"%5d", false},
        {"%-3s", false},
        {"%+d", false},
        {"% d", false},
        {"%#x", false},
        {"%ld", false},
        {"%.10f", false},
        {"%.f", false},
        {"50%", false},
        {"%d and %", false},
    };
    for (const Case& c : cases) EXPECT_EQ(safeFormatFillsEveryConversion(c.format), c.filled) << c.format;
    static_assert(safeFormatFillsEveryConversion("x %d / %d"));
    static_assert(!safeFormatFillsEveryConversion("%02d"));
}

TEST(SafeFormat, OutputIsCutAtTheBufferLimit) {
    const std::string longText(5000, 'a');
    EXPECT_EQ(safeFormat(longText, {}), std::string(kShortTextLimitBytes, 'a'));
    EXPECT_EQ(safeFormat(longText, {}, kLongTextLimitBytes).size(), kLongTextLimitBytes);
    // A long argument is cut as well, and text past the limit is never formatted.
    const std::string longArgument(1000, 'b');
    EXPECT_EQ(safeFormat("%s%d", {longArgument, 5}), std::string(kShortTextLimitBytes, 'b'));
    std::string manyConversions;
    for (int i = 0; i < 10000; ++i) manyConversions += "%d";
    EXPECT_EQ(safeFormat(manyConversions, {1}), "1" + manyConversions.substr(0, kShortTextLimitBytes - 1));
    // The biggest double in fixed notation is long but formats and is cut like any text.
    EXPECT_EQ(safeFormat("%.9f", {1.7976931348623157e308}, 400).size(), 319u);
}

TEST(SafeFormat, CutNeverSplitsACharacter) {
    // 33 three-byte characters are exactly 99 bytes; one more must go whole.
    std::string korean;
    for (int i = 0; i < 34; ++i) korean += "\xEA\xB0\x80";
    EXPECT_EQ(safeFormat(korean, {}).size(), 99u);
    EXPECT_EQ(safeFormat("x" + korean, {}).size(), 97u);  // "x" and 32 characters
    std::string text = "ab\xF0\x9F\x98\x80";
    cutToLimit(text, 4);
    EXPECT_EQ(text, "ab");
}

}  // namespace
}  // namespace gravenook
