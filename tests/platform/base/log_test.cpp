// The engine log: formatting, sinks, the optional copy to a file, and whole lines from many
// threads.
#include "platform/base/Log.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace gn {
namespace {

// Captures log lines through a sink for the length of one test. Lines may come from several
// threads, so lines_ is only touched under mutex_.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        logging::setStandardErrorEnabled(false);
        sink_ = logging::addSink([this](std::string_view line) {
            std::lock_guard lock(mutex_);
            lines_.emplace_back(line);
        });
    }
    // The sink captures this, so it must be gone before the fixture is destroyed. The other log
    // settings are restored here too, even when a test stops early on a failed assertion.
    void TearDown() override {
        logging::removeSink(sink_);
        ASSERT_TRUE(logging::setLogFile(""));
        logging::setStandardErrorEnabled(true);
    }
    // Returns a copy made under the lock, so the caller can go through it while logging continues.
    std::vector<std::string> lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }

    int sink_ = 0;
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

TEST_F(LogTest, FormatsOneLineWithoutItsNewlineWhateverItsLength) {
    // 5000 characters is meant to exceed a small formatting buffer; the line must arrive uncut.
    const std::string longText(5000, 'x');
    engineLog("loaded %d of %s", 3, "sheets");
    engineLog("%s\n", longText.c_str());
    engineLog("%s", "");
    EXPECT_EQ(lines(), (std::vector<std::string>{"loaded 3 of sheets", longText, ""}));
}

TEST_F(LogTest, CopiesToAnOwnerOnlyFileUntilTheCopyIsStopped) {
    // The process id keeps test runs that happen at the same time from sharing a file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("gn_log_" + std::to_string(::getpid()) + ".txt");
    // A left-over file could keep its old permissions, so the log has to create a new one.
    std::filesystem::remove(file);
    {
        // With a umask of 0 the system takes no permission bits away, so 0600 can only come from
        // the log itself.
        testing::ScopedUmask openToAll(0);
        ASSERT_TRUE(logging::setLogFile(file.string()));
    }
    EXPECT_EQ(testing::permissionsOf(file.string()), 0600u) << "the log is the player's alone";
    engineLog("first %d", 1);
    engineLog("second");
    // The copy ends before the file is read, so both lines must have been written out by then, and
    // the next line must not appear.
    ASSERT_TRUE(logging::setLogFile(""));
    engineLog("not copied");
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "first 1\nsecond\n");
    std::filesystem::remove(file);
    // The folder does not exist, so the file cannot be opened; the failure is reported by the
    // return value.
    EXPECT_FALSE(logging::setLogFile("/nonexistent-folder/log.txt"));
}

TEST_F(LogTest, LinesFromManyThreadsArriveWhole) {
    constexpr int kThreads = 4;
    constexpr int kLinesEach = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kLinesEach; ++i) engineLog("thread %d line %03d", t, i);
        });
    }
    for (auto& thread : threads) thread.join();
    const std::vector<std::string> got = lines();
    // All threads have been joined, so exactly 4 * 200 = 800 lines must be there. Their order
    // across threads is left open.
    ASSERT_EQ(got.size(), static_cast<std::size_t>(kThreads * kLinesEach));
    for (const std::string& line : got) {
        ASSERT_EQ(line.size(), std::string("thread 0 line 000").size()) << line;
        ASSERT_EQ(line.rfind("thread ", 0), 0u) << line;
    }
}

}  // namespace
}  // namespace gn
