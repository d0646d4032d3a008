// The hero at its post: its look and the world's scroll speed follow what it does (running or
// firing, the skill); the jump lifts the hero's layer, the knock-backs throw the skeleton about
// and bring it back; monsters stun and burn it; and its hit box rises with the jump.
#include "battle/GameScene.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"
#include "shell/SaveStore.h"

#include <algorithm>
#include <array>

namespace gravenook {
namespace {

constexpr gn::Vec2 kHeroPost{170, 168};
constexpr float kRunTimeScale = 1.3f;
constexpr float kAttackTimeScale = 1.0f;
constexpr float kRunSpeedDelay = 0.15f;  // the look changes at once, the speed this much later

constexpr float kJumpFade = 0.2f;

// The plain knock-back: one hop back to the left.
constexpr gn::Vec2 kKnockPoint{90, 168};
constexpr float kKnockSeconds = 0.3f;
constexpr float kKnockHeight = 80;
// The lifting knock-back: four throws, a quarter of the damage after each.
constexpr std::array<gn::Vec2, 4> kLiftPoints{{{210, 190}, {140, 230}, {210, 290}, {140, 350}}};
constexpr float kLiftStepSeconds = 0.2f;
constexpr float kBackToPostSeconds = 0.1f;

constexpr float kBurnTick = 0.2f;

// The scroll speed of a base plus what the booster and the items add, less a slowing trap's
// cut; then the slow icon follows the cut.
void applySpeed(GameScene& scene, float base) {
    if (scene.gb_stop) return;
    scene.gf_scrollSpeed = base + scene.gf_boosterAdd + scene.gf_itemSpeedAdd - scene.gf_slow;
    if (scene.gf_slow > 0) {
        scene.showStatusIcon(GameScene::kSlowIcon);
    } else {
        scene.hideStatusIcon(GameScene::kSlowIcon);
    }
}

}  // namespace

void GameScene::valtrixState() {
    if (!gb_skill && !gb_attack) {
        scheduleOnce(&GameScene::valtrixStateRun, kRunSpeedDelay);
        if (gp_valtrix) {
            (void)gp_valtrix->setAnimation(0, "Mv", true);
            gp_valtrix->setTimeScale(kRunTimeScale);
        }
        if (gp_weapon) gp_weapon->setVisible(false);
        return;
    }
    if (gp_weapon) {
        gp_weapon->setVisible(true);
        if (gb_skill) gp_weapon->setRotation(0);
    }
    if (gp_valtrix) {
        (void)gp_valtrix->setAnimation(0, gb_skill && gi_valtrixNum == kCavalis ? "Ak2" : "Ak", true);
        gp_valtrix->setTimeScale(kAttackTimeScale);
    }
    unschedule(&GameScene::valtrixStateRun);
    valtrixStateAttack();
}

void GameScene::valtrixStateRun(float /*dt*/) {
    applySpeed(*this, gf_runSpeed);
}

void GameScene::valtrixStateAttack() {
    applySpeed(*this, gf_fireRunSpeed);
}

void GameScene::JumpIn() {
    if (!gp_jumpButton || !gp_jumpButton->isVisible() || gb_knock || !gp_valtrixLayer) return;
    gp_jumpButton->setVisible(false);
    gi_achvNum[6] = saturatingAdd(gi_achvNum[6], 1);  // jumps
    gp_valtrixLayer->runAction(gn::Sequence::create(gn::JumpBy::create(gf_jumpTime, {0, 0}, gf_jumpHeight, 1),
                                                    gn::CallFunc::create([this] { valtrixJumpStage(); })));
    if (gp_dust) gp_dust->setVisible(false);
    if (gp_jump) {
        gp_jump->stopAllActions();
        gp_jump->runAction(gn::Sequence::create(gn::FadeIn::create(kJumpFade),
                                                gp_jumpAni ? gn::Animate::create(gp_jumpAni.get()) : nullptr,
                                                gn::FadeOut::create(kJumpFade)));
    }
    heroMission(HeroAction::Jump);
}

void GameScene::valtrixJumpStage() {
    if (gp_jumpButton) gp_jumpButton->setVisible(true);
    if (gp_dust) gp_dust->setVisible(true);
}

void GameScene::valtrixKnock() {
    gb_knock = true;
    if (gp_valtrix) {
        gp_valtrix->stopAllActions();
        gp_valtrix->runAction(gn::Sequence::create(
            gn::EaseExponentialOut::create(gn::JumpTo::create(kKnockSeconds, kKnockPoint, kKnockHeight, 1)),
            gn::CallFunc::create([this] { valtrixKnockEnd(); })));
    }
    if (gp_dust) gp_dust->setVisible(false);
}

void GameScene::valtrixKnock2(float damage) {
    gb_knock = true;
    if (gp_valtrix) {
        gp_valtrix->stopAllActions();
        const float tick = damage / 4;
        std::vector<gn::FiniteTimeAction*> steps;
        for (gn::Vec2 point : kLiftPoints) {
            steps.push_back(gn::MoveTo::create(kLiftStepSeconds, point));
            steps.push_back(gn::CallFunc::create([this, tick] { valtrixKnock2Demege(tick); }));
        }
        steps.push_back(gn::CallFunc::create([this] { valtrixKnockEnd(); }));
        // The whole throw is eased, so the first ticks come quickly and the last at the end.
        gp_valtrix->runAction(gn::EaseExponentialOut::create(gn::Sequence::create(steps)));
    }
    if (gp_dust) gp_dust->setVisible(false);
}

void GameScene::valtrixKnock2Demege(float damage) {
    knightHP_Damage(damage);
    gn::engineLog("valtrixKnock2Demege = %f", static_cast<double>(damage));
}

void GameScene::valtrixKnockEnd() {
    if (gp_valtrix) {
        gp_valtrix->stopAllActions();
        gp_valtrix->runAction(gn::MoveTo::create(kBackToPostSeconds, kHeroPost));
    }
    gb_knock = false;
    valtrixJumpStage();
    valtrixState();
}

void GameScene::knight_Stop(float seconds) {
    if (gb_barrier) return;
    gb_stop = true;
    gf_scrollSpeed = 0;
    // Each stun brings its own end; the first end to come frees the hero.
    runAction(gn::Sequence::create(gn::DelayTime::create(seconds),
                                   gn::CallFunc::create([this] { knight_StopEnd(); })));
    showStatusIcon(kStunIcon);
}

void GameScene::knight_StopEnd() {
    gb_stop = false;
    gf_scrollSpeed = gf_runSpeed + gf_itemSpeedAdd - gf_slow;
    hideStatusIcon(kStunIcon);
}

void GameScene::knight_fire(float seconds, float damage) {
    gf_burnTime += seconds;
    gf_burnDamage += damage;
    if (gp_burn && !gp_burn->isVisible()) {
        gp_burn->setVisible(true);
        schedule(&GameScene::knight_fireEnd, kBurnTick);
    }
    showStatusIcon(kBurnIcon);
}

void GameScene::knight_fireEnd(float /*dt*/) {
    // The tick is taken off in double precision and kept in single, as the burn has always
    // counted (a 1 s burn ticks six times, a 2 s burn ten).
    gf_burnTime = static_cast<float>(static_cast<double>(gf_burnTime) - 0.2);
    knightHP_Damage(gf_burnDamage);
    if (gf_burnTime > 0) return;
    gf_burnTime = 0;
    gf_burnDamage = 0;
    if (gp_burn) gp_burn->setVisible(false);
    unschedule(&GameScene::knight_fireEnd);
    hideStatusIcon(kBurnIcon);
}

gn::Rect GameScene::valtrixRect() const {
    if (!gp_valtrix || !gp_valtrixLayer) return {};
    const gn::Size size = gp_valtrix->getBoundingBox().size;
    return {gp_valtrix->getPositionX() - 50, gp_valtrixLayer->getPositionY() + size.height, size.width / 2,
            size.height};
}

}  // namespace gravenook
