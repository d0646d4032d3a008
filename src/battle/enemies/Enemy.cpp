// A pool entry's binding and its return to the pool.
#include "battle/enemies/Enemy.h"

#include "battle/GameScene.h"
#include "platform/scene/SkeletonNode.h"

namespace gravenook {
namespace {

// Where a freed holder waits, off the right edge, until the graph lets it go.
constexpr gn::Vec2 kParkedPosition{1400, 172};

void removeWithCleanup(gn::Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
}

}  // namespace

Enemy* Enemy::create(GameScene* scene) {
    return gn::makeAutoreleased<Enemy>(&Enemy::initWithGame, scene);
}

bool Enemy::initWithGame(GameScene* scene) {
    gp_scene = scene;
    gb_active = false;
    gb_skill = false;
    return true;
}

void Enemy::death() {
    if (gi_kind == kSummonedTrapKind) {
        if (gp_scene) gp_scene->gf_slow = 0;
        if (gn::Node* holder = gp_holder.get()) holder->stopAllActions();
    }
    enemyDead();
    enemyRemove();
}

void Enemy::enemyDead() {
    gb_attack = false;
    gb_dead = false;
    gb_active = false;
    if (gn::Node* holder = gp_holder.get()) {
        holder->setVisible(false);
        holder->setPosition(kParkedPosition);
    }
    if (gn::SkeletonNode* spine = gp_spine.get()) spine->setVisible(false);
}

void Enemy::enemyRemove() {
    // What a launch made: the grabber's leap effect beside the holder on the play layer, the
    // shield or the aura on the holder, the skeleton, then the holder. A boss's skill effect in
    // gp_effect belongs to its skill, which ends it; the entry only forgets it.
    if (gi_kind == kGrabberKind || gi_kind == kGrabberKind + kStrongerFormOffset) {
        removeWithCleanup(gp_effect.get());
    }
    removeWithCleanup(gp_effect2.get());
    removeWithCleanup(gp_effect3.get());
    removeWithCleanup(gp_spine.get());
    removeWithCleanup(gp_holder.get());
    gp_effect = {};
    gp_effect2 = {};
    gp_effect3 = {};
    gp_spine = {};
    gp_holder = {};
}

void Enemy::BossStart() {
    gb_dead = false;
}

}  // namespace gravenook
