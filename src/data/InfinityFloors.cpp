/*
 * Looks up a tower floor's row and turns it into what the screens need: the store key and label of
 * its reward, and the battle's starting mission values. The battle path goes from mode number to
 * floor number to table row, and a floor outside the table ends it with a default setup.
 */
#include "data/InfinityFloors.h"

#include "shell/SafeFormat.h"

namespace gravenook {
namespace {

constexpr const char* kRewardFormat = "x %d";
constexpr const char* kFloorTitleFormat = "MISSION %d.";

// infinityFloor() indexes by floor - 1 without searching, so a misplaced row would give a floor
// another's mission; this stops the build instead.
static_assert(
    [] {
        for (int i = 0; i < kInfinityFloorCount; ++i) {
            if (infinityFloorTable[static_cast<std::size_t>(i)].floor != i + 1) return false;
        }
        return true;
    }(),
    "tower floors must be in floor order");

struct RewardKey {
    FloorRewardKind kind;
    FloorRewardStoreKey key;
};

// The three unit tickets share one list; ticket n sits at index n - 1.
constexpr std::array kRewardKeys{
    RewardKey{FloorRewardKind::Gold, {"DB_GOLD", 0}},
    RewardKey{FloorRewardKind::Diamonds, {"DB_CASH", 0}},
    RewardKey{FloorRewardKind::UnitTicket1, {"DB_Gotcha", 0}},
    RewardKey{FloorRewardKind::UnitTicket2, {"DB_Gotcha", 1}},
    RewardKey{FloorRewardKind::UnitTicket3, {"DB_Gotcha", 2}},
};

}  // namespace

std::optional<InfinityFloor> infinityFloor(int floor) {
    if (floor < 1 || floor > kInfinityFloorCount) return std::nullopt;
    return infinityFloorTable[static_cast<std::size_t>(floor - 1)];
}

FloorRewardStoreKey floorRewardStoreKey(FloorRewardKind kind) {
    for (const RewardKey& entry : kRewardKeys) {
        if (entry.kind == kind) return entry.key;
    }
    // RandomBox has no entry in kRewardKeys, so it ends here with a default key.
    return {};
}

std::string floorRewardText(const InfinityFloor& row) {
    // A random box gets an empty label; any other kind shows its amount, so 500 reads "x 500".
    if (row.rewardKind == FloorRewardKind::RandomBox) return std::string();
    return safeFormat(kRewardFormat, {row.amount});
}

FloorMissionSetup floorMissionSetup(int battleMode) {
    const int floor = BattleMode(battleMode).towerFloor();
    const std::optional<InfinityFloor> row = infinityFloor(floor);
    // Only the tower screen writes these modes, and only for real floors; anything else would
    // read past the table, so it gets a floor without a mission.
    if (!row) return {};

    FloorMissionSetup setup;
    setup.gi_stage2GameMode = static_cast<int>(row->type);
    setup.gi_killLeft = row->killQuota;
    setup.gi_killMax = row->killQuota;
    setup.gi_killTarget = row->killQuota;
    setup.gi_timeLeft = row->timeLimitSeconds;
    // The time limit is copied for every floor type, but only these two types show it.
    setup.showsTimer =
        row->type == Stage2GameMode::stage2Survive || row->type == Stage2GameMode::stage2BossTime;
    setup.text.family = MissionTextFamily::Stage2GameMode;
    setup.text.number = floor;
    setup.text.formatted = false;
    setup.title = safeFormat(kFloorTitleFormat, {floor}, kBattleBannerTextLimitBytes);
    return setup;
}

}  // namespace gravenook
