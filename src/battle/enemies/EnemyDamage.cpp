// A hit on a monster or boss: the only way an enemy loses health. For a boss it also drives
// its own defence (the shield of boss 103, the ability gauge of boss 104), the boss bar, the
// skills started at fixed health thresholds and, in time attack, the phases of the fight.
#include "battle/BattleNodes.h"
#include "battle/GameScene.h"
#include "battle/enemies/Enemy.h"
#include "platform/actions/Actions.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"

#include <algorithm>
#include <array>
#include <optional>

namespace gravenook {
namespace {

constexpr bool isShieldBoss(int kind) {
    return isKind(kind, 103);
}
constexpr bool isGaugeBoss(int kind) {
    return isKind(kind, 104);
}

// With its shield broken, boss 103 is hurt only once it has come this far into the field.
constexpr float kShieldDownReachX = 199;
// The broken shield lifts the boss to this height; it comes back down 10 s later.
constexpr float kShieldBreakY = 200;
constexpr float kShieldBreakRiseSeconds = 0.5f;
constexpr float kShieldDownSeconds = 10.0f;
constexpr gn::Vec2 kShieldBreakEffectAt{-230, 195};
constexpr float kShieldBreakEffectScale = 1.5f;
constexpr float kShieldBreakFrameSeconds = 0.15f;
constexpr float kHitTintSeconds = 0.1f;

// Health thresholds in percent at which a boss starts its first, second and third skill.
struct SkillThresholds {
    float first;
    float second;
    std::optional<float> third;
};
constexpr SkillThresholds kTwoSkills{80, 30, std::nullopt};
constexpr SkillThresholds kBossWaveSkills{80, 50, 20};

// The main mode's bosses use their skills only in the later sub-stages of each stage.
struct MainModeSkillRow {
    int stage;
    int firstSubStage;
    int lastSubStage;
    SkillThresholds thresholds;
};
constexpr std::array<MainModeSkillRow, 8> kMainModeSkills{{
    {1, 4, 4, kTwoSkills},
    {1, 5, 5, kBossWaveSkills},
    {2, 3, 4, kTwoSkills},
    {2, 5, 5, kBossWaveSkills},
    {3, 3, 4, kTwoSkills},
    {3, 5, 5, kBossWaveSkills},
    {4, 2, 4, kTwoSkills},
    {4, 5, 5, kBossWaveSkills},
}};
constexpr SkillThresholds kNormalTimeAttackSkills{50, 20, std::nullopt};
constexpr SkillThresholds kUltimateTimeAttackSkills{80, 50, 20};
constexpr SkillThresholds kTowerSkills{60, 30, std::nullopt};

std::optional<SkillThresholds> skillThresholds(const GameScene& scene) {
    const BattleMode mode = scene.battleMode();
    if (mode.isMain()) {
        for (const MainModeSkillRow& row : kMainModeSkills) {
            if (row.stage == scene.gi_stage && scene.gi_subStage >= row.firstSubStage &&
                scene.gi_subStage <= row.lastSubStage) {
                return row.thresholds;
            }
        }
        return std::nullopt;
    }
    if (mode.isTimeAttackStage()) {
        return mode.isNormalTimeAttack() ? kNormalTimeAttackSkills : kUltimateTimeAttackSkills;
    }
    return kTowerSkills;
}

// The time-attack phases: the boss's health at which phase `from` gives way to the next.
struct PhaseStep {
    int from;
    float percent;
};
constexpr std::array<PhaseStep, 3> kTimeAttackPhases{{{1, 75}, {2, 50}, {3, 25}}};

// (255, 2v, 2v) for a value v in percent of full, as bytes: pale at full, red at empty.
gn::Color3B fadingToRed(float percent) {
    const float channel = std::clamp(2 * percent, 0.0f, 255.0f);
    const auto byte = static_cast<std::uint8_t>(channel);
    return {255, byte, byte};
}

}  // namespace

void Enemy::damage(float amount) {
    if (gb_dead) return;
    if (isShieldBoss(gi_kind) && gb_skill) return;
    gn::Node* holder = gp_holder.get();

    if (isShieldBoss(gi_kind)) {
        if (!gb_bossDown) {
            // The shield takes the whole hit; what goes beyond it is lost.
            gn::Node* shield = gp_effect2.get();
            if (shield && !shield->isVisible()) shield->setVisible(true);
            gf_shield -= amount;
            if (shield) shield->setColor(fadingToRed(gf_shield / (gf_shieldMax / 100)));
            gf_speed = gf_shieldSpeed;
            if (gf_shield <= 0) {
                if (holder) {
                    holder->runAction(
                        gn::MoveTo::create(kShieldBreakRiseSeconds, {holder->getPositionX(), kShieldBreakY}));
                    holder->runAction(gn::Sequence::create(gn::DelayTime::create(kShieldDownSeconds),
                                                           gn::CallFunc::create([this] { BossDown(); })));
                }
                gb_bossDown = true;
                if (shield) shield->setVisible(false);
                gn::Sprite* burst = frameOrEmpty("Ef_SDM003_01.png");
                gn::Animation* frames = gn::Animation::createWithFrameNames(
                    frameNames("Ef_SDM003_%02d.png", 1, 5), kShieldBreakFrameSeconds);
                burst->runAction(
                    gn::Sequence::create(frames ? gn::Animate::create(frames) : nullptr, gn::Hide::create()));
                burst->setPosition(kShieldBreakEffectAt);
                burst->setScale(kShieldBreakEffectScale);
                attach(holder, burst, 0);
            }
            return;
        }
        if (holder && holder->getPositionX() >= kShieldDownReachX) {
            gf_hp -= amount;
            gf_speed = gf_speedBase;
        }
    } else {
        gf_hp -= amount;
        if (isGaugeBoss(gi_kind)) {
            gf_gauge -= amount;
            gn::SkeletonNode* spine = gp_spine.get();
            if (spine) spine->setColor(fadingToRed(gf_gauge / (gf_gaugeMax / 100)));
            if (gf_gauge <= 0) {
                // Each emptying starts one ability and the gauge is full again at once.
                if (spine) spine->setColor(gn::colors::kWhite);
                gf_gauge = gf_gaugeMax;
                if (gn::SkeletonNode* aura = gp_effect3.get()) {
                    aura->setVisible(true);
                    aura->runAction(
                        gn::Sequence::create(gn::DelayTime::create(gf_abilityTime), gn::Hide::create()));
                }
                if (gp_scene) gp_scene->boss04AbilityStart(gf_abilityTime, gf_abilityDamage, gf_abilityRange);
            }
        }
    }

    if (gf_hp <= 0 && !gb_dead) {
        gb_dead = true;
        if (gb_boss && !gb_bossDead) {
            gb_bossDead = true;
            if (holder) holder->stopAllActions();
            dtAnimation();
        }
        destroy();
    }

    if (!gb_boss || !gp_scene) return;
    GameScene& scene = *gp_scene;
    if (!isGaugeBoss(gi_kind)) {
        if (gn::SkeletonNode* spine = gp_spine.get()) {
            spine->runAction(gn::Sequence::create(gn::TintTo::create(kHitTintSeconds, 255, 0, 0),
                                                  gn::TintTo::create(kHitTintSeconds, 255, 255, 255)));
        }
    }
    gf_hp = std::max(gf_hp, 0.0f);
    scene.bossHP_Decrease(gf_maxHp, gf_hp);

    const float percent = gf_hp / (gf_maxHp / 100);
    if (!gb_skill) {
        // One skill per hit at most: a threshold passed during a skill, or together with an
        // earlier one, starts on the first hit after the running skill has ended.
        if (const std::optional<SkillThresholds> thresholds = skillThresholds(scene)) {
            if (!gb_skill1 && percent <= thresholds->first) {
                gb_skill1 = true;
                skillModeStart();
            } else if (gb_skill1 && !gb_skill2 && percent <= thresholds->second) {
                gb_skill2 = true;
                skillModeStart();
            } else if (thresholds->third && gb_skill1 && gb_skill2 && !gb_skill3 &&
                       percent <= *thresholds->third) {
                gb_skill3 = true;
                skillModeStart();
            }
        }
    }

    if (scene.battleMode().isTimeAttack()) {
        for (const PhaseStep& phase : kTimeAttackPhases) {
            if (scene.gi_subStage == phase.from && percent <= phase.percent) {
                scene.gi_subStage = phase.from + 1;
                scene.startMonster();
                break;
            }
        }
    }
}

}  // namespace gravenook
