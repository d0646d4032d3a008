// A death and what it pays: an ordinary monster tumbles off the field, credits score,
// experience, gold and the kill, sends soul orbs, may drop a field item and counts against a
// tower floor's quota; a boss ends its fight by mode and sub-stage (retreats or dies in the main
// mode with a key and a score bonus, wins a time-attack run, ends a boss floor). Also the
// half-second halt of the servant's area hits.
#include "battle/GameScene.h"
#include "battle/enemies/Enemy.h"
#include "battle/enemies/EnemyDrops.h"
#include "data/InfinityFloors.h"
#include "data/StageProgress.h"
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/engine/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Menu.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"
#include "shell/RewardDraw.h"

#include <algorithm>
#include <array>

namespace gravenook {
namespace {

constexpr int kFinalBossKind = 1104;
constexpr float kFinalBossTimeScale = 0.2f;
constexpr float kDeathPauseSeconds = 3.0f;
constexpr float kRetreatSeconds = 1.0f;
constexpr std::size_t kHoldIcon = 3;

// The tumble off the field and the fade that gives the entry back 0.7 s after the death.
constexpr float kTumbleTurnSeconds = 0.5f;
constexpr float kTumbleHopSeconds = 0.6f;
constexpr gn::Vec2 kTumbleHop{100, 0};
constexpr float kTumbleHeight = 100;
constexpr float kFadeDelaySeconds = 0.3f;
constexpr float kFadeSeconds = 0.4f;
constexpr float kItemDropRise = 40;
constexpr float kSoulArc = 200;

constexpr float kHaltSeconds = 0.5f;

// The sound of a boss's fall, by stage or map 1..4.
constexpr std::array<const char*, 4> kBossFallSound{"ME06.wav", "ME09.wav", "ME06.wav", "ME14.wav"};
// A main-mode boss of sub-stages 1 to 3 only retreats, to its mark by kind.
struct Retreat {
    int kind;  // the base form; the stronger form shares the row
    float x;
};
constexpr std::array<Retreat, 4> kRetreats{{{101, 600}, {102, 900}, {103, 900}, {104, 700}}};
// Where a main-mode boss's key and essence drop, from the boss, by stage 1..4.
constexpr std::array<gn::Vec2, 4> kBossDropOffset{{{400, 150}, {300, 0}, {400, 150}, {200, 150}}};
constexpr gn::Vec2 kBossEssenceOffset{50, -100};
constexpr gn::Vec2 kKillEssenceOffset{50, 100};
// The missions asking for a stage's boss-wave boss.
constexpr std::array<int, 6> kBossWaveMissions{24, 48, 72, 96, 120, 144};

template <typename T, std::size_t N>
const T* byStage(const std::array<T, N>& table, int stage) {
    return stage >= 1 && stage <= static_cast<int>(N) ? &table[static_cast<std::size_t>(stage - 1)] : nullptr;
}

void playSound(const char* name) {
    gn::audio().playEffect(name, false, 1.0f, 0.0f, 1.0f);
}

void playBossFall(const GameScene& scene) {
    gn::audio().stopBackgroundMusic();
    if (const char* const* sound = byStage(kBossFallSound, scene.gi_stage)) playSound(*sound);
}

void showDeathMotion(gn::SkeletonNode* spine) {
    if (!spine) return;
    spine->stopAllActions();
    (void)spine->setAnimation(0, "Dt", false);
}

}  // namespace

void Enemy::destroy() {
    if (!gp_scene) return;
    GameScene& scene = *gp_scene;
    gn::Node* holder = gp_holder.get();
    const BattleMode mode = scene.battleMode();

    if (gb_boss) {
        if (scene.gp_stageSkip && scene.gp_stageSkip->isVisible()) {
            scene.gp_stageSkip->stopAllActions();
            scene.gp_stageSkip->setVisible(false);
        }
        for (gn::Node* warning : {static_cast<gn::Node*>(scene.gp_danger.get()),
                                  static_cast<gn::Node*>(scene.gp_dangerLabel.get())}) {
            if (!warning) continue;
            warning->stopAllActions();
            warning->setVisible(false);
        }
        if (holder) holder->stopAllActions();
        if (mode.isMain()) {
            defeatMainModeBoss();
        } else if (mode.isTimeAttack()) {
            // The run is won; the boss lies in its death motion until the battle ends.
            playBossFall(scene);
            showDeathMotion(gp_spine.get());
            scene.timeModeStop();
            if (holder) {
                holder->runAction(gn::Sequence::create(gn::DelayTime::create(kDeathPauseSeconds),
                                                       gn::CallFunc::create([this] { BossLvUp(); })));
            }
        } else {
            playBossFall(scene);
            gb_dead = true;
            showDeathMotion(gp_spine.get());
            if (holder) holder->runAction(gn::CallFunc::create([this] { BossLvUp(); }));
        }
        return;
    }

    // The ordinary death: a tumble and a fade at once, back in the pool 0.7 s later.
    if (holder) {
        holder->stopAllActions();
        holder->runAction(gn::Sequence::create(
            gn::Spawn::create(gn::RotateBy::create(kTumbleTurnSeconds, 90),
                              gn::JumpBy::create(kTumbleHopSeconds, kTumbleHop, kTumbleHeight, 1)),
            gn::Hide::create()));
        holder->runAction(gn::Sequence::create(gn::DelayTime::create(kFadeDelaySeconds),
                                               gn::FadeOut::create(kFadeSeconds),
                                               gn::CallFunc::create([this] { death(); })));
    }
    scene.gameScore(static_cast<int>(gf_score));
    scene.gameExp(static_cast<int>(gf_exp));
    if (isKind(gi_kind, 33)) playSound("ME19.wav");
    if (gi_kind != kBomberKind) {
        if (mode.isMain()) {
            dropMainModeItem();
            scene.gameGold(static_cast<int>(gf_gold));
        } else if (mode.isTimeAttack()) {
            dropTimeAttackItems();
        }
        scene.enemyKill(1);
        const gn::Vec2 at = holder ? holder->getPosition() : gn::Vec2{};
        scene.soulPoint(at.x, at.y, 1, kSoulArc, 0);
        const int floorMission = scene.gi_stage2GameMode;
        if (mode.isTower() &&
            (isFloorMission(floorMission, Stage2GameMode::stage2Kill) ||
             (isFloorMission(floorMission, Stage2GameMode::stage2BossTime) && scene.gi_killTarget > 0))) {
            --scene.gi_killLeft;
            scene.bossHP_Decrease(static_cast<float>(scene.gi_killMax),
                                  static_cast<float>(scene.gi_killLeft));
        }
    }
    if (isKind(gi_kind, 21)) {
        if (scene.gp_blood) scene.gp_blood->setVisible(false);
        gn::Sprite* hold = scene.gp_status[kHoldIcon].get();
        if (hold && hold->isVisible()) hold->setVisible(false);
    }
    playSound("ME02.wav");
}

void Enemy::dropMainModeItem() {
    GameScene& scene = *gp_scene;
    gn::Node* holder = gp_holder.get();
    const gn::Vec2 at = holder ? holder->getPosition() : gn::Vec2{};
    const std::optional<DropFamily> family = dropFamily(rewardDraw());
    if (!family) return;
    if (const std::optional<int> item = dropItem(scene.gi_stage, scene.gi_subStage, *family, rewardDraw())) {
        scene.itemIn(at.x, at.y + kItemDropRise, *item);
    }
}

void Enemy::dropTimeAttackItems() {
    GameScene& scene = *gp_scene;
    const TimeAttackDrops* odds = byStage(kTimeAttackDrops, scene.gi_choiceStage);
    if (!odds) return;
    const auto holderAt = [this] {
        const gn::Node* holder = gp_holder.get();
        return holder ? holder->getPosition() : gn::Vec2{};
    };
    if (rewardDraw() <= odds->superAttackUpTo) {
        const int item = rewardDraw() > odds->secondItemAbove ? kItemSuperAttack2 : kItemSuperAttack1;
        const gn::Vec2 at = holderAt();
        scene.itemIn(at.x, at.y + kItemDropRise, item);
    }
    if (scene.gb_event && rewardDraw() <= odds->essenceUpTo) {
        const gn::Vec2 at = holderAt() + kKillEssenceOffset;
        scene.itemIn(at.x, at.y, kItemEssence);
    }
}

void Enemy::defeatMainModeBoss() {
    GameScene& scene = *gp_scene;
    gn::Node* holder = gp_holder.get();
    const int subStage = scene.gi_subStage;
    if (isBossWave(subStage) && !scene.gb_missionClear && scene.gi_stage == scene.gi_challengeStage &&
        std::ranges::find(kBossWaveMissions, scene.gi_missionNum) != kBossWaveMissions.end()) {
        scene.missionClear();
    }

    if (subStage == kLastOrdinaryWave || isBossWave(subStage)) {
        playBossFall(scene);
        if (isBossWave(subStage) && gi_kind == kFinalBossKind) {
            // The last boss of the run: the whole game slows down and the entry stays, since the
            // run is ending.
            gn::Director::shared().getScheduler().setTimeScale(kFinalBossTimeScale);
            if (holder) holder->runAction(gn::CallFunc::create([this] { BossLvUp(); }));
        } else if (holder) {
            // One step: BossLvUp stops the holder's actions, so the return must not wait behind it.
            holder->runAction(
                gn::Sequence::create(gn::DelayTime::create(kDeathPauseSeconds), gn::CallFunc::create([this] {
                                         BossLvUp();
                                         death();
                                     })));
        }
        showDeathMotion(gp_spine.get());
    } else if (holder) {
        // Sub-stages 1 to 3: the boss only retreats and comes back in the next wave.
        float x = holder->getPositionX();
        for (const Retreat& retreat : kRetreats) {
            if (isKind(gi_kind, retreat.kind)) x = retreat.x;
        }
        holder->runAction(gn::Sequence::create(gn::MoveTo::create(kRetreatSeconds, {x, gt_spawn.y}),
                                               gn::CallFunc::create([this] { BossLvUp(); })));
    }

    const gn::Vec2 from = holder ? holder->getPosition() : gn::Vec2{};
    const gn::Vec2* offset = byStage(kBossDropOffset, scene.gi_stage);
    const gn::Vec2 dropAt = offset ? from + *offset : from;
    const auto kx = static_cast<float>(static_cast<int>(dropAt.x));
    const auto ky = static_cast<float>(static_cast<int>(dropAt.y));
    const int* keyOdds = byStage(kBossKeyUpTo, subStage);
    if (rewardDraw() <= (keyOdds ? *keyOdds : 0)) scene.itemIn(kx, ky, kItemKey);
    if (scene.gb_event && rewardDraw() <= kBossEssenceUpTo) {
        scene.itemIn(kx + kBossEssenceOffset.x, ky + kBossEssenceOffset.y, kItemEssence);
    }

    const int score = trueCounter(scene.gi_score, kScoreOffset);
    scene.gameScore(static_cast<int>(static_cast<float>(score / 100) * gf_bonus));
    scene.gameExp(static_cast<int>(gf_exp));
    scene.gameGold(static_cast<int>(gf_gold));
    scene.enemyKill(isBossWave(subStage) ? 101 : 100);
}

void Enemy::BossLvUp() {
    if (!gp_scene) return;
    GameScene& scene = *gp_scene;
    const BattleMode mode = scene.battleMode();
    if (mode.isMain()) {
        gb_bossDead = false;
        gb_skill = false;
        if (gn::Node* holder = gp_holder.get()) holder->stopAllActions();
        scene.stageNext();
    } else if (mode.isTimeAttack()) {
        scene.gameOver();
    } else if (isFloorMission(scene.gi_stage2GameMode, Stage2GameMode::stage2Boss) ||
               isFloorMission(scene.gi_stage2GameMode, Stage2GameMode::stage2BossTime)) {
        scene.infinityModeStop();
    }
}

void Enemy::enemyStop() {
    gf_speed = 0;
    if (gn::Node* holder = gp_holder.get()) {
        holder->runAction(gn::Sequence::create(gn::DelayTime::create(kHaltSeconds),
                                               gn::CallFunc::create([this] { enemyRun(); })));
    }
}

void Enemy::enemyRun() {
    gf_speed = gf_speedBase;
}

}  // namespace gravenook
