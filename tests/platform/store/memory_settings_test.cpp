/*
 * Checks how a stored value reads as another type, and how the in-memory store treats missing
 * keys, mismatched types and batches. The conversion function is tested alone with a table, where
 * an empty optional means the value has no reading in that type. The store tests then go through
 * its getters, which give the caller's default instead. The last test uses a second thread to show
 * that a batch keeps other writers out.
 */
#include "platform/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace gn {
namespace {

TEST(SettingsConversion, OneRuleForEveryTypePair) {
    struct Case {
        SettingsValue stored;
        std::optional<int> asInt;
        std::optional<bool> asBool;
        std::optional<std::string> asString;
    };
    // Fractions are cut toward zero, so -2.9 reads as -2, while 1e12 is beyond the range of int
    // and gives nothing. Text must be a number as a whole, blanks around it aside: " 17 " reads as
    // 17, "17x" does not.
    const Case cases[] = {
        {SettingsValue{42}, 42, true, "42"},
        {SettingsValue{0}, 0, false, "0"},
        {SettingsValue{true}, 1, true, "1"},
        {SettingsValue{2.9f}, 2, true, "2.9"},
        {SettingsValue{-2.9}, -2, true, "-2.9"},
        {SettingsValue{1e12}, std::nullopt, true, "1e+12"},
        {SettingsValue{std::string(" 17 ")}, 17, std::nullopt, " 17 "},
        {SettingsValue{std::string("17x")}, std::nullopt, std::nullopt, "17x"},
        {SettingsValue{std::string("true")}, std::nullopt, true, "true"},
        {SettingsValue{std::string("")}, std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(convertValue<int>(c.stored), c.asInt);
        EXPECT_EQ(convertValue<bool>(c.stored), c.asBool);
        EXPECT_EQ(convertValue<std::string>(c.stored), c.asString);
    }
}

TEST(MemorySettingsStore, DefaultsWhenAbsentAndTypedRoundTrips) {
    MemorySettingsStore store;
    EXPECT_EQ(store.getInt("missing"), 0);
    EXPECT_EQ(store.getInt("missing", 7), 7);
    EXPECT_FALSE(store.getBool("missing"));
    EXPECT_EQ(store.getString("missing"), "");
    store.setInt("i", -5);
    store.setDouble("d", 0.125);
    store.setString("s", "text");
    store.setBool("b", true);
    EXPECT_EQ(store.getInt("i"), -5);
    // 0.125 is an exact binary fraction, so plain equality is enough.
    EXPECT_EQ(store.getDouble("d"), 0.125);
    EXPECT_EQ(store.getString("s"), "text");
    EXPECT_TRUE(store.getBool("b"));
    EXPECT_EQ(store.getInt("s", 3), 3);  // not a number: the caller's default
    store.remove("i");
    EXPECT_FALSE(store.contains("i"));
}

TEST(MemorySettingsStore, ABatchIsOneFlushAndHoldsOtherThreadsOffUntilItEnds) {
    constexpr auto kLongEnoughToWrite = std::chrono::milliseconds(20);
    MemorySettingsStore store;
    std::thread other;
    const bool kept = store.writeBatch([&] {
        store.setInt("a", 1);
        EXPECT_TRUE(store.flush());                                    // waits for the batch's end
        EXPECT_TRUE(store.writeBatch([&] { store.setInt("b", 2); }));  // part of this batch
        EXPECT_EQ(store.getInt("b"), 2);
        // Started inside the batch so that its write meets a batch in progress; the sleep below
        // gives it time to get in if nothing holds it back.
        other = std::thread([&] {
            store.setInt("other", 3);
            EXPECT_TRUE(store.flush());
        });
        std::this_thread::sleep_for(kLongEnoughToWrite);
        EXPECT_FALSE(store.contains("other")) << "another thread wrote inside the batch";
    });
    // Joined only after the batch: a join inside it would wait for a thread that is itself waiting
    // for the batch to end.
    other.join();
    EXPECT_TRUE(kept);
    EXPECT_EQ(store.getInt("other"), 3);
    // The flush and the nested batch inside the outer one add nothing to the count.
    EXPECT_EQ(store.flushCount(), 2);  // the batch's one, then the other thread's
}

}  // namespace
}  // namespace gn
