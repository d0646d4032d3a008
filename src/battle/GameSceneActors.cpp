// The battle's actors: the hero's layer, the pools of monsters and shots, the servant and the
// time-out reaper. The pools are made once and live as long as the battle.
#include "battle/BattleDepth.h"
#include "battle/GameScene.h"
#include "battle/enemies/Enemy.h"
#include "battle/hero/Bullet.h"
#include "platform/scene/SkeletonNode.h"

namespace gravenook {
namespace {

constexpr gn::Vec2 kGhostPosition{1400, 396};
constexpr float kGhostScale = 0.85f;

}  // namespace

void GameScene::initSprite() {
    gp_valtrixLayer = gn::Node::create();
    gp_valtrixLayer->setName("valtrixLayer");
    addChild(gp_valtrixLayer.get(), depth::kActors);

    gv_enemies.clear();
    gv_enemies.reserve(kEnemyPoolSize);
    for (int i = 0; i < kEnemyPoolSize; ++i) {
        gv_enemies.emplace_back(Enemy::create(this));
        gv_enemies.back()->placeInPool(i);
    }
    gv_bullets.clear();
    gv_bullets.reserve(kBulletPoolSize);
    for (int i = 0; i < kBulletPoolSize; ++i) {
        gv_bullets.emplace_back(Bullet::create(this));
        gv_bullets.back()->placeInPool(i);
    }
}

void GameScene::initUnit() {
    // The servant's image or skeleton comes with the servant's attacks.
}

void GameScene::initGhost() {
    gp_ghost = gn::SkeletonNode::createWithFile("Mo_M1002.json", "Mo_M1002.atlas");
    if (!gp_ghost) return;
    gp_ghost->setName("ghost");
    (void)gp_ghost->setAnimation(0, "Mv", true);
    gp_ghost->setPosition(kGhostPosition);
    gp_ghost->setScale(kGhostScale);
    gp_ghost->setVisible(false);
    addChild(gp_ghost.get(), depth::kActors);
}

void GameScene::removeSprite(gn::Node* node) {
    if (node) removeChild(node, true);
}

}  // namespace gravenook
