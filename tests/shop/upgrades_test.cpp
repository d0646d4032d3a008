// The upgrade price and effects, worked out here level by level from the price of each level.
#include "shop/ShopUpgrades.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace gravenook {
namespace {

// Level j (from 1) costs 900 up to 10, 1400 from 11 to 20 and 2000 from 21 on; raising level L
// costs every level up to L + 1.
std::int64_t priceByLevels(int level) {
    std::int64_t sum = 0;
    for (int j = 1; j <= level + 1; ++j) sum += j <= 10 ? 900 : j <= 20 ? 1400 : 2000;
    return sum;
}

TEST(UpgradePrice, MatchesTheSumOfEachLevelsPriceAtEveryBracketBound) {
    for (int level : {0, 1, 4, 5, 8, 9, 10, 11, 14, 15, 18, 19, 20, 21, 24, 25, 28, 29, 30, 31, 100}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(upgradePrice(level), priceByLevels(level));
    }
}

TEST(UpgradePrice, ShowsTheWorkedValues) {
    struct Case {
        int level;
        int price;
    };
    for (const Case& c : {Case{0, 900}, Case{1, 1800}, Case{9, 9000}, Case{10, 10400}, Case{19, 23000},
                          Case{20, 25000}, Case{28, 41000}, Case{29, 43000}, Case{30, 45000}}) {
        EXPECT_EQ(upgradePrice(c.level), c.price) << "level " << c.level;
    }
}

TEST(UpgradePrice, HoldsFarAboveTheCapAndBelowZero) {
    // 10 levels of 900, 10 of 1400, then 2000 each: no loop, no overflow.
    EXPECT_EQ(upgradePrice(100'000), 9000 + 14000 + std::int64_t{2000} * (100'001 - 20));
    EXPECT_EQ(upgradePrice(2'000'000), INT_MAX);
    EXPECT_EQ(upgradePrice(INT_MAX), INT_MAX);
    // A stored level below 0 costs as level 0 does: never nothing.
    EXPECT_EQ(upgradePrice(-1), 900);
    EXPECT_EQ(upgradePrice(INT_MIN), 900);
}

TEST(UpgradeEffect, IsTheLevelTimesEachUpgradesStep) {
    const int steps[kUpgradeCount] = {10, 10, 10, 3, 10, 5, 2, 5};
    for (int upgrade = 1; upgrade <= kUpgradeCount; ++upgrade) {
        EXPECT_EQ(upgradeEffect(upgrade, 0), 0);
        EXPECT_EQ(upgradeEffect(upgrade, 30), 30 * steps[upgrade - 1]) << "upgrade " << upgrade;
    }
    EXPECT_EQ(upgradeEffect(7, 12), 24);
    EXPECT_EQ(upgradeEffect(7, 13), 26);
    EXPECT_EQ(upgradeEffect(4, 3), 9);
    EXPECT_EQ(upgradeEffect(0, 5), 0);
    EXPECT_EQ(upgradeEffect(9, 5), 0);
    EXPECT_EQ(upgradeEffect(1, INT_MAX), INT_MAX);
}

}  // namespace
}  // namespace gravenook
