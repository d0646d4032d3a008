// The monster tables: every monster's stats for a kind and a level, one table for the main mode
// and time attack and one for the tower floors. The battle keeps one MonsterStatBlock, fills it
// before every spawn and hands it to the pooled monster.
#pragma once

namespace gravenook {

// Monster kinds the battle names in code rather than through the wave table.
constexpr int kTimeOutReaperKind = 1000;   // sent by the battle clock when a wave's time runs out
constexpr int kStrongerFormOffset = 1000;  // a stronger form is its base kind + 1000

// The 27 numbers of a monster, in the order the spawners pass them on.
struct MonsterStatBlock {
    float gf_monHp = 0.0f;
    float gf_monAttack = 0.0f;      // damage of one hit (the reaper: of one strike)
    float gf_monRange = 0.0f;       // reach along x, points
    float gf_monAttackTime = 0.0f;  // the reaper's seconds between strikes
    float gf_monSpeed = 0.0f;       // points per frame
    float gf_monReserved = 0.0f;    // never written
    float gf_monExp = 0.0f;
    float gf_monScore = 0.0f;
    float gf_monGold = 0.0f;
    float gf_monBonus = 0.0f;        // boss kill: percent of the current score
    float gf_monStun = 0.0f;         // seconds the hero is stunned on contact
    float gf_monHoldDamage = 0.0f;   // grabbers
    float gf_monCount = 0.0f;        // grabbers: hold counter
    float gf_monBurnDamage = 0.0f;   // burners: damage per tick
    float gf_monBurnTime = 0.0f;     // burners: seconds
    float gf_monSkillAttack = 0.0f;  // boss skill: percent the attack rises
    float gf_monSkillSpeed = 0.0f;   // boss skill: walking speed meanwhile
    float gf_monDelay = 0.0f;        // kind 39's lifetime, seconds
    float gf_monExtra = 0.0f;        // cleared by every fill, never set
    float gf_monShieldSpeed = 0.0f;  // shielded boss: speed while the shield holds
    float gf_monShield = 0.0f;       // shielded boss: shield points
    float gf_monReserved2 = 0.0f;    // never written
    // Not cleared by a fill: only the kinds that read them write them, so they keep the values
    // of an earlier kind otherwise.
    float gf_monSlow = 0.0f;           // kind 39: how much it slows the hero
    float gf_monGauge = 0.0f;          // boss 104: ability gauge
    float gf_monAbilityDamage = 0.0f;  // boss 104: area damage every 0.1 s
    float gf_monAbilityRange = 0.0f;
    float gf_monAbilityTime = 0.0f;  // seconds
};

// Main mode and time attack (also the kinds 13 and 39 that bosses summon on the tower). Clears
// the block (apart from the fields noted above), then writes the kind's row; a kind without a
// row is left cleared. Levels are not range-checked: every value is a line in the level.
void loadMonsterData(MonsterStatBlock& block, int kind, int level);

// The tower floors: the same clearing, the tower's own rows (no experience, score, gold or bonus).
void loadMonster02Data(MonsterStatBlock& block, int kind, int level);

}  // namespace gravenook
