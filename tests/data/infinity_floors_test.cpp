/*
 * Checks the fifty tower floors twice over: their rows against an independent set of rules, and
 * what the battle and reward screens derive from those rows. expectedFloor rebuilds a row from the
 * floor number alone, so a typing slip in the table shows as a mismatch with the pattern. The
 * later tests follow a row outward, first to its store key and preview text, then through mode
 * numbers, which are the floor plus 100, to the mission set-up. Numbers without a floor must yield
 * an empty row or a blank set-up.
 */
#include "data/InfinityFloors.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

namespace gravenook {
namespace {

using M = Stage2GameMode;
using R = FloorRewardKind;

// Each floor worked out from the rules of the tower rather than copied row by row: the type
// follows the floor's place in its ten, kill floors count up in quota and gold, survive floors
// ending in 4 or 9 hold the box, the tens pay three diamonds per floor, and the ticket floors
// pay the amounts below.
InfinityFloor expectedFloor(int floor) {
    // Indexed by (floor - 1) % 10, so floor 10 takes the last entry and floor 14 the fourth, a
    // survive floor.
    constexpr std::array<M, 10> kTypeByPlace{
        M::stage2Kill, M::stage2Boss,    M::stage2Kill, M::stage2Survive, M::stage2Boss,
        M::stage2Kill, M::stage2Survive, M::stage2Kill, M::stage2Survive, M::stage2BossTime};
    // Covers floors ending in 2, 5 or 7 up to 47, which is what the branches below leave over. A
    // floor missing here would make at() throw instead of passing with a made-up reward.
    const std::map<int, std::pair<R, int>> kTickets{
        {2, {R::UnitTicket1, 2}},   {5, {R::UnitTicket1, 4}},   {7, {R::UnitTicket1, 6}},
        {12, {R::UnitTicket1, 10}}, {15, {R::UnitTicket1, 12}}, {17, {R::UnitTicket1, 14}},
        {22, {R::UnitTicket2, 9}},  {25, {R::UnitTicket2, 10}}, {27, {R::UnitTicket2, 11}},
        {32, {R::UnitTicket2, 12}}, {35, {R::UnitTicket2, 13}}, {37, {R::UnitTicket2, 14}},
        {42, {R::UnitTicket3, 3}},  {45, {R::UnitTicket3, 4}},  {47, {R::UnitTicket3, 5}},
    };
    const auto typeOf = [&](int f) { return kTypeByPlace[static_cast<std::size_t>((f - 1) % 10)]; };

    InfinityFloor row{floor, typeOf(floor), 0, 0, R::Gold, 0};
    // The two timed types share one limit; the others keep 0, meaning no limit.
    if (row.type == M::stage2Survive || row.type == M::stage2BossTime) row.timeLimitSeconds = 60;
    if (row.type == M::stage2Kill) {
        int j = 0;  // which kill floor this is
        // Counts kill floors from the bottom up to and including this one. There are four in each
        // ten, so floor 48 is number 20 and expects 40 + 200 = 240 kills and 160000 gold.
        for (int f = 1; f <= floor; ++f) j += typeOf(f) == M::stage2Kill ? 1 : 0;
        row.killQuota = 40 + 10 * j;
        row.amount = 8000 * j;
    } else if (row.type == M::stage2BossTime) {
        row.rewardKind = R::Diamonds;
        row.amount = 3 * floor;
    } else if (floor % 10 == 4 || floor % 10 == 9) {
        // Reached after the kill and timed-boss branches, so what arrives here is a survive floor
        // ending in 4 or 9. Survive floors ending in 7 fall through to the tickets.
        row.rewardKind = R::RandomBox;
        row.amount = 1;
    } else {
        row.rewardKind = kTickets.at(floor).first;
        row.amount = kTickets.at(floor).second;
    }
    return row;
}

TEST(InfinityFloorTable, EveryFloorFollowsTheTowersRules) {
    for (int floor = 1; floor <= 50; ++floor) {
        const InfinityFloor expected = expectedFloor(floor);
        const auto actual = infinityFloor(floor);
        // Fatal, because the lines below dereference the optional.
        ASSERT_TRUE(actual.has_value()) << "floor " << floor;
        EXPECT_EQ(actual->floor, floor);
        EXPECT_EQ(actual->type, expected.type) << "floor " << floor;
        EXPECT_EQ(actual->killQuota, expected.killQuota) << "floor " << floor;
        EXPECT_EQ(actual->timeLimitSeconds, expected.timeLimitSeconds) << "floor " << floor;
        EXPECT_EQ(actual->rewardKind, expected.rewardKind) << "floor " << floor;
        EXPECT_EQ(actual->amount, expected.amount) << "floor " << floor;
    }
    // The numbers just outside both ends have no row.
    EXPECT_FALSE(infinityFloor(0).has_value());
    EXPECT_FALSE(infinityFloor(51).has_value());
}

TEST(InfinityFloorTable, RewardsNameTheirStoreKeyAndPreview) {
    struct Case {
        int floor;
        const char* storeName;
        int index;
        const char* text;
    };
    const Case cases[] = {
        {1, "DB_GOLD", 0, "x 8000"}, {48, "DB_GOLD", 0, "x 160000"}, {10, "DB_CASH", 0, "x 30"},
        {50, "DB_CASH", 0, "x 150"}, {2, "DB_Gotcha", 0, "x 2"},     {22, "DB_Gotcha", 1, "x 9"},
        {42, "DB_Gotcha", 2, "x 3"}, {47, "DB_Gotcha", 2, "x 5"},    {4, "", 0, ""},
    };
    // Three ticket kinds share one store name and are told apart by the index. The random box on
    // floor 4 has an amount of 1 yet gives an empty name and an empty text, so callers must handle
    // it separately.
    for (const Case& c : cases) {
        const auto row = infinityFloor(c.floor);
        ASSERT_TRUE(row);
        const FloorRewardStoreKey key = floorRewardStoreKey(row->rewardKind);
        EXPECT_EQ(key.name, c.storeName) << "floor " << c.floor;
        EXPECT_EQ(key.index, c.index) << "floor " << c.floor;
        EXPECT_EQ(floorRewardText(*row), c.text) << "floor " << c.floor;
    }
}

TEST(FloorMissionSetup, BattleTakesTheRowsMembersAndTexts) {
    struct Case {
        int mode;
        int type;
        int kills;
        int time;
        bool timer;
        const char* textKey;
        const char* title;
    };
    const Case cases[] = {
        {101, 1, 50, 0, false, "Stage2GameMode1", "MISSION 1."},
        {102, 2, 0, 0, false, "Stage2GameMode2", "MISSION 2."},
        {104, 3, 0, 60, true, "Stage2GameMode4", "MISSION 4."},
        {110, 4, 0, 60, true, "Stage2GameMode10", "MISSION 10."},
        {148, 1, 240, 0, false, "Stage2GameMode48", "MISSION 48."},
        {150, 4, 0, 60, true, "Stage2GameMode50", "MISSION 50."},
    };
    // The mode's last two digits pick the floor: 148 reads floor 48 and its quota of 240. Left,
    // max and target start out equal, and the title and text key carry the floor number, not the
    // mode.
    for (const Case& c : cases) {
        const FloorMissionSetup setup = floorMissionSetup(c.mode);
        EXPECT_EQ(setup.gi_stage2GameMode, c.type) << "mode " << c.mode;
        EXPECT_EQ(setup.gi_killLeft, c.kills) << "mode " << c.mode;
        EXPECT_EQ(setup.gi_killMax, c.kills) << "mode " << c.mode;
        EXPECT_EQ(setup.gi_killTarget, c.kills) << "mode " << c.mode;
        EXPECT_EQ(setup.gi_timeLeft, c.time) << "mode " << c.mode;
        EXPECT_EQ(setup.showsTimer, c.timer) << "mode " << c.mode;
        EXPECT_EQ(setup.text.key(), c.textKey) << "mode " << c.mode;
        EXPECT_FALSE(setup.text.formatted);
        EXPECT_EQ(setup.title, c.title) << "mode " << c.mode;
    }
    // Floor texts are shown as written.
    EXPECT_EQ(floorMissionSetup(101).text.render("Kill %d monsters", kBattleBannerTextLimitBytes),
              "Kill %d monsters");
}

TEST(FloorMissionSetup, ModesWithoutAFloorSetNothing) {
    // 100 and 151 would be floors 0 and 51, just outside the tower; 0 and 5 lie below the tower's
    // modes altogether.
    for (int mode : {0, 5, 100, 151, 199}) {
        const FloorMissionSetup setup = floorMissionSetup(mode);
        EXPECT_EQ(setup.gi_stage2GameMode, 0) << "mode " << mode;
        EXPECT_EQ(setup.gi_killLeft, 0);
        EXPECT_EQ(setup.gi_timeLeft, 0);
        EXPECT_FALSE(setup.showsTimer);
        EXPECT_TRUE(setup.text.empty());
        EXPECT_EQ(setup.title, "");
    }
}

}  // namespace
}  // namespace gravenook
