/*
 * Moves a BattleOutcome between memory and the settings store by walking one constexpr table,
 * whose rows tie a value to its home, its storage name and the member that holds it. read() fills
 * the members row by row; write() makes the same walk but skips the rows its caller did not
 * choose. Rows homed in the save store go through a SaveStore built over the same settings store,
 * the others straight to their plain keys.
 */
#include "data/BattleOutcome.h"

#include "data/BattleMode.h"
#include "platform/store/SettingsStore.h"
#include "shell/SaveStore.h"
#include "shell/SettingsKeys.h"

#include <array>
#include <string_view>

namespace gravenook {
namespace {

constexpr const char* kLogName = "BattleOutcome";

// Where one value is kept: a number of the save store (one of them only ever raised), or a plain
// number or flag.
enum class Home { Store, StoreRaised, PlainNumber, PlainFlag };

// One of the two member pointers is set and the other null, and home alone decides which one
// read() and write() follow. A row whose home and pointer disagree would go through a null member
// pointer, so rows are built with the four helpers below, which keep the two in step.
struct OutcomeKey {
    OutcomeValue value;
    Home home;
    std::string_view name;
    int BattleOutcome::*number;  // null for a flag
    bool BattleOutcome::*flag;   // null for a number
};

constexpr OutcomeKey stored(OutcomeValue value, std::string_view name, int BattleOutcome::*number) {
    return {value, Home::Store, name, number, nullptr};
}
constexpr OutcomeKey raised(OutcomeValue value, std::string_view name, int BattleOutcome::*number) {
    return {value, Home::StoreRaised, name, number, nullptr};
}
constexpr OutcomeKey plainNumber(OutcomeValue value, std::string_view key, int BattleOutcome::*number) {
    return {value, Home::PlainNumber, key, number, nullptr};
}
constexpr OutcomeKey plainFlag(OutcomeValue value, std::string_view key, bool BattleOutcome::*flag) {
    return {value, Home::PlainFlag, key, nullptr, flag};
}

// One row per value, in the order of OutcomeValue, which is the order a write stores them in.
constexpr std::array<OutcomeKey, kOutcomeValueCount> kOutcomeKeys{{
    plainFlag(OutcomeValue::ResultWaiting, kResultWaitingKey, &BattleOutcome::resultWaiting),
    plainNumber(OutcomeValue::RunScore, kRunScoreKey, &BattleOutcome::runScore),
    stored(OutcomeValue::Combo, "DB_GetCombo", &BattleOutcome::combo),
    stored(OutcomeValue::Score, "DB_GetScore", &BattleOutcome::score),
    stored(OutcomeValue::Gold, "DB_GetGold", &BattleOutcome::gold),
    stored(OutcomeValue::Keys, "DB_GetKey", &BattleOutcome::keys),
    stored(OutcomeValue::Essences, "DB_GetEvent", &BattleOutcome::essences),
    stored(OutcomeValue::Experience, "DB_GetExp", &BattleOutcome::experience),
    raised(OutcomeValue::StageReached, "DB_GetStage", &BattleOutcome::stageReached),
    plainNumber(OutcomeValue::ShareStage, kShareStageKey, &BattleOutcome::shareStage),
    plainNumber(OutcomeValue::ShareSubStage, kShareSubStageKey, &BattleOutcome::shareSubStage),
    plainFlag(OutcomeValue::MissionCleared, kMissionClearedKey, &BattleOutcome::missionCleared),
    plainFlag(OutcomeValue::Paid, kResultPaidKey, &BattleOutcome::paid),
    plainFlag(OutcomeValue::BoxOpened, kResultBoxOpenedKey, &BattleOutcome::boxOpened),
}};

// Also catches a row left out: the array's last entry is then zeroed, and its value 0 differs from
// its index 13.
constexpr bool rowsFollowTheValues() {
    for (std::size_t i = 0; i < kOutcomeKeys.size(); ++i) {
        if (static_cast<std::size_t>(kOutcomeKeys[i].value) != i) return false;
    }
    return true;
}
static_assert(rowsFollowTheValues(), "a write stores the values in the order of OutcomeValue");

// The hand-over's store names are scalars: no index, no hero.
constexpr int kNoIndex = 0;
constexpr int kNoHero = 0;

// The stage reached names a time-attack stage; a stored value outside them counts as the first.
int stageReachedAsStored(const SaveStore& save, std::string_view name) {
    // A stored 0 counts as 1, so write() saves a reached 2 but not a reached 1. A stored 12 counts
    // as 1 too, so a reached 3 replaces it.
    const int stored = save.load(name, kNoIndex, kNoHero);
    return stored < kFirstTimeAttackMode || stored > kLastTimeAttackMode ? kFirstTimeAttackMode : stored;
}

}  // namespace

BattleOutcome BattleOutcome::read(gn::SettingsStore& store) {
    BattleOutcome outcome;
    const SaveStore save(store);
    for (const OutcomeKey& key : kOutcomeKeys) {
        switch (key.home) {
            case Home::Store:
            case Home::StoreRaised:
                // The stage reached gets no range rule here; only the comparison in write() treats
                // a number outside 1 to 8 as 1.
                outcome.*key.number = save.load(key.name, kNoIndex, kNoHero);
                break;
            case Home::PlainNumber:
                outcome.*key.number = store.getInt(key.name);
                break;
            case Home::PlainFlag:
                outcome.*key.flag = store.getBool(key.name);
                break;
        }
    }
    return outcome;
}

void BattleOutcome::write(gn::SettingsStore& store, OutcomeValues values) const {
    const SaveStore save(store);
    for (const OutcomeKey& key : kOutcomeKeys) {
        // A value not chosen keeps what is stored, so the caller needs to fill only the members it
        // names.
        if (!values.has(key.value)) continue;
        switch (key.home) {
            case Home::Store:
                save.save(key.name, this->*key.number, kNoIndex, kNoHero);
                break;
            case Home::StoreRaised:
                // An equal stage is not stored again.
                if (stageReachedAsStored(save, key.name) < this->*key.number)
                    save.save(key.name, this->*key.number, kNoIndex, kNoHero);
                break;
            case Home::PlainNumber:
                store.setInt(key.name, this->*key.number);
                // Flushed inside the loop, so outside a batch a plain value is handed to storage
                // before the next row is handled.
                flushSettings(store, kLogName);
                break;
            case Home::PlainFlag:
                store.setBool(key.name, this->*key.flag);
                flushSettings(store, kLogName);
                break;
        }
    }
}

}  // namespace gravenook
