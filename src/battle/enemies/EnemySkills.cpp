// A boss skill: a warning, then the skill of the battle's stage, then its end, as a chain of
// timed callbacks on the boss. Stage 1 walks and strikes harder for 5 s (the scene ends it),
// stage 2 sends the scene's shock wave, stage 3 sinks and bursts up under the hero, stage 4
// summons a trap beside itself. The scene-side halves are in GameSceneBossSkills.cpp.
#include "battle/BattleNodes.h"
#include "battle/GameScene.h"
#include "battle/enemies/Enemy.h"
#include "data/StageProgress.h"
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/scene/Label.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"

namespace gravenook {
namespace {

// Runs a boss's special skill from warning to recovery. skillModeStart sets gb_skill, blinks the
// scene's warning nodes and queues skillMode on the boss's holder; skillMode raises attack and
// speed and branches on the scene's stage. The four stages reach skillModeEnd by different paths:
// a timer in the scene, a short delay on the holder, or the movement chain of skillMode2 with its
// strike in skillModeAttack. The base attack and speed are only read here, so the end can restore
// from them.
constexpr float kWarningSeconds = 2.0f;
// These three must add up to the warning: three blinks of 0.2 + 0.2 + 0.2 s and two gaps of 0.1 s
// make 2.0 s, which is kWarningSeconds. Change one alone and the skill starts before or after the
// last fade.
constexpr float kBlinkFadeSeconds = 0.2f;
constexpr float kBlinkHoldSeconds = 0.2f;
constexpr float kBlinkGapSeconds = 0.1f;

constexpr float kTimedSkillSeconds = 5.0f;   // stage 1
constexpr float kShortSkillSeconds = 1.26f;  // stages 2 and 4
constexpr float kSummonOffsetX = -100;
constexpr float kSummonY = 173;
constexpr float kSummonScale = 2.0f;
constexpr int kBossWaveSummonLevel = 6;

// Stage 3: sink out of sight, wait, come up under the hero, strike, dive, surface at x 900.
constexpr gn::Vec2 kSinkTo{800, -150};
constexpr float kSinkSeconds = 0.6f;
constexpr float kUnseenSeconds = 3.0f;
constexpr gn::Vec2 kUnderHero{60, -215};
constexpr gn::Vec2 kBurstStart{100, -215};
constexpr gn::Vec2 kBurstTop{100, 100};
constexpr gn::Vec2 kDiveTo{700, -250};
constexpr float kSurfaceX = 900;
constexpr gn::Vec2 kGroundEffectAt{230, 271};
constexpr float kGroundEffectScale = 3.0f;
constexpr int kGroundEffectDepth = 2;
constexpr float kFrameSeconds = 0.1f;
// Only the boss's x moves this area; its height is fixed at y 130 to 270. With the boss at x 100
// it covers x 100 to 300, even while the boss itself is still below the ground at y -215.
constexpr gn::Rect strikeArea(float x) {
    return {{x, 130}, {200, 140}};
}
constexpr float kHeroHitRise = 60;

// Three blinks of the warning, with the warning sound at the start of each.
gn::Sequence* warningBlink(Enemy& boss) {
    std::vector<gn::FiniteTimeAction*> steps;
    for (int blink = 0; blink < 3; ++blink) {
        if (blink > 0) steps.push_back(gn::DelayTime::create(kBlinkGapSeconds));
        steps.push_back(gn::CallFunc::create([&boss] { boss.skillModeSound(); }));
        steps.push_back(gn::FadeIn::create(kBlinkFadeSeconds));
        steps.push_back(gn::DelayTime::create(kBlinkHoldSeconds));
        steps.push_back(gn::FadeOut::create(kBlinkFadeSeconds));
    }
    return gn::Sequence::create(steps);
}

}  // namespace

void Enemy::skillModeStart() {
    gb_skill = true;
    if (gp_scene) {
        for (gn::Node* warning : {static_cast<gn::Node*>(gp_scene->gp_danger.get()),
                                  static_cast<gn::Node*>(gp_scene->gp_dangerLabel.get())}) {
            if (!warning) continue;
            warning->setVisible(true);
            warning->runAction(warningBlink(*this));
        }
    }
    if (gn::Node* holder = gp_holder.get()) {
        holder->runAction(gn::Sequence::create(gn::DelayTime::create(kWarningSeconds),
                                               gn::CallFunc::create([this] { skillMode(); })));
    }
}

void Enemy::skillModeSound() {
    gn::audio().playEffect("IE04.wav", false, 1.0f, 0.0f, 1.0f);
}

void Enemy::skillMode() {
    // gf_skillAttack is a percentage on top of the base: base 200 with 50 gives 200 + 2 * 50 =
    // 300. Starting from the base and not from gf_attack keeps a second call from raising it
    // twice.
    gf_attack = gf_attackBase + gf_attackBase / 100 * gf_skillAttack;
    gf_speed = gf_skillSpeed;
    if (!gp_scene) return;
    GameScene& scene = *gp_scene;
    gn::Node* holder = gp_holder.get();
    gn::SkeletonNode* spine = gp_spine.get();
    // Stages 2 and 4 end this way. Stage 1 must not, since the scene's own timer calls
    // skillModeEnd, and stage 3 ends with the last step of its movement.
    const auto endAfter = [this, holder](float seconds) {
        if (holder) {
            holder->runAction(gn::Sequence::create(gn::DelayTime::create(seconds),
                                                   gn::CallFunc::create([this] { skillModeEnd(); })));
        }
    };
    switch (scene.gi_stage) {
        case 1:
            gn::audio().playEffect("ME07.wav", false, 1.0f, 0.0f, 1.0f);
            if (spine) (void)spine->setAnimation(0, "Ak2", true);
            scene.bossSkill(kTimedSkillSeconds);
            break;
        case 2:
            gn::audio().playEffect("ME10.wav", false, 1.0f, 0.0f, 1.0f);
            if (spine) (void)spine->setAnimation(0, "Ak2", false);
            scene.boss02Skill();
            // The boss recovers before its wave is over: the wave grows for 1.0 s and then
            // punishes firing for 1.5 s, while this ends the boss's part at 1.26 s.
            endAfter(kShortSkillSeconds);
            break;
        case 3:
            if (holder) {
                // skillMode2 follows after 0.6 + 3.0 + 0.1 = 3.7 s, once the boss is already below
                // the hero's side of the screen.
                holder->runAction(gn::Sequence::create(
                    gn::MoveTo::create(kSinkSeconds, kSinkTo), gn::DelayTime::create(kUnseenSeconds),
                    gn::MoveTo::create(0.1f, kUnderHero), gn::CallFunc::create([this] { skillMode2(); })));
            }
            break;
        case 4: {
            gn::audio().playEffect("ME15.wav", false, 1.0f, 0.0f, 1.0f);
            const int level = isBossWave(scene.gi_subStage) ? kBossWaveSummonLevel : scene.gi_subStage;
            const float x = holder ? holder->getPositionX() : 0.0f;
            scene.monster(kSummonedTrapKind, level, x + kSummonOffsetX, kSummonY, kSummonScale);
            if (spine) (void)spine->setAnimation(0, "Ak2", false);
            endAfter(kShortSkillSeconds);
            break;
        }
        default:
            break;
    }
}

void Enemy::skillMode2() {
    if (!gp_scene || gp_scene->gi_stage != 3) return;
    GameScene& scene = *gp_scene;
    // The ground effect below finishes hidden, not removed, so a sprite left from before has to go
    // here, before gp_effect is pointed at the new one.
    if (gn::Node* old = gp_effect.get()) old->removeFromParentAndCleanup(true);
    const char* pattern =
        isBossWave(scene.gi_subStage) ? "Ak_Ef01_SDM003_%02d.png" : "Ak_Ef01_DM003_%02d.png";
    gn::Sprite* ground = frameOrEmpty(numbered(pattern, 1));
    gn::Animation* frames = gn::Animation::createWithFrameNames(frameNames(pattern, 1, 5), kFrameSeconds, 2);
    ground->runAction(
        gn::Sequence::create(frames ? gn::Animate::create(frames) : nullptr, gn::Hide::create()));
    ground->setPosition(kGroundEffectAt);
    ground->setScale(kGroundEffectScale);
    attach(scene.gp_playLayer.get(), ground, kGroundEffectDepth);
    gp_effect = ground;

    gn::Node* holder = gp_holder.get();
    if (!holder) return;
    holder->setRotation(90);
    // Counted from here, the strike falls at 0.51 s, after the jump to kBurstStart and before the
    // rise, because skillModeAttack reads the holder's x. The rise ends at 0.81 s, the dive at
    // 2.01 s, and skillModeEnd runs at 2.51 s.
    holder->runAction(gn::Sequence::create(
        gn::DelayTime::create(0.5f), gn::MoveTo::create(0.01f, kBurstStart),
        gn::CallFunc::create([this] { skillModeAttack(); }), gn::MoveTo::create(0.3f, kBurstTop),
        gn::CallFunc::create([this] { atAnimation2(); }), gn::DelayTime::create(0.5f),
        gn::MoveTo::create(0.7f, kDiveTo), gn::RotateTo::create(0.1f, 0),
        gn::MoveTo::create(0.4f, {kSurfaceX, gt_spawn.y}), gn::CallFunc::create([this] { skillModeEnd(); })));
}

void Enemy::skillModeAttack() {
    if (!gp_scene || gp_scene->gi_stage != 3) return;
    GameScene& scene = *gp_scene;
    gn::audio().playEffect("ME11.wav", false, 1.0f, 0.0f, 1.0f);
    gn::Node* holder = gp_holder.get();
    // A miss leaves here with only the sound played: no knock, no damage and no hit effect.
    if (!holder || !strikeArea(holder->getPositionX()).intersectsRect(scene.valtrixRect())) return;
    scene.valtrixKnock();
    gf_attack = gf_attackBase + gf_attackBase / 100 * gf_skillAttack;
    scene.knightHP_Damage(gf_attack);
    if (gn::SkeletonNode* hero = scene.gp_valtrix.get()) {
        scene.hitEffect(hero->getPositionX(), hero->getPositionY() + kHeroHitRise, kHitKnight, true, 0);
    }
}

void Enemy::skillModeEnd() {
    gn::Node* holder = gp_holder.get();
    if (gp_scene && gp_scene->gi_stage == 3) {
        // The boss surfaces with its shield shown again, not refilled.
        gb_bossDown = false;
        if (gn::Node* shield = gp_effect2.get()) shield->setVisible(true);
        if (holder) {
            holder->setRotation(0);
            holder->setPosition({holder->getPositionX(), gt_spawn.y});
        }
    }
    gf_attack = gf_attackBase;
    gf_speed = gf_speedBase;
    gb_skill = false;
    gb_attack = false;
    if (gn::SkeletonNode* spine = gp_spine.get()) {
        // Only the skeleton's actions are stopped. The holder's are left alone, since this method
        // may be running as the last step of a sequence on the holder.
        spine->stopAllActions();
        (void)spine->setAnimation(0, "Mv", true);
    }
}

}  // namespace gravenook
