// The servant table: an equipped servant's own battle stats and the bonus words it lends the
// hero. Every screen that shows or uses a servant keeps a ServantStatBlock and fills it here, so
// the battle, the lobby, the result screen and the shop always agree on the numbers.
#pragma once

namespace gravenook {

// The servant's stats as the screens keep them, under the names the screens use. All zero in a
// freshly built screen; a fill writes only the servant's own four fields and its bonus words.
struct ServantStatBlock {
    float gf_unitAttack = 0.0f;      // damage of one servant attack
    float gf_unitAttackTime = 0.0f;  // seconds between attacks (the shop keeps its display value)
    float gf_unitCritical = 0.0f;    // critical-hit chance, percent
    float gf_unitMoveTime = 0.0f;    // walk-in and dash duration, seconds; 0 for servants that stay

    // Bonuses lent to the hero, read by the hero table unless noted.
    float abilityUN_exp = 0.0f;        // percent added to the experience bonus
    float abilityUN_speed = 0.0f;      // added to the running scroll speed (half to the firing one)
    float abilityUN_hp = 0.0f;         // added to the hero's HP
    float abilityUN_soulMp = 0.0f;     // percent added to a soul orb's MP
    float abilityUN_gold = 0.0f;       // percent added to the gold bonus
    float abilityUN_skill = 0.0f;      // percent added to the skill damage
    float abilityUN_score = 0.0f;      // percent added to the score bonus
    float abilityUN_critical = 0.0f;   // points added to the critical chance
    float abilityUN_attack = 0.0f;     // percent added to the attack
    float abilityUN_pick = 0.0f;       // percent added to the pick-up box
    float abilityUN_hpRecover = 0.0f;  // HP regained per second
    float abilityUN_fireTime = 0.0f;   // seconds taken off the fire time
    float abilityUN_mpRecover = 0.0f;  // MP regained per second
    float abilityUN_revive = 0.0f;     // revives per battle (read by the battle)
    float abilityUN_reviveHp = 0.0f;   // HP after that revive, percent of the maximum (battle)
    float abilityUN_defense = 0.0f;    // percent taken off every hit on the hero (battle)
    float abilityUN_mpCost = 0.0f;     // percent taken off the skill and booster MP costs
};

// The servant number of a servant slot 1 to 15 (slots go in groups of three: 1-3, 11-13, 21-23,
// 31-33, 41-43). Slot 0 and anything outside the fifteen slots give 0, which is no servant.
[[nodiscard]] int servantNumForSlot(int slot);

// The save-store index under which a servant number's level, ability level ("DB_UnitLife") and
// experience are kept. Defined for every number, known or not, because the screens read the
// ability level before every fill whatever the number is.
[[nodiscard]] int servantStoreIndex(int servantNum);

// The table itself, used unchanged by the battle, the lobby and the result screen. abilityLv is
// "DB_UnitLife" at servantStoreIndex(servantNum), read by the caller (the battle logs it and the
// number before the call). An unknown number writes nothing and gives false. Levels and ability
// levels are not range-checked: level 0 or ability level 0 just extend the same lines.
bool loadServantData(ServantStatBlock& block, int servantNum, int level, int abilityLv);

// The shop's copy: a servant not yet owned (level 0) is shown at level 1, and the attack interval
// is turned into the shop's display figure 100 - 10 x seconds, also when the number is unknown
// (then on whatever the block held).
void loadServantDataShop(ServantStatBlock& block, int servantNum, int level, int abilityLv);

}  // namespace gravenook
