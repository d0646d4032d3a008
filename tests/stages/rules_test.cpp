// The stage screens' rules over stored numbers: the open stage and floor as read and repaired,
// the unlock step that is due, entry by keys and open stage, the cleared floors, the strip's and
// the floor list's touch rules at their bounds.
#include "stages/StageRules.h"
#include "stages/StripRules.h"
#include "stages/TowerListRules.h"

#include <gtest/gtest.h>

namespace gravenook::stages {
namespace {

// The stored number counts as at least 1, and the larger of it and the earned one is open. Repair
// depends on the stored number alone: 0 with 3 earned opens stage 3 and still asks for a repair,
// while 2 with 9 earned does not. The 9 is not cut down to the eight stages here.
TEST(StageRules, TheOpenStageIsRepairedToOneAndCountsTheEarnedStages) {
    struct Case {
        int stored;
        int earned;
        int open;
        bool repair;
    };
    const Case cases[] = {{0, 0, 1, true},  {-4, 0, 1, true}, {0, 3, 3, true}, {1, 3, 3, false},
                          {5, 3, 5, false}, {8, 8, 8, false}, {2, 9, 9, false}};
    for (const Case& c : cases) {
        const TimeAttackOpening opening = timeAttackOpening(c.stored, c.earned);
        EXPECT_EQ(opening.openStage, c.open) << c.stored << " " << c.earned;
        EXPECT_EQ(opening.repairStored, c.repair) << c.stored << " " << c.earned;
    }
}

// The step goes to the stage after the open one, as long as that is earned: 1 with 3 earned gives
// 2, not 3. An open stage of 0 counts as 1, so the next is 2. An earned number beyond the eight
// stages, such as 9, or a negative one gives no step at all.
TEST(StageRules, AnUnlockStepIsDueOneStageAtATimeUpToTheEarnedOne) {
    struct Case {
        int open;
        int earned;
        std::optional<int> next;
    };
    const Case cases[] = {
        {1, 3, 2},
        {2, 3, 3},
        {3, 3, std::nullopt},
        {1, 0, std::nullopt},
        {0, 2, 2},
        {-5, 1, std::nullopt},
        {7, 8, 8},
        {8, 8, std::nullopt},
        {8, 3, std::nullopt},
        {1, 9, std::nullopt},
        {1, -2, std::nullopt},
        {5, 3, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nextUnlockStage(c.open, c.earned), c.next) << c.open << " " << c.earned;
    // Asked after a step: with stage 2 just opened and 3 earned, one more follows; at 3 the chain
    // ends.
    EXPECT_TRUE(anotherUnlockDue(2, 3));
    EXPECT_FALSE(anotherUnlockDue(3, 3));
}

TEST(StageRules, PlayEntersAStageWithItsPriceAndOnlyOnceItIsStoredOpen) {
    const StageCard& stage4 = *stageCard(4);  // map 2, ultimate: 4 keys
    EXPECT_TRUE(mayEnterStage(stage4, 4, 4));
    // Each refusal breaks just one condition. Here one key is missing though all stages are open;
    // in the next line the keys suffice but only stage 3 is open.
    EXPECT_FALSE(mayEnterStage(stage4, 3, 8));
    EXPECT_FALSE(mayEnterStage(stage4, 4, 3));
    EXPECT_TRUE(mayEnterStage(*stageCard(1), 1, 1));
}

TEST(StageRules, TheTowerOpensOnItsOpenFloorAndPastTheLastOneOnTheLast) {
    struct Case {
        int stored;
        int open;
        int choice;
        bool repair;
        bool allCleared;
    };
    // Anything below 1 becomes floor 1 and is to be repaired. Anything above 51 is read as 51, the
    // sign that all fifty floors are cleared, without a repair, and the choice stops at index 49.
    const Case cases[] = {{0, 1, 0, true, false},     {-3, 1, 0, true, false},    {1, 1, 0, false, false},
                          {12, 12, 11, false, false}, {50, 50, 49, false, false}, {51, 51, 49, false, true},
                          {400, 51, 49, false, true}};
    for (const Case& c : cases) {
        const TowerOpening opening = towerOpening(c.stored);
        EXPECT_EQ(opening.openFloor, c.open) << c.stored;
        EXPECT_EQ(opening.choiceIndex, c.choice) << c.stored;
        EXPECT_EQ(opening.repairStored, c.repair) << c.stored;
        EXPECT_EQ(everyFloorCleared(opening.openFloor), c.allCleared) << c.stored;
    }
}

TEST(StageRules, TheTowerEntersOnlyTheOpenFloorForItsGroupPrice) {
    // The arguments are the chosen index, the open floor and the keys held; index 11 is floor 12.
    // The result is the price to pay, or nothing when entry is refused.
    EXPECT_EQ(towerEntryPrice(11, 12, 3), 3);
    EXPECT_EQ(towerEntryPrice(11, 12, 2), std::nullopt);
    EXPECT_EQ(towerEntryPrice(10, 12, 9), std::nullopt) << "a cleared floor";
    EXPECT_EQ(towerEntryPrice(12, 12, 9), std::nullopt) << "a locked floor";
    // Each group's bound with its price and one key below.
    for (const FloorGroupPrice& group : kTowerFloorPrices) {
        // Testing both ends of each group catches a floor that has slipped into a neighbouring
        // group with another price.
        for (const int floor : {group.firstFloor, group.lastFloor}) {
            EXPECT_EQ(towerEntryPrice(floor - 1, floor, group.keys), group.keys) << floor;
            EXPECT_EQ(towerEntryPrice(floor - 1, floor, group.keys - 1), std::nullopt) << floor;
        }
    }
    // Every floor cleared: the last floor is chosen, and nothing is entered however many keys.
    EXPECT_EQ(towerEntryPrice(49, 51, 1000), std::nullopt);
    EXPECT_EQ(towerEntryPrice(50, 51, 1000), std::nullopt);
}

TEST(StripRules, TheDragBandAndTheMovesTheStripAccepts) {
    // Both edges of the band are outside it, so a touch at exactly 200 or 455 does not drag.
    EXPECT_FALSE(armsStripDrag(200));
    EXPECT_TRUE(armsStripDrag(200.5f));
    EXPECT_TRUE(armsStripDrag(454.5f));
    EXPECT_FALSE(armsStripDrag(455));
    // The strip moves with the finger from where it stood: 0 + (400 - 500) = -100. A move past a
    // limit gives no position instead of a clamped one. 0 itself is allowed, -1800 is not: -1347 +
    // (147 - 600) lands right on it.
    EXPECT_EQ(draggedStripX(0, 500, 400), -100.0f);
    EXPECT_EQ(draggedStripX(0, 500, 500), 0.0f);
    EXPECT_EQ(draggedStripX(0, 500, 501), std::nullopt) << "past 0";
    EXPECT_EQ(draggedStripX(-1347, 600, 148), -1799.0f);
    EXPECT_EQ(draggedStripX(-1347, 600, 147), std::nullopt) << "at -1800";
}

TEST(StripRules, TapsSlidesAndSnapsAtTheirBounds) {
    // A release is a tap while the strip has moved less than 40 points in either direction; from
    // -449 to -409 is exactly 40 and no longer counts.
    EXPECT_TRUE(stripReleaseIsTap(0, -39.5f));
    EXPECT_FALSE(stripReleaseIsTap(0, -40));
    EXPECT_FALSE(stripReleaseIsTap(-449, -409));
    // On the later pages the finger may slide 10 points at most, either way. Page 0 has no such
    // limit.
    EXPECT_TRUE(stripTapSelects(0, 100, 900)) << "page 0 however far the finger slid";
    EXPECT_TRUE(stripTapSelects(2, 100, 110));
    EXPECT_TRUE(stripTapSelects(3, 110, 100));
    EXPECT_FALSE(stripTapSelects(1, 100, 110.5f));
    struct SnapCase {
        float x;
        int page;
    };
    // Pages rest 449 apart, at 0, -449, -898 and -1347. Each bound still belongs to the page
    // before it: -670 is page 1, -671 page 2.
    const SnapCase snaps[] = {{0, 0},    {-200, 0},  {-200.5f, 1}, {-670, 1},
                              {-671, 2}, {-1140, 2}, {-1141, 3},   {-1799, 3}};
    for (const SnapCase& c : snaps) EXPECT_EQ(stripSnapPage(c.x), c.page) << c.x;
    // If the resting places and the snap bounds drifted apart, a release on a resting strip would
    // send it to another page.
    for (int page = 0; page <= kLastStripPage; ++page)
        EXPECT_EQ(stripSnapPage(stripPagePosition(page)), page) << "a page at rest snaps to itself";
}

TEST(StageRules, AFloorIsClearedBelowTheOpenOneAndEveryFloorOncePastTheLast) {
    // Takes an index from 0 and the open floor from 1: index 5 is floor 6, which is below 7 and so
    // cleared, and index 6 is the open floor itself. The last floor counts as cleared only with 51
    // stored as open.
    EXPECT_FALSE(floorCleared(0, 1));
    EXPECT_TRUE(floorCleared(5, 7));
    EXPECT_FALSE(floorCleared(6, 7)) << "the open floor";
    EXPECT_FALSE(floorCleared(7, 7));
    EXPECT_FALSE(floorCleared(49, 50));
    EXPECT_TRUE(floorCleared(49, 51));
}

TEST(TowerListRules, TheBarsTheDragBandAndTheMovesTheListAccepts) {
    // The bars go down by 90 a floor, 380 - 49 * 90 = -4030, and the list moves up by the same 90
    // to bring a floor to the front: 6 * 90 = 540. Both steps must stay equal.
    EXPECT_EQ(floorBarPosition(0), (gn::Vec2{428, 380}));
    EXPECT_EQ(floorBarPosition(49), (gn::Vec2{428, -4030}));
    EXPECT_EQ(listPositionOf(6), 540);
    EXPECT_FALSE(armsListDrag(200));
    EXPECT_TRUE(armsListDrag(200.5f));
    EXPECT_TRUE(armsListDrag(659.5f));
    EXPECT_FALSE(armsListDrag(660));
    // Works like the strip, but upwards: 100 + (350 - 300) = 150. The lower limit 0 can be
    // reached, the upper one of 4500 cannot, and a move beyond is dropped.
    EXPECT_EQ(draggedListY(100, 300, 350), 150.0f);
    EXPECT_EQ(draggedListY(100, 300, 200), 0.0f);
    EXPECT_EQ(draggedListY(100, 300, 199.5f), std::nullopt) << "below 0";
    EXPECT_EQ(draggedListY(4400, 300, 399.5f), 4499.5f);
    EXPECT_EQ(draggedListY(4400, 300, 400), std::nullopt) << "at 4500";
}

TEST(TowerListRules, TapsAndSnapsAtTheirBounds) {
    // Takes the list's start and present y and then the finger's y. Both must hold: less than 40
    // points moved, and a finger above 150.
    EXPECT_TRUE(listReleaseIsTap(0, 39.5f, 151));
    EXPECT_FALSE(listReleaseIsTap(0, 40, 151));
    EXPECT_TRUE(listReleaseIsTap(540, 500.5f, 400));
    EXPECT_FALSE(listReleaseIsTap(0, 0, 150)) << "at the tap line";
    EXPECT_TRUE(listReleaseIsTap(0, 0, 150.5f));
    struct SnapCase {
        float y;
        int index;
    };
    // The index is the number of whole 90s in y, not the nearest floor: 89.5 still gives 0 and 90
    // gives 1.
    const SnapCase snaps[] = {{0, 0},   {3, 0},   {89.5f, 0}, {90, 1},
                              {179, 1}, {180, 2}, {4410, 49}, {4499, 49}};
    for (const SnapCase& c : snaps) EXPECT_EQ(listSnapIndex(c.y), c.index) << c.y;
    // A y the list never rests at still names a floor.
    EXPECT_EQ(listSnapIndex(-30), 0);
    // 9000 / 90 would be 100; the result is held to the last index, 49, as a negative y is to 0.
    EXPECT_EQ(listSnapIndex(9000), 49);
    for (int index = 0; index < kInfinityFloorCount; ++index)
        EXPECT_EQ(listSnapIndex(listPositionOf(index)), index) << "a floor at rest snaps to itself";
}

}  // namespace
}  // namespace gravenook::stages
