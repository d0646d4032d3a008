// What the hero's side of the fight calls in the servant: its attack cycle and its hits. Least
// bodies until the servant's attacks are built.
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

}  // namespace gravenook
