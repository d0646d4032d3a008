// The servant's attacks. Every gf_unitAttackTime seconds UnitAttack runs one cycle of the
// equipped slot: the steps of its row in kCycles (a sound, the attack animation or the skeleton's
// "Ak", shots, area hits at set times, and one of a few moves of the servant or its effects).
// The cycle keeps no state of its own: what is pending lives in action sequences on the
// servant's nodes, so a cycle that stops the servant's actions also drops the pending hits of
// the last one.
#include "battle/GameScene.h"
#include "battle/PoolHandle.h"
#include "battle/enemies/Enemy.h"
#include "battle/hero/Bullet.h"
#include "data/ServantSlots.h"
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"
#include "shell/FrameAnimation.h"

#include <algorithm>
#include <array>
#include <vector>

namespace gravenook {
namespace {

constexpr int kAttackTag = 0x5e7;  // the restartable attack animation on the servant
constexpr float kFrameSeconds = 0.1f;

// ---- area hits: where each slot's hit lands and how its roll is shared out
enum class Base { Fixed, Servant, Anchor };
struct AreaRow {
    int slot;
    Base base;
    bool fromBaseX;  // the left edge is measured from the base's x, else from 0
    bool fromBaseY;  // the bottom likewise
    gn::Rect area;   // left and bottom as offsets, then width and height
    int divisor;
};
constexpr std::array kAreas{
    AreaRow{3, Base::Servant, true, false, {-100, 150, 200, 600}, 15},
    AreaRow{5, Base::Servant, false, true, {100, -75, 1000, 150}, 3},
    AreaRow{6, Base::Servant, false, true, {100, -150, 1000, 300}, 5},
    AreaRow{7, Base::Anchor, true, true, {-135, -135, 270, 270}, 1},
    AreaRow{8, Base::Fixed, false, false, {600, 150, 400, 400}, 1},
    AreaRow{9, Base::Anchor, true, true, {-200, -200, 400, 400}, 3},
    AreaRow{11, Base::Fixed, false, false, {450, 150, 686, 640}, 3},
    AreaRow{12, Base::Anchor, true, false, {-150, 150, 300, 640}, 3},
    AreaRow{14, Base::Fixed, false, false, {250, 150, 886, 640}, 3},
};
constexpr int kStoppingSlot = 14;  // its hits also stop every monster they reach

// ---- shots: from the servant plus an offset, at a velocity per frame
struct Shot {
    gn::Vec2 offset;
    gn::Vec2 velocity;
};
struct ShotRow {
    int slot;
    std::array<Shot, 7> shots;
    int count;
    int type;
    float divisor;  // of gf_unitAttack, for each shot
};
constexpr gn::Vec2 kAhead{60, 0};
constexpr gn::Vec2 kFast{20, 0};
constexpr std::array kShots{
    ShotRow{1, {Shot{kAhead, kFast}}, 1, kTypeUnit, 1},
    ShotRow{2, {Shot{{60, 20}, kFast}, Shot{kAhead, kFast}, Shot{{60, -20}, kFast}}, 3, kTypeUnit, 3},
    ShotRow{4,
            {Shot{kAhead, {20, 3}}, Shot{kAhead, {20, 2}}, Shot{kAhead, {20, 1}}, Shot{kAhead, kFast},
             Shot{kAhead, {20, -1}}, Shot{kAhead, {20, -2}}, Shot{kAhead, {20, -3}}},
            7,
            kTypeUnit,
            7},
    ShotRow{7, {Shot{kAhead, {10, 0}}}, 1, kTypeUnit, 1},
    ShotRow{10, {Shot{{60, 20}, kFast}, Shot{{60, -20}, kFast}}, 2, kTypeUnit, 2},
    ShotRow{12, {Shot{kAhead, kFast}}, 1, kTypeUnit, 2},
    ShotRow{13, {Shot{{80, 60}, kFast}}, 1, kTypePierce, 1},
};

// ---- the cycles
enum class Body { None, Attack, AttackThrice, SpineAttack };
enum class Move { None, March, Wave, Throw, Cluster };
struct CycleRow {
    const char* sound = nullptr;
    bool stopsServant = false;  // all of the servant's actions stopped first
    Body body = Body::None;
    float hitStepAt = -1;  // UnitAttackAni; below 0: none
    bool shootsAtOnce = false;
    std::array<float, 15> hits{};  // area hits, seconds from the start
    int hitCount = 0;
    bool hitsAfterMove = false;  // the hits count from the end of the servant's first move
    float endAt = -1;            // UnitAttackEnd2; below 0: none
    Move move = Move::None;
    float effectAhead = 0;  // Wave: the effect's distance ahead of the servant
};
constexpr std::array<CycleRow, kLastServantSlot + 1> kCycles{{
    {},
    {.sound = "UE01.wav", .body = Body::Attack, .hitStepAt = 0.3f},
    {.sound = "UE02.wav", .body = Body::Attack, .hitStepAt = 0.3f},
    {.sound = "UE03.wav",
     .stopsServant = true,
     .hits = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f, 2.2f, 2.4f, 2.6f, 2.8f, 3.1f},
     .hitCount = 15,
     .hitsAfterMove = true,
     .move = Move::March},
    {.sound = "UE04.wav", .body = Body::Attack, .hitStepAt = 0.3f},
    {.sound = "UE05.wav",
     .stopsServant = true,
     .body = Body::Attack,
     .hits = {0.2f, 0.6f, 1.0f},
     .hitCount = 3,
     .move = Move::Wave,
     .effectAhead = 535},
    {.sound = "UE06.wav",
     .stopsServant = true,
     .body = Body::Attack,
     .hits = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f},
     .hitCount = 5,
     .move = Move::Wave,
     .effectAhead = 479},
    {.sound = "UE07.wav", .body = Body::Attack, .hitStepAt = 0.3f},
    {.stopsServant = true, .body = Body::Attack, .hits = {0.7f}, .hitCount = 1, .move = Move::Throw},
    {.body = Body::AttackThrice, .move = Move::Cluster},
    {.sound = "UE10.wav", .body = Body::SpineAttack, .hitStepAt = 0.3f},
    {.sound = "UE11.wav",
     .body = Body::SpineAttack,
     .hitStepAt = 0.6f,
     .hits = {0.6f, 0.9f, 1.2f},
     .hitCount = 3,
     .endAt = 1.2f},
    {.sound = "UE12.wav", .body = Body::SpineAttack, .shootsAtOnce = true},
    {.sound = "UE13.wav", .body = Body::SpineAttack, .shootsAtOnce = true},
    {.sound = "UE14.wav",
     .body = Body::SpineAttack,
     .hits = {1.0f, 1.5f, 2.0f},
     .hitCount = 3,
     .endAt = 2.5f},
    {.sound = "UE10.wav", .body = Body::SpineAttack, .hitStepAt = 0.3f},
}};

// Slot 3 marches to the front and back at this height; the idle hover of slots 3, 6 and 8.
constexpr gn::Vec2 kMarchFront{830, 434};
constexpr gn::Vec2 kMarchBack{60, 434};
constexpr int kMarchStrikes = 5;
constexpr float kHoverTop = 370;
constexpr float kHoverBottom = 330;
constexpr float kHoverSeconds = 0.4f;
// Slot 8's throw, and its burst on landing.
constexpr gn::Vec2 kThrowAhead{40, 0};
constexpr gn::Vec2 kThrowTarget{800, 173};
constexpr float kThrowHeight = 200;
constexpr float kThrowSeconds = 0.7f;
constexpr float kThrowScale = 1.5f;
constexpr float kBurstScale = 3.0f;
constexpr float kBurstRise = 301;
// Slot 9's three throws, and the hits around each landing point.
constexpr std::array<gn::Vec2, 3> kClusterTargets{{{420, 450}, {670, 240}, {1000, 380}}};
constexpr std::array kClusterDelays{0.0f, 0.5f, 1.0f};
constexpr float kClusterHeight = 130;
constexpr std::array kLandingHits{0.0f, 0.3f, 0.6f};
// Slot 12's skill hits after its shot lands.
constexpr std::array kSkillHits{0.1f, 0.2f, 0.3f};

const CycleRow* cycleOf(int slot) {
    return isServantSlot(slot) ? &kCycles[static_cast<std::size_t>(slot)] : nullptr;
}

const AreaRow* areaOf(int slot) {
    const auto row =
        std::find_if(kAreas.begin(), kAreas.end(), [slot](const AreaRow& a) { return a.slot == slot; });
    return row == kAreas.end() ? nullptr : &*row;
}

const ShotRow* shotsOf(int slot) {
    const auto row =
        std::find_if(kShots.begin(), kShots.end(), [slot](const ShotRow& s) { return s.slot == slot; });
    return row == kShots.end() ? nullptr : &*row;
}

gn::FiniteTimeAction* animate(const gn::RefPtr<gn::Animation>& animation) {
    return animation ? gn::Animate::create(animation.get()) : nullptr;
}

// Runs `steps` on `node` (null steps skipped); nothing when none is left.
void run(gn::Node* node, std::vector<gn::FiniteTimeAction*> steps, int tag = -1) {
    if (!node) return;
    std::erase(steps, nullptr);
    if (steps.empty()) return;
    gn::Action* action = gn::Sequence::create(steps);
    if (!action) return;
    if (tag >= 0) action->setTag(tag);
    node->runAction(action);
}

// Calls `hit` at each of `times` (seconds from now, ascending) as one sequence on `node`.
template <typename Hit>
void runAt(gn::Node* node, float startAfter, const float* times, int count, Hit hit) {
    std::vector<gn::FiniteTimeAction*> steps;
    float at = -startAfter;
    for (int i = 0; i < count; ++i) {
        steps.push_back(gn::DelayTime::create(times[i] - at));
        steps.push_back(gn::CallFunc::create(hit));
        at = times[i];
    }
    run(node, std::move(steps));
}

// Up and down between the two heights for ever, each leg in `seconds`; whatever the unit was
// doing stops.
void patrol(gn::Node* unit, float first, float second, float seconds) {
    const float x = unit->getPositionX();
    unit->stopAllActions();
    unit->runAction(gn::RepeatForever::create(gn::Sequence::create(
        gn::MoveTo::create(seconds, {x, first}), gn::MoveTo::create(seconds, {x, second}))));
}

void hover(gn::Node* unit) {
    if (!unit) return;
    const float x = unit->getPositionX();
    unit->runAction(gn::RepeatForever::create(
        gn::Sequence::create(gn::MoveTo::create(kHoverSeconds, {x, kHoverTop}),
                             gn::MoveTo::create(kHoverSeconds, {x, kHoverBottom}))));
}

}  // namespace

gn::Node* GameScene::servantNode() const {
    if (gi_unitSlot >= kFirstSkeletonServantSlot) return gp_unitSpine.get();
    return gp_unit.get();
}

void GameScene::startServant() {
    if (gi_unitSlot == kNoServantSlot) return;
    const ServantPatrol* walk = servantPatrol(gi_unitSlot);
    if (!walk) {
        schedule(&GameScene::UnitAttack, gf_unitAttackTime);
        return;
    }
    // A servant that takes no time to walk would make an endless loop of instant moves.
    if (gn::Node* unit = servantNode(); unit && gf_unitMoveTime > 0)
        patrol(unit, walk->top, walk->bottom, gf_unitMoveTime);
    if (walk->attacksFirst) UnitAttack(0);
    schedule(&GameScene::UnitAttack, gf_unitAttackTime);
    if (!walk->attacksFirst) UnitAttack(0);
}

void GameScene::UnitAttack(float /*dt*/) {
    const CycleRow* cycle = cycleOf(gi_unitSlot);
    gn::Node* servant = servantNode();
    if (!cycle || !servant) return;
    if (cycle->sound) gn::audio().playEffect(cycle->sound);
    if (cycle->stopsServant) servant->stopAllActions();

    switch (cycle->body) {
        case Body::Attack:
            servant->stopActionByTag(kAttackTag);
            run(servant, {animate(gp_unitAttackAni)}, kAttackTag);
            break;
        case Body::AttackThrice:
            run(servant, {animate(gp_unitAttackAni), animate(gp_unitAttackAni), animate(gp_unitAttackAni)});
            break;
        case Body::SpineAttack:
            if (gp_unitSpine) (void)gp_unitSpine->setAnimation(0, "Ak", false);
            break;
        case Body::None:
            break;
    }
    if (cycle->shootsAtOnce) fireServantShots();
    if (cycle->hitStepAt >= 0) {
        runAction(gn::Sequence::create(gn::DelayTime::create(cycle->hitStepAt),
                                       gn::CallFunc::create([this] { UnitAttackAni(); })));
    }
    if (cycle->hitCount > 0) {
        const float after = cycle->hitsAfterMove ? gf_unitMoveTime : 0;
        if (isSkeletonServantSlot(gi_unitSlot)) {
            runAt(servant, after, cycle->hits.data(), cycle->hitCount,
                  [this] { UnitDamage2(gp_unitSpine.get()); });
        } else {
            runAt(servant, after, cycle->hits.data(), cycle->hitCount, [this] { UnitDamage(gp_unit.get()); });
        }
    }
    if (cycle->endAt >= 0) {
        run(servant,
            {gn::DelayTime::create(cycle->endAt), gn::CallFunc::create([this] { UnitAttackEnd2(); })});
    }

    const gn::Vec2 at = servant->getPosition();
    gn::Sprite* effect = gp_unitEffect.get();
    switch (cycle->move) {
        case Move::March: {
            std::vector<gn::FiniteTimeAction*> steps{gn::MoveTo::create(gf_unitMoveTime, kMarchFront)};
            for (int i = 0; i < kMarchStrikes; ++i) {
                steps.push_back(gn::CallFunc::create([this] { UnitSound(gi_unitSlot); }));
                steps.push_back(animate(gp_unitAttackAni));
            }
            steps.push_back(animate(gp_unitAttackAni2));
            steps.push_back(gn::MoveTo::create(gf_unitMoveTime, kMarchBack));
            steps.push_back(gn::CallFunc::create([this] { UnitAttackEnd(gp_unit.get()); }));
            run(servant, std::move(steps));
            break;
        }
        case Move::Wave:
            if (!effect) break;
            effect->setVisible(true);
            effect->stopAllActions();
            effect->setPosition(at + gn::Vec2{cycle->effectAhead, 0});
            run(effect, {animate(gp_unitEffectAni),
                         gn::CallFunc::create([this] { UnitAttackEnd(gp_unitEffect.get()); })});
            break;
        case Move::Throw:
            if (!effect) break;
            effect->setScale(kThrowScale);
            effect->setVisible(true);
            effect->stopAllActions();
            effect->setPosition(at + kThrowAhead);
            run(effect,
                {animate(gp_unitAttackAni2), gn::JumpTo::create(kThrowSeconds, kThrowTarget, kThrowHeight, 1),
                 gn::CallFunc::create([this] { UnitAttackEnd(gp_unitEffect.get()); })});
            break;
        case Move::Cluster: {
            const std::array<gn::Sprite*, 3> thrown{gp_unitEffect.get(), gp_unitEffect2.get(),
                                                    gp_unitEffect3.get()};
            for (std::size_t i = 0; i < thrown.size(); ++i) {
                gn::Sprite* sprite = thrown[i];
                if (!sprite) continue;
                sprite->stopAllActions();
                sprite->setPosition(at + kThrowAhead);
                run(sprite,
                    {animate(gp_unitAttackAni2), gn::DelayTime::create(kClusterDelays[i]), gn::Show::create(),
                     gn::JumpTo::create(kThrowSeconds, kClusterTargets[i], kClusterHeight, 1),
                     gn::CallFunc::create([this, sprite] { UnitAttackEnd(sprite); })});
            }
            break;
        }
        case Move::None:
            break;
    }
}

void GameScene::fireServantShots() {
    const ShotRow* row = shotsOf(gi_unitSlot);
    gn::Node* servant = servantNode();
    if (!row || !servant) return;
    const gn::Vec2 at = servant->getPosition();
    for (int i = 0; i < row->count; ++i) {
        const Shot& shot = row->shots[static_cast<std::size_t>(i)];
        // With every projectile in flight the rest of the volley is not fired.
        Bullet* bullet = firstFree(gv_bullets);
        if (!bullet) return;
        bullet->fire(kShotUnit, row->type, gf_unitAttack / row->divisor, at + shot.offset, shot.velocity);
    }
}

void GameScene::UnitAttackAni() {
    switch (gi_unitSlot) {
        case 1:
        case 2:
        case 4:
        case 7:
            fireServantShots();
            break;
        case 10:
            fireServantShots();
            if (gp_unitSpine) (void)gp_unitSpine->setAnimation(0, "Mv", true);
            break;
        case 11:
            if (!gp_unitSkill) break;
            gp_unitSkill->setVisible(true);
            (void)gp_unitSkill->setAnimation(0, "St", false);
            break;
        case 12: {
            if (!gp_unitSkill) break;
            (void)gp_unitSkill->setAnimation(0, "St", false);
            gp_unitSkill->setVisible(true);
            if (gp_unitSpine) (void)gp_unitSpine->setAnimation(0, "Mv", true);
            runAt(gp_unitSkill.get(), 0, kSkillHits.data(), static_cast<int>(kSkillHits.size()),
                  [this] { UnitDamage2(gp_unitSkill.get()); });
            break;
        }
        default:  // slot 15's attack has no hit
            break;
    }
}

void GameScene::servantAreaHit(gn::Node* anchor) {
    const AreaRow* row = areaOf(gi_unitSlot);
    if (!row) return;
    gn::Vec2 base;
    if (row->base == Base::Servant) {
        if (gn::Node* servant = servantNode()) base = servant->getPosition();
    } else if (row->base == Base::Anchor) {
        if (!anchor) return;
        base = anchor->getPosition();
    }
    const gn::Rect area{(row->fromBaseX ? base.x : 0) + row->area.origin.x,
                        (row->fromBaseY ? base.y : 0) + row->area.origin.y, row->area.size.width,
                        row->area.size.height};
    // One roll for every monster of this hit.
    const DamageRoll roll = damageRoll(gf_unitAttack, gf_unitCritical);
    const float amount = roll.value / static_cast<float>(row->divisor);
    for (const auto& enemy : gv_enemies) {
        if (!enemy->gb_active) continue;
        const gn::Rect box = enemy->monRect();
        if (!box.intersectsRect(area)) continue;
        enemy->damage(amount);
        hitEffect(box.midX(), box.midY(), kHitUnit, roll.critical, static_cast<int>(amount));
        if (gi_unitSlot == kStoppingSlot) enemy->enemyStop();
    }
}

void GameScene::UnitDamage(gn::Sprite* anchor) {
    servantAreaHit(anchor);
}

void GameScene::UnitDamage2(gn::SkeletonNode* anchor) {
    servantAreaHit(anchor);
}

void GameScene::UnitAttackEnd(gn::Sprite* sprite) {
    gn::Node* unit = gp_unit.get();
    switch (gi_unitSlot) {
        case 3:
            if (!unit) break;
            unit->stopAllActions();
            hover(unit);
            break;
        case 5: {
            if (gp_unitEffect) {
                gp_unitEffect->stopAllActions();
                gp_unitEffect->setVisible(false);
            }
            const ServantPatrol* walk = servantPatrol(gi_unitSlot);
            if (!unit || !walk || gf_unitMoveTime <= 0) break;
            // Back to its patrol, first to the height it is further from.
            const bool high = unit->getPositionY() > kHoverTop;
            patrol(unit, high ? walk->bottom : walk->top, high ? walk->top : walk->bottom, gf_unitMoveTime);
            break;
        }
        case 6:
            if (gp_unitEffect) {
                gp_unitEffect->stopAllActions();
                gp_unitEffect->setVisible(false);
            }
            if (!unit) break;
            unit->stopAllActions();
            hover(unit);
            break;
        case 8:
            gn::audio().playEffect("UE08.wav");
            if (unit) {
                unit->stopAllActions();
                hover(unit);
            }
            if (!sprite) break;
            sprite->setScale(kBurstScale);
            sprite->setPosition(sprite->getPosition() + gn::Vec2{0, kBurstRise});
            run(sprite, {animate(gp_unitEffectAni), gn::Hide::create()});
            break;
        case 9: {
            gn::audio().playEffect("UE09.wav");
            if (!sprite) break;
            gn::Animation* burst = gn::Animation::createWithFrameNames(
                frameNames("at_ef02_UT023_%02d.png", 1, 8), kFrameSeconds);
            run(sprite, {burst ? gn::Animate::create(burst) : nullptr, gn::Hide::create()});
            runAt(unit, 0, kLandingHits.data(), static_cast<int>(kLandingHits.size()),
                  [this, sprite] { UnitDamage(sprite); });
            break;
        }
        default:
            break;
    }
}

void GameScene::UnitAttackEnd2() {
    if (gp_unitSpine) (void)gp_unitSpine->setAnimation(0, "Mv", true);
}

void GameScene::UnitSound(int slot) {
    if (slot == 3) gn::audio().playEffect("UE03.wav");
}

}  // namespace gravenook
