// The main mode's progress rules at their edges: the four stages, their five waves with the
// boss wave last, and the time-attack stage each point of a run opens.
#include "data/StageProgress.h"

#include <gtest/gtest.h>

#include <optional>

namespace gravenook {
namespace {

TEST(StageProgressTest, StagesAndWavesEndWhereARunEnds) {
    struct Case {
        int stage;
        int subStage;
        bool stageKnown;
        bool ordinary;
        bool boss;
        bool waveKnown;
    };
    constexpr Case kCases[] = {
        {0, 1, false, true, false, false},    {1, 0, true, false, false, false},
        {1, 1, true, true, false, false},     {1, 4, true, true, false, false},
        {1, 5, true, false, true, false},     {4, 5, true, false, true, false},
        {4, 6, true, false, false, false},    {5, 1, false, true, false, false},
        {-1, -1, false, false, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << ", wave " << c.subStage);
        EXPECT_EQ(isMainStage(c.stage), c.stageKnown);
        EXPECT_EQ(isOrdinaryWave(c.subStage), c.ordinary);
        EXPECT_EQ(isBossWave(c.subStage), c.boss);
        // A wave exists where its stage does and it is one of the five.
        EXPECT_EQ(isMainWave(c.stage, c.subStage), c.stageKnown && (c.ordinary || c.boss));
    }
}

TEST(StageProgressTest, EachStageOpensTwoTimeAttackStagesAndAFinishedRunNone) {
    struct Case {
        int stage;
        int subStage;
        std::optional<int> opened;
    };
    const Case kCases[] = {
        {1, 1, 1},
        {1, 4, 1},
        {1, 5, 2},
        {2, 0, 3},
        {2, 5, 4},
        {3, 3, 5},
        {4, 1, 7},
        {4, 5, 8},
        {0, 5, std::nullopt},
        {5, 0, std::nullopt},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(timeAttackStageOpenedBy(c.stage, c.subStage), c.opened)
            << "stage " << c.stage << ", wave " << c.subStage;
    }
}

}  // namespace
}  // namespace gravenook
