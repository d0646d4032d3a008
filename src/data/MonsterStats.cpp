// Monster rows: every value is base + perLevel x (level - 1), with no tiers. Main-mode stronger
// forms reuse their base kind's row; on the tower they have rows of their own.
#include "data/MonsterStats.h"

#include <array>
#include <cstddef>

namespace gravenook {
namespace {

using M = MonsterStatBlock;

// Worked out in double and stored as float: whole-number lines come out exact either way, and
// the fractional slopes (speeds, counters, times) keep their double rounding.
struct Line {
    // The value at level 1, where no steps have been added yet.
    double base = 0.0;
    // Added once per level above the first. A row that gives only the base, such as {180} for a
    // range, leaves this at 0 and so holds the same value at every level; an empty {} gives 0
    // throughout.
    double perLevel = 0.0;
};

// One value outside the common columns. The pointer to member lets a row name the field it fills,
// so a new special value needs only a table entry and no new code in the loaders.
struct Term {
    // Null marks the end of a row's terms.
    float M::*field = nullptr;
    Line value;
};

// Without a slope the term is constant: the 0.4 stun of kind 2 is the same at level 1 and level
// 50.
constexpr Term term(float M::*field, double base, double perLevel = 0.0) {
    return {field, {base, perLevel}};
}

// The main-mode row of boss 104 uses all five places. A row with a sixth term does not compile
// until this is raised.
constexpr std::size_t kMaxTerms = 5;
using Terms = std::array<Term, kMaxTerms>;  // unused entries have no field

struct MainRow {
    // The array sizes must match the number of rows written: a size raised without a new row adds
    // an all-zero row of kind 0, which a lookup for kind 0 would then find.
    int kind = 0;
    Line hp, attack, range, speed, exp, score, gold;
    Terms other{};
};

// The tower has no columns for experience, score and gold, so these stay at the zero that
// clearBlock() gives them.
struct TowerRow {
    int kind = 0;
    Line hp, attack, range, speed;
    Terms other{};
};

// The fields every fill resets, in block order. The slow, gauge and ability fields are left out
// on purpose: the monster code of kind 39 and boss 104 only reads them from its own kind.
constexpr std::array<float M::*, 20> kClearedFields{
    &M::gf_monHp,         &M::gf_monAttack,   &M::gf_monRange,       &M::gf_monAttackTime,
    &M::gf_monSpeed,      &M::gf_monExp,      &M::gf_monScore,       &M::gf_monGold,
    &M::gf_monBonus,      &M::gf_monStun,     &M::gf_monHoldDamage,  &M::gf_monCount,
    &M::gf_monBurnDamage, &M::gf_monBurnTime, &M::gf_monSkillAttack, &M::gf_monSkillSpeed,
    &M::gf_monDelay,      &M::gf_monExtra,    &M::gf_monShieldSpeed, &M::gf_monShield,
};

// clang-format off
constexpr std::array<MainRow, 19> kMainRows{{
    // kind  hp                  attack          range  speed        exp         score        gold
    {1, {420, 126}, {600, 180}, {180}, {18, 0.4}, {30, 9}, {480, 48}, {1}, {}},
    {2, {50000, 15000}, {2160, 648}, {90}, {22.5, 0.5}, {}, {}, {}, {term(&M::gf_monStun, 0.4)}},
    {3, {1500, 450}, {1200, 360}, {120}, {13, 0.4}, {120, 36}, {830, 83}, {1}, {}},
    {11, {600, 180}, {900, 270}, {250}, {19, 0.4}, {50, 15}, {620, 62}, {1}, {}},
    {12, {100000, 30000}, {3200, 960}, {180}, {23.5, 0.5}, {}, {}, {}, {term(&M::gf_monStun, 0.5)}},
    {13, {400, 120}, {600, 180}, {90}, {14, 0.4}, {10, 3}, {20, 2}, {0}, {}},
    {14, {1600, 480}, {1100, 330}, {180}, {18, 0.4}, {140, 42}, {940, 94}, {1}, {}},
    {21, {800, 240}, {1300, 390}, {180}, {20, 0.5}, {70, 21}, {730, 73}, {1},
     {term(&M::gf_monHoldDamage, 120, 36), term(&M::gf_monCount, 1, 0.5)}},
    {22, {200000, 60000}, {4000, 1200}, {220}, {24, 0.5}, {}, {}, {}, {term(&M::gf_monStun, 0.6)}},
    {23, {3800, 1140}, {1900, 570}, {360}, {18, 0.4}, {180, 54}, {1050, 105}, {1}, {}},
    {31, {2000, 600}, {1800, 540}, {360}, {18.5, 0.4}, {90, 27}, {840, 84}, {1},
     {term(&M::gf_monBurnDamage, 100, 30), term(&M::gf_monBurnTime, 2, 0.2)}},
    {32, {400000, 120000}, {4800, 1440}, {180}, {25, 0.5}, {}, {}, {}, {term(&M::gf_monStun, 0.7)}},
    {33, {50000, 15000}, {5000, 1500}, {200}, {16.5, 0.4}, {230, 69}, {1160, 116}, {1},
     {term(&M::gf_monStun, 0.3)}},
    {39, {1000000, 300000}, {12000, 3600}, {200}, {16, 0.4}, {}, {}, {},
     {term(&M::gf_monSlow, 4, 0.4), term(&M::gf_monDelay, 7, 0.6)}},
    {101, {45225, 18090}, {2400, 720}, {70}, {8.9, 0.15}, {800, 240}, {}, {80, 25},
     {term(&M::gf_monBonus, 9, 3), term(&M::gf_monSkillAttack, 50), term(&M::gf_monSkillSpeed, 10.2, 0.15)}},
    {102, {110000, 44000}, {3000, 900}, {560}, {8.85, 0.14}, {1200, 360}, {}, {160, 25},
     {term(&M::gf_monBonus, 9, 3)}},
    {103, {242000, 96800}, {4200, 1260}, {380}, {8.7, 0.14}, {1800, 540}, {}, {240, 25},
     {term(&M::gf_monBonus, 9, 3), term(&M::gf_monSkillAttack, 100), term(&M::gf_monShieldSpeed, 9.1, 0.14),
      term(&M::gf_monShield, 9680, 4840)}},
    {104, {639200, 255680}, {6600, 1980}, {240}, {9.1, 0.16}, {2700, 810}, {}, {320, 25},
     {term(&M::gf_monBonus, 9, 3), term(&M::gf_monGauge, 213000), term(&M::gf_monAbilityDamage, 400, 120),
      term(&M::gf_monAbilityRange, 370), term(&M::gf_monAbilityTime, 7, 0.6)}},
    // The reaper only strikes; the battle clock reads its attack and interval itself.
    {kTimeOutReaperKind, {}, {8000, 8000}, {}, {}, {}, {}, {}, {term(&M::gf_monAttackTime, 5)}},
}};
// clang-format on

// Main-mode stronger forms that fight exactly like their base kind.
constexpr std::array<int, 12> kMainStrongerForms{1001, 1003, 1011, 1014, 1021, 1023,
                                                 1031, 1033, 1101, 1102, 1103, 1104};

// clang-format off
constexpr std::array<TowerRow, 28> kTowerRows{{
    // kind  hp                  attack        range  speed
    {1, {1000, 80}, {1000, 80}, {180}, {18, 0.02}, {}},
    {2, {100000, 8000}, {2000, 160}, {90}, {22.5, 0.02}, {term(&M::gf_monStun, 0.4)}},
    {3, {2400, 192}, {2400, 192}, {120}, {13, 0.02}, {}},
    {11, {900, 72}, {900, 72}, {250}, {19, 0.02}, {}},
    {12, {100000, 8000}, {2400, 192}, {180}, {23.5, 0.02}, {term(&M::gf_monStun, 0.5)}},
    {14, {1600, 128}, {1600, 128}, {180}, {18, 0.02}, {}},
    {21, {1000, 80}, {1000, 80}, {180}, {20, 0.02},
     {term(&M::gf_monHoldDamage, 100, 2), term(&M::gf_monCount, 1, 0.04)}},
    {22, {200000, 16000}, {2800, 224}, {220}, {24, 0.02}, {term(&M::gf_monStun, 0.6)}},
    {23, {2200, 176}, {2200, 176}, {360}, {18, 0.02}, {}},
    {31, {1100, 88}, {1100, 88}, {360}, {18.5, 0.02},
     {term(&M::gf_monBurnDamage, 100, 2), term(&M::gf_monBurnTime, 2, 0.02)}},
    {32, {400000, 32000}, {3200, 256}, {180}, {25, 0.02}, {term(&M::gf_monStun, 0.7)}},
    {33, {6000, 480}, {2500, 200}, {200}, {16.5, 0.02}, {term(&M::gf_monStun, 0.3)}},
    {1001, {1100, 88}, {1100, 88}, {180}, {18, 0.03}, {}},
    {1003, {2600, 208}, {2600, 208}, {120}, {13, 0.03}, {}},
    {1011, {1000, 80}, {1000, 80}, {250}, {19, 0.03}, {}},
    {1014, {1800, 144}, {1800, 144}, {180}, {18, 0.03}, {}},
    {1021, {1100, 88}, {1100, 88}, {180}, {20, 0.03},
     {term(&M::gf_monHoldDamage, 100, 3), term(&M::gf_monCount, 1, 0.05)}},
    {1023, {2400, 192}, {2400, 192}, {360}, {18, 0.03}, {}},
    {1031, {1200, 96}, {1200, 96}, {360}, {18.5, 0.03},
     {term(&M::gf_monBurnDamage, 100, 3), term(&M::gf_monBurnTime, 2, 0.03)}},
    {1033, {7000, 560}, {3000, 240}, {200}, {16.5, 0.03}, {term(&M::gf_monStun, 0.3)}},
    {101, {220000, 22000}, {5000, 500}, {70}, {8.9, 0.03},
     {term(&M::gf_monSkillAttack, 50), term(&M::gf_monSkillSpeed, 10.2, 0.03)}},
    {102, {220000, 22000}, {5500, 550}, {560}, {8.85, 0.03}, {}},
    {103, {220000, 22000}, {6000, 600}, {380}, {8.7, 0.03},
     {term(&M::gf_monSkillAttack, 100), term(&M::gf_monShieldSpeed, 9.1, 0.03),
      term(&M::gf_monShield, 8800, 176)}},
    {104, {220000, 22000}, {6500, 650}, {240}, {9.1, 0.03},
     {term(&M::gf_monGauge, 40000, 800), term(&M::gf_monAbilityDamage, 400, 8),
      term(&M::gf_monAbilityRange, 370), term(&M::gf_monAbilityTime, 7, 0.04)}},
    // The tower's stronger first boss keeps the skill's speed but its attack does not rise.
    {1101, {330000, 33000}, {7000, 700}, {70}, {8.9, 0.03},
     {term(&M::gf_monSkillAttack, 0), term(&M::gf_monSkillSpeed, 10.2, 0.03)}},
    {1102, {330000, 33000}, {7700, 770}, {560}, {8.85, 0.03}, {}},
    {1103, {330000, 33000}, {8400, 840}, {380}, {8.7, 0.03},
     {term(&M::gf_monSkillAttack, 100), term(&M::gf_monShieldSpeed, 9.1, 0.03),
      term(&M::gf_monShield, 13200, 1320)}},
    {1104, {330000, 33000}, {9100, 910}, {240}, {9.1, 0.03},
     {term(&M::gf_monGauge, 50000, 1000), term(&M::gf_monAbilityDamage, 400, 8),
      term(&M::gf_monAbilityRange, 370), term(&M::gf_monAbilityTime, 7, 0.05)}},
}};
// clang-format on

float valueAt(const Line& line, long long n) {
    // n is the level less 1. Main-mode kind 1 at level 3 gets 420 + 126 x 2 = 672 hp and 18 + 0.4
    // x 2 = 18.8 speed. Nothing is rounded to whole numbers or clamped: the count of kind 21 at
    // level 2 is 1.5, and level 0 gives n = -1 and 294 hp, less than the base.
    return static_cast<float>(line.base + line.perLevel * static_cast<double>(n));
}

void clearBlock(MonsterStatBlock& block) {
    // A field missing from the list keeps what the block held before: after boss 104, loading kind
    // 1 into the same block leaves the gauge value standing. A new field that other kinds also
    // read has to join the list.
    for (float M::*field : kClearedFields) block.*field = 0.0f;
}

void writeTerms(MonsterStatBlock& block, const Terms& terms, long long n) {
    for (const Term& t : terms) {
        // Terms must fill the array from the front, since anything after a gap would be skipped. A
        // full row has no null entry and ends with the array.
        if (t.field == nullptr) break;
        block.*t.field = valueAt(t.value, n);
    }
}

// Takes the lines one by one rather than a row, because the two row types are unrelated structs
// that share only these four columns.
void writeCommon(MonsterStatBlock& block, const Line& hp, const Line& attack, const Line& range,
                 const Line& speed, long long n) {
    block.gf_monHp = valueAt(hp, n);
    block.gf_monAttack = valueAt(attack, n);
    block.gf_monRange = valueAt(range, n);
    block.gf_monSpeed = valueAt(speed, n);
}

// Serves both tables, as it needs only a kind member. The first match wins, so a second row with
// the same kind would have no effect. The pointer leads into a constant table and stays valid for
// the whole run.
template <typename Row, std::size_t N>
const Row* findRow(const std::array<Row, N>& rows, int kind) {
    for (const Row& row : rows) {
        if (row.kind == kind) return &row;
    }
    return nullptr;
}

int mainRowKind(int kind) {
    for (int stronger : kMainStrongerForms) {
        // Only listed kinds are mapped. Any other number, 1002 for example, passes through
        // unchanged and is looked up as it is.
        if (stronger == kind) return kind - kStrongerFormOffset;
    }
    return kind;
}

}  // namespace

void loadMonsterData(MonsterStatBlock& block, int kind, int level) {
    // Clearing comes before the lookup, so a kind without a row leaves zeros in the cleared fields
    // instead of the previous monster's values. It also supplies the zero for every cleared field
    // the row does not name, such as the stun of kind 1.
    clearBlock(block);
    const MainRow* row = findRow(kMainRows, mainRowKind(kind));
    if (row == nullptr) return;

    // A level well outside the waves' range (a damaged save) must not overflow the step count.
    const long long n = static_cast<long long>(level) - 1;
    writeCommon(block, row->hp, row->attack, row->range, row->speed, n);
    block.gf_monExp = valueAt(row->exp, n);
    block.gf_monScore = valueAt(row->score, n);
    block.gf_monGold = valueAt(row->gold, n);
    // Runs last, so a term that named one of the fields written above would replace its value. No
    // row does so now.
    writeTerms(block, row->other, n);
}

// Works like loadMonsterData() with the tower's table, but pays nothing and looks the kind up
// unmapped: 1001 has its own row here, with 1100 hp at level 1 against 1000 for kind 1.
void loadMonster02Data(MonsterStatBlock& block, int kind, int level) {
    // Needed for the rewards as well: a block last filled for the main mode would otherwise carry
    // its experience, score, gold and bonus into the tower.
    clearBlock(block);
    const TowerRow* row = findRow(kTowerRows, kind);
    // Kinds 13 and 39 have main-mode rows but none written out under those numbers for the tower.
    if (row == nullptr) return;

    const long long n = static_cast<long long>(level) - 1;
    // Boss 101 at level 11 has n = 10, which gives 220000 + 22000 x 10 = 440000 hp and 5000 + 500
    // x 10 = 10000 attack.
    writeCommon(block, row->hp, row->attack, row->range, row->speed, n);
    writeTerms(block, row->other, n);
}

}  // namespace gravenook
