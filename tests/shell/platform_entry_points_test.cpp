/*
 * Calls the native functions that the Android side uses to hand over purchase and reward results,
 * and checks that each logs the value, stores it under its key and flushes. The fixture installs a
 * memory store as the shared settings and collects log lines through a sink, so both effects can
 * be read back. A second test calls from another thread while the test thread uses the same store.
 */
#include "platform/base/Log.h"
#include "platform/store/SettingsStore.h"
#include "shell/PlatformEntryPoints.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace gravenook {
namespace {

class PlatformEntryPointsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto store = std::make_unique<gn::MemorySettingsStore>();
        // The pointer is taken before ownership moves to the settings. It is valid only until
        // TearDown installs another store.
        memory_ = store.get();
        gn::installSettings(std::move(store));
        sink_ = gn::logging::addSink([this](std::string_view line) {
            // A line can be logged from the platform thread, so the list is locked here and in
            // lines(), which returns a copy.
            std::lock_guard lock(linesMutex_);
            lines_.emplace_back(line);
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it must be removed before the fixture is destroyed.
        gn::logging::removeSink(sink_);
        gn::installSettings(std::make_unique<gn::MemorySettingsStore>());
    }

    std::vector<std::string> lines() {
        std::lock_guard lock(linesMutex_);
        return lines_;
    }

    gn::MemorySettingsStore* memory_ = nullptr;
    int sink_ = 0;
    std::mutex linesMutex_;
    std::vector<std::string> lines_;
};

TEST_F(PlatformEntryPointsTest, EachEntryPointLogsStoresAndFlushes) {
    using EntryPoint = void (*)(void*, void*, std::int32_t);
    struct Case {
        EntryPoint entry;
        const char* key;
    };
    const Case cases[] = {
        {&Java_com_riruvevuvez_android_InApp_InAppPurchaseStudy_getawesomeCppFunction, "dm23kkdfl"},
        {&Java_com_riruvevuvez_android_InApp_InAppPurchaseStudy_mainawesomeCppFunction, "dm23kkdfl"},
        {&Java_com_riruvevuvez_android_InApp_InAppPurchaseStudy_awesomeCppFunction, "dm23kkdfl"},
        {&Java_com_riruvevuvez_android_FrameworkFunctions_freeRewardCppFunction, "freeRwd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        for (const int value : {9999, 0, -40}) {
            const int flushesBefore = memory_->flushCount();
            c.entry(nullptr, nullptr, value);
            // The fallback 12345 is none of the tested values, so a missing entry cannot pass for
            // a stored 0.
            EXPECT_EQ(memory_->getInt(c.key, 12345), value);
            EXPECT_EQ(memory_->flushCount(), flushesBefore + 1);
            EXPECT_EQ(lines().back(), "SET = " + std::to_string(value));
        }
    }
    // The mailbox holds one value: the later result replaced the earlier ones.
    EXPECT_EQ(memory_->getInt("dm23kkdfl"), -40);
    EXPECT_EQ(memory_->size(), 2u);
}

TEST_F(PlatformEntryPointsTest, CallsFromThePlatformThreadDoNotRaceTheEngineThread) {
    constexpr int kResults = 2000;
    std::thread platform([] {
        for (int i = 1; i <= kResults; ++i)
            Java_com_riruvevuvez_android_InApp_InAppPurchaseStudy_getawesomeCppFunction(nullptr, nullptr, i);
        Java_com_riruvevuvez_android_FrameworkFunctions_freeRewardCppFunction(nullptr, nullptr, 5000);
    });
    // Meanwhile the engine thread reads the mailbox and other keys, as a screen would.
    int last = 0;
    for (int i = 0; i < kResults; ++i) {
        memory_->setInt("Language", 2);
        // Reads 0 until the first result lands, which is why last starts at 0.
        const int seen = memory_->getInt("dm23kkdfl");
        EXPECT_GE(seen, last);  // one writer: values only grow
        last = seen;
    }
    // Only after the join are both final values certain to be written.
    platform.join();
    EXPECT_EQ(memory_->getInt("dm23kkdfl"), kResults);
    EXPECT_EQ(memory_->getInt("freeRwd"), 5000);
}

}  // namespace
}  // namespace gravenook
