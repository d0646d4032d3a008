/*
 * Flies the battle's shots, from arming a pool entry to parking it again. fire() picks a look from
 * the table by the shot's kind and the scene's current hero or servant slot, and puts a fresh
 * sprite on the play layer. From then on the sprite's own position is the shot's position: each
 * update() moves it by the velocity, tests it against the scene's monsters and checks the screen
 * bounds. Single-target shots end at their first hit, while piercing shots strike through
 * DamageAttack() at intervals and fly on until they leave the screen. Both read monster boxes from
 * the scene's shared cache, which must be forgotten after each hit.
 */
#include "battle/hero/Bullet.h"

#include "battle/BattleDepth.h"
#include "battle/BattleNodes.h"
#include "battle/GameScene.h"
#include "battle/enemies/Enemy.h"
#include "battle/hero/HeroCombat.h"
#include "data/ServantSlots.h"
#include "platform/actions/Actions.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"

#include <array>
#include <cmath>

namespace gravenook {
namespace {

constexpr gn::Vec2 kParkedPosition{250, 250};
constexpr const char* kParkedImage = "tan01-hd.png";
constexpr float kFrameSeconds = 0.1f;

// Monsters this far or farther from the shot in x are not tested at all.
constexpr float kReachX = 300;
// A piercing shot ticks once in six frames.
constexpr int kPierceTickFrames = 5;

// Off-screen bounds on the shot's position.
constexpr float kLeftBound = -10;
constexpr float kRightBound = 1150;
constexpr float kBottomBound = 20;
constexpr float kTopBound = 700;

// The servant shots with a hit of their own (the blast's and the cluster's explosions, and this
// one); every other slot deals the standard hit.
constexpr int kSkillShotSlot = 12;  // the servant's skill plays where the shot lands
constexpr float kSkillShotY = 396;

// Whether a look's image is fetched with frameOrEmpty (Frame) or fileOrEmpty (File).
enum class Source { Frame, File };
enum class Pulse { None, Stretch, Swell };
// One row per kind and variant. The pair is the lookup key, so a new hero or servant shot needs
// its own row, or it flies with the parked image.
struct ShotLook {
    int kind;
    int variant;  // shotValtrix: the hero kind; shotUnit: the servant slot; 0 for the super shots
    Source source;
    const char* image;
    const char* frames = nullptr;  // looping 1..4 at 0.1 s a frame
    float scale = 1.0f;
    Pulse pulse = Pulse::None;
};
constexpr std::array<ShotLook, 15> kShotLooks{{
    {kShotValtrix, 1, Source::File, "tan01-hd.png"},
    {kShotValtrix, 2, Source::File, "tan02-hd.png"},
    {kShotValtrix, 3, Source::File, "tan03-hd.png"},
    {kShotValtrix, 4, Source::File, "tan04-hd.png"},
    {kShotValtrix, 5, Source::File, "tan05-hd.png"},
    {kShotValtrix, 6, Source::File, "tan06.png"},
    {kShotUnit, 1, Source::Frame, "at_ef01_UT001_01.png"},
    {kShotUnit, 2, Source::Frame, "at_ef01_UT002_01.png"},
    {kShotUnit, 4, Source::Frame, "at_ef01_UT011_01.png"},
    {kShotUnit, 7, Source::Frame, "at_ef01_UT021_01.png", "at_ef01_UT021_%02d.png"},
    {kShotUnit, 10, Source::File, "Sv001_Tan.png", nullptr, 1.0f, Pulse::Stretch},
    {kShotUnit, 12, Source::File, "Sv003_Tan.png", nullptr, 1.5f, Pulse::Swell},
    {kShotUnit, 13, Source::Frame, "skill01.png", "skill%02d.png"},
    {kShotSuper1, 0, Source::Frame, "Play_SuperAttackTan01_01.png", "Play_SuperAttackTan01_%02d.png", 1.1f},
    {kShotSuper2, 0, Source::Frame, "Play_SuperAttackTan02_01.png", "Play_SuperAttackTan02_%02d.png", 1.3f},
}};

// Reads the hero or slot at the moment of firing, so a later change does not alter a shot's look.
// Servant slot 3, for example, has no row and yields null.
const ShotLook* lookOf(int kind, const GameScene& scene) {
    const int variant = kind == kShotValtrix ? scene.gi_valtrixNum
                        : kind == kShotUnit  ? scene.gi_unitSlot
                                             : 0;
    for (const ShotLook& look : kShotLooks) {
        if (look.kind == kind && look.variant == variant) return &look;
    }
    return nullptr;
}

gn::Sprite* makeShotSprite(const ShotLook* look) {
    if (!look) return fileOrEmpty(kParkedImage);
    gn::Sprite* sprite = look->source == Source::Frame ? frameOrEmpty(look->image) : fileOrEmpty(look->image);
    sprite->setScale(look->scale);
    if (look->frames) {
        if (gn::Action* loop = loopingFrames(look->frames, 1, 4, kFrameSeconds)) sprite->runAction(loop);
    }
    if (look->pulse == Pulse::Stretch) {
        // Only the height stretches. The loop ends at 1.0, the row's own scale, so it repeats
        // without a jump.
        sprite->runAction(gn::RepeatForever::create(gn::Sequence::create(
            gn::ScaleTo::create(kFrameSeconds, 1.0f, 1.3f), gn::ScaleTo::create(kFrameSeconds, 1.0f, 1.0f))));
    } else if (look->pulse == Pulse::Swell) {
        // ScaleTo sets absolute scales, so the closing 1.5 has to match the scale in the row of
        // the look that swells.
        sprite->runAction(gn::RepeatForever::create(gn::Sequence::create(
            gn::ScaleTo::create(kFrameSeconds, 1.8f), gn::ScaleTo::create(kFrameSeconds, 1.5f))));
    }
    return sprite;
}

// A monster the shot may test: in use, not dying, close enough in x.
bool withinReach(const Enemy& enemy, gn::Vec2 shot) {
    // A monster killed earlier in the same pass is skipped here once it is marked dead.
    if (!enemy.gb_active || enemy.gb_dead) return false;
    const gn::Node* holder = enemy.gp_holder.get();
    return holder && std::fabs(shot.x - holder->getPositionX()) < kReachX;
}

}  // namespace

Bullet* Bullet::create(GameScene* scene) {
    return gn::makeAutoreleased<Bullet>(&Bullet::initWithGame, scene);
}

bool Bullet::initWithGame(GameScene* scene) {
    gp_scene = scene;
    // The play layer owns the sprite; without one there is nothing to keep it alive.
    gn::Sprite* sprite = scene && scene->gp_playLayer ? gn::Sprite::create(kParkedImage) : nullptr;
    if (sprite) {
        sprite->setPosition(kParkedPosition);
        sprite->setVisible(false);
        scene->gp_playLayer->addChild(sprite, depth::kShots);
    }
    gp_sprite = sprite;
    gb_active = false;
    return true;
}

void Bullet::fire(int kind, int type, float damage, gn::Vec2 pos, gn::Vec2 velocity) {
    if (!gp_scene || !gp_scene->gp_playLayer) return;
    // Done before any field changes, so a handle to the entry's previous shot cannot pass for one
    // to this shot.
    rearm();
    gi_kind = kind;
    gi_type = type;
    gf_damage = damage;
    gt_pos = pos;
    gt_velocity = velocity;
    gb_active = true;

    // The parked sprite carries the last shot's image and running actions, so it is replaced, not
    // restyled.
    if (gn::Sprite* old = gp_sprite.get()) old->removeFromParentAndCleanup(true);
    gn::Sprite* sprite = makeShotSprite(lookOf(kind, *gp_scene));
    gp_scene->gp_playLayer->addChild(sprite, depth::kShots);
    sprite->setPosition(pos);
    sprite->setVisible(true);
    gp_sprite = sprite;
}

gn::Rect Bullet::shotBox() const {
    const gn::Sprite* sprite = gp_sprite.get();
    if (!sprite) return {};
    const gn::Size size = sprite->getContentSize();
    const gn::Vec2 at = sprite->getPosition();
    // Scaling and pulsing leave the box alone: a 40 by 20 image at (500, 300) gives a box from
    // (480, 290) at any scale.
    return {at.x - size.width / 2, at.y - size.height / 2, size.width, size.height};
}

void Bullet::update() {
    gn::Sprite* sprite = gp_sprite.get();
    if (!gb_active || !sprite || !gp_scene) return;
    sprite->setPosition(sprite->getPosition() + gt_velocity);
    // A copy taken after the move; the reach test, the hit effects and the bounds check all use
    // it.
    const gn::Vec2 at = sprite->getPosition();

    if (gi_type == kTypeSingle || gi_type == kTypeUnit) {
        const gn::Rect box = shotBox();
        // The first overlapping monster in list order takes the hit, which need not be the nearest
        // one.
        for (const auto& entry : gp_scene->gv_enemies) {
            Enemy& enemy = *entry;
            // The summoned trap: single-target shots fly through it.
            if (enemy.gi_kind == kSummonedTrapKind || !withinReach(enemy, at)) continue;
            if (!box.intersectsRect(gp_scene->gv_hitBoxes.boxOf(enemy))) continue;
            // Whatever the hit does to the monsters, no box of before it is used again.
            gp_scene->gv_hitBoxes.forget();
            if (gi_type == kTypeSingle) {
                const DamageRoll roll = damageRoll(gf_damage, gp_scene->gf_critical);
                enemy.damage(roll.value);
                gp_scene->hitEffect(at.x, at.y, kHitValtrix, roll.critical, static_cast<int>(roll.value));
            } else {
                const int slot = gp_scene->gi_unitSlot;
                // The blast slot adds its explosion to the standard hit below; the cluster slot
                // has the explosion alone.
                if (slot == kBlastServantSlot || slot == kClusterServantSlot)
                    gp_scene->createEffect(at.x, at.y);
                if (slot == kSkillShotSlot) {
                    // The skill node is moved under the impact's x, at a fixed height, before the
                    // skill starts.
                    if (gp_scene->gp_unitSkill) gp_scene->gp_unitSkill->setPosition({at.x, kSkillShotY});
                    gp_scene->UnitAttackAni();
                } else if (slot != kClusterServantSlot) {
                    const DamageRoll roll = damageRoll(gf_damage, gp_scene->gf_unitCritical);
                    enemy.damage(roll.value);
                    gp_scene->hitEffect(at.x, at.y, kHitUnitShot, roll.critical,
                                        static_cast<int>(roll.value));
                }
            }
            reset();
            return;
        }
    } else if (gi_tick < kPierceTickFrames) {
        // From 0, five updates raise the counter to 5 and the sixth strikes. As the counter
        // survives reuse, a new shot's first strike comes on its first to sixth update.
        ++gi_tick;
    } else {
        gi_tick = 0;
        DamageAttack();
    }

    // Checked after the hits, so a piercing shot can still strike on the frame it leaves. At 17.16
    // points a frame, a shot at x 1140 moves to 1157.16 and is parked.
    if (at.x < kLeftBound || at.x > kRightBound || at.y < kBottomBound || at.y > kTopBound) reset();
}

void Bullet::reset() {
    gb_active = false;
    if (gn::Sprite* sprite = gp_sprite.get()) {
        sprite->setVisible(false);
        sprite->setPosition(kParkedPosition);
    }
}

void Bullet::DamageAttack() {
    const gn::Sprite* sprite = gp_sprite.get();
    if (!sprite || !gp_scene) return;
    const gn::Vec2 at = sprite->getPosition();
    const gn::Rect box = shotBox();
    const int look = gi_kind == kShotUnit ? kHitUnitShot : kHitValtrix;
    for (const auto& entry : gp_scene->gv_enemies) {
        Enemy& enemy = *entry;
        if (!withinReach(enemy, at) || !box.intersectsRect(gp_scene->gv_hitBoxes.boxOf(enemy))) continue;
        // The hit may change the monsters, so the next one in this loop is tested against a newly
        // fetched box.
        gp_scene->gv_hitBoxes.forget();
        // Each monster gets its own spread roll, and piercing hits are never critical. The effect
        // receives the value cut to a whole number: 37.9 damage is passed on as 37.
        const float value = gf_damage * damageSpread();
        enemy.damage(value);
        gp_scene->hitEffect(at.x, at.y, look, false, static_cast<int>(value));
    }
}

}  // namespace gravenook
