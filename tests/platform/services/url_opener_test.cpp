// Only web URLs reach the desktop's opener, and they reach it as one argument, untouched by
// any shell.
#include "platform/services/DesktopUrlOpener.h"
#include "platform/services/UrlOpener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>

namespace gn {
namespace {

TEST(UrlOpener, OnlyWebUrlsAreAccepted) {
    struct Case {
        const char* url;
        bool accepted;
    };
    constexpr Case kCases[] = {
        {"https://play.example.com/store/apps/details?id=com.gravenook", true},
        {"HTTP://example.com", true},
        {"https://example.com/$(touch%20x);id|cat", true},  // odd but harmless: no shell sees it
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"-https://example.com", false},
        {"", false},
    };
    for (const Case& c : kCases) EXPECT_EQ(isWebUrl(c.url), c.accepted) << c.url;
}

// Gives each test a new folder with a script that plays the desktop's opener. A test calls open(),
// the script writes what it was given to "args" in that folder, and received() waits for that file
// and reads it back.
class DesktopUrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "gn-opener-XXXXXX").string();
        // mkdtemp writes the final name over the six X characters, so the pattern must be a
        // writable string, and folder_ is taken from it afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        // A stand-in opener that writes how many arguments it got and the first one.
        script_ = folder_ / "fake-open";
        // The script writes to a temporary name and then renames it, so "args" appears with its
        // whole text and received() cannot read half of it.
        std::ofstream(script_) << "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > \""
                               << (folder_ / "args").string() << ".tmp\"\nmv \""
                               << (folder_ / "args").string() << ".tmp\" \"" << (folder_ / "args").string()
                               << "\"\n";
        ::chmod(script_.c_str(), 0700);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // What the stand-in received, once it has run (a safety deadline, not a timing check).
    std::string received() const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!std::filesystem::exists(folder_ / "args") && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // If the deadline passed without a file, this stream fails to open and the result is an
        // empty string, which makes the caller's comparison fail.
        std::ifstream in(folder_ / "args");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path folder_;
    std::filesystem::path script_;
};

TEST_F(DesktopUrlOpenerTest, UrlIsPassedAsOneArgumentWithoutAShell) {
    DesktopUrlOpener opener(script_.string());
    const std::string url = "https://example.com/p?a=1&b=$(touch%20pwned);id|cat'\"";
    ASSERT_TRUE(opener.open(url));
    // The leading 1 is the argument count, so the quotes, semicolon and pipe in the URL did not
    // split it.
    EXPECT_EQ(received(), "1\n" + url);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "pwned"));
}

TEST_F(DesktopUrlOpenerTest, RefusedUrlsAndMissingOpenerStartNothing) {
    DesktopUrlOpener opener(script_.string());
    // The script is a working opener, so a false here comes from the URL and not from a failed
    // start.
    EXPECT_FALSE(opener.open("file:///etc/passwd"));
    EXPECT_FALSE(opener.open("https://example.com/ --version"));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "args"));

    DesktopUrlOpener absent("gravenook-no-such-opener");
    EXPECT_FALSE(absent.open("https://example.com"));
}

TEST_F(DesktopUrlOpenerTest, OpenerIsFoundThroughPath) {
    // The text is copied on the next line because setenv may invalidate the pointer that getenv
    // returned.
    const char* oldPath = std::getenv("PATH");
    const std::string saved = oldPath ? oldPath : "";
    ::setenv("PATH", ("/nonexistent::" + folder_.string() + ":/usr/bin:/bin").c_str(), 1);
    // PATH now begins with a folder that does not exist and an empty entry, and the search has to
    // go on past both to reach the script.
    DesktopUrlOpener opener("fake-open");
    const bool opened = opener.open("https://example.com/");
    ::setenv("PATH", saved.c_str(), 1);
    // Checked only once PATH is restored, because a failed ASSERT leaves the test at once.
    ASSERT_TRUE(opened);
    EXPECT_EQ(received(), "1\nhttps://example.com/");
}

}  // namespace
}  // namespace gn
