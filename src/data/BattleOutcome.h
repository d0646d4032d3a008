// What a battle hands on to the result screen, every value by name. The battle writes it (the
// mid-battle save at every sub-stage change and the battle's end, and the pieces the time-attack
// and tower ends add); the result screen reads it once, at its set-up, and writes back through
// it what it changes. The lobby only asks whether a result waits (kResultWaitingKey).
//
// Where each value is stored is this type's business: the numbers in the save store under their
// "DB_Get" names, the flags, the run's score and the share values in plain settings keys, as they
// always were, so a save written by an earlier build reads the same.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace gn {
class SettingsStore;
}

namespace gravenook {

// The free video's experience bonus, in percent: while it runs (kVideoExpBonusKey) the battle
// adds it to the experience it hands over, and the result screen shows it beside the others.
inline constexpr int kVideoExpBonusPercent = 20;

// One value of the hand-over, in the order a write stores them.
enum class OutcomeValue : std::uint8_t {
    ResultWaiting,   // a result waits for the result screen; the screen and a quit clear it
    RunScore,        // the run's score without its bonus
    Combo,           // the longest combo
    Score,           // the main mode's score with its bonus; time attack: the clear time in ms
    Gold,            // with its bonus; the result screen adds the mission gold into it
    Keys,            // picked up; the result screen credits them and clears them
    Essences,        // picked up, the event's items
    Experience,      // with its bonuses
    StageReached,    // the highest time-attack stage the main mode has opened, 1 to 8; it outlives the run
    ShareStage,      // the stage code of the run for sharing; no screen reads it
    ShareSubStage,   // the sub-stage of the run for sharing; no screen reads it
    MissionCleared,  // the battle's mission was cleared; the result screen pays it and clears it
    Paid,            // the result screen stored everything the battle earned; the battle clears it
    BoxOpened,       // the result's reward box was opened and its prize stored; the battle clears it
};
inline constexpr int kOutcomeValueCount = static_cast<int>(OutcomeValue::BoxOpened) + 1;

// A choice of values to write.
class OutcomeValues {
public:
    constexpr OutcomeValues(std::initializer_list<OutcomeValue> values) {
        for (OutcomeValue value : values) bits_ |= bit(value);
    }
    [[nodiscard]] constexpr bool has(OutcomeValue value) const { return (bits_ & bit(value)) != 0; }
    [[nodiscard]] constexpr OutcomeValues with(OutcomeValue value) const {
        OutcomeValues more = *this;
        more.bits_ |= bit(value);
        return more;
    }

private:
    static constexpr std::uint32_t bit(OutcomeValue value) { return 1u << static_cast<unsigned>(value); }
    std::uint32_t bits_ = 0;
};

struct BattleOutcome {
    bool resultWaiting = false;
    int runScore = 0;
    int combo = 0;
    int score = 0;
    int gold = 0;
    int keys = 0;
    int essences = 0;
    int experience = 0;
    int stageReached = 0;
    int shareStage = 0;
    int shareSubStage = 0;
    bool missionCleared = false;
    bool paid = false;
    bool boxOpened = false;

    // Every value as stored; one never written reads 0 or false.
    [[nodiscard]] static BattleOutcome read(gn::SettingsStore& store);
    // Stores the chosen values, in the order of OutcomeValue, each flushed as the store does
    // on its own (within a batch of the store, with the batch; a refused flush is logged). The
    // stage reached is only ever raised: it is stored only above what is stored, where a stored
    // value that names no time-attack stage counts as the first.
    void write(gn::SettingsStore& store, OutcomeValues values) const;
};

}  // namespace gravenook
