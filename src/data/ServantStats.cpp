// Servant rows: attack and interval grow with the servant's level, the bonuses with its ability
// level, and every bonus has a higher base once the servant reaches the top level.
#include "data/ServantStats.h"

#include "data/ServantSlots.h"

#include <array>
#include <cstddef>

namespace gravenook {
namespace {

constexpr int kSlotsPerGroup = 3;
constexpr int kNumbersPerGroup = 10;
// Servant levels end at 30; the top level raises every bonus's base.
constexpr int kTopTierLevel = 30;
constexpr float kShopDisplayBase = 100.0f;
constexpr float kShopDisplayPerSecond = 10.0f;

// Store index = number - offset for the numbers in [first, last]; any other number is its own
// index (which is also how numbers 1 to 3 come out).
struct StoreIndexRange {
    int first;
    int last;
    int offset;
};

constexpr std::array<StoreIndexRange, 4> kStoreIndexRanges{{
    {11, 19, 7},
    {21, 29, 14},
    {31, 39, 21},
    {41, 49, 28},
}};

// One bonus word: base + perAbility x d, d = ability level - 1, with its own base at the top
// level. Computed in double and stored as float.
struct ServantBonus {
    float ServantStatBlock::*word = nullptr;
    double base = 0.0;
    double topLevelBase = 0.0;
    double perAbility = 0.0;
};

constexpr std::size_t kMaxBonuses = 3;

struct ServantRow {
    int number = 0;
    int attackBase = 0;  // damage at level 1
    int attackPerLevel = 0;
    double intervalSeconds = 0.0;  // at level 1
    double intervalPerLevel = 0.0;
    float critical = 0.0f;
    float moveSeconds = 0.0f;
    std::array<ServantBonus, kMaxBonuses> bonuses{};  // written in this order; unused: no word
};

using S = ServantStatBlock;

// clang-format off
constexpr std::array<ServantRow, 15> kServantRows{{
    {1, 280, 28, 0.7, 0.0, 10.0f, 0.7f, {{{&S::abilityUN_exp, 10.0, 22.0, 2.0}}}},
    {2, 300, 30, 0.5, 0.0, 15.0f, 0.5f, {{{&S::abilityUN_speed, 0.1, 0.32, 0.06}}}},
    {3, 4760, 476, 6.8, -0.04, 20.0f, 0.5f, {{{&S::abilityUN_hp, 8000.0, 11000.0, 1000.0}}}},
    {11, 240, 24, 0.6, 0.0, 10.0f, 0.0f, {{{&S::abilityUN_soulMp, 5.0, 7.5, 0.5}}}},
    {12, 900, 90, 1.8, -0.01, 15.0f, 1.0f, {{{&S::abilityUN_gold, 5.0, 11.0, 1.0}}}},
    {13, 2880, 288, 4.8, -0.03, 20.0f, 0.0f, {{{&S::abilityUN_skill, 30.0, 36.4, 1.2}}}},
    {21, 320, 32, 0.8, 0.0, 10.0f, 1.0f, {{{&S::abilityUN_score, 5.0, 7.5, 0.5}}}},
    {22, 1500, 150, 3.0, -0.02, 15.0f, 0.0f, {{{&S::abilityUN_critical, 5.0, 7.6, 0.8}}}},
    {23, 2400, 240, 6.0, -0.03, 20.0f, 0.0f, {{{&S::abilityUN_attack, 8.0, 10.5, 0.5}}}},
    {31, 100, 10, 0.1, 0.0, 25.0f, 0.45f,
     {{{&S::abilityUN_pick, 120.0, 150.0, 0.0}, {&S::abilityUN_hpRecover, 200.0, 340.0, 20.0}}}},
    {32, 2600, 260, 3.6, -0.03, 25.0f, 0.0f,
     {{{&S::abilityUN_fireTime, 0.02, 0.03, 0.0}, {&S::abilityUN_mpRecover, 100.0, 126.0, 8.0}}}},
    {33, 2160, 216, 2.8, -0.03, 25.0f, 0.0f,
     {{{&S::abilityUN_revive, 1.0, 1.0, 0.0},
       {&S::abilityUN_reviveHp, 50.0, 75.0, 0.0},
       {&S::abilityUN_attack, 12.0, 14.7, 0.7}}}},
    {41, 1120, 112, 0.8, 0.0, 30.0f, 1.0f,
     {{{&S::abilityUN_defense, 40.0, 60.0, 0.0}, {&S::abilityUN_hp, 30000.0, 39600.0, 1800.0}}}},
    {42, 6150, 615, 3.8, -0.01, 30.0f, 0.0f,
     {{{&S::abilityUN_mpCost, 40.0, 60.0, 0.0}, {&S::abilityUN_skill, 60.0, 80.0, 5.0}}}},
    {43, 13200, 1320, 7.8, -0.02, 30.0f, 0.0f,
     {{{&S::abilityUN_attack, 25.0, 35.0, 0.0}, {&S::abilityUN_critical, 25.0, 35.0, 0.0}}}},
}};
// clang-format on

const ServantRow* findServantRow(int servantNum) {
    for (const ServantRow& row : kServantRows) {
        if (row.number == servantNum) return &row;
    }
    return nullptr;
}

}  // namespace

int servantNumForSlot(int slot) {
    if (!isServantSlot(slot)) return 0;
    const int index = slot - 1;
    return kNumbersPerGroup * (index / kSlotsPerGroup) + index % kSlotsPerGroup + 1;
}

int servantStoreIndex(int servantNum) {
    for (const StoreIndexRange& range : kStoreIndexRanges) {
        if (servantNum >= range.first && servantNum <= range.last) return servantNum - range.offset;
    }
    return servantNum;
}

bool loadServantData(ServantStatBlock& block, int servantNum, int level, int abilityLv) {
    const ServantRow* row = findServantRow(servantNum);
    if (row == nullptr) return false;

    // Both levels come from the save store; 64-bit steps keep a damaged value from overflowing.
    const long long n = static_cast<long long>(level) - 1;
    const long long d = static_cast<long long>(abilityLv) - 1;
    const bool topLevel = level >= kTopTierLevel;

    block.gf_unitAttack = static_cast<float>(row->attackBase + row->attackPerLevel * n);
    block.gf_unitAttackTime =
        static_cast<float>(row->intervalSeconds + row->intervalPerLevel * static_cast<double>(n));
    block.gf_unitCritical = row->critical;
    block.gf_unitMoveTime = row->moveSeconds;
    for (const ServantBonus& bonus : row->bonuses) {
        if (bonus.word == nullptr) break;
        const double base = topLevel ? bonus.topLevelBase : bonus.base;
        block.*bonus.word = static_cast<float>(base + bonus.perAbility * static_cast<double>(d));
    }
    return true;
}

void loadServantDataShop(ServantStatBlock& block, int servantNum, int level, int abilityLv) {
    // A servant the player does not own yet is shown as it would be at level 1.
    const int shownLevel = level == 0 ? 1 : level;
    loadServantData(block, servantNum, shownLevel, abilityLv);
    block.gf_unitAttackTime = kShopDisplayBase - kShopDisplayPerSecond * block.gf_unitAttackTime;
}

}  // namespace gravenook
