// The servants' numbering and prices: entries to servants and back to pages and columns, the
// star classes, the experience a level needs, and the ability price at every bracket bound of
// each class (worked out here by adding the levels' prices one by one) and far above the cap.
#include "shop/ShopServants.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace gravenook {
namespace {

TEST(ShopServants, EntriesPagesAndColumns) {
    struct Case {
        int entry;
        int servant;  // 0: the roulette's column or no card
    };
    for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{4, 3}, Case{5, 0}, Case{6, 4},
                          Case{8, 6}, Case{10, 7}, Case{12, 9}, Case{13, 0}, Case{14, 10}, Case{16, 12},
                          Case{17, 0}, Case{18, 13}, Case{20, 15}, Case{21, 0}, Case{99, 0}}) {
        EXPECT_EQ(servantOfEntry(c.entry), c.servant) << c.entry;
        if (c.servant != 0) {
            EXPECT_EQ(servantPage(c.servant), (c.entry - 1) / 4 + 1) << c.entry;
            EXPECT_EQ(servantColumn(c.servant), (c.entry - 1) % 4 - 1) << c.entry;
        }
    }
}

TEST(ShopServants, StarClassesAndTheirCosts) {
    const int classes[15] = {1, 2, 3, 1, 2, 3, 1, 2, 3, 4, 4, 4, 5, 5, 5};
    const int costs[6] = {0, 10, 30, 60, 100, 200};
    for (int servant = 1; servant <= 15; ++servant) {
        ASSERT_EQ(servantClass(servant), classes[servant - 1]) << servant;
        EXPECT_EQ(starClassOf(servant)->levelUpCost, costs[classes[servant - 1]]);
        EXPECT_EQ(std::string(starClassOf(servant)->levelUpLabel),
                  std::to_string(classes[servant - 1]) + "star");
    }
    for (const int none : {0, 16, -1}) {
        EXPECT_EQ(servantClass(none), 0);
        EXPECT_EQ(starClassOf(none), nullptr);
        EXPECT_EQ(lifePrice(5, none), 0);
    }
}

TEST(ShopServants, ExperienceNeeded) {
    EXPECT_EQ(expNeed(0), 20);
    EXPECT_EQ(expNeed(1), 25);
    EXPECT_EQ(expNeed(29), 165);
    EXPECT_EQ(expNeed(INT_MAX), INT_MAX) << "held within the int range";
    EXPECT_FLOAT_EQ(expPercent(30, 5), 30.0f / 0.45f);
    EXPECT_EQ(expPercent(10, -4), 0.0f) << "a level that needs nothing fills nothing";
}

// Each level's price by the brackets, added one by one.
std::int64_t summed(int level, int multiplier) {
    std::int64_t price = 0;
    for (int j = 1; j <= level; ++j) {
        const int bracket = j <= 4    ? 600
                            : j <= 9  ? 900
                            : j <= 14 ? 1200
                            : j <= 19 ? 1500
                            : j <= 24 ? 1800
                                      : 2100;
        price += bracket * multiplier;
    }
    return price;
}

TEST(ShopServants, TheAbilityPriceAtEveryBracketBoundOfEachClass) {
    const int firstOfClass[5] = {1, 2, 3, 10, 13};
    const int multipliers[5] = {1, 2, 4, 8, 16};
    for (int k = 0; k < 5; ++k) {
        for (const int level : {1, 4, 5, 9, 10, 14, 15, 19, 20, 24, 25, 29, 30}) {
            EXPECT_EQ(lifePrice(level, firstOfClass[k]), summed(level, multipliers[k]))
                << "class " << k + 1 << " level " << level;
        }
    }
    EXPECT_EQ(lifePrice(1, 1), 600);
    EXPECT_EQ(lifePrice(5, 2), 6600);
    EXPECT_EQ(lifePrice(1, 13), 9600);
    EXPECT_EQ(lifePrice(29, 7), 39900);
    EXPECT_EQ(lifePrice(0, 1), 0) << "level 0 has no price";
    EXPECT_EQ(lifePrice(-5, 1), 0);
    EXPECT_EQ(lifePrice(1000, 1), summed(1000, 1));
    EXPECT_EQ(lifePrice(INT_MAX, 13), INT_MAX) << "held within the int range";
}

}  // namespace
}  // namespace gravenook
