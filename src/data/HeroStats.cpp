// Hero rows: linear in the level and the upgrades, with three level tiers for the values that
// jump at levels 30 and 50. The attack factor, the fire time and the run speeds are worked out
// in double and everything else in float, because the panels show these figures and players
// compare them; a different order of rounding would change what they see.
#include "data/HeroStats.h"

#include <array>
#include <optional>

namespace gravenook {
namespace {

constexpr int kSecondTierLevel = 30;
constexpr int kThirdTierLevel = 50;
// The base of every stat is ten level steps' worth, so level 1 already has 10 x the step.
constexpr int kBaseSteps = 10;

constexpr float kBoosterBaseSpeed = 13.0f;  // points per frame
constexpr float kBoosterSeconds = 1.0f;
constexpr float kUpgrade4PercentPerLevel = 3.0f;   // skill damage and booster speed
constexpr float kUpgrade3PercentPerLevel = 10.0f;  // MP per soul orb
constexpr float kUpgrade7PointsPerLevel = 2.0f;    // chance of doubled gold
constexpr float kUpgrade8PointsPerLevel = 5.0f;    // experience bonus
constexpr int kMagazineFractionPerUpgrade = 10;    // upgrade 5 adds a tenth of the base magazine
constexpr double kRunSpeedPerLevel = 0.04;         // points per frame
constexpr double kFireRunSpeedPerLevel = 0.02;
constexpr double kFireRunSpeedShareOfServant = 0.5;
constexpr double kPercent = 0.01;
constexpr float kPercentDivisor = 100.0f;
constexpr float kFireTimeDisplayBase = 100.0f;
constexpr float kFireTimeDisplayPerSecond = 10.0f;

// A value per level tier: below 30, 30 to 49, 50 and above.
struct Tiered {
    float tier1 = 0.0f;
    float tier2 = 0.0f;
    float tier3 = 0.0f;

    constexpr float at(int tier) const { return tier == 0 ? tier1 : tier == 1 ? tier2 : tier3; }
};

constexpr Tiered flat(float value) {
    return {value, value, value};
}

struct CriticalByHp {
    Tiered lowHp;  // added to the servant's critical bonus below half HP
    float highHp;  // added to it from half HP up
};

// A hero's own talents, on top of the shared formulas; zero where a hero has none.
struct HeroTalents {
    Tiered skillBonusPercent{};  // extra skill damage, percent
    Tiered scoreBonus{};
    Tiered goldBonus{};
    Tiered hpRecover{};
    Tiered mpRecover{};
    // Fields only one hero writes; for the others they keep whatever they held.
    std::optional<Tiered> soulHp{};
    std::optional<CriticalByHp> criticalByHp{};
};

struct HeroRow {
    ValtrixType kind;
    int hpStep;  // HP per level and per HP upgrade
    float jumpSeconds;
    float jumpHeight;
    int attackStep;  // attack per level and per attack upgrade
    double fireSeconds;
    float skillMultiplier;  // skill damage in shots
    float skillMp;
    float boosterMp;
    float maxMp;
    Tiered soulMp;
    float critical;
    int magazine;
    double runSpeed;
    double fireRunSpeed;
    Tiered pickWidth;
    Tiered pickHeight;
    HeroTalents talents;
};

// clang-format off
constexpr std::array<HeroRow, 6> kHeroRows{{
    // kind, HP step, jump seconds and height, attack step, fire seconds, skill multiplier,
    // skill MP, booster MP, maximum MP; soul MP, critical, magazine, run and fire-run speeds,
    // pick-up width and height; talents.
    {ValtrixType::Zizere,   1000, 0.8f,  170.0f, 14, 0.09, 48.0f, 4500.0f, 2000.0f, 10000.0f,
     flat(150.0f),              10.0f, 50, 11.0, 7.6, flat(45.0f),           flat(146.0f),
     {.skillBonusPercent = {0.0f, 0.0f, 100.0f}, .scoreBonus = {10.0f, 20.0f, 30.0f}}},
    {ValtrixType::Veronica, 840,  0.85f, 185.0f, 11, 0.07, 48.0f, 4000.0f, 2000.0f, 10000.0f,
     flat(150.0f),              20.0f, 80, 12.0, 7.9, flat(45.0f),           flat(146.0f),
     {.goldBonus = {30.0f, 50.0f, 80.0f}}},
    {ValtrixType::Karmina,  920,  0.8f,  170.0f, 22, 0.13, 42.0f, 5500.0f, 2000.0f, 10000.0f,
     flat(150.0f),              15.0f, 40, 11.0, 7.6, flat(45.0f),           flat(146.0f),
     {.soulHp = Tiered{15.0f, 30.0f, 50.0f}}},
    {ValtrixType::Zion,     780,  0.77f, 165.0f, 18, 0.11, 52.0f, 6500.0f, 2000.0f, 13000.0f,
     {195.0f, 225.0f, 270.0f},  10.0f, 50, 10.5, 7.4, flat(55.0f),           flat(150.0f),
     {}},
    {ValtrixType::Cavalis,  880,  0.85f, 185.0f, 14, 0.08, 70.0f, 5800.0f, 2000.0f, 13000.0f,
     flat(150.0f),              15.0f, 60, 12.0, 7.9, {90.0f, 135.0f, 180.0f}, {292.0f, 365.0f, 438.0f},
     {.criticalByHp = CriticalByHp{{30.0f, 45.0f, 65.0f}, 15.0f}}},
    {ValtrixType::Asharan,  1200, 0.82f, 180.0f, 20, 0.11, 58.0f, 6500.0f, 2500.0f, 10000.0f,
     flat(150.0f),              15.0f, 50, 11.0, 7.6, flat(45.0f),           flat(146.0f),
     {.hpRecover = {200.0f, 400.0f, 800.0f}, .mpRecover = {100.0f, 150.0f, 300.0f}}},
}};
// clang-format on

const HeroRow* findHeroRow(int hero) {
    for (const HeroRow& row : kHeroRows) {
        if (static_cast<int>(row.kind) == hero) return &row;
    }
    return nullptr;
}

int heroTier(int level) {
    if (level >= kThirdTierLevel) return 2;
    if (level >= kSecondTierLevel) return 1;
    return 0;
}

float lessPercent(float cost, float percent) {
    return cost - cost * percent / kPercentDivisor;
}
float morePercent(float value, float percent) {
    return value + value * percent / kPercentDivisor;
}

}  // namespace

bool applyValtrixTable(HeroStatBlock& b, int hero, int level, const HeroUpgradeInputs& up,
                       const ServantStatBlock& sv) {
    const HeroRow* row = findHeroRow(hero);
    if (row == nullptr) return false;

    // Levels come from the save store; 64-bit steps keep a damaged value from overflowing.
    const long long n = static_cast<long long>(level) - 1;
    const int tier = heroTier(level);
    const float u1 = up.gf_upgrade[0];
    const float u2 = up.gf_upgrade[1];
    const float u3 = up.gf_upgrade[2];
    const float u4 = up.gf_upgrade[3];
    const float u5 = up.gf_upgrade[4];
    const float u7 = up.gf_upgrade[6];

    // Each upgrade of HP or attack adds one level step, i.e. 10 % of the level-1 value.
    const long long h = row->hpStep;
    b.gf_hp = static_cast<float>(h * n) + static_cast<float>(h) * u2 + static_cast<float>(kBaseSteps * h) +
              sv.abilityUN_hp;
    b.gf_jumpTime = row->jumpSeconds;
    b.gf_jumpHeight = row->jumpHeight;

    const long long a = row->attackStep;
    const float attackBeforeServant =
        static_cast<float>(a * n) + static_cast<float>(a) * u1 + static_cast<float>(kBaseSteps * a);
    const double servantAttackFactor = 1.0 + static_cast<double>(sv.abilityUN_attack) * kPercent;
    b.gf_attack = static_cast<float>(static_cast<double>(attackBeforeServant) * servantAttackFactor);
    b.gf_fireTime = static_cast<float>(row->fireSeconds - static_cast<double>(sv.abilityUN_fireTime));

    const float skillPercent =
        kUpgrade4PercentPerLevel * u4 + sv.abilityUN_skill + row->talents.skillBonusPercent.at(tier);
    const float skillBase = b.gf_attack * row->skillMultiplier;
    b.gf_skillDamage = skillBase + skillBase * skillPercent / kPercentDivisor;

    b.gf_boosterSpeed = morePercent(kBoosterBaseSpeed, kUpgrade4PercentPerLevel * u4);
    b.gf_boosterTime = kBoosterSeconds;

    b.gf_skillMp = lessPercent(row->skillMp, sv.abilityUN_mpCost);
    b.gf_boosterMp = lessPercent(row->boosterMp, sv.abilityUN_mpCost);
    b.gf_mp = row->maxMp;
    b.gf_soulMp = morePercent(row->soulMp.at(tier), sv.abilityUN_soulMp + kUpgrade3PercentPerLevel * u3);

    b.gf_critical = row->critical + sv.abilityUN_critical;
    if (row->talents.criticalByHp) {
        b.gf_criticalLowHp = sv.abilityUN_critical + row->talents.criticalByHp->lowHp.at(tier);
        b.gf_criticalHighHp = sv.abilityUN_critical + row->talents.criticalByHp->highHp;
    }

    const int g = row->magazine;
    b.gf_magazine = static_cast<float>(g) + static_cast<float>(g / kMagazineFractionPerUpgrade) * u5;

    const double servantSpeed = static_cast<double>(sv.abilityUN_speed);
    b.gf_runSpeed =
        static_cast<float>(row->runSpeed + kRunSpeedPerLevel * static_cast<double>(n) + servantSpeed);
    b.gf_fireRunSpeed =
        static_cast<float>(row->fireRunSpeed + kFireRunSpeedPerLevel * static_cast<double>(n) +
                           kFireRunSpeedShareOfServant * servantSpeed);

    b.gf_pickWidth = morePercent(row->pickWidth.at(tier), sv.abilityUN_pick);
    b.gf_pickHeight = morePercent(row->pickHeight.at(tier), sv.abilityUN_pick);

    b.gf_soulDouble = kUpgrade7PointsPerLevel * u7;
    b.gf_itemBox = 1.0f + up.gf_itemBoxBuy;

    b.gf_scoreBonus = static_cast<float>(n) + sv.abilityUN_score + row->talents.scoreBonus.at(tier);
    b.gf_expBonus = kUpgrade8PointsPerLevel * up.gf_upgrade8 + sv.abilityUN_exp;
    b.gf_goldBonus = sv.abilityUN_gold + row->talents.goldBonus.at(tier);
    if (row->talents.soulHp) b.gf_soulHp = row->talents.soulHp->at(tier);

    b.gf_hpRecover = sv.abilityUN_hpRecover + row->talents.hpRecover.at(tier);
    b.gf_mpRecover = sv.abilityUN_mpRecover + row->talents.mpRecover.at(tier);
    return true;
}

void loadValtrixDataBattle(HeroStatBlock& block, int hero, int level, const HeroUpgradeInputs& upgrades,
                           const ServantStatBlock& servant) {
    applyValtrixTable(block, hero, level, upgrades, servant);
    block.gf_maxHp = block.gf_hp;
    block.gf_maxMp = block.gf_mp;
}

void loadValtrixDataDisplay(HeroStatBlock& block, int hero, int level, const HeroUpgradeInputs& upgrades,
                            const ServantStatBlock& servant) {
    applyValtrixTable(block, hero, level, upgrades, servant);
    block.gf_fireTime = kFireTimeDisplayBase - kFireTimeDisplayPerSecond * block.gf_fireTime;
}

}  // namespace gravenook
