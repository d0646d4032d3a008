// The experience table against the figures worked out by hand, and the clamp that keeps a
// stored level from reading past it.
#include "data/HeroExperience.h"

#include <gtest/gtest.h>

namespace gravenook {
namespace {

TEST(HeroExperience, EachLevelNeedsSixteenHundredTimesItsSquarePlusFortyEightHundred) {
    EXPECT_EQ(kKnightExp[0], 99'999'999);
    EXPECT_EQ(kKnightExp[1], 6'400);
    EXPECT_EQ(kKnightExp[2], 11'200);
    EXPECT_EQ(kKnightExp[10], 164'800);
    EXPECT_EQ(kKnightExp[29], 1'350'400);
    EXPECT_EQ(kKnightExp[49], 3'846'400);
    EXPECT_EQ(kKnightExp[50], 1'215'752'191);
    for (long long n = 1; n <= 49; ++n) EXPECT_EQ(kKnightExp[n], 1600 * n * n + 4800) << "level " << n;
}

TEST(HeroExperience, StoredLevelsOutsideTheTableReadAsItsEnds) {
    struct Case {
        int stored, level;
    };
    for (const Case& c :
         {Case{-5, 0}, Case{0, 0}, Case{1, 1}, Case{50, 50}, Case{51, 50}, Case{999'999, 50}}) {
        EXPECT_EQ(tableLevel(c.stored), c.level) << "stored " << c.stored;
    }
}

}  // namespace
}  // namespace gravenook
