// What the hero's side of the fight calls in the parts of the battle built on it: the servant's
// attack cycle and its hits, the skill and the booster, the battle items and their revives, the
// mission counters of the hero's actions. Least bodies, each doing only
// what the hero's side needs of it until its own part of the battle fills it.
#include "battle/GameScene.h"

namespace gravenook {

void GameScene::UnitAttack(float /*dt*/) {
    // One attack cycle of the equipped servant.
}

void GameScene::UnitAttackAni() {
    // The hit step of a servant's attack cycle.
}

void GameScene::UnitDamage(gn::Sprite* /*anchor*/) {
    // One area hit of the servant.
}

void GameScene::SkillIn() {
    // The hero's skill, when the mana allows.
}

void GameScene::BoosterIn() {
    // The booster, when the mana allows.
}

void GameScene::itemSkill(int id) {
    // The revives bring the hero back on their own until the items are built: alive, full
    // health, and the battle's step and scroll running again.
    if (id != 8 && id != 33) return;
    gi_knightState = kKnightAlive;
    knightHP_Damage(-gf_maxHp);
    schedule(&GameScene::step);
    schedule(&GameScene::bgLoop);
}

void GameScene::itemSkillEnd(int /*id*/) {
    // The end of a battle item's timed effect.
}

void GameScene::heroMission(HeroAction /*action*/) {
    // The mission counters of the hero's actions.
}

}  // namespace gravenook
