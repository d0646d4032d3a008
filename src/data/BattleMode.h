// The battle mode number: what the lobby and the stage-selection screens store under
// "Lmmwmk23ed" and the battle and the result screen keep as gi_choiceStage. 0 is the main mode,
// 1 to 8 time attack (odd the normal, even the ultimate variant of maps 1 to 4), 101 to 150 the
// tower's floors 1 to 50. Every rule that looks at a mode asks this type, so each boundary is
// named once here.
//
// Only those numbers are ever stored. The battle's rules are wider where they always were:
// everything up to 99 counts as time attack and everything above 99 as the tower.
#pragma once

namespace gravenook {

inline constexpr int kMainMode = 0;
inline constexpr int kFirstTimeAttackMode = 1;
inline constexpr int kLastTimeAttackMode = 8;  // maps 1 to 4, each normal then ultimate
inline constexpr int kTimeAttackMapCount = 4;
// The rules' edge between time attack and the tower.
inline constexpr int kTimeAttackModeCeiling = 99;
// The background builder gives modes up to this one the time-attack maps; 9 and 10 keep map 1.
inline constexpr int kLastTimeAttackBackgroundMode = 10;
// Tower floor f is battle mode kInfinityModeBase + f.
inline constexpr int kInfinityModeBase = 100;
inline constexpr int kInfinityFloorCount = 50;
inline constexpr int kFirstTowerMode = kInfinityModeBase + 1;
inline constexpr int kLastTowerMode = kInfinityModeBase + kInfinityFloorCount;

// The three kinds of screen a mode is shown on (the result screen's three layouts): the main
// mode, time attack by the rules (1 to 99), and every other number the tower's.
enum class ModeFamily { Main, TimeAttack, Tower };

enum class TimeAttackVariant { Normal, Ultimate };

class BattleMode {
public:
    constexpr explicit BattleMode(int number) : number_(number) {}

    // The mode of tower floor `floor` (1 to 50).
    [[nodiscard]] static constexpr BattleMode ofTowerFloor(int floor) {
        return BattleMode(kInfinityModeBase + floor);
    }
    // The mode of time-attack map `map` (1 to 4) in `variant`.
    [[nodiscard]] static constexpr BattleMode ofTimeAttack(int map, TimeAttackVariant variant) {
        return BattleMode(2 * map - (variant == TimeAttackVariant::Normal ? 1 : 0));
    }

    [[nodiscard]] constexpr int number() const { return number_; }

    [[nodiscard]] constexpr bool isMain() const { return number_ == kMainMode; }

    // By the battle's rules: 1 to 99.
    [[nodiscard]] constexpr bool isTimeAttack() const {
        return number_ >= kFirstTimeAttackMode && number_ <= kTimeAttackModeCeiling;
    }
    // A real time-attack stage, 1 to 8, with its map and variant.
    [[nodiscard]] constexpr bool isTimeAttackStage() const {
        return number_ >= kFirstTimeAttackMode && number_ <= kLastTimeAttackMode;
    }
    // 1 to 4 for the stages, 0 for any other mode.
    [[nodiscard]] constexpr int timeAttackMap() const { return isTimeAttackStage() ? (number_ + 1) / 2 : 0; }
    // The normal variant of a map: the odd stages.
    [[nodiscard]] constexpr bool isNormalTimeAttack() const {
        return isTimeAttackStage() && number_ % 2 == 1;
    }
    // The ultimate variant: the even stages.
    [[nodiscard]] constexpr bool isUltimateTimeAttack() const {
        return isTimeAttackStage() && number_ % 2 == 0;
    }
    // Whether the battle's backgrounds are the time-attack ones: 1 to 10.
    [[nodiscard]] constexpr bool hasTimeAttackBackground() const {
        return number_ >= kFirstTimeAttackMode && number_ <= kLastTimeAttackBackgroundMode;
    }
    // Those backgrounds in their ultimate set: the even modes among them.
    [[nodiscard]] constexpr bool hasUltimateBackground() const {
        return hasTimeAttackBackground() && number_ % 2 == 0;
    }

    // By the battle's rules: above 99.
    [[nodiscard]] constexpr bool isTower() const { return number_ > kTimeAttackModeCeiling; }
    // A real tower floor, 101 to 150.
    [[nodiscard]] constexpr bool isTowerFloor() const {
        return number_ >= kFirstTowerMode && number_ <= kLastTowerMode;
    }
    // Whether some screen stores this number: the main mode, a time-attack stage or a tower
    // floor. Any other number under "Lmmwmk23ed" came from outside the game.
    [[nodiscard]] constexpr bool isStoredByAScreen() const {
        return isMain() || isTimeAttackStage() || isTowerFloor();
    }
    // The mode a battle plays for a stored number: one no screen stores is the main mode.
    [[nodiscard]] static constexpr BattleMode played(int stored) {
        const BattleMode mode(stored);
        return mode.isStoredByAScreen() ? mode : BattleMode(kMainMode);
    }

    // The floor a tower mode names (1 to 50 for the real floors), 0 outside the tower.
    [[nodiscard]] constexpr int towerFloor() const { return isTower() ? number_ - kInfinityModeBase : 0; }

    // Main for 0, TimeAttack for 1 to 99, Tower for any other number (none below 0 is stored).
    [[nodiscard]] constexpr ModeFamily family() const {
        if (isMain()) return ModeFamily::Main;
        return isTimeAttack() ? ModeFamily::TimeAttack : ModeFamily::Tower;
    }

    friend constexpr bool operator==(BattleMode, BattleMode) = default;

private:
    int number_;
};

}  // namespace gravenook
