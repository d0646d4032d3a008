// The battle's frame step: shots, then monsters, in pool order. Field items and the skill and
// booster buttons' lit state join it with the hero's combat.
#include "battle/GameScene.h"
#include "battle/enemies/Enemy.h"
#include "battle/hero/Bullet.h"

namespace gravenook {

void GameScene::step(float /*dt*/) {
    for (const auto& bullet : gv_bullets) {
        if (bullet->gb_active) bullet->update();
    }
    for (const auto& enemy : gv_enemies) {
        if (enemy->gb_active) enemy->update();
    }
}

}  // namespace gravenook
