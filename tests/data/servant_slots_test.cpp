// The servant slots at their edges: which exist, which are skeletons, and which walk and how.
#include "data/ServantSlots.h"

#include <gtest/gtest.h>

namespace gravenook {
namespace {

TEST(ServantSlotsTest, FifteenSlotsTheLastSixSkeletonsAndSixOfThemWalk) {
    struct Case {
        int slot;
        bool exists;
        bool skeleton;
        float patrolBottom;  // 0 for a servant that stands
    };
    constexpr Case kCases[] = {
        {-1, false, false, 0}, {0, false, false, 0},  {1, true, false, 240}, {3, true, false, 0},
        {5, true, false, 240}, {9, true, false, 0},   {10, true, true, 240}, {13, true, true, 160},
        {15, true, true, 0},   {16, false, false, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(isServantSlot(c.slot), c.exists);
        EXPECT_EQ(isSkeletonServantSlot(c.slot), c.skeleton);
        const ServantPatrol* walk = servantPatrol(c.slot);
        EXPECT_EQ(walk != nullptr, c.patrolBottom != 0);
        if (walk) {
            EXPECT_EQ(walk->top, kPatrolTop);
            EXPECT_EQ(walk->bottom, c.patrolBottom);
            // Only the wave servant's first attack comes after its timer has started.
            EXPECT_EQ(walk->attacksFirst, c.slot != 5);
        }
    }
    for (const ServantPatrol& walk : kServantPatrols) EXPECT_TRUE(isServantSlot(walk.slot)) << walk.slot;
}

}  // namespace
}  // namespace gravenook
