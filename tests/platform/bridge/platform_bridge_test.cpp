#include "platform/base/TaskQueue.h"
#include "platform/bridge/PlatformBridge.h"
#include "platform/store/SqliteSettingsStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace gn {
namespace {

using testing::TempFolder;

// The shared settings store replaced by a SQLite one for the test, and put back after.
class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engineThreadTasks().clear();
        auto store = SqliteSettingsStore::open(path());
        ASSERT_NE(store, nullptr);
        previous_ = installSettings(std::move(store));
    }
    void TearDown() override {
        engineThreadTasks().clear();
        installSettings(std::move(previous_));
    }
    std::string path() const { return folder_.file(SqliteSettingsStore::kDefaultFileName); }

    TempFolder folder_;
    std::unique_ptr<SettingsStore> previous_;
};

TEST_F(BridgeTest, EntryPointOnThePlatformThreadWhileTheEngineThreadUsesTheStore) {
    constexpr int kResults = 200;
    const std::thread::id engineThread = std::this_thread::get_id();
    std::vector<int> delivered;  // engine thread only
    std::vector<bool> watched;   // engine thread only
    std::atomic<bool> platformDone{false};

    std::thread platform([&] {
        for (int code = 1; code <= kResults; ++code) {
            EXPECT_TRUE(bridge::storeInt("dm23kkdfl", code));
            bridge::deliverInt(
                [&](int value) {
                    EXPECT_EQ(std::this_thread::get_id(), engineThread);
                    delivered.push_back(value);
                },
                code);
        }
        EXPECT_TRUE(bridge::storeBool("LogoStart", true));
        bridge::deliverBool([&](bool value) { watched.push_back(value); }, true);
        platformDone = true;
    });

    // The engine's frames: drain the bridge's tasks, then read and write other keys.
    for (int frame = 0; !platformDone || engineThreadTasks().pending() > 0; ++frame) {
        engineThreadTasks().drain();
        settings().setInt("Review", frame);
        const int pending = settings().getInt("dm23kkdfl");
        EXPECT_GE(pending, 0);
        EXPECT_LE(pending, kResults);
        EXPECT_TRUE(settings().flush());
    }
    platform.join();
    engineThreadTasks().drain();

    ASSERT_EQ(delivered.size(), static_cast<std::size_t>(kResults));
    for (int i = 0; i < kResults; ++i) ASSERT_EQ(delivered[i], i + 1);  // in the order they were reported
    EXPECT_EQ(watched, std::vector<bool>{true});
    EXPECT_EQ(settings().getInt("dm23kkdfl"), kResults);  // the mailbox holds the last result

    // Flushed by the entry point itself: there after a restart.
    installSettings(nullptr);  // closes the file
    auto reopened = SqliteSettingsStore::open(path());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->getInt("dm23kkdfl"), kResults);
    EXPECT_TRUE(reopened->getBool("LogoStart"));
}

TEST_F(BridgeTest, HandedWorkWaitsForTheNextFrame) {
    bool ran = false;
    bridge::runOnEngineThread([&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_EQ(engineThreadTasks().drain(), 1u);
    EXPECT_TRUE(ran);
    bridge::runOnEngineThread(nullptr);  // nothing to run is no task
    EXPECT_EQ(engineThreadTasks().pending(), 0u);
}

}  // namespace
}  // namespace gn
