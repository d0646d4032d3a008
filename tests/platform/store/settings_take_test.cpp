// The mailbox read of every settings store: the value and its removal in one step, durable when
// it returns, and never losing or repeating a value that another thread writes meanwhile.
#include "platform/store/SettingsStore.h"
#include "platform/store/SqliteSettingsStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace gn {
namespace {

using testing::TempFolder;

struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<SettingsStore>(const TempFolder&)> open;
};

const StoreKind kStores[] = {
    {"memory", [](const TempFolder&) { return std::make_unique<MemorySettingsStore>(); }},
    {"sqlite",
     [](const TempFolder& folder) -> std::unique_ptr<SettingsStore> {
         return SqliteSettingsStore::open(folder.file(SqliteSettingsStore::kDefaultFileName));
     }},
};

class SettingsTakeTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        store_ = GetParam().open(folder_);
        ASSERT_NE(store_, nullptr);
    }
    TempFolder folder_;
    std::unique_ptr<SettingsStore> store_;
};

TEST_P(SettingsTakeTest, TakesTheValueAndLeavesTheKeyEmpty) {
    store_->setInt("mailbox", 5000);
    store_->setInt("other", 7);
    EXPECT_EQ(store_->takeInt("mailbox"), 5000);
    EXPECT_FALSE(store_->contains("mailbox"));
    EXPECT_EQ(store_->takeInt("mailbox", -1), -1) << "taken once only";
    EXPECT_EQ(store_->getInt("other"), 7) << "only the mailbox goes";

    store_->setString("mailbox", "not a number");
    EXPECT_EQ(store_->takeInt("mailbox", 3), 3);
    EXPECT_FALSE(store_->contains("mailbox")) << "a value that does not read is dropped too";
    store_->setString("mailbox", " 42 ");
    EXPECT_EQ(store_->takeInt("mailbox"), 42) << "the store's one conversion rule";
}

// A mailbox shared by readers of different values: each takes only its own, in one step, and
// leaves any other value where it was.
TEST_P(SettingsTakeTest, ATakeOfOneValueLeavesEveryOtherValueInPlace) {
    EXPECT_FALSE(store_->takeIntIf("mailbox", 11000)) << "nothing there";
    store_->setInt("mailbox", 30);
    EXPECT_FALSE(store_->takeIntIf("mailbox", 11000));
    EXPECT_EQ(store_->getInt("mailbox"), 30) << "another reader's value stays";
    store_->setString("mailbox", "11000");
    EXPECT_TRUE(store_->takeIntIf("mailbox", 11000)) << "the store's one conversion rule";
    EXPECT_FALSE(store_->contains("mailbox"));
    EXPECT_FALSE(store_->takeIntIf("mailbox", 11000)) << "taken once only";

    store_->setString("mailbox", "not a number");
    EXPECT_FALSE(store_->takeIntIf("mailbox", 0));
    EXPECT_TRUE(store_->contains("mailbox")) << "a value that is not the one asked for is not dropped";
}

// A platform thread fills the mailbox, a code after a code, while the engine thread takes it.
// A later code may replace one not yet taken, as the mailbox holds one; but nothing is taken
// twice, nothing comes back older, and the last code of every burst, which nothing replaces,
// is taken exactly once.
TEST_P(SettingsTakeTest, AWriteFromAnotherThreadDuringTheTakeIsNeitherLostNorTakenTwice) {
    constexpr int kBursts = 200;
    constexpr int kCodesPerBurst = 10;
    std::vector<int> taken;
    for (int burst = 0; burst < kBursts; ++burst) {
        const int first = burst * kCodesPerBurst + 1;
        const int last = first + kCodesPerBurst - 1;
        std::thread platform([&] {
            for (int code = first; code <= last; ++code) {
                store_->setInt("mailbox", code);
                EXPECT_TRUE(store_->flush());
            }
        });
        for (int spin = 0; spin < 4 * kCodesPerBurst; ++spin)
            if (const int code = store_->takeInt("mailbox"); code != 0) taken.push_back(code);
        platform.join();
        if (const int code = store_->takeInt("mailbox"); code != 0) taken.push_back(code);
        ASSERT_FALSE(taken.empty());
        ASSERT_EQ(taken.back(), last) << "burst " << burst << " lost its last code";
    }
    for (std::size_t i = 1; i < taken.size(); ++i)
        ASSERT_LT(taken[i - 1], taken[i]) << "a code taken twice or out of order";
}

INSTANTIATE_TEST_SUITE_P(EveryStore, SettingsTakeTest, ::testing::ValuesIn(kStores),
                         [](const auto& info) { return std::string(info.param.name); });

// Killed right after the take returns (no clean shutdown): the value does not come back; a
// value refused by a take of another value is still there.
TEST(SqliteSettingsTake, TheRemovalIsDurableWhenTheTakeReturns) {
    TempFolder folder;
    const std::string path = folder.file(SqliteSettingsStore::kDefaultFileName);
    {
        auto store = SqliteSettingsStore::open(path);
        ASSERT_NE(store, nullptr);
        store->setInt("mailbox", 1000);
        store->setInt("other", 30);
        store->setInt("own", 11000);
        ASSERT_TRUE(store->flush());
    }
    const pid_t child = ::fork();
    if (child == 0) {
        auto store = SqliteSettingsStore::open(path);
        if (!store || store->takeInt("mailbox") != 1000) ::_exit(2);
        if (store->takeIntIf("other", 1) || !store->takeIntIf("own", 11000)) ::_exit(3);
        store->setInt("unflushed", 1);  // a later write that is not flushed goes with the kill
        ::_exit(0);                     // no destructor: nothing more is committed
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    auto reopened = SqliteSettingsStore::open(path);
    ASSERT_NE(reopened, nullptr);
    EXPECT_FALSE(reopened->contains("mailbox"));
    EXPECT_FALSE(reopened->contains("own"));
    EXPECT_EQ(reopened->getInt("other"), 30);
    EXPECT_FALSE(reopened->contains("unflushed"));
}

}  // namespace
}  // namespace gn
