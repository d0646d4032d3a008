// The hero's health and mana. Every hit, heal, cost and gain of a battle passes here: the
// servant's defence and the barrier item cut the hits, a hit breaks the combo, and at no health
// the hero falls: the servant or the revive item bring it back a second later, or the battle
// slows down and ends.
#include "battle/BattleDepth.h"
#include "battle/BattleNodes.h"
#include "battle/GameScene.h"
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"

namespace gravenook {
namespace {

// The revives: the servant of slot 12 (its revives counted in the battle only), or the revive
// item from either item slot, spent from the store at once; never on the tower.
constexpr int kRevivingServantSlot = 12;
constexpr int kReviveBonusSeconds = 20;
constexpr float kReviveDelay = 1.0f;

// Without a revive the battle runs on in slow motion until the game over.
constexpr float kMainModeFallScale = 0.2f;
constexpr float kOtherModesFallScale = 0.1f;
constexpr float kGameOverDelay = 0.3f;  // game time
constexpr gn::Vec2 kGameOverPosition{569, 365};
constexpr float kGameOverFade = 0.1f;
constexpr std::uint8_t kGameOverDim = 180;

float percentOf(float value, float maximum) {
    return value / (maximum / 100);
}

}  // namespace

void GameScene::knightHP_Damage(float amount) {
    if (gi_knightState == kKnightDead) return;
    if (amount > 0) {
        if (gb_barrier) return;
        heroMission(HeroAction::DamageTaken);
        gn::audio().playEffect("CE05.wav");
    }

    float applied = 0;
    if (gf_hp - amount > gf_maxHp) {
        gf_hp = gf_maxHp;
    } else if (amount > 0) {
        gn::engineLog("attack damage = %f", static_cast<double>(amount));
        applied = (100 - abilityUN_defense) * amount / 100;
        gn::engineLog("abilityUN_defense = %f, attack damage = %f", static_cast<double>(abilityUN_defense),
                      static_cast<double>(applied));
        gf_hp -= applied;
    } else {
        gf_hp -= amount;
    }
    heroMission(HeroAction::HealthChanged);

    if (gf_hp <= 0 && heroFalls()) return;

    if (gp_hpGauge) gp_hpGauge->setPercentage(percentOf(gf_hp, gf_maxHp));
    if (gi_valtrixNum == kCavalis) gf_critical = gf_hp >= gf_maxHp / 2 ? gf_criticalHighHp : gf_criticalLowHp;
    if (applied > 0) gi_combo = 0;
}

bool GameScene::heroFalls() {
    gf_hp = 0;
    if (gi_knightState != kKnightDeadRevivePending) gi_knightState = kKnightDead;
    unschedule(&GameScene::step);
    unschedule(&GameScene::bgLoop);
    gn::audio().pauseBackgroundMusic();
    if (gp_valtrix) (void)gp_valtrix->setAnimation(0, "Dt", false);
    if (gp_weapon) gp_weapon->setVisible(false);
    if (gp_dust) gp_dust->setVisible(false);
    gf_burnTime = 0;
    gf_burnDamage = 0;
    if (gp_burn) gp_burn->setVisible(false);
    unschedule(&GameScene::knight_fireEnd);
    for (const auto& icon : gp_status) {
        if (icon) icon->setVisible(false);
    }
    gn::audio().playEffect("CE04.wav");
    // A fall while a revive is already coming has no outcome of its own.
    if (gi_knightState != kKnightDead) return false;

    auto reviveLater = [this](int effect) {
        runAction(gn::Sequence::create(gn::DelayTime::create(kReviveDelay),
                                       gn::CallFunc::create([this, effect] { itemSkill(effect); })));
    };
    if (gi_unitSlot == kRevivingServantSlot && abilityUN_revive > 0) {
        gi_timeLeft += kReviveBonusSeconds;
        gi_knightState = kKnightDeadRevivePending;
        itemSkillEnd(gi_itemEffect);
        abilityUN_revive -= 1;
        reviveLater(kBattleItemServantRevive);
        return true;  // the bar keeps its last fill and the combo stands
    }

    const int itemSlot = gi_itemSlot[0] == kBattleItemRevive   ? 1
                         : gi_itemSlot[1] == kBattleItemRevive ? 2
                                                               : 0;
    if (itemSlot != 0 && !battleMode().isTower()) {
        gi_timeLeft += kReviveBonusSeconds;
        gi_knightState = kKnightDeadRevivePending;
        itemSkillEnd(gi_itemEffect);
        spendItemSlot(itemSlot);
        reviveLater(kBattleItemRevive);
        return false;
    }

    // No revive (a tower fall keeps its revive item): the run ends in slow motion.
    setTouchEnabled(false);
    unschedule(&GameScene::tanShot);
    unschedule(&GameScene::LockOn);
    if (gi_tutorial == 1) {
        // The tutorial has no game over: it ends as its last step does, so no one is stuck in it.
        endTutorial();
        return false;
    }
    const bool mainMode = battleMode().isMain();
    if (!mainMode) {
        for (const auto& spawner : gp_spawner) {
            if (spawner) spawner->stopAllActions();
        }
    }
    gn::Director::shared().getScheduler().setTimeScale(mainMode ? kMainModeFallScale : kOtherModesFallScale);
    runAction(gn::Sequence::create(gn::DelayTime::create(kGameOverDelay),
                                   gn::CallFunc::create([this] { gameOver(); })));
    if (!mainMode) showGameOverPicture();
    return false;
}

void GameScene::showGameOverPicture() {
    gn::Sprite* gameOverPicture = fileOrEmpty("Play_Gameover.png");
    gameOverPicture->setPosition(kGameOverPosition);
    gameOverPicture->setOpacity(0);
    addChild(gameOverPicture, depth::kPanels);
    gameOverPicture->runAction(gn::FadeIn::create(kGameOverFade));
    if (gp_blackBg) {
        gp_blackBg->setOpacity(0);
        gp_blackBg->setVisible(true);
        gp_blackBg->runAction(gn::FadeTo::create(kGameOverFade, kGameOverDim));
    }
}

void GameScene::knightMP_Damage(float amount) {
    if (gf_mp - amount > gf_maxMp) {
        gf_mp = gf_maxMp;
    } else {
        gf_mp -= amount;
    }
    if (gp_mpGauge) gp_mpGauge->setPercentage(percentOf(gf_mp, gf_maxMp));
}

}  // namespace gravenook
