/*
 * Pins how SaveStore turns a name, an index and a hero into a stored key, and how it writes and
 * reads integers under that key. Key and value are both kept as Base64 text, so the tests compare
 * the raw entries of a memory store as well as the loaded numbers. They also cover damaged values
 * and the clamped addition used for credits. A change to an expected key or value here means that
 * existing saves would no longer be read the same way.
 */
#include "platform/store/SettingsStore.h"
#include "shell/SaveStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

namespace gravenook {
namespace {

class SaveStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto store = std::make_unique<gn::MemorySettingsStore>();
        // Kept to inspect raw entries after ownership has moved to the shared settings; it must
        // not be used once TearDown has replaced the store.
        memory_ = store.get();
        gn::installSettings(std::move(store));
    }
    void TearDown() override { gn::installSettings(std::make_unique<gn::MemorySettingsStore>()); }

    gn::MemorySettingsStore* memory_ = nullptr;
};

// The engine keys and values a screen writes, spelled out: each expected text was computed
// outside this code (printf %s 'DB_Lv3' | base64), so the test pins the on-device format.
TEST_F(SaveStoreTest, WritesExactlyTheEncodedKeyOfEveryRule) {
    // The first three fields go into the call, stored is the plain name it must produce, and
    // engineKey is that name in Base64. The rule depends on the name: DB_GOLD drops the index,
    // DB_Lv with 3 gives DB_Lv3, DB_Upgrade with index 3 and hero 2 puts the hero first as
    // DB_Upgrade2_3, DB_Gotcha adds its index only when it is not 0, and DB_CP is written as
    // DB_Cp.
    struct Case {
        const char* name;
        int index;
        int hero;
        const char* stored;
        const char* engineKey;
    };
    const Case cases[] = {
        {"DB_GOLD", 5, 1, "DB_GOLD", "REJfR09MRA=="},
        {"DB_CASH", 0, 1, "DB_CASH", "REJfQ0FTSA=="},
        {"DB_KEY", 3, 1, "DB_KEY", "REJfS0VZ"},
        {"DB_Choice", 0, 1, "DB_Choice", "REJfQ2hvaWNl"},
        {"DB_UnitSlot", 2, 1, "DB_UnitSlot", "REJfVW5pdFNsb3Q="},
        {"DB_Mission", 0, 1, "DB_Mission", "REJfTWlzc2lvbg=="},
        {"DB_Score", 1, 1, "DB_Score", "REJfU2NvcmU="},
        {"DB_Event", 0, 1, "DB_Event", "REJfRXZlbnQ="},
        {"DB_Stage", 4, 1, "DB_Stage", "REJfU3RhZ2U="},
        {"DB_Stage2", 7, 1, "DB_Stage2", "REJfU3RhZ2Uy"},
        {"DB_GetScore", 0, 1, "DB_GetScore", "REJfR2V0U2NvcmU="},
        {"DB_GetGold", 0, 1, "DB_GetGold", "REJfR2V0R29sZA=="},
        {"DB_GetExp", 0, 1, "DB_GetExp", "REJfR2V0RXhw"},
        {"DB_GetKey", 0, 1, "DB_GetKey", "REJfR2V0S2V5"},
        {"DB_GetCombo", 0, 1, "DB_GetCombo", "REJfR2V0Q29tYm8="},
        {"DB_GetEvent", 0, 1, "DB_GetEvent", "REJfR2V0RXZlbnQ="},
        {"DB_GetStage", 2, 1, "DB_GetStage", "REJfR2V0U3RhZ2U="},
        {"DB_Lv", 3, 1, "DB_Lv3", "REJfTHYz"},
        {"DB_Exp", 6, 1, "DB_Exp6", "REJfRXhwNg=="},
        {"DB_Upgrade", 3, 2, "DB_Upgrade2_3", "REJfVXBncmFkZTJfMw=="},
        {"DB_Upgrade", 8, 6, "DB_Upgrade6_8", "REJfVXBncmFkZTZfOA=="},
        {"DB_ItemList", 12, 1, "DB_ItemList12", "REJfSXRlbUxpc3QxMg=="},
        {"DB_ItemSlot", 5, 1, "DB_ItemSlot5", "REJfSXRlbVNsb3Q1"},
        {"DB_UnitLv", 15, 1, "DB_UnitLv15", "REJfVW5pdEx2MTU="},
        {"DB_UnitLife", 1, 1, "DB_UnitLife1", "REJfVW5pdExpZmUx"},
        {"DB_UnitExp", 9, 1, "DB_UnitExp9", "REJfVW5pdEV4cDk="},
        {"ACHV_Lv", 19, 1, "ACHV_Lv19", "QUNIVl9MdjE5"},
        {"ACHV_Num", 24, 1, "ACHV_Num24", "QUNIVl9OdW0yNA=="},
        {"DB_Rank", 1, 1, "DB_Rank1", "REJfUmFuazE="},
        {"DB_RankTime", 8, 1, "DB_RankTime8", "REJfUmFua1RpbWU4"},
        {"DB_TimeMission", 8, 1, "DB_TimeMission8", "REJfVGltZU1pc3Npb244"},
        {"DB_Gotcha", 0, 1, "DB_Gotcha", "REJfR290Y2hh"},
        {"DB_Gotcha", 1, 1, "DB_Gotcha1", "REJfR290Y2hhMQ=="},
        {"DB_Gotcha", 2, 1, "DB_Gotcha2", "REJfR290Y2hhMg=="},
        {"DB_Profile", 9, 1, "DB_Profile9", "REJfUHJvZmlsZTk="},
        {"DB_GameCenter", 51, 1, "DB_GameCenter51", "REJfR2FtZUNlbnRlcjUx"},
        {"DB_EventItem2", 1, 1, "DB_EventItem21", "REJfRXZlbnRJdGVtMjE="},
        {"DB_Event2", 6, 1, "DB_Event26", "REJfRXZlbnQyNg=="},
        {"DB_Day", 0, 1, "DB_Day0", "REJfRGF5MA=="},
        {"DB_CP", 1, 1, "DB_Cp1", "REJfQ3Ax"},
        {"DB_CP", 12, 1, "DB_Cp12", "REJfQ3AxMg=="},
        {"DB_CP", 0, 1, "DB_Cp0", "REJfQ3Aw"},
        // Names outside the table, a different case included, are stored unchanged.
        {"DB_lv", 3, 1, "DB_lv", "REJfbHY="},
        {"DB_Reward", 4, 1, "DB_Reward", "REJfUmV3YXJk"},
        // Indexes outside the used ranges go into the name unchecked and uncut.
        {"DB_GameCenter", 123456789, 1, "DB_GameCenter123456789", "REJfR2FtZUNlbnRlcjEyMzQ1Njc4OQ=="},
        {"DB_Lv", -2, 1, "DB_Lv-2", "REJfTHYtMg=="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // A new store for each case makes the size check below exact: one save creates one entry,
        // with no second key beside it.
        gn::MemorySettingsStore store;
        const SaveStore save(store);
        EXPECT_EQ(SaveStore::storedName(c.name, c.index, c.hero), c.stored);
        save.save(c.name, 7, c.index, c.hero);
        EXPECT_EQ(store.size(), 1u);
        EXPECT_EQ(store.getString(c.engineKey), "Nw==");  // "7"
        EXPECT_EQ(store.flushCount(), 1);
        EXPECT_EQ(save.load(c.name, c.index, c.hero), 7);
    }
}

// Each pair is compared once. Two rows with the same name would leave it open which rule applies
// to that name.
TEST_F(SaveStoreTest, TableNamesAreDistinct) {
    for (std::size_t i = 0; i < storeKeyTable.size(); ++i)
        for (std::size_t j = i + 1; j < storeKeyTable.size(); ++j)
            EXPECT_NE(storeKeyTable[i].name, storeKeyTable[j].name);
}

TEST_F(SaveStoreTest, ValuesRoundTripThroughTheSharedStore) {
    const SaveStore save;
    EXPECT_EQ(save.load("DB_Lv", 3, 1), 0);  // never written
    EXPECT_EQ(save.load("DB_GOLD", 0, 1), 0);
    // Both ends of the int range are included because a value passes through text on its way in
    // and out, and INT_MIN has no positive counterpart to parse first and then negate.
    for (const int value : {0, 7, -5, 123456, INT_MAX, INT_MIN}) {
        save.save("DB_Lv", value, 3, 1);
        EXPECT_EQ(save.load("DB_Lv", 3, 1), value);
    }
    save.save("DB_Lv", -5, 3, 1);
    EXPECT_EQ(memory_->getString("REJfTHYz"), "LTU=");  // "-5"
    save.save("DB_Lv", 0, 3, 1);
    EXPECT_EQ(memory_->getString("REJfTHYz"), "MA==");  // "0"

    // A scalar ignores the index on both sides; the later writer wins.
    save.save("DB_GOLD", 100, 5, 1);
    // Index 5 with hero 1 and index 0 with hero 3 reach the same DB_GOLD entry, so 250 replaces
    // 100, and a load with index 9 and hero 6 still finds it.
    save.save("DB_GOLD", 250, 0, 3);
    EXPECT_EQ(save.load("DB_GOLD", 9, 6), 250);
    // Six writes from the loop, two more to DB_Lv and two to DB_GOLD make ten. The loads in
    // between add no flush.
    EXPECT_EQ(memory_->flushCount(), 10);  // one per write
}

TEST_F(SaveStoreTest, UpgradesBelongToTheHeroTheScreenSupplies) {
    const SaveStore save;
    // The lobby showing its second hero (index 1) supplies hero 2; the battle of hero 2 too.
    const int lobbyShownIndex = 1;
    // The screen counts heroes from 0 and the stored names from 1, so the caller adds 1. Without
    // it this write would land in hero 1's entry.
    save.save("DB_Upgrade", 14, 3, lobbyShownIndex + 1);
    EXPECT_EQ(save.load("DB_Upgrade", 3, 2), 14);
    // Another hero with the same index, and another index of the same hero, both stay unwritten
    // and read 0.
    EXPECT_EQ(save.load("DB_Upgrade", 3, 1), 0);
    EXPECT_EQ(save.load("DB_Upgrade", 2, 2), 0);
    EXPECT_TRUE(memory_->contains("REJfVXBncmFkZTJfMw=="));  // DB_Upgrade2_3
}

// Loading never fails: leading spaces and a sign are accepted, reading stops at the first
// character that is not a digit, and text without a leading number gives 0. Numbers too large for
// an int stop at its limits instead of wrapping.
TEST_F(SaveStoreTest, DamagedEntriesReadAsTheirLeadingNumber) {
    struct Case {
        const char* storedValue;
        int expected;
    };
    const Case cases[] = {
        {"MTJhYmM=", 12},   // "12abc"
        {"ICAtNDI=", -42},  // "  -42"
        {"KzE3", 17},       // "+17"
        {"YWJj", 0},        // "abc"
        {"N", 0},           // one character decodes to nothing
        {"!!!!", 0},        // not Base64 at all
        {"MTI=!!", 12},     // valid start, then rubbish
        {"", 0},
        {"OTk5OTk5OTk5OTk5", INT_MAX},      // "999999999999" saturates
        {"LTk5OTk5OTk5OTk5OQ==", INT_MIN},  // "-999999999999"
    };
    const SaveStore save;
    for (const Case& c : cases) {
        // Written straight to the engine key, past SaveStore, because save() could only produce
        // well-formed values.
        memory_->setString("REJfTHYz", c.storedValue);  // DB_Lv3
        EXPECT_EQ(save.load("DB_Lv", 3, 1), c.expected) << c.storedValue;
    }
}

TEST(SaturatingAdd, ACreditOnAnEditedTotalStaysInTheIntRange) {
    struct Case {
        int stored, amount, sum;
    };
    // INT_MAX - 2 plus 5 would pass the limit by 3 and stays at INT_MAX. INT_MIN plus INT_MAX
    // fits, so it gives the exact sum -1 and is not clamped.
    for (const Case& c :
         {Case{5, 7, 12}, Case{-5, 3, -2}, Case{INT_MAX, 1, INT_MAX}, Case{INT_MAX - 2, 5, INT_MAX},
          Case{INT_MIN, -1, INT_MIN}, Case{INT_MIN, INT_MAX, -1}}) {
        EXPECT_EQ(saturatingAdd(c.stored, c.amount), c.sum) << c.stored << " + " << c.amount;
    }
}

}  // namespace
}  // namespace gravenook
