// A pool entry's binding, its return to the pool and the small animation states that the
// launch and the monsters' behaviour share.
#include "battle/enemies/Enemy.h"

#include "battle/GameScene.h"
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/scene/SkeletonNode.h"

#include <array>

namespace gravenook {
namespace {

// Where a freed holder waits, off the right edge, until the graph lets it go.
constexpr gn::Vec2 kParkedPosition{1400, 172};
constexpr int kSummonedTrapKind = 39;
constexpr int kGrabberKind = 21;

struct BossStation {
    int kind;  // the base form; the stronger form (+1000) shares the row
    const char* sound;
    float stationX;
};
constexpr std::array<BossStation, 4> kBossStations{{
    {101, "ME03.wav", 700},
    {102, "ME04.wav", 1000},
    {103, "ME03.wav", 1050},
    {104, "ME12.wav", 850},
}};
constexpr float kDashSeconds = 0.8f;
constexpr float kAuraBossWalkDelaySeconds = 0.8f;

const BossStation* stationOf(int kind) {
    const int base = kind > kStrongerFormOffset ? kind - kStrongerFormOffset : kind;
    for (const BossStation& row : kBossStations) {
        if (row.kind == base) return &row;
    }
    return nullptr;
}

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

void Enemy::update() {}

void Enemy::damage(float /*amount*/) {}

void Enemy::destroy() {
    // The rewards and the death motion come with the monsters' deaths; until then a death
    // gives the entry straight back.
    death();
}

void Enemy::dashAnimation() {
    const BossStation* station = stationOf(gi_kind);
    gn::Node* holder = gp_holder.get();
    if (!station || !holder) return;
    gn::audio().playEffect(station->sound, false, 1.0f, 0.0f, 1.0f);
    if (gi_kind == 104 || gi_kind == 1104) {
        stAnimation();
        holder->runAction(gn::Sequence::create(gn::DelayTime::create(kAuraBossWalkDelaySeconds),
                                               gn::CallFunc::create([this] { mvAnimation(); })));
    }
    holder->runAction(gn::Sequence::create(gn::EaseExponentialOut::create(gn::MoveTo::create(
                                               kDashSeconds, {station->stationX, holder->getPositionY()})),
                                           gn::CallFunc::create([this] { endAnimation(); })));
    gb_dash = true;
}

void Enemy::stAnimation() {
    if (gn::SkeletonNode* spine = gp_spine.get()) (void)spine->setAnimation(0, "St", false);
}

void Enemy::mvAnimation() {
    if (gn::SkeletonNode* spine = gp_spine.get()) (void)spine->setAnimation(0, "Mv", true);
}

void Enemy::endAnimation() {
    gb_attack = false;
    gb_dash = false;
    gb_act = false;
}

}  // namespace gravenook
