// The halves of the boss skills that reach beyond the boss: the end of the first boss's timed
// skill, the second boss's projectile, shock wave and bombers, and the fourth boss's health
// drain over an area. The boss decides when (enemies/EnemySkills.cpp, EnemyDamage.cpp).
#include "battle/BattleNodes.h"
#include "battle/GameScene.h"
#include "battle/enemies/Enemy.h"
#include "data/StageProgress.h"
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"
#include "platform/services/Random.h"

#include <cmath>

namespace gravenook {
namespace {

constexpr float kFrameSeconds = 0.1f;
constexpr float kHeroHitRise = 60;

// The projectile: thrown from in front of the boss, faded in, flown to the left edge.
constexpr gn::Vec2 kThrowOffset{-180, -60};
constexpr int kProjectileDepth = 1;
constexpr float kProjectileScale = 3.0f;
constexpr float kThrowDelaySeconds = 0.5f;
constexpr float kThrowFadeSeconds = 0.2f;
constexpr float kFlightSeconds = 1.0f;
constexpr gn::Vec2 kFlightEnd{-50, 200};
constexpr float kImpactFadeSeconds = 0.1f;

// The shock wave: grows over the screen, then punishes firing for 1.5 s.
constexpr gn::Vec2 kWaveAt{568, 320};
constexpr int kWaveDepth = 7;
constexpr std::uint8_t kWaveOpacity = 210;
constexpr float kWaveGrowSeconds = 1.0f;
constexpr float kWaveScale = 20.0f;
constexpr float kWaveActiveSeconds = 1.5f;
constexpr float kWaveFadeSeconds = 0.5f;
constexpr float kWaveStunSeconds = 1.2f;

// The bombers of the dash back: off the right edge, in the air.
constexpr int kBomberCount = 8;
constexpr unsigned kBomberSpreadX = 200;
constexpr unsigned kBomberSpreadY = 180;
constexpr float kBomberBaseX = 1200;
constexpr float kBomberBaseY = 340;

// The drain: a tick every 0.1 s on the first boss within reach + 60 of the hero.
constexpr float kDrainTickSeconds = 0.1f;
constexpr float kDrainReachMargin = 60;
constexpr std::size_t kBurnIcon = 1;  // the second status icon, shared with the burn
constexpr float kStatusIconX = 115;
constexpr float kStatusIconStep = 40;
constexpr float kStatusIconY = 155;
constexpr gn::Color3B kDrainRed{255, 0, 0};

const char* projectileFrames(int subStage, bool impact) {
    if (impact) return isBossWave(subStage) ? "Ak_Ef02_SDM002_%02d.png" : "Ak_Ef02_DM002_%02d.png";
    return isBossWave(subStage) ? "Ak_Ef01_SDM002_%02d.png" : "Ak_Ef01_DM002_%02d.png";
}

}  // namespace

void GameScene::bossSkill(float seconds) {
    runAction(gn::Sequence::create(gn::DelayTime::create(seconds),
                                   gn::CallFunc::create([this] { bossSkillEnd(); })));
}

void GameScene::bossSkillEnd() {
    for (const auto& enemy : gv_enemies) {
        if (!enemy->gb_active || !enemy->gb_boss) continue;
        enemy->skillModeEnd();
        enemy->mvAnimation();
    }
}

void GameScene::boss02Attack(gn::Vec2 origin, float damage) {
    gf_bossSkillDamage = damage;
    gn::Sprite* shot = frameOrEmpty("Ak_Ef01_DM002_01.png");
    if (gn::Action* flicker = loopingFrames(projectileFrames(gi_subStage, false), 1, 4, kFrameSeconds)) {
        shot->runAction(flicker);
    }
    shot->setPosition(origin + kThrowOffset);
    shot->setScale(kProjectileScale);
    shot->setOpacity(0);
    addChild(shot, kProjectileDepth);
    shot->runAction(gn::Sequence::create(gn::DelayTime::create(kThrowDelaySeconds),
                                         gn::FadeIn::create(kThrowFadeSeconds),
                                         gn::MoveTo::create(kFlightSeconds, kFlightEnd)));
    // Only the newest throw is followed; an earlier one still in flight can no longer hit.
    gp_bossTan = shot;
    schedule(&GameScene::bossTanCol);
}

void GameScene::bossTanCol(float /*dt*/) {
    gn::Sprite* shot = gp_bossTan.get();
    if (!shot) {
        unschedule(&GameScene::bossTanCol);
        return;
    }
    // The box is the frame's own size, not the drawn size at scale 3.
    const gn::Size size = shot->getContentSize();
    const gn::Vec2 at = shot->getPosition();
    const gn::Rect box{{at.x - size.width / 2, at.y - size.height / 2}, size};
    if (box.intersectsRect(valtrixRect())) {
        shot->stopAllActions();
        unschedule(&GameScene::bossTanCol);
        gn::Animation* impact = gn::Animation::createWithFrameNames(
            frameNames(projectileFrames(gi_subStage, true), 1, 4), kFrameSeconds);
        shot->runAction(gn::Sequence::create(
            impact ? gn::Animate::create(impact) : nullptr, gn::FadeOut::create(kImpactFadeSeconds),
            gn::CallFuncN::create([this](gn::Node* node) { removeSprite(node); })));
        knightHP_Damage(gf_bossSkillDamage);
        if (gp_valtrix) {
            hitEffect(gp_valtrix->getPositionX(), gp_valtrix->getPositionY() + kHeroHitRise, kHitKnight, true,
                      0);
        }
        valtrixKnock();
        return;
    }
    if (at.x <= kFlightEnd.x) {
        shot->stopAllActions();
        removeSprite(shot);
        unschedule(&GameScene::bossTanCol);
    }
}

void GameScene::boss02Skill() {
    gn::Sprite* wave = frameOrEmpty("Ef_DM002.png");
    wave->setPosition(kWaveAt);
    wave->setOpacity(kWaveOpacity);
    addChild(wave, kWaveDepth);
    // The faded wave stays in the scene, invisible, until the battle ends.
    wave->runAction(gn::Sequence::create(
        gn::ScaleTo::create(kWaveGrowSeconds, kWaveScale),
        gn::CallFunc::create([this] { boss02SkillAttackStart(); }), gn::DelayTime::create(kWaveActiveSeconds),
        gn::CallFunc::create([this] { boss02SkillAttackEnd(); }), gn::FadeOut::create(kWaveFadeSeconds)));
}

void GameScene::boss02SkillAttackStart() {
    schedule(&GameScene::boss02SkillAttack);
}

void GameScene::boss02SkillAttack(float /*dt*/) {
    if (gb_barrier) return;
    if (!gb_attack && !gb_skill) return;
    unschedule(&GameScene::tanShot);
    AttackOut();
    gb_attack = false;
    valtrixState();
    knight_Stop(kWaveStunSeconds);
}

void GameScene::boss02SkillAttackEnd() {
    unschedule(&GameScene::boss02SkillAttack);
    knight_StopEnd();
}

void GameScene::boss02Dash() {
    for (int bomber = 0; bomber < kBomberCount; ++bomber) {
        const auto r1 = static_cast<unsigned>(gn::random().next());
        const auto r2 = static_cast<unsigned>(gn::random().next());
        monster(kBomberKind, 1, kBomberBaseX + static_cast<float>(r1 % kBomberSpreadX + 1),
                kBomberBaseY + static_cast<float>(r2 % kBomberSpreadY + 1), 1.0f);
    }
}

void GameScene::boss04AbilityStart(float seconds, float damage, float range) {
    gn::audio().playEffect("ME16.wav", false, 1.0f, 0.0f, 1.0f);
    gf_bossSkillDamage = damage;
    gf_bossSkillRange = range;
    schedule(&GameScene::boss04Ability, kDrainTickSeconds);
    runAction(gn::Sequence::create(gn::DelayTime::create(seconds),
                                   gn::CallFunc::create([this] { boss04AbilityEnd(); })));
}

void GameScene::boss04Ability(float /*dt*/) {
    gn::SkeletonNode* hero = gp_valtrix.get();
    if (!hero) return;
    hero->setColor(gn::colors::kWhite);
    for (const auto& enemy : gv_enemies) {
        if (!enemy->gb_active || !enemy->gb_boss) continue;
        const gn::Node* holder = enemy->gp_holder.get();
        if (!holder || std::fabs(holder->getPositionX() - hero->getPositionX()) >
                           gf_bossSkillRange + kDrainReachMargin) {
            continue;
        }
        knightHP_Damage(gf_bossSkillDamage);
        hero->setColor(kDrainRed);
        gn::Sprite* icon = gp_status[kBurnIcon].get();
        if (icon && !icon->isVisible()) {
            int shown = 0;
            for (const auto& status : gp_status) {
                if (status && status->isVisible()) ++shown;
            }
            icon->setPosition({kStatusIconX + kStatusIconStep * static_cast<float>(shown), kStatusIconY});
            icon->setVisible(true);
        }
        return;  // one boss drains per tick
    }
}

void GameScene::boss04AbilityEnd() {
    if (gn::Sprite* icon = gp_status[kBurnIcon].get()) icon->setVisible(false);
    if (gp_valtrix) gp_valtrix->setColor(gn::colors::kWhite);
    unschedule(&GameScene::boss04Ability);
}

}  // namespace gravenook
