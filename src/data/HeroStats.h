// The hero table: a hero kind, level, upgrades and the equipped servant's bonuses give the hero's
// battle stats. The battle runs on them; the lobby and the result screen show a few of them, so
// all three fill the same HeroStatBlock here and differ only in their last step.
#pragma once

#include "data/ServantStats.h"

#include <array>

namespace gravenook {

// The hero kinds (`valtrixType`), as stored in "DB_Choice".
enum class ValtrixType : int { Zizere = 1, Veronica = 2, Karmina = 3, Zion = 4, Cavalis = 5, Asharan = 6 };
inline constexpr int kHeroCount = static_cast<int>(ValtrixType::Asharan);

constexpr int kUpgradeSlotsInArray = 7;

// The upgrade levels a screen sets before the fill (0 to 30 each; 0 where a screen does not
// read them). Upgrade 6 is not read by the table: the battle items use it.
struct HeroUpgradeInputs {
    std::array<float, kUpgradeSlotsInArray> gf_upgrade{};  // upgrades 1 to 7 at indices 0 to 6
    float gf_upgrade8 = 0.0f;                              // upgrade 8: experience bonus
    float gf_itemBoxBuy = 0.0f;                            // 1 once the second item box is bought
};

// The hero's stats under the names the screens use. A fill writes only what the hero's row sets;
// everything else keeps its value (all zero in a freshly built screen).
struct HeroStatBlock {
    float gf_maxHp = 0.0f;           // set by the battle's copy only
    float gf_hp = 0.0f;              // full HP after the fill
    float gf_jumpTime = 0.0f;        // seconds
    float gf_jumpHeight = 0.0f;      // points
    float gf_attack = 0.0f;          // damage of one shot
    float gf_fireTime = 0.0f;        // seconds between shots; lobby and result: the display figure
    float gf_skillDamage = 0.0f;     // base damage of the skill
    float gf_boosterSpeed = 0.0f;    // scroll speed added by the booster, points per frame
    float gf_boosterTime = 0.0f;     // seconds
    float gf_skillMp = 0.0f;         // MP cost of the skill
    float gf_boosterMp = 0.0f;       // MP cost of the booster
    float gf_maxMp = 0.0f;           // set by the battle's copy only
    float gf_mp = 0.0f;              // full MP after the fill
    float gf_soulMp = 0.0f;          // MP restored by one soul orb
    float gf_critical = 0.0f;        // critical chance, percent
    float gf_magazine = 0.0f;        // shots per magazine
    float gf_runSpeed = 0.0f;        // scroll speed while running, points per frame
    float gf_fireRunSpeed = 0.0f;    // scroll speed while firing, points per frame
    float gf_pickWidth = 0.0f;       // field-item pick-up box, points
    float gf_pickHeight = 0.0f;      // points
    float gf_soulDouble = 0.0f;      // percent chance that a gold gain is doubled
    float gf_itemBox = 0.0f;         // item boxes, 1 or 2
    float gf_scoreBonus = 0.0f;      // percent added to the run's score at the hand-over
    float gf_expBonus = 0.0f;        // percent added to the run's experience
    float gf_goldBonus = 0.0f;       // percent added to the run's gold
    float gf_soulHp = 0.0f;          // Karmina only: HP per soul orb, percent of gf_attack
    float gf_criticalLowHp = 0.0f;   // Cavalis only: critical chance below half HP
    float gf_criticalHighHp = 0.0f;  // Cavalis only: critical chance from half HP up
    float gf_hpRecover = 0.0f;       // HP regained per second
    float gf_mpRecover = 0.0f;       // MP regained per second
};

// The table without a screen's last step. A hero kind outside 1 to 6 writes nothing and gives
// false; levels are not range-checked (below 30 is the first tier, from 50 on the third).
// The servant block must have been filled first: only its bonus words are read.
bool applyValtrixTable(HeroStatBlock& block, int hero, int level, const HeroUpgradeInputs& upgrades,
                       const ServantStatBlock& servant);

// The battle's copy: the table, then the maxima taken from the full HP and MP (also for an
// unknown kind, on whatever the block held).
void loadValtrixDataBattle(HeroStatBlock& block, int hero, int level, const HeroUpgradeInputs& upgrades,
                           const ServantStatBlock& servant);

// The lobby's and the result screen's copy: the table, then gf_fireTime replaced by the panel's
// figure 100 - 10 x seconds (also for an unknown kind, on whatever the block held). The maxima
// are left alone.
void loadValtrixDataDisplay(HeroStatBlock& block, int hero, int level, const HeroUpgradeInputs& upgrades,
                            const ServantStatBlock& servant);

}  // namespace gravenook
