// What a monster does on the field, frame by frame: it walks in against the scroll, starts its
// kind's attack once the hero is within its reach, hurts, stuns, burns, grabs or throws the
// hero on contact, and leaves the field to the left or below. Bosses dash to their stations
// and strike from there. The hero is only ever changed through the scene's hero operations.
#include "battle/GameScene.h"
#include "battle/enemies/Enemy.h"
#include "data/StageProgress.h"
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"
#include "platform/services/Random.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gravenook {
namespace {

// One row ties a single kind number to its family. Stronger forms need rows of their own, since
// familyOf compares the whole number: 1003 is found because it is listed, not because 3 is.
struct KindFamily {
    int kind;
    MonsterFamily family;
};
constexpr std::array kFamilies{
    KindFamily{1, MonsterFamily::Runner},       KindFamily{1001, MonsterFamily::Runner},
    KindFamily{2, MonsterFamily::GroundTrap},   KindFamily{12, MonsterFamily::GroundTrap},
    KindFamily{22, MonsterFamily::GroundTrap},  KindFamily{32, MonsterFamily::FallingTrap},
    KindFamily{3, MonsterFamily::Brawler},      KindFamily{1003, MonsterFamily::Brawler},
    KindFamily{11, MonsterFamily::Diver},       KindFamily{23, MonsterFamily::Diver},
    KindFamily{1011, MonsterFamily::Diver},     KindFamily{1023, MonsterFamily::Diver},
    KindFamily{13, MonsterFamily::Bomber},      KindFamily{14, MonsterFamily::Jumper},
    KindFamily{1014, MonsterFamily::Jumper},    KindFamily{21, MonsterFamily::Grabber},
    KindFamily{1021, MonsterFamily::Grabber},   KindFamily{31, MonsterFamily::FireDiver},
    KindFamily{1031, MonsterFamily::FireDiver}, KindFamily{33, MonsterFamily::Stunner},
    KindFamily{1033, MonsterFamily::Stunner},   KindFamily{39, MonsterFamily::SummonedTrap},
};

}  // namespace

// Bosses are sorted out before the table is searched, so they need no row here. A kind without a
// row becomes None: update still walks it along, but trigger starts no attack for it.
MonsterFamily familyOf(int kind) {
    if (isBossKind(kind)) return MonsterFamily::Boss;
    const auto row = std::find_if(kFamilies.begin(), kFamilies.end(),
                                  [kind](const KindFamily& f) { return f.kind == kind; });
    return row == kFamilies.end() ? MonsterFamily::None : row->family;
}

namespace {

// Points per frame a walking monster sinks.
float sinkOf(MonsterFamily family) {
    // These rates apply until the attack starts. The falling trap's rate must equal
    // kFallingTrapSink, which update uses once the trap is attacking, or its fall would change
    // speed at that moment.
    switch (family) {
        case MonsterFamily::Diver:
            return 1.0f;
        case MonsterFamily::Bomber:
            return 0.5f;
        case MonsterFamily::FallingTrap:
            return 4.0f;
        default:
            return 0.0f;
    }
}
constexpr float kFallingTrapSink = 4.0f;

// The bosses: where each dashes to, past which x it dashes back, and how long it winds up.
struct BossRow {
    int kind;  // the base form; the stronger form (+1000) shares the row
    const char* dashSound;
    float stationX;
    // Lies 300 to 400 points to the right of stationX in each row. A boss that has just reached
    // its station is therefore short of this mark and does not dash again at once.
    float dashBeyondX;
    float windUpSeconds;
};
constexpr std::array kBosses{
    BossRow{101, "ME03.wav", 700, 1100, 0.4f},
    BossRow{102, "ME04.wav", 1000, 1300, 0.63f},
    BossRow{103, "ME03.wav", 1050, 1350, 0.525f},
    BossRow{104, "ME12.wav", 850, 1200, 0.6f},
};
constexpr float kDashSeconds = 0.8f;
// Same length as kDashSeconds, so boss 104 changes to its walking motion just as the dash ends.
// Change the two together.
constexpr float kAuraBossWalkDelaySeconds = 0.8f;

// The result points into the constant table, so it stays valid and nobody frees it. Null means no
// row, and the callers test for that before using it.
const BossRow* bossRowOf(int kind) {
    const int base = baseKind(kind);
    const auto row =
        std::find_if(kBosses.begin(), kBosses.end(), [base](const BossRow& b) { return b.kind == base; });
    return row == kBosses.end() ? nullptr : &*row;
}

// A boss's step back after its strike, by stage.
struct StepBack {
    const char* sound;
    float delaySeconds;
    float distance;
};
// Indexed by stage minus 1. atAnimation clamps the stage to the table's size, so adding a row also
// widens the range of stages told apart.
constexpr std::array<StepBack, 4> kStepBacks{{
    {"ME05.wav", 0.3f, 100},
    {"ME08.wav", 0, 300},
    {"ME05.wav", 0, 300},
    {"ME13.wav", 0, 300},
}};
constexpr float kStepBackSeconds = 0.5f;

// The motions, in seconds and points.
constexpr gn::Vec2 kOffLeftEdge{-50, 173};
constexpr float kRushSeconds = 0.3f;
constexpr float kDiveTurnSeconds = 0.2f;
constexpr float kDiveDegrees = -50;
constexpr float kDiveSeconds = 0.4f;
constexpr float kDiveShortOfHero = 300;
constexpr float kFireDiveShortOfHero = 350;
constexpr gn::Vec2 kJumpOverTo{80, 173};
constexpr float kJumpOverSeconds = 0.4f;
constexpr float kJumpHeight = 200;
constexpr float kOffEdgeSeconds = 0.1f;
constexpr float kSummonedTrapLife = 0.8f;
constexpr float kRecoilJumpSeconds = 0.7f;
constexpr float kRecoilDistance = 260;
constexpr float kJumperRecoilDistance = 400;
constexpr float kBrawlerStrikeSeconds = 0.4f;
constexpr float kStunnerWindUpSeconds = 1.0f;
constexpr float kWalkBackSeconds = 0.5f;
constexpr float kDiverBackSeconds = 0.5f;
// The smallest recoil. Contact adds a draw below 100 to each part, so draws of 0 and 99 give a
// move of (301, 200).
constexpr gn::Vec2 kDiverBackMin{301, 101};
constexpr float kHitMarkRise = 50;
constexpr float kBossHitMarkRise = 60;
constexpr float kBossDownSeconds = 0.5f;
constexpr float kBossDownY = 100;

// The grabber: where it holds on, how often its hold hurts, how it lets go.
constexpr float kHoldBaseY = 240;
constexpr int kHoldSpread = 80;
constexpr float kHoldTilt = 40;
constexpr int kHoldTickFrames = 12;  // damage on every 13th frame of the hold
constexpr int kReleasedFrame = 100;

// The hold icon joins the row once; while shown it stays where it is.
void showHoldIcon(GameScene& scene) {
    // Grab asks for the icon again on each damage tick, so one hidden in the meantime comes back
    // with the next tick.
    const gn::Sprite* icon = scene.gp_status[GameScene::kHoldIcon].get();
    if (icon && !icon->isVisible()) scene.showStatusIcon(GameScene::kHoldIcon);
}

void hitMark(GameScene& scene, gn::Vec2 at) {
    scene.hitEffect(at.x, at.y, kHitKnight, false, 0);
}

// Without a hero this gives the origin, and the reach test in update then measures from x = 0.
gn::Vec2 heroPosition(const GameScene& scene) {
    return scene.gp_valtrix ? scene.gp_valtrix->getPosition() : gn::Vec2{};
}

// The height of the hero's layer, not of the hero node. The grabber reads jumps from it and rides
// along with it.
float heroLayerY(const GameScene& scene) {
    return scene.gp_valtrixLayer ? scene.gp_valtrixLayer->getPositionY() : 0.0f;
}

bool driftsWhileActing(const GameScene& scene) {
    return scene.gi_subStage == kLastOrdinaryWave || isBossWave(scene.gi_subStage);
}

}  // namespace

// Each frame first moves the monster, then lets a boss dash, then looks for contact if an attack
// is on, or otherwise for a hero within reach. gb_attack means an attack has started, gb_act that
// a motion of its own is running, and gb_dash that a boss is on its way to its station.
// endAnimation lowers all three and so makes the monster ready again.
void Enemy::update() {
    gn::Node* holder = gp_holder.get();
    if (!holder || !gp_scene) return;
    GameScene& scene = *gp_scene;
    const MonsterFamily family = familyOf(gi_kind);

    // A dying monster is left to its death; one that left the field goes back to the pool.
    if (!gb_boss) {
        // Its tumble, fade and return to the pool already run as actions started by destroy. The
        // edge test below must not cut in on them.
        if (gf_hp <= 0) return;
        if (holder->getPositionX() <= 0 || holder->getPositionY() <= 0) {
            death();
            return;
        }
    }

    // Walking against the scroll. While an attack or recoil motion runs, or the monster dies,
    // it stands, except in the last waves of a stage, where it drifts with the scroll; a
    // dying boss there still goes on to its dash test below (it starts no attack).
    const gn::Vec2 at = holder->getPosition();
    // The monster's own speed is taken off and the scroll speed added: x 600, speed 5 and scroll
    // -3 give 592.
    const float walked = at.x - gf_speed + scene.gf_scrollSpeed;
    if (gb_act || gb_dead) {
        if (driftsWhileActing(scene)) holder->setPositionX(at.x + scene.gf_scrollSpeed);
    } else if (gb_attack) {
        // Other attackers are left alone here because their actions place them, or because they
        // stand and wait for contact. A grabber walks on until it has latched on (gb_skill); from
        // then on grab sets its position.
        if (family == MonsterFamily::GroundTrap || (family == MonsterFamily::Grabber && !gb_skill)) {
            holder->setPositionX(walked);
        } else if (family == MonsterFamily::FallingTrap) {
            holder->setPosition({walked, at.y - kFallingTrapSink});
        }
    } else {
        holder->setPosition({walked, at.y - sinkOf(family)});
    }
    // dashAnimation raises this flag. Testing it before the distance check below keeps a boss that
    // is still beyond its mark from starting a new dash every frame.
    if (gb_dash) return;

    if (gb_boss) {
        const BossRow* row = bossRowOf(gi_kind);
        // Tested whether or not an attack is running, so a step back that carries the boss past
        // the mark also sends it forward again. Boss 101 beyond x 1100 dashes to 700.
        if (row && holder->getPositionX() > row->dashBeyondX) {
            dashAnimation();
            if (baseKind(gi_kind) == 102) scene.boss02Dash();
        }
        // The shield boss ignores the hero while its skill runs.
        if (gb_skill && baseKind(gi_kind) == 103) return;
    }

    if (gb_attack && !gb_act) {
        // Raises gb_act, so the next frames skip this branch and the attack starts once. The
        // contact call that may follow does nothing for a stunner.
        if (family == MonsterFamily::Stunner) startStunnerAttack();
        if (monRect().intersectsRect(scene.valtrixRect())) contact(family);
        return;
    }
    // The distance counts on both sides, so a monster that has already passed the hero can still
    // start. A distance exactly equal to gf_range does not.
    if (!gb_attack && std::fabs(holder->getPositionX() - heroPosition(scene).x) < gf_range) trigger(family);
}

// Starts the attack once per cycle. Cases that break reach the last line, which raises gb_attack
// and so stops update from calling this again. Those that return do so on purpose: None has no
// attack, a bomber is already gone, and windUp raises the flag for a boss.
void Enemy::trigger(MonsterFamily family) {
    GameScene& scene = *gp_scene;
    gn::Node* holder = gp_holder.get();
    const float heroX = heroPosition(scene).x;
    switch (family) {
        case MonsterFamily::None:
            return;
        case MonsterFamily::Runner:
            // Contact on the way cancels this run through recoilStart, including the death call at
            // its end. A rush that misses runs out past the left edge.
            holder->runAction(gn::Sequence::create(gn::MoveTo::create(kRushSeconds, kOffLeftEdge),
                                                   gn::CallFunc::create([this] { death(); })));
            break;
        case MonsterFamily::GroundTrap:
        case MonsterFamily::FallingTrap:
        case MonsterFamily::Brawler:
        case MonsterFamily::Grabber:
        case MonsterFamily::Stunner:
            break;  // contact and the attack's own movement do the rest
        case MonsterFamily::Diver:
        case MonsterFamily::FireDiver: {
            const float shortOfHero =
                family == MonsterFamily::Diver ? kDiveShortOfHero : kFireDiveShortOfHero;
            holder->runAction(gn::RotateTo::create(kDiveTurnSeconds, kDiveDegrees));
            // The dive aims at y = 0, where the edge test in update takes a diver that missed out
            // of play. With the hero at x 500, a Diver heads for (200, 0) and a FireDiver for
            // (150, 0).
            holder->runAction(gn::MoveTo::create(kDiveSeconds, {heroX - shortOfHero, 0}));
            break;
        }
        case MonsterFamily::Bomber:
            // Harms the hero as soon as he is within reach, without any test of overlapping
            // rectangles.
            scene.knightHP_Damage(gf_attack);
            death();
            return;
        case MonsterFamily::Jumper:
            // No death call is needed at the end: the last move passes x = 0, and update then
            // sends the monster back to the pool.
            holder->runAction(
                gn::Sequence::create(gn::JumpTo::create(kJumpOverSeconds, kJumpOverTo, kJumpHeight, 1),
                                     gn::MoveTo::create(kOffEdgeSeconds, kOffLeftEdge)));
            if (gn::SkeletonNode* spine = gp_spine.get()) (void)spine->setAnimation(0, "Mv", false);
            break;
        case MonsterFamily::SummonedTrap: {
            scene.valtrixKnock2(gf_attack);
            // The countdown runs on the holder when there is no skeleton, so the trap still ends
            // after 0.8 s.
            gn::Node* timer = gp_spine.get() ? static_cast<gn::Node*>(gp_spine.get()) : holder;
            timer->runAction(gn::Sequence::create(gn::DelayTime::create(kSummonedTrapLife),
                                                  gn::CallFunc::create([this] { death(); })));
            break;
        }
        case MonsterFamily::Boss: {
            if (gb_bossDead) return;  // a dying boss starts no attack
            const BossRow* row = bossRowOf(gi_kind);
            if (!row) return;
            // The strike itself follows in atAnimation when this time is up. What bosses 102 and
            // 103 do below happens at the start of the wind-up.
            windUp(row->windUpSeconds);
            if (row->kind == 102) scene.boss02Attack(holder->getPosition(), gf_attackBase);
            if (row->kind == 103) scene.knightHP_Damage(gf_attack);
            return;
        }
    }
    gb_attack = true;
}

void Enemy::windUp(float seconds) {
    if (gn::SkeletonNode* spine = gp_spine.get()) {
        spine->stopAllActions();
        // The delay runs on the skeleton, so stopping the holder's actions does not cancel the
        // strike. showDeathMotion stops the skeleton's actions and drops a strike still pending.
        spine->runAction(gn::Sequence::create(gn::DelayTime::create(seconds),
                                              gn::CallFunc::create([this] { atAnimation(); })));
        (void)spine->setAnimation(0, "Ak", false);
    }
    gb_attack = true;
}

// Must come before the recoil's own action is started, as it would stop that too. It ends the
// rush, dive or jump in progress, and gb_act keeps update from counting the same overlap as a new
// hit until endAnimation.
void Enemy::recoilStart() {
    if (gn::Node* holder = gp_holder.get()) holder->stopAllActions();
    gb_act = true;
}

// Runs on every frame of overlap while gb_attack is up and gb_act is down. A family that should
// hit once must therefore raise gb_act or gb_dead, or leave the field. The grabber relies on the
// repeated calls for its hold.
void Enemy::contact(MonsterFamily family) {
    GameScene& scene = *gp_scene;
    gn::Node* holder = gp_holder.get();
    const gn::Vec2 at = holder->getPosition();
    const gn::Vec2 above = at + gn::Vec2{0, kHitMarkRise};
    gn::SkeletonNode* spine = gp_spine.get();
    switch (family) {
        case MonsterFamily::Runner:
            scene.knightHP_Damage(gf_attack);
            hitMark(scene, above);
            recoilStart();
            // Lands 260 points to the right, at the spawn height: a hit at x 200 ends at x 460.
            // endAnimation then lets the runner walk and rush again.
            holder->runAction(gn::Sequence::create(
                gn::JumpTo::create(kRecoilJumpSeconds, {at.x + kRecoilDistance, gt_spawn.y}, kJumpHeight, 1),
                gn::CallFunc::create([this] { endAnimation(); })));
            return;
        case MonsterFamily::GroundTrap:
        case MonsterFamily::FallingTrap:
            // Used up on its first contact, even when the barrier turns its harm away.
            if (gb_dead) return;
            // Set before the trap is sent off, because a ground trap can still overlap the hero
            // during its 0.7 s tumble and would otherwise hurt him on each frame.
            gb_dead = true;
            hitMark(scene, above);
            scene.knightHP_Damage(gf_attack);
            scene.knight_Stop(gf_stun);
            if (family == MonsterFamily::GroundTrap) {
                // destroy tumbles the trap away and credits its score and experience, while a
                // falling trap goes straight to death.
                destroy();
            } else {
                death();
            }
            return;
        case MonsterFamily::Brawler:
            scene.knightHP_Damage(gf_attack);
            hitMark(scene, above);
            recoilStart();
            if (spine) (void)spine->setAnimation(0, "Ak", false);
            // Strikes for 0.4 s, then walks back for 0.5 s, so the next attack can start 0.9 s
            // after the hit at the earliest.
            holder->runAction(gn::Sequence::create(
                gn::DelayTime::create(kBrawlerStrikeSeconds), gn::CallFunc::create([this] { mvAnimation(); }),
                gn::MoveTo::create(kWalkBackSeconds, {at.x + kRecoilDistance, gt_spawn.y}),
                gn::CallFunc::create([this] { mvAnimation(); }),
                gn::CallFunc::create([this] { endAnimation(); })));
            return;
        case MonsterFamily::Diver: {
            scene.knightHP_Damage(gf_attack);
            hitMark(scene, at);
            recoilStart();
            const int a = gn::random().next() % 100;
            const int b = gn::random().next() % 100;
            // Undoes the tilt of the dive while the move back runs beside it, so the diver is
            // level again before it walks on.
            holder->runAction(gn::RotateTo::create(kDiveTurnSeconds, 0));
            holder->runAction(gn::Sequence::create(
                gn::MoveBy::create(kDiverBackSeconds,
                                   kDiverBackMin + gn::Vec2{static_cast<float>(a), static_cast<float>(b)}),
                gn::CallFunc::create([this] { endAnimation(); })));
            return;
        }
        case MonsterFamily::Jumper:
            scene.knightHP_Damage(gf_attack);
            hitMark(scene, above);
            recoilStart();
            if (spine) (void)spine->setAnimation(0, "St", true);
            holder->runAction(gn::Sequence::create(
                gn::JumpTo::create(kRecoilJumpSeconds, {at.x + kJumperRecoilDistance, gt_spawn.y},
                                   kJumpHeight, 1),
                gn::CallFunc::create([this] { endAnimation(); })));
            return;
        case MonsterFamily::Grabber:
            grab();
            return;
        case MonsterFamily::FireDiver:
            scene.knightHP_Damage(gf_attack);
            // Besides the hit, it sets the hero burning. Unlike the Diver it does not recoil but
            // is used up.
            scene.knight_fire(gf_burnTime, gf_burnDamage);
            hitMark(scene, at);
            death();
            return;
        case MonsterFamily::None:
        case MonsterFamily::Bomber:
        case MonsterFamily::Stunner:
        case MonsterFamily::SummonedTrap:
        case MonsterFamily::Boss:
            return;  // their hits come from their own sequences
    }
}

// The first call latches on; each later one ticks the damage, follows the hero's height and
// watches for jumps. gf_work1 holds the height above the hero's layer, gf_work2 the layer's height
// on the previous call.
void Enemy::grab() {
    GameScene& scene = *gp_scene;
    gn::Node* holder = gp_holder.get();
    const gn::Vec2 at = holder->getPosition();
    const float heroY = heroLayerY(scene);
    if (!gb_skill) {
        // Caught: it latches on at a random height above the hero, tilted to match.
        gb_skill = true;
        scene.knightHP_Damage(gf_attack);
        showHoldIcon(scene);
        hitMark(scene, at + gn::Vec2{0, kHitMarkRise});
        // Height and tilt come from the same draw: 0 gives height 240 and tilt 40, 40 gives 280
        // and 0, 79 gives 319 and -39.
        const int g = gn::random().next() % kHoldSpread;
        holder->setRotation(kHoldTilt - static_cast<float>(g));
        holder->setPosition({at.x, kHoldBaseY + static_cast<float>(g)});
        gf_work1 = kHoldBaseY + static_cast<float>(g);
        gf_work2 = heroY;
        holder->stopAllActions();
        // Played on track 1, so the motion on track 0 is not replaced.
        if (gn::SkeletonNode* spine = gp_spine.get()) (void)spine->setAnimation(1, "Ak", true);
        if (scene.gp_blood) scene.gp_blood->setVisible(true);
        return;
    }

    // Counting from 0, twelve calls raise the counter to 12 and the thirteenth hurts and resets
    // it. From kReleasedFrame upward it just counts on without damage.
    if (gi_frame < kHoldTickFrames || gi_frame >= kReleasedFrame) {
        ++gi_frame;
    } else {
        gi_frame = 0;
        scene.knightHP_Damage(gf_holdDamage);
        if (scene.gp_blood) scene.gp_blood->setVisible(true);
        showHoldIcon(scene);
    }
    holder->setPosition({at.x, gf_work1 + heroY});

    // Each jump of the hero counts once, as it starts to come down; the last one shakes it off.
    if (gf_work2 > heroY && !gb_work) {
        gb_work = true;
        if (gf_count > 1) {
            gf_count -= 1;
        } else {
            releaseHold();
        }
    } else if (gf_work2 < heroY && gb_work) {
        gb_work = false;
    }
    // Stored last, since both tests above compare against the previous call's height.
    gf_work2 = heroY;
}

void Enemy::releaseHold() {
    GameScene& scene = *gp_scene;
    gn::Node* holder = gp_holder.get();
    // The hop takes 0.3 s, as long as the skeleton's delay and fade together, so it has faded out
    // when destroy is called.
    holder->runAction(gn::Sequence::create(
        gn::Spawn::create(gn::RotateBy::create(0.2f, 90), gn::JumpBy::create(0.3f, {100, 0}, 100, 1)),
        gn::CallFunc::create([this] { destroy(); })));
    if (gn::SkeletonNode* spine = gp_spine.get()) {
        spine->runAction(gn::Sequence::create(gn::DelayTime::create(0.1f), gn::FadeOut::create(0.2f)));
    }
    gi_frame = kReleasedFrame;
    // Its throw is a motion of its own: no more holding, riding along or letting go until the
    // death it ends in (which pays out once).
    gb_act = true;
    if (scene.gp_blood) scene.gp_blood->setVisible(false);
    scene.hideStatusIcon(GameScene::kHoldIcon);
}

void Enemy::startStunnerAttack() {
    gn::Node* holder = gp_holder.get();
    const gn::Vec2 at = holder->getPosition();
    gn::audio().playEffect("ME18.wav", false, 1.0f, 0.0f, 1.0f);
    holder->stopAllActions();
    gb_act = true;
    if (gn::SkeletonNode* spine = gp_spine.get()) (void)spine->setAnimation(0, "Ak", false);
    // endAnimation has to stay last: it lowers gb_attack, which mvAnimation reads to decide
    // whether to hit.
    holder->runAction(gn::Sequence::create(
        gn::DelayTime::create(kStunnerWindUpSeconds), gn::CallFunc::create([this] { mvAnimation(); }),
        gn::MoveTo::create(kWalkBackSeconds, {at.x + kRecoilDistance, gt_spawn.y}),
        gn::CallFunc::create([this] { mvAnimation(); }), gn::CallFunc::create([this] { endAnimation(); })));
}

void Enemy::dashAnimation() {
    const BossRow* row = bossRowOf(gi_kind);
    gn::Node* holder = gp_holder.get();
    if (!row || !holder) return;
    gn::audio().playEffect(row->dashSound, false, 1.0f, 0.0f, 1.0f);
    if (row->kind == 104) {
        stAnimation();
        holder->runAction(gn::Sequence::create(gn::DelayTime::create(kAuraBossWalkDelaySeconds),
                                               gn::CallFunc::create([this] { mvAnimation(); })));
    }
    // The boss keeps its current height and slows down toward its station. endAnimation then
    // lowers gb_dash, and with it gb_attack and gb_act.
    holder->runAction(gn::Sequence::create(gn::EaseExponentialOut::create(gn::MoveTo::create(
                                               kDashSeconds, {row->stationX, holder->getPositionY()})),
                                           gn::CallFunc::create([this] { endAnimation(); })));
    gb_dash = true;
}

void Enemy::stAnimation() {
    if (gn::SkeletonNode* spine = gp_spine.get()) (void)spine->setAnimation(0, "St", false);
}

// More than a change of motion for a stunner: while its attack is on, each call also hurts and
// halts the hero, wherever he stands. Other families just get the looping walk.
void Enemy::mvAnimation() {
    if (familyOf(gi_kind) == MonsterFamily::Stunner && gb_attack && gp_scene) {
        if (const gn::Node* holder = gp_holder.get()) {
            gp_scene->knightHP_Damage(gf_attack);
            hitMark(*gp_scene, holder->getPosition() + gn::Vec2{0, kHitMarkRise});
            gp_scene->knight_Stop(gf_stun);
        }
    }
    if (gn::SkeletonNode* spine = gp_spine.get()) (void)spine->setAnimation(0, "Mv", true);
}

// The moment a boss's wind-up lands, called from the delay set in windUp. It deals the harm due
// now, then steps the boss back, and endAnimation frees it for the next attack.
void Enemy::atAnimation() {
    const BossRow* row = bossRowOf(gi_kind);
    gn::Node* holder = gp_holder.get();
    if (!row || !holder || !gp_scene) return;
    GameScene& scene = *gp_scene;
    // Copied before the hero is knocked back, so the hit mark sits where he was struck.
    const gn::Vec2 hero = heroPosition(scene);
    const auto bossHitMark = [&scene, hero] {
        scene.hitEffect(hero.x, hero.y + kBossHitMarkRise, kHitKnight, true, 0);
    };
    switch (row->kind) {
        case 101:
            scene.knightHP_Damage(gf_attack);
            bossHitMark();
            scene.valtrixKnock();
            break;
        case 103:  // its damage came at the start of the wind-up
            scene.valtrixKnock();
            bossHitMark();
            break;
        case 104:
            scene.knightHP_Damage(gf_attack);
            scene.valtrixKnock();
            bossHitMark();
            break;
        default:  // 102: its thrown shot does the harm
            break;
    }
    if (gb_skill) {
        if (gn::SkeletonNode* spine = gp_spine.get()) (void)spine->setAnimation(0, "Ak2", true);
    } else {
        mvAnimation();
    }
    // From here the step back owns the position. During the wind-up this flag was still down,
    // which is harmless since contact does nothing for a boss.
    gb_act = true;

    // Stages outside the table use the nearest row: 0 is treated as 1, and 6 as 4.
    const int stage = std::clamp(scene.gi_stage, 1, static_cast<int>(kStepBacks.size()));
    const StepBack& back = kStepBacks[static_cast<std::size_t>(stage - 1)];
    gn::audio().playEffect(back.sound, false, 1.0f, 0.0f, 1.0f);
    holder->runAction(
        gn::Sequence::create(back.delaySeconds > 0 ? gn::DelayTime::create(back.delaySeconds) : nullptr,
                             gn::MoveBy::create(kStepBackSeconds, {back.distance, 0}),
                             gn::CallFunc::create([this] { endAnimation(); })));
}

void Enemy::atAnimation2() {
    if (gn::SkeletonNode* spine = gp_spine.get()) (void)spine->setAnimation(0, "Ak2", false);
}

// damage calls this for a dying boss after stopping the holder's actions, which also removes the
// endAnimation call that would have lowered these flags. gb_act is left as it is.
void Enemy::dtAnimation() {
    gb_attack = false;
    gb_dash = false;
}

void Enemy::endAnimation() {
    gb_attack = false;
    gb_dash = false;
    gb_act = false;
}

// Ends the time without a shield, despite its name: damage schedules it for 10 s after the shield
// breaks. Lowering gb_bossDown makes hits go to the refilled shield again instead of to health.
void Enemy::BossDown() {
    if (gn::Node* shield = gp_effect2.get()) shield->setVisible(true);
    gb_bossDown = false;
    gf_speed = gf_speedBase;
    gf_shield = gf_shieldMax;
    if (gn::Node* holder = gp_holder.get()) {
        holder->runAction(gn::MoveTo::create(kBossDownSeconds, {holder->getPositionX(), kBossDownY}));
    }
}

}  // namespace gravenook
