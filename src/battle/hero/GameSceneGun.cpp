// The hero's gun: fire on and off, one shot (two pellets for Cavalis) per fire tick from the
// muzzle along the gun's angle, the magazine and its reloads, the lock-on reticles while firing,
// and auto mode's choice of target.
#include "battle/GameScene.h"
#include "battle/enemies/Enemy.h"
#include "battle/hero/Bullet.h"
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/engine/Director.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"
#include "shell/SaveStore.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace gravenook {
namespace {

constexpr float kLockOnSeconds = 0.1f;
constexpr float kReticleSeconds = 0.5f;
constexpr float kReticleTurn = 180;
constexpr int kLastReticle = 9;

// Shots per frame along the gun: 13 x 1.1 x 1.2 across, 13 x 1.2 up.
constexpr double kShotSpeedX = 17.16;
constexpr double kShotSpeedY = 15.6;
constexpr double kMuzzleReach = 150;
constexpr float kMuzzleRise = 110;
constexpr float kPivotRise = 100;  // the gun turns about this point above the hero's feet
constexpr float kDegreesPerRadian = 57.29578f;
constexpr int kLowAmmo = 10;  // from here down the counter turns red with the reload hint

// Cavalis fires two half-damage pellets, 40 points apart.
constexpr float kSecondPelletDrop = 40;

struct GunRow {
    float dx;
    float dy;
    const char* sound;
};
constexpr std::array<GunRow, 6> kGuns{{
    {20, 8, "CE07.wav"},
    {20, 9, "CE07.wav"},
    {20, 9, "CE08.wav"},
    {20, 6, "CE08.wav"},
    {0, 20, "CE08.wav"},
    {0, 20, "CE09.wav"},
}};

// The automatic reload: a wait, the button lit and pulsed, then the refill (1.4 s in all).
constexpr float kReloadWait = 1.0f;
constexpr float kReloadLight = 0.3f;
constexpr float kManualLight = 0.01f;
constexpr float kPulseSeconds = 0.05f;
constexpr float kPulseScale = 1.1f;

// Auto mode: ordinary monsters are targets left of this x; a boss only from its own threshold
// on, aimed at a point raised above its feet.
constexpr float kAutoReachX = 900;
struct BossAim {
    int kind;  // the base form; the stronger form (+1000) shares the row
    float threshold;
    float raise;
};
constexpr std::array<BossAim, 4> kBossAims{
    {{101, 600, 150}, {102, 1000, 100}, {103, 900, 100}, {104, 800, 150}}};
constexpr BossAim kOtherBossAim{0, 600, 150};

const BossAim& bossAimOf(int kind) {
    const int base = kind > 1000 ? kind - 1000 : kind;
    for (const BossAim& row : kBossAims) {
        if (row.kind == base) return row;
    }
    return kOtherBossAim;
}

const GunRow& gunOf(int hero) {
    return kGuns[static_cast<std::size_t>(hero >= 1 && hero <= 6 ? hero - 1 : 0)];
}

// The red counter, its marker and the reload hint, shown together while the magazine runs low;
// the blue counter shows otherwise.
void showLowAmmo(GameScene& scene, bool low) {
    for (gn::Node* mark :
         {static_cast<gn::Node*>(scene.gp_ammoNumberRed.get()),
          static_cast<gn::Node*>(scene.gp_ammoLow.get()), static_cast<gn::Node*>(scene.gp_reloadAni.get())}) {
        if (mark) mark->setVisible(low);
    }
    if (scene.gp_ammoNumber) scene.gp_ammoNumber->setVisible(!low);
}

gn::Sequence* pulse() {
    return gn::Sequence::create(gn::ScaleTo::create(kPulseSeconds, kPulseScale),
                                gn::ScaleTo::create(kPulseSeconds, 1.0f));
}

}  // namespace

void GameScene::AttackIn() {
    if (gb_attack) return;
    gb_attack = true;
    valtrixState();
    tanShot(0);
    schedule(&GameScene::tanShot, gf_fireTime - gf_fireBonus);
    schedule(&GameScene::LockOn, kLockOnSeconds);
}

void GameScene::AttackOut() {
    unschedule(&GameScene::tanShot);
    unschedule(&GameScene::LockOn);
    gb_attack = false;
    valtrixState();
}

void GameScene::tanShot(float /*dt*/) {
    if (gb_skill) return;
    if (gi_ammo < 1) {
        if (gi_tutorialStep == 1) {
            // The tutorial's first empty magazine: the player is shown the reload button.
            gi_tutorialStep = 2;
            gn::Director::shared().resume();
            unschedule(&GameScene::tanShot);
            AttackOut();
            gb_attack = false;
            valtrixState();
            showTutorialPage(2);
        } else if (gi_tutorialStep != 2) {
            if (!gb_reload) {
                gb_reload = true;
                valtrix_Reload_Delay();
            }
            gn::audio().playEffect("CE03.wav");
        }
        return;
    }

    const GunRow& gun = gunOf(gi_valtrixNum);
    gn::audio().playEffect(gun.sound);
    gi_ammo -= 1;
    gi_achvNum[4] = saturatingAdd(gi_achvNum[4], 1);  // fire ticks
    const std::string count = std::to_string(gi_ammo);
    showLowAmmo(*this, gi_ammo <= kLowAmmo);
    if (gp_ammoNumberRed) gp_ammoNumberRed->setString(count);
    if (gp_ammoNumber) gp_ammoNumber->setString(count);

    if (!gp_valtrix || !gp_weapon || !gp_valtrixLayer) return;
    const double angle = static_cast<double>(gp_weapon->getRotation()) * std::numbers::pi / 180.0;
    const gn::Vec2 velocity{static_cast<float>(kShotSpeedX * std::cos(angle)),
                            static_cast<float>(-kShotSpeedY * std::sin(angle))};
    const gn::Vec2 hero = gp_valtrix->getPosition();
    const float x = hero.x + static_cast<float>(kMuzzleReach * std::cos(angle)) + gun.dx;
    const float y = hero.y - static_cast<float>(kMuzzleReach * std::sin(angle)) + kMuzzleRise +
                    gp_valtrixLayer->getPositionY() + gun.dy;
    const bool twin = gi_valtrixNum == kCavalis;
    const float damage = twin ? gf_attack / 2 : gf_attack;
    if (Bullet* shot = firstFree(gv_bullets)) shot->fire(kShotValtrix, kTypeSingle, damage, {x, y}, velocity);
    if (!twin) return;
    if (Bullet* shot = firstFree(gv_bullets)) {
        shot->fire(kShotValtrix, kTypeSingle, damage, {x, y - kSecondPelletDrop}, velocity);
    }
}

void GameScene::weaponRotation(gn::Vec2 target) {
    if (!gp_valtrix || !gp_weapon) return;
    const gn::Vec2 pivot = gp_valtrix->getPosition() + gn::Vec2{0, kPivotRise};
    const gn::Vec2 v = target - pivot;
    gp_weapon->setRotation(-std::atan2(v.y, v.x) * kDegreesPerRadian);
}

void GameScene::LockOn(float /*dt*/) {
    gi_lockOnFrame = gi_lockOnFrame < kLastReticle ? gi_lockOnFrame + 1 : 0;
    gn::Sprite* reticle = gp_lockOn[static_cast<std::size_t>(gi_lockOnFrame)].get();
    if (!reticle) return;
    reticle->setPosition(gt_aim);
    reticle->setOpacity(255);
    reticle->runAction(gn::Spawn::create(gn::RotateBy::create(kReticleSeconds, kReticleTurn),
                                         gn::FadeOut::create(kReticleSeconds)));
}

void GameScene::autoMode(float /*dt*/) {
    gn::Vec2 candidate;
    bool found = false;
    if (gi_ammo < 1) {
        if (!gb_reload) {
            gb_reload = true;
            valtrix_Reload_Delay();
        }
    } else {
        for (const auto& entry : gv_enemies) {
            const Enemy& enemy = *entry;
            const gn::Node* holder = enemy.gp_holder.get();
            if (!enemy.gb_active || enemy.gb_dead || !holder) continue;
            const gn::Vec2 at = holder->getPosition();
            if (candidate.x > 0 && candidate.x <= at.x) continue;
            if (!enemy.gb_boss) {
                if (at.x < kAutoReachX) {
                    candidate = at;
                    found = true;
                }
                continue;
            }
            const BossAim& aim = bossAimOf(enemy.gi_kind);
            if (at.x < aim.threshold) {
                found = false;  // a boss too close blocks what was chosen before it
            } else {
                candidate = {at.x, at.y + aim.raise};
                found = true;
            }
        }
    }

    if (found) {
        gt_aim = candidate;
        weaponRotation(candidate);
        if (!gb_attack) AttackIn();
    } else if (gb_attack) {
        unschedule(&GameScene::tanShot);
        AttackOut();
        gb_attack = false;
        valtrixState();
    }
}

void GameScene::valtrix_Reload_Delay() {
    if (!gp_reloadButton) return;
    gp_reloadButton->runAction(gn::Sequence::create(gn::DelayTime::create(kReloadWait),
                                                    gn::FadeTo::create(kReloadLight, 255), pulse(),
                                                    gn::CallFunc::create([this] { valtrix_Reload(); })));
}

void GameScene::ReloadIn() {
    if (gp_reloadButton) gp_reloadButton->stopAllActions();
    gb_reload = true;
    valtrix_Reload();
    if (gp_reloadButton)
        gp_reloadButton->runAction(gn::Sequence::create(gn::FadeTo::create(kManualLight, 255), pulse()));
}

void GameScene::valtrix_Reload() {
    gn::audio().playEffect("CE02.wav");
    heroMission(HeroAction::ReloadBeforeRefill);
    gi_ammo = static_cast<int>(gf_magazine);
    showLowAmmo(*this, false);
    gb_reload = false;
    if (gp_ammoNumber) gp_ammoNumber->setString(std::to_string(gi_ammo));
    heroMission(HeroAction::ReloadAfterRefill);
}

}  // namespace gravenook
