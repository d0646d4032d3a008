// The battle's hand-over as one type: a save written by an earlier build reads the same, a
// write stores only the values chosen and in their fixed order, and the stage reached only
// ever rises.
#include "data/BattleOutcome.h"
#include "platform/store/SettingsStore.h"
#include "shell/SaveStore.h"
#include "support/RecordingSettingsStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gravenook {
namespace {

using test::RecordingSettingsStore;

// A main-mode hand-over as the battle has always left it in the settings store: the save
// store's entries as Base64 of their name and of their decimal value, the rest in plain keys.
void writeOldHandOver(gn::SettingsStore& store) {
    struct Entry {
        const char* key;
        const char* value;
    };
    for (const Entry& entry : {Entry{"REJfR2V0Q29tYm8=", "MTc="},      // DB_GetCombo 17
                               Entry{"REJfR2V0U2NvcmU=", "MTA5OA=="},  // DB_GetScore 1098
                               Entry{"REJfR2V0R29sZA==", "MjUw"},      // DB_GetGold 250
                               Entry{"REJfR2V0S2V5", "Mw=="},          // DB_GetKey 3
                               Entry{"REJfR2V0RXZlbnQ=", "NA=="},      // DB_GetEvent 4
                               Entry{"REJfR2V0RXhw", "MTMwMA=="},      // DB_GetExp 1300
                               Entry{"REJfR2V0U3RhZ2U=", "NA=="}}) {   // DB_GetStage 4
        store.setString(entry.key, entry.value);
    }
    store.setBool("cniussis", true);
    store.setInt("dkfmvwpevmp", 999);
    store.setInt("ShareStage", 4);
    store.setInt("ShareSubStage", 5);
    store.setBool("MISSION", true);
}

TEST(BattleOutcomeTest, ASaveWrittenWithTheOldKeysReadsBackTheSameValues) {
    gn::MemorySettingsStore store;
    writeOldHandOver(store);
    const BattleOutcome outcome = BattleOutcome::read(store);
    EXPECT_TRUE(outcome.resultWaiting);
    EXPECT_EQ(outcome.runScore, 999);
    EXPECT_EQ(outcome.combo, 17);
    EXPECT_EQ(outcome.score, 1098);
    EXPECT_EQ(outcome.gold, 250);
    EXPECT_EQ(outcome.keys, 3);
    EXPECT_EQ(outcome.essences, 4);
    EXPECT_EQ(outcome.experience, 1300);
    EXPECT_EQ(outcome.stageReached, 4);
    EXPECT_EQ(outcome.shareStage, 4);
    EXPECT_EQ(outcome.shareSubStage, 5);
    EXPECT_TRUE(outcome.missionCleared);

    // Written back whole, every entry is what the earlier build wrote.
    gn::MemorySettingsStore again;
    outcome.write(again, {OutcomeValue::ResultWaiting, OutcomeValue::RunScore, OutcomeValue::Combo,
                          OutcomeValue::Score, OutcomeValue::Gold, OutcomeValue::Keys, OutcomeValue::Essences,
                          OutcomeValue::Experience, OutcomeValue::StageReached, OutcomeValue::ShareStage,
                          OutcomeValue::ShareSubStage, OutcomeValue::MissionCleared});
    for (const char* key : {"REJfR2V0Q29tYm8=", "REJfR2V0U2NvcmU=", "REJfR2V0R29sZA==", "REJfR2V0S2V5",
                            "REJfR2V0RXZlbnQ=", "REJfR2V0RXhw", "REJfR2V0U3RhZ2U="})
        EXPECT_EQ(again.getString(key), store.getString(key)) << key;
    for (const char* key : {"dkfmvwpevmp", "ShareStage", "ShareSubStage"})
        EXPECT_EQ(again.getInt(key), store.getInt(key)) << key;
    EXPECT_TRUE(again.getBool("cniussis"));
    EXPECT_TRUE(again.getBool("MISSION"));
}

TEST(BattleOutcomeTest, NothingWrittenReadsAsZeroAndFalse) {
    gn::MemorySettingsStore store;
    const BattleOutcome outcome = BattleOutcome::read(store);
    EXPECT_FALSE(outcome.resultWaiting);
    EXPECT_FALSE(outcome.missionCleared);
    for (int value :
         {outcome.runScore, outcome.combo, outcome.score, outcome.gold, outcome.keys, outcome.essences,
          outcome.experience, outcome.stageReached, outcome.shareStage, outcome.shareSubStage})
        EXPECT_EQ(value, 0);
}

TEST(BattleOutcomeTest, AWriteStoresTheChosenValuesOnlyAndInTheirOrder) {
    RecordingSettingsStore store;
    BattleOutcome outcome;
    outcome.gold = 1500;
    outcome.score = 777;  // not chosen: not written
    // Chosen out of order: the write keeps its own.
    outcome.write(store, {OutcomeValue::MissionCleared, OutcomeValue::Gold, OutcomeValue::ResultWaiting,
                          OutcomeValue::Keys});
    std::vector<std::string> keys;
    for (const auto& write : store.writes()) keys.push_back(write.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"cniussis", "REJfR2V0R29sZA==", "REJfR2V0S2V5", "MISSION"}));
    const BattleOutcome back = BattleOutcome::read(store);
    EXPECT_EQ(back.gold, 1500);
    EXPECT_EQ(back.score, 0);
    EXPECT_FALSE(back.missionCleared);
}

TEST(BattleOutcomeTest, TheStageReachedOnlyEverRises) {
    struct Case {
        int stored;
        int written;
        int after;
    };
    // A stored value that names no time-attack stage counts as the first: 0 stays below 2, 12
    // is replaced.
    for (const Case& row : {Case{6, 4, 6}, Case{3, 5, 5}, Case{0, 1, 0}, Case{0, 2, 2}, Case{12, 5, 5}}) {
        SCOPED_TRACE(std::to_string(row.stored) + " then " + std::to_string(row.written));
        gn::MemorySettingsStore store;
        SaveStore(store).save("DB_GetStage", row.stored, 0, 0);
        BattleOutcome reached;
        reached.stageReached = row.written;
        reached.write(store, {OutcomeValue::StageReached});
        EXPECT_EQ(BattleOutcome::read(store).stageReached, row.after);
    }
}

}  // namespace
}  // namespace gravenook
