// The monster tables against figures worked out by hand from their rows. Every case starts
// from a block full of a sentinel, so it shows which fields a fill clears, writes or keeps.
#include "data/MonsterStats.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace gravenook {
namespace {

using M = MonsterStatBlock;
using Field = float M::*;

// The value 777.25 has an exact float form and no expected figure is negative, so a field that
// still compares equal to this one was not touched by the fill.
constexpr float kSentinel = -777.25f;

// What a fill does to a field before its row is applied. Cleared means the field drops to 0 unless
// the row writes it. Kept means it holds whatever the block had before, though a row may still
// write it, as kind 39 does with gf_monSlow.
enum class Fill { Cleared, Kept };

struct FieldInfo {
    Field field;
    const char* name;
    Fill fill;
};

// The helpers below see only the fields listed here, so a new member of the block goes unchecked
// until it has an entry. The size must match the entries: with fewer than 27, the last elements
// would hold null member pointers, and reading a block through them is undefined.
constexpr std::array<FieldInfo, 27> kAllFields{{
    {&M::gf_monHp, "gf_monHp", Fill::Cleared},
    {&M::gf_monAttack, "gf_monAttack", Fill::Cleared},
    {&M::gf_monRange, "gf_monRange", Fill::Cleared},
    {&M::gf_monAttackTime, "gf_monAttackTime", Fill::Cleared},
    {&M::gf_monSpeed, "gf_monSpeed", Fill::Cleared},
    {&M::gf_monReserved, "gf_monReserved", Fill::Kept},
    {&M::gf_monExp, "gf_monExp", Fill::Cleared},
    {&M::gf_monScore, "gf_monScore", Fill::Cleared},
    {&M::gf_monGold, "gf_monGold", Fill::Cleared},
    {&M::gf_monBonus, "gf_monBonus", Fill::Cleared},
    {&M::gf_monStun, "gf_monStun", Fill::Cleared},
    {&M::gf_monHoldDamage, "gf_monHoldDamage", Fill::Cleared},
    {&M::gf_monCount, "gf_monCount", Fill::Cleared},
    {&M::gf_monBurnDamage, "gf_monBurnDamage", Fill::Cleared},
    {&M::gf_monBurnTime, "gf_monBurnTime", Fill::Cleared},
    {&M::gf_monSkillAttack, "gf_monSkillAttack", Fill::Cleared},
    {&M::gf_monSkillSpeed, "gf_monSkillSpeed", Fill::Cleared},
    {&M::gf_monDelay, "gf_monDelay", Fill::Cleared},
    {&M::gf_monExtra, "gf_monExtra", Fill::Cleared},
    {&M::gf_monShieldSpeed, "gf_monShieldSpeed", Fill::Cleared},
    {&M::gf_monShield, "gf_monShield", Fill::Cleared},
    {&M::gf_monReserved2, "gf_monReserved2", Fill::Kept},
    {&M::gf_monSlow, "gf_monSlow", Fill::Kept},
    {&M::gf_monGauge, "gf_monGauge", Fill::Kept},
    {&M::gf_monAbilityDamage, "gf_monAbilityDamage", Fill::Kept},
    {&M::gf_monAbilityRange, "gf_monAbilityRange", Fill::Kept},
    {&M::gf_monAbilityTime, "gf_monAbilityTime", Fill::Kept},
}};

// Writes through the member pointers of kAllFields, so the Cleared and the Kept fields both start
// from the sentinel. A field that should be cleared but is missed then shows up as -777.25 instead
// of passing as a 0 that was there already.
M sentinelBlock() {
    M block;
    for (const FieldInfo& info : kAllFields) block.*info.field = kSentinel;
    return block;
}

// Listed fields hold their value; the rest are 0 if a fill clears them, else the sentinel.
void expectBlock(const M& block, const std::vector<std::pair<Field, float>>& written) {
    for (const FieldInfo& info : kAllFields) {
        float expected = info.fill == Fill::Cleared ? 0.0f : kSentinel;
        // The search does not stop at the first match, so if a field is listed twice the later
        // entry wins. An entry in a case's extra list would therefore override the column for the
        // same field.
        for (const auto& [field, value] : written) {
            if (field == info.field) expected = value;
        }
        // The comparison is exact, with no tolerance. An expected figure must be the very float
        // that the fill computes, so reordering the arithmetic in a fill can fail a case by a
        // single rounding step.
        EXPECT_EQ(block.*info.field, expected) << info.name;
    }
}

// Kept fields are compared as well. They agree when neither fill writes them only because the
// caller starts both blocks from the same sentinel.
void expectSame(const M& actual, const M& expected) {
    for (const FieldInfo& info : kAllFields) EXPECT_EQ(actual.*info.field, expected.*info.field) << info.name;
}

// The seven named figures are checked even when they are 0. A 0 there says that the field must end
// as 0, not that it is ignored.
struct MonsterCase {
    int kind;
    int level;
    float hp;
    float attack;
    float range;
    float speed;
    float exp;
    float score;
    float gold;
    std::vector<std::pair<Field, float>> other;  // fields a row leaves at 0 are not listed
};

// Takes the fill as a function pointer so that the main and the tower table go through the same
// checks; both have the signature block, kind, level.
void runCases(void (*fill)(M&, int, int), const std::vector<MonsterCase>& cases) {
    for (const MonsterCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " level " << c.level);
        // A fresh block for each case keeps one row's Kept fields, such as the gauge of kind 104,
        // from leaking into the next case's expectations.
        M block = sentinelBlock();
        fill(block, c.kind, c.level);
        std::vector<std::pair<Field, float>> written{
            {&M::gf_monHp, c.hp},       {&M::gf_monAttack, c.attack}, {&M::gf_monRange, c.range},
            {&M::gf_monSpeed, c.speed}, {&M::gf_monExp, c.exp},       {&M::gf_monScore, c.score},
            {&M::gf_monGold, c.gold},
        };
        // The extra fields join the seven columns in one list. For kind 2 at level 3 that makes
        // eight entries, with stun at 0.4; gf_monDelay is not among them and must be 0, while
        // gf_monSlow must still be -777.25.
        written.insert(written.end(), c.other.begin(), c.other.end());
        expectBlock(block, written);
    }
}

// clang-format off
// Kind 1 at levels 1 and 2, then every row at level 3; the reaper last.
const std::vector<MonsterCase> kMainCases{
    // kind level  hp  attack  range  speed  exp  score  gold  other
    {1, 1, 420.0f, 600.0f, 180.0f, 18.0f, 30.0f, 480.0f, 1.0f, {}},
    {1, 2, 546.0f, 780.0f, 180.0f, 18.4f, 39.0f, 528.0f, 1.0f, {}},
    {1, 3, 672.0f, 960.0f, 180.0f, 18.8f, 48.0f, 576.0f, 1.0f, {}},
    {2, 3, 80000.0f, 3456.0f, 90.0f, 23.5f, 0.0f, 0.0f, 0.0f, {{&M::gf_monStun, 0.4f}}},
    {3, 3, 2400.0f, 1920.0f, 120.0f, 13.8f, 192.0f, 996.0f, 1.0f, {}},
    {11, 3, 960.0f, 1440.0f, 250.0f, 19.8f, 80.0f, 744.0f, 1.0f, {}},
    {12, 3, 160000.0f, 5120.0f, 180.0f, 24.5f, 0.0f, 0.0f, 0.0f, {{&M::gf_monStun, 0.5f}}},
    {13, 3, 640.0f, 960.0f, 90.0f, 14.8f, 16.0f, 24.0f, 0.0f, {}},
    {14, 3, 2560.0f, 1760.0f, 180.0f, 18.8f, 224.0f, 1128.0f, 1.0f, {}},
    {21, 3, 1280.0f, 2080.0f, 180.0f, 21.0f, 112.0f, 876.0f, 1.0f,
     {{&M::gf_monHoldDamage, 192.0f}, {&M::gf_monCount, 2.0f}}},
    {22, 3, 320000.0f, 6400.0f, 220.0f, 25.0f, 0.0f, 0.0f, 0.0f, {{&M::gf_monStun, 0.6f}}},
    {23, 3, 6080.0f, 3040.0f, 360.0f, 18.8f, 288.0f, 1260.0f, 1.0f, {}},
    {31, 3, 3200.0f, 2880.0f, 360.0f, 19.3f, 144.0f, 1008.0f, 1.0f,
     {{&M::gf_monBurnDamage, 160.0f}, {&M::gf_monBurnTime, 2.4f}}},
    {32, 3, 640000.0f, 7680.0f, 180.0f, 26.0f, 0.0f, 0.0f, 0.0f, {{&M::gf_monStun, 0.7f}}},
    {33, 3, 80000.0f, 8000.0f, 200.0f, 17.3f, 368.0f, 1392.0f, 1.0f, {{&M::gf_monStun, 0.3f}}},
    {39, 3, 1600000.0f, 19200.0f, 200.0f, 16.8f, 0.0f, 0.0f, 0.0f,
     {{&M::gf_monSlow, 4.8f}, {&M::gf_monDelay, 8.2f}}},
    {101, 3, 81405.0f, 3840.0f, 70.0f, 9.2f, 1280.0f, 0.0f, 130.0f,
     {{&M::gf_monBonus, 15.0f}, {&M::gf_monSkillAttack, 50.0f}, {&M::gf_monSkillSpeed, 10.5f}}},
    {102, 3, 198000.0f, 4800.0f, 560.0f, 9.13f, 1920.0f, 0.0f, 210.0f, {{&M::gf_monBonus, 15.0f}}},
    {103, 3, 435600.0f, 6720.0f, 380.0f, 8.98f, 2880.0f, 0.0f, 290.0f,
     {{&M::gf_monBonus, 15.0f}, {&M::gf_monSkillAttack, 100.0f}, {&M::gf_monShieldSpeed, 9.38f},
      {&M::gf_monShield, 19360.0f}}},
    {104, 3, 1150560.0f, 10560.0f, 240.0f, 9.42f, 4320.0f, 0.0f, 370.0f,
     {{&M::gf_monBonus, 15.0f}, {&M::gf_monGauge, 213000.0f}, {&M::gf_monAbilityDamage, 640.0f},
      {&M::gf_monAbilityRange, 370.0f}, {&M::gf_monAbilityTime, 8.2f}}},
    {1000, 3, 0.0f, 24000.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, {{&M::gf_monAttackTime, 5.0f}}},
};

// Every tower row at level 11. None gives experience, score, gold or a boss bonus, and the
// stronger first boss 1101 gets no attack rise from its skill.
const std::vector<MonsterCase> kTowerCases{
    {1, 11, 1800.0f, 1800.0f, 180.0f, 18.2f, 0.0f, 0.0f, 0.0f, {}},
    {2, 11, 180000.0f, 3600.0f, 90.0f, 22.7f, 0.0f, 0.0f, 0.0f, {{&M::gf_monStun, 0.4f}}},
    {3, 11, 4320.0f, 4320.0f, 120.0f, 13.2f, 0.0f, 0.0f, 0.0f, {}},
    {11, 11, 1620.0f, 1620.0f, 250.0f, 19.2f, 0.0f, 0.0f, 0.0f, {}},
    {12, 11, 180000.0f, 4320.0f, 180.0f, 23.7f, 0.0f, 0.0f, 0.0f, {{&M::gf_monStun, 0.5f}}},
    {14, 11, 2880.0f, 2880.0f, 180.0f, 18.2f, 0.0f, 0.0f, 0.0f, {}},
    {21, 11, 1800.0f, 1800.0f, 180.0f, 20.2f, 0.0f, 0.0f, 0.0f,
     {{&M::gf_monHoldDamage, 120.0f}, {&M::gf_monCount, 1.4f}}},
    {22, 11, 360000.0f, 5040.0f, 220.0f, 24.2f, 0.0f, 0.0f, 0.0f, {{&M::gf_monStun, 0.6f}}},
    {23, 11, 3960.0f, 3960.0f, 360.0f, 18.2f, 0.0f, 0.0f, 0.0f, {}},
    {31, 11, 1980.0f, 1980.0f, 360.0f, 18.7f, 0.0f, 0.0f, 0.0f,
     {{&M::gf_monBurnDamage, 120.0f}, {&M::gf_monBurnTime, 2.2f}}},
    {32, 11, 720000.0f, 5760.0f, 180.0f, 25.2f, 0.0f, 0.0f, 0.0f, {{&M::gf_monStun, 0.7f}}},
    {33, 11, 10800.0f, 4500.0f, 200.0f, 16.7f, 0.0f, 0.0f, 0.0f, {{&M::gf_monStun, 0.3f}}},
    {1001, 11, 1980.0f, 1980.0f, 180.0f, 18.3f, 0.0f, 0.0f, 0.0f, {}},
    {1003, 11, 4680.0f, 4680.0f, 120.0f, 13.3f, 0.0f, 0.0f, 0.0f, {}},
    {1011, 11, 1800.0f, 1800.0f, 250.0f, 19.3f, 0.0f, 0.0f, 0.0f, {}},
    {1014, 11, 3240.0f, 3240.0f, 180.0f, 18.3f, 0.0f, 0.0f, 0.0f, {}},
    {1021, 11, 1980.0f, 1980.0f, 180.0f, 20.3f, 0.0f, 0.0f, 0.0f,
     {{&M::gf_monHoldDamage, 130.0f}, {&M::gf_monCount, 1.5f}}},
    {1023, 11, 4320.0f, 4320.0f, 360.0f, 18.3f, 0.0f, 0.0f, 0.0f, {}},
    {1031, 11, 2160.0f, 2160.0f, 360.0f, 18.8f, 0.0f, 0.0f, 0.0f,
     {{&M::gf_monBurnDamage, 130.0f}, {&M::gf_monBurnTime, 2.3f}}},
    {1033, 11, 12600.0f, 5400.0f, 200.0f, 16.8f, 0.0f, 0.0f, 0.0f, {{&M::gf_monStun, 0.3f}}},
    {101, 11, 440000.0f, 10000.0f, 70.0f, 9.2f, 0.0f, 0.0f, 0.0f,
     {{&M::gf_monSkillAttack, 50.0f}, {&M::gf_monSkillSpeed, 10.5f}}},
    {102, 11, 440000.0f, 11000.0f, 560.0f, 9.15f, 0.0f, 0.0f, 0.0f, {}},
    {103, 11, 440000.0f, 12000.0f, 380.0f, 9.0f, 0.0f, 0.0f, 0.0f,
     {{&M::gf_monSkillAttack, 100.0f}, {&M::gf_monShieldSpeed, 9.4f}, {&M::gf_monShield, 10560.0f}}},
    {104, 11, 440000.0f, 13000.0f, 240.0f, 9.4f, 0.0f, 0.0f, 0.0f,
     {{&M::gf_monGauge, 48000.0f}, {&M::gf_monAbilityDamage, 480.0f}, {&M::gf_monAbilityRange, 370.0f},
      {&M::gf_monAbilityTime, 7.4f}}},
    {1101, 11, 660000.0f, 14000.0f, 70.0f, 9.2f, 0.0f, 0.0f, 0.0f, {{&M::gf_monSkillSpeed, 10.5f}}},
    {1102, 11, 660000.0f, 15400.0f, 560.0f, 9.15f, 0.0f, 0.0f, 0.0f, {}},
    {1103, 11, 660000.0f, 16800.0f, 380.0f, 9.0f, 0.0f, 0.0f, 0.0f,
     {{&M::gf_monSkillAttack, 100.0f}, {&M::gf_monShieldSpeed, 9.4f}, {&M::gf_monShield, 26400.0f}}},
    {1104, 11, 660000.0f, 18200.0f, 240.0f, 9.4f, 0.0f, 0.0f, 0.0f,
     {{&M::gf_monGauge, 60000.0f}, {&M::gf_monAbilityDamage, 480.0f}, {&M::gf_monAbilityRange, 370.0f},
      {&M::gf_monAbilityTime, 7.5f}}},
};
// clang-format on

TEST(MonsterTable, MainRowsWriteTheirFieldsAndClearTheRest) {
    // The first three cases fix how a row grows with the level: hit points of kind 1 go 420, 546,
    // 672, a step of 126, and its speed goes 18.0, 18.4, 18.8. Both level 1 and the step per level
    // are pinned this way.
    runCases(&loadMonsterData, kMainCases);
}

TEST(MonsterTable, TowerRowsWriteTheirFieldsAndClearTheRest) {
    runCases(&loadMonster02Data, kTowerCases);
}

TEST(MonsterTable, MainStrongerFormsFightLikeTheirBaseKind) {
    // Each stronger kind is its base kind plus 1000. The main table has to treat the two alike, so
    // a change to a base row must reach its stronger form too.
    constexpr std::array<std::pair<int, int>, 12> forms{{
        {1001, 1},
        {1003, 3},
        {1011, 11},
        {1014, 14},
        {1021, 21},
        {1023, 23},
        {1031, 31},
        {1033, 33},
        {1101, 101},
        {1102, 102},
        {1103, 103},
        {1104, 104},
    }};
    for (const auto& [stronger, base] : forms) {
        SCOPED_TRACE(stronger);
        M strongerBlock = sentinelBlock();
        M baseBlock = sentinelBlock();
        // Two kinds without a row would also compare equal, since both blocks would merely be
        // cleared. The 420 hit points checked after the loop tie kind 1001 to the actual row of
        // kind 1.
        loadMonsterData(strongerBlock, stronger, 7);
        loadMonsterData(baseBlock, base, 7);
        expectSame(strongerBlock, baseBlock);
    }

    M block;
    loadMonsterData(block, 1001, 1);
    EXPECT_EQ(block.gf_monHp, 420.0f);
    // The same block can be reused because hit points are a Cleared field that this row writes
    // again, so the 420 from the main table cannot linger.
    loadMonster02Data(block, 1001, 1);
    EXPECT_EQ(block.gf_monHp, 1100.0f);  // the tower has its own row for it
}

TEST(MonsterTable, KindsWithoutARowOnlyClear) {
    // Kinds 1002, 1013 and 1039 are here because 2, 13 and 39 do have main rows. Taking 1000 off
    // any large kind would wrongly give them one; only the twelve pairs of the previous test may
    // be mapped.
    for (int kind : {0, 5, -1, 105, 1002, 1013, 1039, 1105, 2001}) {
        SCOPED_TRACE(testing::Message() << "main kind " << kind);
        M block = sentinelBlock();
        loadMonsterData(block, kind, 4);
        // With nothing listed, the Cleared fields must be 0 and the Kept ones still the sentinel.
        // An unknown kind thus wipes the figures of the monster loaded before it, but not that
        // monster's slow, gauge or ability.
        expectBlock(block, {});
    }
    // Summoned kinds and the reaper only ever come through the main table.
    for (int kind : {0, 5, 13, 39, 1000, 1013}) {
        SCOPED_TRACE(testing::Message() << "tower kind " << kind);
        M block = sentinelBlock();
        loadMonster02Data(block, kind, 4);
        expectBlock(block, {});
    }
}

TEST(MonsterTable, SlowGaugeAndAbilityOutliveLaterFills) {
    M block;
    // The order matters: kind 104 sets the gauge and ability, kind 39 adds the slow, and kind 1
    // writes none of these. All five values survive to the end, so in a reused block they may
    // belong to an earlier kind than the one loaded last.
    loadMonsterData(block, 104, 3);
    loadMonsterData(block, 39, 3);
    loadMonsterData(block, 1, 1);
    EXPECT_EQ(block.gf_monHp, 420.0f);
    EXPECT_EQ(block.gf_monSlow, 4.8f);
    EXPECT_EQ(block.gf_monGauge, 213000.0f);
    EXPECT_EQ(block.gf_monAbilityDamage, 640.0f);
    EXPECT_EQ(block.gf_monAbilityRange, 370.0f);
    EXPECT_EQ(block.gf_monAbilityTime, 8.2f);
    EXPECT_EQ(block.gf_monDelay, 0.0f);  // kind 39's lifetime is cleared, its slow is not
    // Kind 104 had set the bonus to 15, and the later fills cleared it.
    EXPECT_EQ(block.gf_monBonus, 0.0f);

    // A row that owns a Kept field does replace it, from either table: the gauge goes from 213000
    // to 60000 and the ability time from 8.2 to 7.5. Kind 33 then leaves both alone, and the slow
    // of 4.8 still comes from the main table's kind 39.
    loadMonster02Data(block, 1104, 11);
    loadMonster02Data(block, 33, 1);
    EXPECT_EQ(block.gf_monGauge, 60000.0f);
    EXPECT_EQ(block.gf_monAbilityTime, 7.5f);
    EXPECT_EQ(block.gf_monSlow, 4.8f);
    EXPECT_EQ(block.gf_monStun, 0.3f);
}

TEST(MonsterTable, LevelsFromADamagedSaveStayFinite) {
    // At these limits integer arithmetic on the level can overflow, which is undefined for int:
    // INT_MIN - 1 or INT_MAX x 8000 does not fit. In float the latter is about 1.7e13, far below
    // the largest finite value.
    for (int level : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        for (int kind : {39, 104, kTimeOutReaperKind}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " level " << level);
            // These blocks are not filled with the sentinel, and the loop below also reads fields
            // that no row writes, so the check relies on a new block starting with finite members.
            M main;
            M tower;
            loadMonsterData(main, kind, level);
            loadMonster02Data(tower, 1104, level);
            for (const FieldInfo& info : kAllFields) {
                EXPECT_TRUE(std::isfinite(main.*info.field)) << info.name;
                EXPECT_TRUE(std::isfinite(tower.*info.field)) << info.name;
            }
            // Compares two truth values: attack must be above 0 for the highest level and must not
            // be for the lowest.
            EXPECT_EQ(main.gf_monAttack > 0.0f, level > 0);
        }
    }
}

TEST(MonsterTable, ReaperStrikesHarderEachLevel) {
    // The attack is 8000 times the level, so level 10 gives 80000. Level 3 gives the 24000 that
    // the row for kind 1000 expects in the main cases.
    constexpr std::array<std::pair<int, float>, 4> strikes{
        {{1, 8000.0f}, {3, 24000.0f}, {4, 32000.0f}, {10, 80000.0f}}};
    for (const auto& [level, attack] : strikes) {
        SCOPED_TRACE(level);
        M block = sentinelBlock();
        loadMonsterData(block, kTimeOutReaperKind, level);
        // Only attack and attack time are listed, so hit points, speed and rewards must all come
        // out as 0 for the reaper.
        expectBlock(block, {{&M::gf_monAttack, attack}, {&M::gf_monAttackTime, 5.0f}});
    }
}

}  // namespace
}  // namespace gravenook
