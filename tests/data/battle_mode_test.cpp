// The battle mode's rules, mode by mode, at every edge the battle and the screens use: the main
// mode, the eight time-attack stages with their maps and variants and the rules' time attack up
// to 99, the time-attack backgrounds up to 10, the tower above 99 with its fifty floors 101 to
// 150, and the family a screen shows each number as.
#include "data/BattleMode.h"

#include <gtest/gtest.h>

namespace gravenook {
namespace {

// The rows below fill this struct by position, and swapped bools still compile, so a field added
// or moved here means every row has to be rechecked.
struct ModeCase {
    int number;
    bool main;
    bool timeAttack;       // by the rules, 1 to 99
    bool timeAttackStage;  // 1 to 8
    // Two neighbouring stages share a map: 1 and 2 give 1, 7 and 8 give 4. It is 0 for a mode that
    // is no stage, even for 9, which the rules still count as time attack.
    int map;
    // True for the odd stages only, so 9 is false although it is odd.
    bool normal;
    bool timeAttackBackground;  // 1 to 10
    bool tower;                 // by the rules, above 99
    bool towerFloor;            // 101 to 150
    // The number less 100 for the tower, with no cap at the last floor: 151 gives 51 and 200 gives
    // 100. It is 0 at 100 and for the modes below the tower.
    int floor;
};

// The rows stand on both sides of each bound, such as 8 and 9, 10 and 11, 99 and 100, or 150 and
// 151, so a limit moved by one fails here.
constexpr ModeCase kModes[] = {
    {-1, false, false, false, 0, false, false, false, false, 0},
    {0, true, false, false, 0, false, false, false, false, 0},
    {1, false, true, true, 1, true, true, false, false, 0},
    {2, false, true, true, 1, false, true, false, false, 0},
    {7, false, true, true, 4, true, true, false, false, 0},
    {8, false, true, true, 4, false, true, false, false, 0},
    {9, false, true, false, 0, false, true, false, false, 0},
    {10, false, true, false, 0, false, true, false, false, 0},
    {11, false, true, false, 0, false, false, false, false, 0},
    {99, false, true, false, 0, false, false, false, false, 0},
    {100, false, false, false, 0, false, false, true, false, 0},
    {101, false, false, false, 0, false, false, true, true, 1},
    {137, false, false, false, 0, false, false, true, true, 37},
    {150, false, false, false, 0, false, false, true, true, 50},  // the last floor
    {151, false, false, false, 0, false, false, true, false, 51},
    {199, false, false, false, 0, false, false, true, false, 99},
    {200, false, false, false, 0, false, false, true, false, 100},
};

TEST(BattleModeTest, EachModeAnswersEveryRuleAtItsEdges) {
    for (const ModeCase& c : kModes) {
        // The expectations don't stop the loop, so the trace tells which mode a failure belongs
        // to.
        SCOPED_TRACE(c.number);
        const BattleMode mode(c.number);
        EXPECT_EQ(mode.number(), c.number);
        EXPECT_EQ(mode.isMain(), c.main);
        EXPECT_EQ(mode.isTimeAttack(), c.timeAttack);
        EXPECT_EQ(mode.isTimeAttackStage(), c.timeAttackStage);
        EXPECT_EQ(mode.timeAttackMap(), c.map);
        EXPECT_EQ(mode.isNormalTimeAttack(), c.normal);
        EXPECT_EQ(mode.hasTimeAttackBackground(), c.timeAttackBackground);
        EXPECT_EQ(mode.isTower(), c.tower);
        EXPECT_EQ(mode.isTowerFloor(), c.towerFloor);
        EXPECT_EQ(mode.towerFloor(), c.floor);
    }
}

TEST(BattleModeTest, ANumberNoScreenStoresIsPlayedAsTheMainMode) {
    for (int number : {0, 1, 8, 101, 150}) {
        EXPECT_TRUE(BattleMode(number).isStoredByAScreen()) << number;
        EXPECT_EQ(BattleMode::played(number).number(), number);
    }
    // Being a time attack or a tower by the rules is not enough: 9 and 99 are the one and 100 and
    // 151 the other, yet played() turns them all into mode 0.
    for (int number : {-1, 9, 99, 100, 151, 999}) {
        EXPECT_FALSE(BattleMode(number).isStoredByAScreen()) << number;
        EXPECT_TRUE(BattleMode::played(number).isMain()) << number;
    }
}

TEST(BattleModeTest, TheTowersFiftyFloorsAreModes101To150) {
    EXPECT_EQ(kFirstTowerMode, 101);
    EXPECT_EQ(kLastTowerMode, 150);
    for (int floor = 1; floor <= kInfinityFloorCount; ++floor) {
        const BattleMode mode = BattleMode::ofTowerFloor(floor);
        EXPECT_TRUE(mode.isTowerFloor()) << floor;
        EXPECT_EQ(mode.towerFloor(), floor);
    }
    // Floor 51 is not pulled back to 50; the caller gets a mode that is no floor and has to check
    // for it.
    EXPECT_FALSE(BattleMode::ofTowerFloor(kInfinityFloorCount + 1).isTowerFloor());
}

TEST(BattleModeTest, TheFamilyTheVariantAndTheUltimateBackgroundsAtTheirEdges) {
    struct Case {
        int number;
        // The family has no value for "none": -1 falls to Tower here, though isTower() is false
        // for it, so the two can't stand in for each other.
        ModeFamily family;
        bool ultimate;            // an even stage of 1 to 8
        // Reaches further than the variant: 10 has the background without being an ultimate stage,
        // while 12 is even but past the range.
        bool ultimateBackground;  // an even mode of 1 to 10
    };
    constexpr Case kCases[] = {
        {-1, ModeFamily::Tower, false, false},      {0, ModeFamily::Main, false, false},
        {1, ModeFamily::TimeAttack, false, false},  {2, ModeFamily::TimeAttack, true, true},
        {8, ModeFamily::TimeAttack, true, true},    {9, ModeFamily::TimeAttack, false, false},
        {10, ModeFamily::TimeAttack, false, true},  {12, ModeFamily::TimeAttack, false, false},
        {99, ModeFamily::TimeAttack, false, false}, {100, ModeFamily::Tower, false, false},
        {150, ModeFamily::Tower, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.number);
        const BattleMode mode(c.number);
        EXPECT_EQ(mode.family(), c.family);
        EXPECT_EQ(mode.isUltimateTimeAttack(), c.ultimate);
        EXPECT_EQ(mode.hasUltimateBackground(), c.ultimateBackground);
    }
}

TEST(BattleModeTest, EachMapAndVariantIsOneOfTheEightStages) {
    for (int map = 1; map <= kTimeAttackMapCount; ++map) {
        const BattleMode normal = BattleMode::ofTimeAttack(map, TimeAttackVariant::Normal);
        const BattleMode ultimate = BattleMode::ofTimeAttack(map, TimeAttackVariant::Ultimate);
        // Map 3 gives 5 for the normal stage; its ultimate stage is the even one of the same map,
        // 6.
        EXPECT_EQ(normal.number(), 2 * map - 1);
        EXPECT_TRUE(normal.isNormalTimeAttack()) << map;
        EXPECT_TRUE(ultimate.isUltimateTimeAttack()) << map;
        EXPECT_EQ(normal.timeAttackMap(), map);
        EXPECT_EQ(ultimate.timeAttackMap(), map);
    }
    EXPECT_EQ(BattleMode::ofTimeAttack(kTimeAttackMapCount, TimeAttackVariant::Ultimate).number(),
              kLastTimeAttackMode);
    // One map too many gives 2 * 5 - 1 = 9, the first number past the stages, and isn't wrapped or
    // held at the last map.
    EXPECT_FALSE(
        BattleMode::ofTimeAttack(kTimeAttackMapCount + 1, TimeAttackVariant::Normal).isTimeAttackStage());
}

}  // namespace
}  // namespace gravenook
