// The hero table against figures worked out by hand from the hero rows, at the tier
// boundaries, with upgrades and servant bonuses, and through each screen's copy.
#include "data/HeroStats.h"
#include "data/ServantStats.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <utility>

namespace gravenook {
namespace {

using H = HeroStatBlock;
using Field = float H::*;

// Exactly representable in float, so the plain equality checks against it are reliable. It equals
// none of the figures expected in these tests, so a field that still reads -9876.25 after a fill
// was left alone by it.
constexpr float kSentinel = -9876.25f;

// The helpers below reach the block's fields solely through this list: a field missing here is
// neither given the sentinel nor compared. The size has to match the rows, because surplus slots
// would hold null member pointers, which the loops would then dereference.
constexpr std::array<std::pair<Field, const char*>, 30> kAllFields{{
    {&H::gf_maxHp, "gf_maxHp"},
    {&H::gf_hp, "gf_hp"},
    {&H::gf_jumpTime, "gf_jumpTime"},
    {&H::gf_jumpHeight, "gf_jumpHeight"},
    {&H::gf_attack, "gf_attack"},
    {&H::gf_fireTime, "gf_fireTime"},
    {&H::gf_skillDamage, "gf_skillDamage"},
    {&H::gf_boosterSpeed, "gf_boosterSpeed"},
    {&H::gf_boosterTime, "gf_boosterTime"},
    {&H::gf_skillMp, "gf_skillMp"},
    {&H::gf_boosterMp, "gf_boosterMp"},
    {&H::gf_maxMp, "gf_maxMp"},
    {&H::gf_mp, "gf_mp"},
    {&H::gf_soulMp, "gf_soulMp"},
    {&H::gf_critical, "gf_critical"},
    {&H::gf_magazine, "gf_magazine"},
    {&H::gf_runSpeed, "gf_runSpeed"},
    {&H::gf_fireRunSpeed, "gf_fireRunSpeed"},
    {&H::gf_pickWidth, "gf_pickWidth"},
    {&H::gf_pickHeight, "gf_pickHeight"},
    {&H::gf_soulDouble, "gf_soulDouble"},
    {&H::gf_itemBox, "gf_itemBox"},
    {&H::gf_scoreBonus, "gf_scoreBonus"},
    {&H::gf_expBonus, "gf_expBonus"},
    {&H::gf_goldBonus, "gf_goldBonus"},
    {&H::gf_soulHp, "gf_soulHp"},
    {&H::gf_criticalLowHp, "gf_criticalLowHp"},
    {&H::gf_criticalHighHp, "gf_criticalHighHp"},
    {&H::gf_hpRecover, "gf_hpRecover"},
    {&H::gf_mpRecover, "gf_mpRecover"},
}};

// Gives a fill a block in which unwritten fields can be told apart from fields written as zero.
// The write goes through the member pointer, so listing a new field in kAllFields is enough to
// cover it here.
H sentinelBlock() {
    H block;
    for (const auto& [field, name] : kAllFields) block.*field = kSentinel;
    return block;
}

// Member pointers of one type compare equal when they name the same member, so a plain search
// works. An empty list finds nothing, which makes expectUntouched check the whole of kAllFields.
bool isOneOf(Field field, std::initializer_list<Field> fields) {
    for (Field f : fields) {
        if (f == field) return true;
    }
    return false;
}

// Needs a block that started as sentinelBlock(). Fields in writable are skipped rather than
// checked, so a caller that cares about their values asserts them itself.
void expectUntouched(const H& block, std::initializer_list<Field> writable) {
    for (const auto& [field, name] : kAllFields) {
        if (!isOneOf(field, writable)) {
            EXPECT_EQ(block.*field, kSentinel) << name;
        }
    }
}

// Compares exactly, with no tolerance. When both blocks start from the sentinel, a field that one
// fill wrote and the other did not also shows up as a difference.
void expectSame(const H& actual, const H& expected) {
    for (const auto& [field, name] : kAllFields) EXPECT_EQ(actual.*field, expected.*field) << name;
}

// The neutral inputs: with both of these, hero 1 at level 1 comes out at the plain 10000 HP and
// 140 attack. The hand-worked figures below count on them adding nothing.
const HeroUpgradeInputs kNoUpgrades{};
const ServantStatBlock kNoServant{};

// Rows fill this struct by position, so a new member needs a new column at the same place in each
// row.
struct LevelCase {
    int hero;
    int level;
    // Grows by a tenth of the level 1 figure per level: hero 1 at level 29 has 10000 x (1 + 28 x
    // 0.1) = 38000, and at level 0 one step less, 9000. Attack follows the same line, 140 x 3.8 =
    // 532.
    float hp;
    float attack;
    // A fixed multiple of the attack for each hero, 42 for hero 3: 220 x 42 = 9240. Hero 1 is the
    // exception, with 48 below level 50 and twice that from there, 826 x 96 = 79296.
    float skillDamage;
    // Stays at 150 except for hero 4, whose tiers give 195, 225 and 270, that is 150 raised by 30,
    // 50 and 80 %.
    float soulMp;
    // Rises 0.04 per level, and the speed while firing 0.02: hero 1 at level 29 runs at 11 + 28 x
    // 0.04 = 12.12 and fires at 7.6 + 28 x 0.02 = 8.16.
    float runSpeed;
    float fireRunSpeed;
    // Moves with the tier for hero 5 alone, and not in step with the height: the width goes 90,
    // 135, 180 while the height goes 292, 365, 438.
    float pickWidth;
    float pickHeight;
    // One point per level above the first, plus a tier bonus of 10, 20 or 30 for hero 1. Level 29
    // gives 28 + 10 = 38 and level 30 gives 29 + 20 = 49, so the tier step shows as a jump of 11.
    float scoreBonus;
    // Hero 2's tier talent, 30, 50 and 80, with no growth inside a tier.
    float goldBonus;
    // Hero 6's tier talent, paired with mpRecover: 200 and 100, then 400 and 150, then 800 and
    // 300.
    float hpRecover;
    float mpRecover;
};

// clang-format off
// No upgrades, no servant. The last two rows are levels outside 1 to 50, which follow the
// same lines (first tier below 30, third from 50).
constexpr std::array<LevelCase, 32> kLevelCases{{
    {1, 1, 10000.0f, 140.0f, 6720.0f, 150.0f, 11.0f, 7.6f, 45.0f, 146.0f, 10.0f, 0.0f, 0.0f, 0.0f},
    {1, 29, 38000.0f, 532.0f, 25536.0f, 150.0f, 12.12f, 8.16f, 45.0f, 146.0f, 38.0f, 0.0f, 0.0f, 0.0f},
    {1, 30, 39000.0f, 546.0f, 26208.0f, 150.0f, 12.16f, 8.18f, 45.0f, 146.0f, 49.0f, 0.0f, 0.0f, 0.0f},
    {1, 49, 58000.0f, 812.0f, 38976.0f, 150.0f, 12.92f, 8.56f, 45.0f, 146.0f, 68.0f, 0.0f, 0.0f, 0.0f},
    {1, 50, 59000.0f, 826.0f, 79296.0f, 150.0f, 12.96f, 8.58f, 45.0f, 146.0f, 79.0f, 0.0f, 0.0f, 0.0f},
    {2, 1, 8400.0f, 110.0f, 5280.0f, 150.0f, 12.0f, 7.9f, 45.0f, 146.0f, 0.0f, 30.0f, 0.0f, 0.0f},
    {2, 29, 31920.0f, 418.0f, 20064.0f, 150.0f, 13.12f, 8.46f, 45.0f, 146.0f, 28.0f, 30.0f, 0.0f, 0.0f},
    {2, 30, 32760.0f, 429.0f, 20592.0f, 150.0f, 13.16f, 8.48f, 45.0f, 146.0f, 29.0f, 50.0f, 0.0f, 0.0f},
    {2, 49, 48720.0f, 638.0f, 30624.0f, 150.0f, 13.92f, 8.86f, 45.0f, 146.0f, 48.0f, 50.0f, 0.0f, 0.0f},
    {2, 50, 49560.0f, 649.0f, 31152.0f, 150.0f, 13.96f, 8.88f, 45.0f, 146.0f, 49.0f, 80.0f, 0.0f, 0.0f},
    {3, 1, 9200.0f, 220.0f, 9240.0f, 150.0f, 11.0f, 7.6f, 45.0f, 146.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {3, 29, 34960.0f, 836.0f, 35112.0f, 150.0f, 12.12f, 8.16f, 45.0f, 146.0f, 28.0f, 0.0f, 0.0f, 0.0f},
    {3, 30, 35880.0f, 858.0f, 36036.0f, 150.0f, 12.16f, 8.18f, 45.0f, 146.0f, 29.0f, 0.0f, 0.0f, 0.0f},
    {3, 49, 53360.0f, 1276.0f, 53592.0f, 150.0f, 12.92f, 8.56f, 45.0f, 146.0f, 48.0f, 0.0f, 0.0f, 0.0f},
    {3, 50, 54280.0f, 1298.0f, 54516.0f, 150.0f, 12.96f, 8.58f, 45.0f, 146.0f, 49.0f, 0.0f, 0.0f, 0.0f},
    {4, 1, 7800.0f, 180.0f, 9360.0f, 195.0f, 10.5f, 7.4f, 55.0f, 150.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {4, 29, 29640.0f, 684.0f, 35568.0f, 195.0f, 11.62f, 7.96f, 55.0f, 150.0f, 28.0f, 0.0f, 0.0f, 0.0f},
    {4, 30, 30420.0f, 702.0f, 36504.0f, 225.0f, 11.66f, 7.98f, 55.0f, 150.0f, 29.0f, 0.0f, 0.0f, 0.0f},
    {4, 49, 45240.0f, 1044.0f, 54288.0f, 225.0f, 12.42f, 8.36f, 55.0f, 150.0f, 48.0f, 0.0f, 0.0f, 0.0f},
    {4, 50, 46020.0f, 1062.0f, 55224.0f, 270.0f, 12.46f, 8.38f, 55.0f, 150.0f, 49.0f, 0.0f, 0.0f, 0.0f},
    {5, 1, 8800.0f, 140.0f, 9800.0f, 150.0f, 12.0f, 7.9f, 90.0f, 292.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {5, 29, 33440.0f, 532.0f, 37240.0f, 150.0f, 13.12f, 8.46f, 90.0f, 292.0f, 28.0f, 0.0f, 0.0f, 0.0f},
    {5, 30, 34320.0f, 546.0f, 38220.0f, 150.0f, 13.16f, 8.48f, 135.0f, 365.0f, 29.0f, 0.0f, 0.0f, 0.0f},
    {5, 49, 51040.0f, 812.0f, 56840.0f, 150.0f, 13.92f, 8.86f, 135.0f, 365.0f, 48.0f, 0.0f, 0.0f, 0.0f},
    {5, 50, 51920.0f, 826.0f, 57820.0f, 150.0f, 13.96f, 8.88f, 180.0f, 438.0f, 49.0f, 0.0f, 0.0f, 0.0f},
    {6, 1, 12000.0f, 200.0f, 11600.0f, 150.0f, 11.0f, 7.6f, 45.0f, 146.0f, 0.0f, 0.0f, 200.0f, 100.0f},
    {6, 29, 45600.0f, 760.0f, 44080.0f, 150.0f, 12.12f, 8.16f, 45.0f, 146.0f, 28.0f, 0.0f, 200.0f, 100.0f},
    {6, 30, 46800.0f, 780.0f, 45240.0f, 150.0f, 12.16f, 8.18f, 45.0f, 146.0f, 29.0f, 0.0f, 400.0f, 150.0f},
    {6, 49, 69600.0f, 1160.0f, 67280.0f, 150.0f, 12.92f, 8.56f, 45.0f, 146.0f, 48.0f, 0.0f, 400.0f, 150.0f},
    {6, 50, 70800.0f, 1180.0f, 68440.0f, 150.0f, 12.96f, 8.58f, 45.0f, 146.0f, 49.0f, 0.0f, 800.0f, 300.0f},
    {1, 0, 9000.0f, 126.0f, 6048.0f, 150.0f, 10.96f, 7.58f, 45.0f, 146.0f, 9.0f, 0.0f, 0.0f, 0.0f},
    {1, 60, 69000.0f, 966.0f, 92736.0f, 150.0f, 13.36f, 8.78f, 45.0f, 146.0f, 89.0f, 0.0f, 0.0f, 0.0f},
}};
// clang-format on

TEST(HeroTable, LevelDependentStatsAtTheTierBoundaries) {
    for (const LevelCase& c : kLevelCases) {
        // The expectations below are shared by 32 rows, so the trace is what tells a reader of a
        // failure which hero and level it came from.
        SCOPED_TRACE(testing::Message() << "hero " << c.hero << " level " << c.level);
        H block;
        // Fatal on purpose: if the fill refuses the hero, comparing the unfilled block would bury
        // the real cause under a dozen more failures.
        ASSERT_TRUE(applyValtrixTable(block, c.hero, c.level, kNoUpgrades, kNoServant));
        EXPECT_EQ(block.gf_hp, c.hp);
        EXPECT_EQ(block.gf_attack, c.attack);
        EXPECT_EQ(block.gf_skillDamage, c.skillDamage);
        EXPECT_EQ(block.gf_soulMp, c.soulMp);
        // Equality is exact, so the sum has to land on the very float nearest to a decimal such as
        // 12.12. Reordering the arithmetic or changing its width can fail here without any figure
        // having changed.
        EXPECT_EQ(block.gf_runSpeed, c.runSpeed);
        EXPECT_EQ(block.gf_fireRunSpeed, c.fireRunSpeed);
        EXPECT_EQ(block.gf_pickWidth, c.pickWidth);
        EXPECT_EQ(block.gf_pickHeight, c.pickHeight);
        EXPECT_EQ(block.gf_scoreBonus, c.scoreBonus);
        EXPECT_EQ(block.gf_goldBonus, c.goldBonus);
        EXPECT_EQ(block.gf_hpRecover, c.hpRecover);
        EXPECT_EQ(block.gf_mpRecover, c.mpRecover);
    }
}

TEST(HeroTable, LevelIndependentStatsOfEachHero) {
    struct ConstantCase {
        int hero;
        float jumpTime;
        float jumpHeight;
        float fireTime;
        float skillMp;
        float boosterMp;
        float mp;
        float critical;
        float magazine;
    };
    constexpr std::array<ConstantCase, 6> cases{{
        {1, 0.8f, 170.0f, 0.09f, 4500.0f, 2000.0f, 10000.0f, 10.0f, 50.0f},
        {2, 0.85f, 185.0f, 0.07f, 4000.0f, 2000.0f, 10000.0f, 20.0f, 80.0f},
        {3, 0.8f, 170.0f, 0.13f, 5500.0f, 2000.0f, 10000.0f, 15.0f, 40.0f},
        {4, 0.77f, 165.0f, 0.11f, 6500.0f, 2000.0f, 13000.0f, 10.0f, 50.0f},
        {5, 0.85f, 185.0f, 0.08f, 5800.0f, 2000.0f, 13000.0f, 15.0f, 60.0f},
        {6, 0.82f, 180.0f, 0.11f, 6500.0f, 2500.0f, 10000.0f, 15.0f, 50.0f},
    }};
    for (const ConstantCase& c : cases) {
        // The two ends of the level range lie in the first and third tiers, so a stat that picked
        // up a level or tier term would miss its single expected figure at one of them.
        for (int level : {1, 50}) {
            SCOPED_TRACE(testing::Message() << "hero " << c.hero << " level " << level);
            // The sentinel start is what lets the last two checks tell maxima that were never set
            // from maxima that were set to some default.
            H block = sentinelBlock();
            ASSERT_TRUE(applyValtrixTable(block, c.hero, level, kNoUpgrades, kNoServant));
            EXPECT_EQ(block.gf_jumpTime, c.jumpTime);
            EXPECT_EQ(block.gf_jumpHeight, c.jumpHeight);
            EXPECT_EQ(block.gf_fireTime, c.fireTime);
            EXPECT_EQ(block.gf_skillMp, c.skillMp);
            EXPECT_EQ(block.gf_boosterMp, c.boosterMp);
            EXPECT_EQ(block.gf_mp, c.mp);
            EXPECT_EQ(block.gf_critical, c.critical);
            EXPECT_EQ(block.gf_magazine, c.magazine);
            // These five figures are the same for the six heroes when there are no upgrades, hence
            // literals here instead of columns in the rows above.
            EXPECT_EQ(block.gf_boosterSpeed, 13.0f);
            EXPECT_EQ(block.gf_boosterTime, 1.0f);
            EXPECT_EQ(block.gf_soulDouble, 0.0f);
            EXPECT_EQ(block.gf_itemBox, 1.0f);
            EXPECT_EQ(block.gf_expBonus, 0.0f);
            // The table itself never sets the maxima; only the battle's copy does.
            EXPECT_EQ(block.gf_maxHp, kSentinel);
            EXPECT_EQ(block.gf_maxMp, kSentinel);
        }
    }
}

TEST(HeroTable, HeroTalentsWrittenOnlyByTheirHero) {
    // Karmina heals from soul orbs by tier; Cavalis has a critical chance by HP; nobody else
    // writes those fields.
    constexpr std::array<int, 5> levels{1, 29, 30, 49, 50};
    // Read by the same index as levels, which steps across both tier boundaries: i = 1 is level 29
    // with 15, i = 2 is level 30 with 30.
    constexpr std::array<float, 5> soulHp{15.0f, 15.0f, 30.0f, 30.0f, 50.0f};
    // Lies 15, 30 and 50 above the hero's flat critical chance of 15, whereas the high-HP figure
    // stays at that 15 in each tier.
    constexpr std::array<float, 5> criticalLowHp{30.0f, 30.0f, 45.0f, 45.0f, 65.0f};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        for (int hero = 1; hero <= 6; ++hero) {
            SCOPED_TRACE(testing::Message() << "hero " << hero << " level " << levels[i]);
            // A fresh block for each hero matters, because a fill leaves an earlier hero's talents
            // standing and a shared block would make hero 4 appear to write hero 3's soulHp.
            H block = sentinelBlock();
            ASSERT_TRUE(applyValtrixTable(block, hero, levels[i], kNoUpgrades, kNoServant));
            EXPECT_EQ(block.gf_soulHp, hero == 3 ? soulHp[i] : kSentinel);
            EXPECT_EQ(block.gf_criticalLowHp, hero == 5 ? criticalLowHp[i] : kSentinel);
            EXPECT_EQ(block.gf_criticalHighHp, hero == 5 ? 15.0f : kSentinel);
        }
    }
}

// The bonus is added in points, not as a percentage, and to three fields separately: 15 + 6.6 =
// 21.6 for the flat and high-HP chances, 30 + 6.6 = 36.6 for the low-HP one.
TEST(HeroTable, CavalisCriticalByHpAddsTheServantBonus) {
    ServantStatBlock servant;
    servant.abilityUN_critical = 6.6f;  // servant 22 at level 29, ability level 3
    H block;
    ASSERT_TRUE(applyValtrixTable(block, 5, 1, kNoUpgrades, servant));
    EXPECT_EQ(block.gf_critical, 21.6f);
    EXPECT_EQ(block.gf_criticalLowHp, 36.6f);
    EXPECT_EQ(block.gf_criticalHighHp, 21.6f);
    EXPECT_EQ(block.gf_critical, block.gf_criticalHighHp);  // what a full-HP hero starts with
}

TEST(HeroTable, UpgradesRaiseTheirStats) {
    HeroUpgradeInputs upgrades;
    // The values differ from one another and from the two inputs below, so a stat that read a
    // neighbouring slot would come out with a different figure.
    upgrades.gf_upgrade = {3.0f, 2.0f, 4.0f, 5.0f, 6.0f, 9.0f, 7.0f};
    upgrades.gf_upgrade8 = 8.0f;
    upgrades.gf_itemBoxBuy = 1.0f;
    H block;
    ASSERT_TRUE(applyValtrixTable(block, 1, 1, upgrades, kNoServant));
    EXPECT_EQ(block.gf_attack, 182.0f);         // +3 x 10 % of 140
    EXPECT_EQ(block.gf_hp, 12000.0f);           // +2 x 10 % of 10000
    EXPECT_EQ(block.gf_soulMp, 210.0f);         // +4 x 10 % of 150
    EXPECT_EQ(block.gf_skillDamage, 10046.4f);  // 182 x 48 x (1 + 15 %)
    EXPECT_EQ(block.gf_boosterSpeed, 14.95f);   // 13 x (1 + 15 %)
    EXPECT_EQ(block.gf_magazine, 80.0f);        // 50 + 5 x 6
    EXPECT_EQ(block.gf_soulDouble, 14.0f);      // 2 x 7
    EXPECT_EQ(block.gf_expBonus, 40.0f);        // 5 x 8
    // The 1 a hero has without upgrades plus the 1 bought.
    EXPECT_EQ(block.gf_itemBox, 2.0f);

    // The step per magazine upgrade depends on the hero, 5 rounds for hero 1 and 8 for hero 2.
    // Reusing the block is fine here because the fill writes the magazine for either hero.
    HeroUpgradeInputs magazineOnly;
    magazineOnly.gf_upgrade[4] = 6.0f;
    ASSERT_TRUE(applyValtrixTable(block, 2, 1, magazineOnly, kNoServant));
    EXPECT_EQ(block.gf_magazine, 128.0f);  // 80 + 8 x 6

    // Shows that the percentage is taken from the tier's own figure: 270 x 1.3 = 351, where the
    // common base of 150 would give 195.
    HeroUpgradeInputs soulOnly;
    soulOnly.gf_upgrade[2] = 3.0f;
    ASSERT_TRUE(applyValtrixTable(block, 4, 50, soulOnly, kNoServant));
    EXPECT_EQ(block.gf_soulMp, 351.0f);  // third-tier 270 + 30 %
}

TEST(HeroTable, UpgradeSixIsNotReadByTheTable) {
    HeroUpgradeInputs withSix;
    // Index 5 is the sixth upgrade. A value as large as 30 would be plain to see if it leaked into
    // a stat.
    withSix.gf_upgrade[5] = 30.0f;
    H plain = sentinelBlock();
    H upgraded = sentinelBlock();
    ASSERT_TRUE(applyValtrixTable(plain, 4, 30, kNoUpgrades, kNoServant));
    ASSERT_TRUE(applyValtrixTable(upgraded, 4, 30, withSix, kNoServant));
    // Covers the talents and maxima too: this fill writes neither, so they must still hold the
    // sentinel in both blocks.
    expectSame(upgraded, plain);
}

// Bonuses combine in different ways. HP, critical, score, exp, gold and the recoveries are added
// as points, fire time is subtracted in seconds, and attack, skill, soul MP and pick-up size are
// raised by a percentage. The MP cost is a percentage off, 4500 x (1 - 40 %) = 2700.
TEST(HeroTable, ServantBonusesReachEveryStatTheyName) {
    ServantStatBlock servant;
    servant.abilityUN_hp = 30000.0f;
    servant.abilityUN_attack = 8.0f;
    servant.abilityUN_fireTime = 0.02f;
    servant.abilityUN_skill = 60.0f;
    servant.abilityUN_mpCost = 40.0f;
    servant.abilityUN_soulMp = 5.0f;
    servant.abilityUN_critical = 25.0f;
    servant.abilityUN_speed = 0.1f;
    servant.abilityUN_pick = 120.0f;
    servant.abilityUN_score = 5.5f;
    servant.abilityUN_exp = 10.0f;
    servant.abilityUN_gold = 11.0f;
    servant.abilityUN_hpRecover = 200.0f;
    servant.abilityUN_mpRecover = 100.0f;
    H block;
    ASSERT_TRUE(applyValtrixTable(block, 1, 1, kNoUpgrades, servant));
    EXPECT_EQ(block.gf_hp, 40000.0f);
    EXPECT_EQ(block.gf_attack, 151.2f);
    EXPECT_EQ(block.gf_fireTime, 0.07f);
    // Floats of this size lie about 0.001 apart, so the literal names the exact neighbour of
    // 11612.16 that the calculation lands on.
    EXPECT_EQ(block.gf_skillDamage, 11612.159f);  // 151.2 x 48 x (1 + 60 %) in float
    // Unchanged at 13: the servant's skill bonus raises skill damage but not booster speed.
    EXPECT_EQ(block.gf_boosterSpeed, 13.0f);
    EXPECT_EQ(block.gf_skillMp, 2700.0f);
    EXPECT_EQ(block.gf_boosterMp, 1200.0f);
    EXPECT_EQ(block.gf_soulMp, 157.5f);
    EXPECT_EQ(block.gf_critical, 35.0f);
    EXPECT_EQ(block.gf_runSpeed, 11.1f);
    // The firing speed receives half of the servant's speed bonus, 7.6 + 0.05, while the run speed
    // above takes the full 0.1.
    EXPECT_EQ(block.gf_fireRunSpeed, 7.65f);
    EXPECT_EQ(block.gf_pickWidth, 99.0f);
    EXPECT_EQ(block.gf_pickHeight, 321.2f);
    EXPECT_EQ(block.gf_scoreBonus, 15.5f);
    EXPECT_EQ(block.gf_expBonus, 10.0f);
    EXPECT_EQ(block.gf_goldBonus, 11.0f);
    EXPECT_EQ(block.gf_hpRecover, 200.0f);
    EXPECT_EQ(block.gf_mpRecover, 100.0f);

    // Cavalis's third-tier pick-up box with the top-level pick bonus.
    ServantStatBlock picker;
    // A bonus of 150 % means 2.5 times the tier's box: 180 becomes 450 and 438 becomes 1095.
    picker.abilityUN_pick = 150.0f;
    ASSERT_TRUE(applyValtrixTable(block, 5, 50, kNoUpgrades, picker));
    EXPECT_EQ(block.gf_pickWidth, 450.0f);
    EXPECT_EQ(block.gf_pickHeight, 1095.0f);
}

// Sets five servant values that the hero table must not read. Each hero is filled with and without
// them and the blocks are compared whole, so a leak into an unexpected field is caught as well.
TEST(HeroTable, BattleOnlyServantWordsLeaveTheHeroAlone) {
    ServantStatBlock servant;
    servant.abilityUN_revive = 1.0f;
    servant.abilityUN_reviveHp = 75.0f;
    servant.abilityUN_defense = 60.0f;
    servant.gf_unitAttack = 5000.0f;
    servant.gf_unitCritical = 30.0f;
    for (int hero = 1; hero <= 6; ++hero) {
        SCOPED_TRACE(hero);
        H plain = sentinelBlock();
        H withServant = sentinelBlock();
        ASSERT_TRUE(applyValtrixTable(plain, hero, 30, kNoUpgrades, kNoServant));
        ASSERT_TRUE(applyValtrixTable(withServant, hero, 30, kNoUpgrades, servant));
        expectSame(withServant, plain);
    }
}

TEST(HeroTable, AttackFactorAndRunSpeedsKeepTheirDoubleRounding) {
    // 350 x 1.18 is 413 in double; worked out in float it drops to 412.99997, which a panel
    // that shows whole numbers would print as 412.
    HeroUpgradeInputs upgrades;
    // Fifteen steps of 10 % turn the base 140 into 350, the figure that the servant's 18 % then
    // multiplies.
    upgrades.gf_upgrade[0] = 15.0f;
    ServantStatBlock servant;
    servant.abilityUN_attack = 18.0f;
    H block;
    ASSERT_TRUE(applyValtrixTable(block, 1, 1, upgrades, servant));
    EXPECT_EQ(block.gf_attack, 413.0f);

    ServantStatBlock runner;
    runner.abilityUN_speed = 0.44f;  // servant 2 at level 30, ability level 3
    ASSERT_TRUE(applyValtrixTable(block, 2, 50, kNoUpgrades, runner));
    // 13.96 + 0.44 for running, and 8.88 + 0.22 for firing, which takes half the bonus.
    EXPECT_EQ(block.gf_runSpeed, 14.4f);
    EXPECT_EQ(block.gf_fireRunSpeed, 9.1f);
}

TEST(HeroTable, UnknownHeroWritesNothing) {
    // The neighbours of the valid range 1 to 6 on both sides, plus one value far above it.
    for (int hero : {0, -1, 7, 100}) {
        SCOPED_TRACE(hero);
        H block = sentinelBlock();
        EXPECT_FALSE(applyValtrixTable(block, hero, 10, kNoUpgrades, kNoServant));
        // With no writable fields named, the refusal has to leave the complete block as it was;
        // returning false after a partial fill would fail here.
        expectUntouched(block, {});
    }
}

TEST(HeroTable, LevelsFromADamagedSaveStayFinite) {
    // At these extremes even level - 1 can leave the range of int, so the level offset has to be
    // worked out in a way that does not overflow.
    for (int level : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        for (int hero = 1; hero <= 6; ++hero) {
            SCOPED_TRACE(testing::Message() << "hero " << hero << " level " << level);
            H block;
            ASSERT_TRUE(applyValtrixTable(block, hero, level, kNoUpgrades, kNoServant));
            // Also reads fields that this hero's fill does not write, so the block's own starting
            // values have to be finite too.
            for (const auto& [field, name] : kAllFields) EXPECT_TRUE(std::isfinite(block.*field)) << name;
            // The HP line runs through the level with no lower clamp, so the lowest level gives a
            // result that is not positive and the highest a positive one.
            EXPECT_EQ(block.gf_hp > 0.0f, level > 0);
        }
    }
}

TEST(HeroScreens, BattleCopyTakesTheMaximaFromTheFill) {
    H block = sentinelBlock();
    // The maxima are taken after the fill and so include what the fill worked out. Copied before
    // it, gf_maxHp would still hold the sentinel instead of 30420.
    loadValtrixDataBattle(block, 4, 30, kNoUpgrades, kNoServant);
    EXPECT_EQ(block.gf_hp, 30420.0f);
    EXPECT_EQ(block.gf_maxHp, 30420.0f);
    EXPECT_EQ(block.gf_mp, 13000.0f);
    EXPECT_EQ(block.gf_maxMp, 13000.0f);
    EXPECT_EQ(block.gf_fireTime, 0.11f);  // the battle keeps seconds

    // Unknown kind: the maxima are still copied from whatever the block held.
    H unknown = sentinelBlock();
    // Two different values, so that swapping the HP and MP copies would show.
    unknown.gf_hp = 123.0f;
    unknown.gf_mp = 456.0f;
    loadValtrixDataBattle(unknown, 7, 10, kNoUpgrades, kNoServant);
    EXPECT_EQ(unknown.gf_maxHp, 123.0f);
    EXPECT_EQ(unknown.gf_maxMp, 456.0f);
    EXPECT_EQ(unknown.gf_hp, 123.0f);
    // The four listed fields were set by the test or by the copy and no longer hold the sentinel;
    // the rest prove that the table was not applied.
    expectUntouched(unknown, {&H::gf_hp, &H::gf_mp, &H::gf_maxHp, &H::gf_maxMp});
}

TEST(HeroScreens, DisplayCopyShowsTheFireTimeFigure) {
    struct DisplayCase {
        int hero;
        float fireTimeOff;  // the servant's abilityUN_fireTime
        float shown;
    };
    // The shown figure is 100 less ten times the seconds left after the servant's cut: hero 1
    // gives 100 - 0.9 = 99.1, and with 0.02 off, 100 - 0.7 = 99.3. A faster weapon therefore shows
    // a higher number.
    constexpr std::array<DisplayCase, 8> cases{{
        {1, 0.0f, 99.1f},
        {2, 0.0f, 99.3f},
        {3, 0.0f, 98.7f},
        {4, 0.0f, 98.9f},
        {5, 0.0f, 99.2f},
        {6, 0.0f, 98.9f},
        {1, 0.02f, 99.3f},  // servant 32 below the top level
        {3, 0.03f, 99.0f},  // servant 32 at the top level
    }};
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "hero " << c.hero << " servant " << c.fireTimeOff);
        ServantStatBlock servant;
        servant.abilityUN_fireTime = c.fireTimeOff;
        H block = sentinelBlock();
        loadValtrixDataDisplay(block, c.hero, 1, kNoUpgrades, servant);
        EXPECT_EQ(block.gf_fireTime, c.shown);
        EXPECT_EQ(block.gf_maxHp, kSentinel);  // the panels never write the maxima
        EXPECT_EQ(block.gf_maxMp, kSentinel);
    }

    H unknown = sentinelBlock();
    unknown.gf_fireTime = 0.5f;
    loadValtrixDataDisplay(unknown, 0, 1, kNoUpgrades, kNoServant);
    // The conversion runs even when the hero is unknown and the table writes nothing: the 0.5
    // already in the block becomes 100 - 5 = 95.
    EXPECT_EQ(unknown.gf_fireTime, 95.0f);
    expectUntouched(unknown, {&H::gf_fireTime});
}

// A fill does not clear the block first. A talent therefore outlives a change of hero until its
// own hero is loaded again, and code reading these fields has to look at the hero as well.
TEST(HeroScreens, RefillForAnotherHeroKeepsTheEarlierHerosTalents) {
    H block;
    loadValtrixDataDisplay(block, 3, 30, kNoUpgrades, kNoServant);
    loadValtrixDataDisplay(block, 5, 50, kNoUpgrades, kNoServant);
    EXPECT_EQ(block.gf_soulHp, 30.0f);
    loadValtrixDataDisplay(block, 1, 1, kNoUpgrades, kNoServant);
    EXPECT_EQ(block.gf_soulHp, 30.0f);
    EXPECT_EQ(block.gf_criticalLowHp, 65.0f);
    EXPECT_EQ(block.gf_criticalHighHp, 15.0f);
    // The flat chance is rewritten for each hero, so it now differs from the 15 that hero 5 left
    // in gf_criticalHighHp.
    EXPECT_EQ(block.gf_critical, 10.0f);
}

TEST(HeroScreens, ServantTableFeedsTheBattleCopy) {
    // Servant 41 at the top level lends 39600 HP and takes 60 % off hits; the hero gets the HP.
    ServantStatBlock servant;
    // Must succeed before the battle fill, which takes the servant's figures from this block:
    // 70800 + 39600 = 110400 HP.
    ASSERT_TRUE(loadServantData(servant, 41, 30, 1));
    H block;
    loadValtrixDataBattle(block, 6, 50, kNoUpgrades, servant);
    EXPECT_EQ(block.gf_hp, 110400.0f);
    EXPECT_EQ(block.gf_maxHp, 110400.0f);
    EXPECT_EQ(servant.abilityUN_defense, 60.0f);
}

}  // namespace
}  // namespace gravenook
