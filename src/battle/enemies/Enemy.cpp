#include "battle/enemies/Enemy.h"

#include "battle/BattleDepth.h"
#include "battle/BattleNodes.h"
#include "battle/GameScene.h"
#include "platform/scene/Sprite.h"

namespace gravenook {

Enemy* Enemy::create(GameScene* scene) {
    return gn::makeAutoreleased<Enemy>(&Enemy::initWithGame, scene);
}

bool Enemy::initWithGame(GameScene* scene) {
    gp_scene = scene;
    gb_active = false;
    gb_skill = false;
    return true;
}

void Enemy::update() {}

void Enemy::launch(int kind, gn::Vec2 position, float scale, const MonsterStatBlock& stats) {
    rearm();
    gb_active = true;
    gb_dead = false;
    gb_skill = false;
    gi_kind = kind;
    gb_boss = isBossKind(kind);
    gt_spawn = position;
    gf_scale = scale;
    gf_maxHp = gf_hp = stats.gf_monHp;
    gf_attackBase = gf_attack = stats.gf_monAttack;
    gf_range = stats.gf_monRange;
    gf_speedBase = gf_speed = stats.gf_monSpeed;
    // The play layer owns the holder; without one there is nothing to keep it alive.
    gp_holder = {};
    if (!gp_scene || !gp_scene->gp_playLayer) return;
    gn::Sprite* holder = fileOrEmpty("null.png");
    holder->setPosition(position);
    holder->setScale(scale);
    gp_scene->gp_playLayer->addChild(holder, depth::kMonsterHolders);
    gp_holder = holder;
}

}  // namespace gravenook
