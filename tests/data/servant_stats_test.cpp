// The servant table against figures worked out by hand from its rows, with every field the
// fill must not touch pre-set to a sentinel.
#include "data/ServantStats.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace gravenook {
namespace {

using S = ServantStatBlock;
using Word = float S::*;

// Exactly representable as a float and unlike any expected figure, so equality with it proves that
// a field was left alone.
constexpr float kSentinel = -4321.5f;

// Fields are checked only if they are listed here, and the size must equal the number of entries,
// or the spare elements would be null member pointers. There is no cleared or kept mark as for
// monsters, because this fill clears nothing.
constexpr std::array<std::pair<Word, const char*>, 21> kAllFields{{
    {&S::gf_unitAttack, "gf_unitAttack"},
    {&S::gf_unitAttackTime, "gf_unitAttackTime"},
    {&S::gf_unitCritical, "gf_unitCritical"},
    {&S::gf_unitMoveTime, "gf_unitMoveTime"},
    {&S::abilityUN_exp, "abilityUN_exp"},
    {&S::abilityUN_speed, "abilityUN_speed"},
    {&S::abilityUN_hp, "abilityUN_hp"},
    {&S::abilityUN_soulMp, "abilityUN_soulMp"},
    {&S::abilityUN_gold, "abilityUN_gold"},
    {&S::abilityUN_skill, "abilityUN_skill"},
    {&S::abilityUN_score, "abilityUN_score"},
    {&S::abilityUN_critical, "abilityUN_critical"},
    {&S::abilityUN_attack, "abilityUN_attack"},
    {&S::abilityUN_pick, "abilityUN_pick"},
    {&S::abilityUN_hpRecover, "abilityUN_hpRecover"},
    {&S::abilityUN_fireTime, "abilityUN_fireTime"},
    {&S::abilityUN_mpRecover, "abilityUN_mpRecover"},
    {&S::abilityUN_revive, "abilityUN_revive"},
    {&S::abilityUN_reviveHp, "abilityUN_reviveHp"},
    {&S::abilityUN_defense, "abilityUN_defense"},
    {&S::abilityUN_mpCost, "abilityUN_mpCost"},
}};

// Presets the four unit figures and all the ability bonuses alike, so that a bonus written by the
// wrong row stands out.
S sentinelBlock() {
    S block;
    for (const auto& [field, name] : kAllFields) block.*field = kSentinel;
    return block;
}

// Every field equals its expected value if listed, else still holds the sentinel.
void expectBlock(const S& block, const std::vector<std::pair<Word, float>>& written) {
    for (const auto& [field, name] : kAllFields) {
        float expected = kSentinel;
        for (const auto& [w, value] : written) {
            // A listed 0 differs from an unlisted field: the first must have been written as 0,
            // the second must still hold -4321.5.
            if (w == field) expected = value;
        }
        EXPECT_EQ(block.*field, expected) << name;
    }
}

// The four unit figures are expected from each row, even where the move time is 0, as for servant
// 11. The bonuses differ by servant, from one field to three, so they are held as a list.
struct ServantCase {
    int number;
    int level;
    int abilityLv;
    float attack;
    float interval;
    float critical;
    float moveTime;
    std::vector<std::pair<Word, float>> bonuses;
};

// clang-format off
// Level 1 and the top-level step between 29 and 30 at the same ability level.
const std::vector<ServantCase> kServantCases{
    {1, 1, 1, 280.0f, 0.7f, 10.0f, 0.7f, {{&S::abilityUN_exp, 10.0f}}},
    {2, 1, 1, 300.0f, 0.5f, 15.0f, 0.5f, {{&S::abilityUN_speed, 0.1f}}},
    {3, 1, 1, 4760.0f, 6.8f, 20.0f, 0.5f, {{&S::abilityUN_hp, 8000.0f}}},
    {11, 1, 1, 240.0f, 0.6f, 10.0f, 0.0f, {{&S::abilityUN_soulMp, 5.0f}}},
    {12, 1, 1, 900.0f, 1.8f, 15.0f, 1.0f, {{&S::abilityUN_gold, 5.0f}}},
    {13, 1, 1, 2880.0f, 4.8f, 20.0f, 0.0f, {{&S::abilityUN_skill, 30.0f}}},
    {21, 1, 1, 320.0f, 0.8f, 10.0f, 1.0f, {{&S::abilityUN_score, 5.0f}}},
    {22, 1, 1, 1500.0f, 3.0f, 15.0f, 0.0f, {{&S::abilityUN_critical, 5.0f}}},
    {23, 1, 1, 2400.0f, 6.0f, 20.0f, 0.0f, {{&S::abilityUN_attack, 8.0f}}},
    {31, 1, 1, 100.0f, 0.1f, 25.0f, 0.45f, {{&S::abilityUN_pick, 120.0f}, {&S::abilityUN_hpRecover, 200.0f}}},
    {32, 1, 1, 2600.0f, 3.6f, 25.0f, 0.0f,
     {{&S::abilityUN_fireTime, 0.02f}, {&S::abilityUN_mpRecover, 100.0f}}},
    {33, 1, 1, 2160.0f, 2.8f, 25.0f, 0.0f,
     {{&S::abilityUN_revive, 1.0f}, {&S::abilityUN_reviveHp, 50.0f}, {&S::abilityUN_attack, 12.0f}}},
    {41, 1, 1, 1120.0f, 0.8f, 30.0f, 1.0f, {{&S::abilityUN_defense, 40.0f}, {&S::abilityUN_hp, 30000.0f}}},
    {42, 1, 1, 6150.0f, 3.8f, 30.0f, 0.0f, {{&S::abilityUN_mpCost, 40.0f}, {&S::abilityUN_skill, 60.0f}}},
    {43, 1, 1, 13200.0f, 7.8f, 30.0f, 0.0f, {{&S::abilityUN_attack, 25.0f}, {&S::abilityUN_critical, 25.0f}}},
    {1, 29, 3, 1064.0f, 0.7f, 10.0f, 0.7f, {{&S::abilityUN_exp, 14.0f}}},
    {2, 29, 3, 1140.0f, 0.5f, 15.0f, 0.5f, {{&S::abilityUN_speed, 0.22f}}},
    {3, 29, 3, 18088.0f, 5.68f, 20.0f, 0.5f, {{&S::abilityUN_hp, 10000.0f}}},
    {11, 29, 3, 912.0f, 0.6f, 10.0f, 0.0f, {{&S::abilityUN_soulMp, 6.0f}}},
    {12, 29, 3, 3420.0f, 1.52f, 15.0f, 1.0f, {{&S::abilityUN_gold, 7.0f}}},
    {13, 29, 3, 10944.0f, 3.96f, 20.0f, 0.0f, {{&S::abilityUN_skill, 32.4f}}},
    {21, 29, 3, 1216.0f, 0.8f, 10.0f, 1.0f, {{&S::abilityUN_score, 6.0f}}},
    {22, 29, 3, 5700.0f, 2.44f, 15.0f, 0.0f, {{&S::abilityUN_critical, 6.6f}}},
    {23, 29, 3, 9120.0f, 5.16f, 20.0f, 0.0f, {{&S::abilityUN_attack, 9.0f}}},
    {31, 29, 3, 380.0f, 0.1f, 25.0f, 0.45f,
     {{&S::abilityUN_pick, 120.0f}, {&S::abilityUN_hpRecover, 240.0f}}},
    {32, 29, 3, 9880.0f, 2.76f, 25.0f, 0.0f,
     {{&S::abilityUN_fireTime, 0.02f}, {&S::abilityUN_mpRecover, 116.0f}}},
    {33, 29, 3, 8208.0f, 1.96f, 25.0f, 0.0f,
     {{&S::abilityUN_revive, 1.0f}, {&S::abilityUN_reviveHp, 50.0f}, {&S::abilityUN_attack, 13.4f}}},
    {41, 29, 3, 4256.0f, 0.8f, 30.0f, 1.0f, {{&S::abilityUN_defense, 40.0f}, {&S::abilityUN_hp, 33600.0f}}},
    {42, 29, 3, 23370.0f, 3.52f, 30.0f, 0.0f, {{&S::abilityUN_mpCost, 40.0f}, {&S::abilityUN_skill, 70.0f}}},
    {43, 29, 3, 50160.0f, 7.24f, 30.0f, 0.0f,
     {{&S::abilityUN_attack, 25.0f}, {&S::abilityUN_critical, 25.0f}}},
    {1, 30, 3, 1092.0f, 0.7f, 10.0f, 0.7f, {{&S::abilityUN_exp, 26.0f}}},
    {2, 30, 3, 1170.0f, 0.5f, 15.0f, 0.5f, {{&S::abilityUN_speed, 0.44f}}},
    {3, 30, 3, 18564.0f, 5.64f, 20.0f, 0.5f, {{&S::abilityUN_hp, 13000.0f}}},
    {11, 30, 3, 936.0f, 0.6f, 10.0f, 0.0f, {{&S::abilityUN_soulMp, 8.5f}}},
    {12, 30, 3, 3510.0f, 1.51f, 15.0f, 1.0f, {{&S::abilityUN_gold, 13.0f}}},
    {13, 30, 3, 11232.0f, 3.93f, 20.0f, 0.0f, {{&S::abilityUN_skill, 38.8f}}},
    {21, 30, 3, 1248.0f, 0.8f, 10.0f, 1.0f, {{&S::abilityUN_score, 8.5f}}},
    {22, 30, 3, 5850.0f, 2.42f, 15.0f, 0.0f, {{&S::abilityUN_critical, 9.2f}}},
    {23, 30, 3, 9360.0f, 5.13f, 20.0f, 0.0f, {{&S::abilityUN_attack, 11.5f}}},
    {31, 30, 3, 390.0f, 0.1f, 25.0f, 0.45f,
     {{&S::abilityUN_pick, 150.0f}, {&S::abilityUN_hpRecover, 380.0f}}},
    {32, 30, 3, 10140.0f, 2.73f, 25.0f, 0.0f,
     {{&S::abilityUN_fireTime, 0.03f}, {&S::abilityUN_mpRecover, 142.0f}}},
    {33, 30, 3, 8424.0f, 1.93f, 25.0f, 0.0f,
     {{&S::abilityUN_revive, 1.0f}, {&S::abilityUN_reviveHp, 75.0f}, {&S::abilityUN_attack, 16.1f}}},
    {41, 30, 3, 4368.0f, 0.8f, 30.0f, 1.0f, {{&S::abilityUN_defense, 60.0f}, {&S::abilityUN_hp, 43200.0f}}},
    {42, 30, 3, 23985.0f, 3.51f, 30.0f, 0.0f, {{&S::abilityUN_mpCost, 60.0f}, {&S::abilityUN_skill, 90.0f}}},
    {43, 30, 3, 51480.0f, 7.22f, 30.0f, 0.0f,
     {{&S::abilityUN_attack, 35.0f}, {&S::abilityUN_critical, 35.0f}}},
    // Beyond the usual ranges the same lines go on: an unwritten ability level reads 0.
    {1, 1, 0, 280.0f, 0.7f, 10.0f, 0.7f, {{&S::abilityUN_exp, 8.0f}}},
    {3, 1, 0, 4760.0f, 6.8f, 20.0f, 0.5f, {{&S::abilityUN_hp, 7000.0f}}},
    {1, 0, 1, 252.0f, 0.7f, 10.0f, 0.7f, {{&S::abilityUN_exp, 10.0f}}},
};
// clang-format on

TEST(ServantTable, EveryRowWritesItsOwnFieldsAndBonusesOnly) {
    // Servant 1 shows the lines behind the rows: attack is 252 + 28 x level, giving 280 at level
    // 1, 1064 at 29 and 1092 at 30. Its experience bonus is 8 + 2 x ability level below level 30,
    // so 14 at ability level 3, and jumps to 26 at level 30 with the same ability level.
    for (const ServantCase& c : kServantCases) {
        SCOPED_TRACE(testing::Message()
                     << "servant " << c.number << " level " << c.level << " ability " << c.abilityLv);
        S block = sentinelBlock();
        EXPECT_TRUE(loadServantData(block, c.number, c.level, c.abilityLv));
        std::vector<std::pair<Word, float>> written{{&S::gf_unitAttack, c.attack},
                                                    {&S::gf_unitAttackTime, c.interval},
                                                    {&S::gf_unitCritical, c.critical},
                                                    {&S::gf_unitMoveTime, c.moveTime}};
        written.insert(written.end(), c.bonuses.begin(), c.bonuses.end());
        // Bonuses of other servants must still hold the sentinel. So loading servant 1 and then
        // servant 2 into one block leaves the experience bonus of the first beside the speed bonus
        // of the second; a caller that wants one servant's bonuses alone has to start from a fresh
        // block.
        expectBlock(block, written);
    }
}

TEST(ServantTable, LevelsFromADamagedSaveStayFinite) {
    constexpr int kLow = std::numeric_limits<int>::min();
    constexpr int kHigh = std::numeric_limits<int>::max();
    // Both servants have an attack interval that shrinks as the level rises, 6.8 to 5.64 for
    // servant 3 between levels 1 and 30, so an extreme level reaches the interval as well as the
    // attack.
    for (int number : {3, 43}) {
        for (int level : {kLow, kHigh}) {
            SCOPED_TRACE(testing::Message() << "servant " << number << " level " << level);
            S block;
            // The same extreme is passed as level and as ability level, which puts the bonus lines
            // under the same strain. The block has no sentinel, so the finite check below also
            // counts on untouched members starting finite.
            ASSERT_TRUE(loadServantData(block, number, level, level));
            for (const auto& [field, name] : kAllFields) EXPECT_TRUE(std::isfinite(block.*field)) << name;
            EXPECT_EQ(block.gf_unitAttack > 0.0f, level > 0);
        }
    }
}

TEST(ServantTable, UnknownNumberWritesNothing) {
    // These lie in the gaps between the groups of three, or outside them. 10, 14 and 15 are valid
    // slots but not servant numbers, so a slot passed without servantNumForSlot is refused here;
    // slot 10, for one, is servant 31.
    for (int number : {0, -1, 4, 10, 14, 15, 20, 34, 44, 1001}) {
        SCOPED_TRACE(number);
        S block = sentinelBlock();
        EXPECT_FALSE(loadServantData(block, number, 10, 3));
        // A refused number must leave the block as it was, with no partial write and no clearing,
        // so the return value is the only sign that the figures are still the old ones.
        expectBlock(block, {});
    }
}

TEST(ServantTable, ShopShowsUnownedServantAtLevelOneAndTheDisplayInterval) {
    struct ShopCase {
        int number;
        int level;
        float attack;
        // The shop shows 100 - 10 x interval, so a shorter interval gives a higher figure: 0.7
        // becomes 93 and 6.8 becomes 32.
        float displayInterval;
    };
    const std::array<ShopCase, 5> cases{{
        {1, 1, 280.0f, 93.0f},
        {1, 0, 280.0f, 93.0f},  // not owned: shown as level 1
        {3, 1, 4760.0f, 32.0f},
        {12, 1, 900.0f, 82.0f},
        {3, 30, 18564.0f, 43.600002f},  // 100 - 10 x 5.64f in float
    }};
    for (const ShopCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "servant " << c.number << " level " << c.level);
        S block = sentinelBlock();
        // Level 0 is raised to 1 only on this path: loadServantData itself gives servant 1 an
        // attack of 252 at level 0, where the shop shows 280.
        loadServantDataShop(block, c.number, c.level, 1);
        EXPECT_EQ(block.gf_unitAttack, c.attack);
        // The display figure replaces the interval in the same field, so a block filled for the
        // shop must not be used where the real interval is needed.
        EXPECT_EQ(block.gf_unitAttackTime, c.displayInterval);
    }
}

TEST(ServantTable, ShopConvertsThePreviousIntervalForAnUnknownNumber) {
    S block = sentinelBlock();
    block.gf_unitAttackTime = 2.5f;
    // No row matches number 0, yet the conversion still runs on what the field held: 100 - 10 x
    // 2.5 = 75. A second such call would start from 75 and give -650, whereas a known number
    // reloads its interval first.
    loadServantDataShop(block, 0, 5, 1);
    expectBlock(block, {{&S::gf_unitAttackTime, 75.0f}});
}

TEST(ServantSlots, SlotsMapToNumbersInGroupsOfThree) {
    // The tens digit is (slot - 1) / 3 and the units digit (slot - 1) % 3 + 1: slot 6 gives 1 and
    // 3, so 13, and slot 15 gives 43. Without a range check slot 16 would become 51, but it must
    // map to 0, as must -1.
    const std::array<std::pair<int, int>, 12> cases{{
        {0, 0},
        {1, 1},
        {3, 3},
        {4, 11},
        {6, 13},
        {7, 21},
        {9, 23},
        {10, 31},
        {12, 33},
        {13, 41},
        {15, 43},
        {16, 0},
    }};
    for (const auto& [slot, number] : cases) EXPECT_EQ(servantNumForSlot(slot), number) << "slot " << slot;
    EXPECT_EQ(servantNumForSlot(-1), 0);
}

TEST(ServantSlots, StoreIndexOfEveryServantIsItsSlot) {
    // Checks that the two mappings are inverses over all fifteen slots; changing the grouping in
    // one means changing the other.
    for (int slot = 1; slot <= 15; ++slot) EXPECT_EQ(servantStoreIndex(servantNumForSlot(slot)), slot);
}

TEST(ServantSlots, StoreIndexOfOtherNumbers) {
    // Numbers that are no servant still give an index: the ability level is read for them too.
    const std::array<std::pair<int, int>, 9> cases{{
        {0, 0},
        {-3, -3},
        {10, 10},
        {15, 8},
        {19, 12},
        {20, 20},
        {30, 30},
        {49, 21},
        {50, 50},
    }};
    // Within each group of ten, 7 is taken off per ten: 15 - 7 = 8, 19 - 7 = 12 and 49 - 28 = 21.
    // Multiples of ten and numbers below 11 stay as they are. The index is therefore neither
    // confined to 1 to 15 nor unique, since 15 shares index 8 with servant 22.
    for (const auto& [number, index] : cases) EXPECT_EQ(servantStoreIndex(number), index) << number;
}

}  // namespace
}  // namespace gravenook
