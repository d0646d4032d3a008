// The short-lived feedback of hits and kills: the hit animation where a blow lands, chosen by who
// hit whom; the floating damage number; the explosions of two servants' shots; and the soul orbs
// a kill sends to the skill button, which restore the hero's mana. Each sprite and label is made
// at the hit, plays one sequence and removes itself.
#include "battle/BattleNodes.h"
#include "battle/GameScene.h"
#include "data/ServantSlots.h"
#include "platform/actions/Actions.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/scene/Sprite.h"

#include <array>
#include <string>

namespace gravenook {
namespace {

constexpr float kFrameSeconds = 0.1f;
constexpr int kEffectDepth = 7;
constexpr int kNumberDepth = 8;  // numbers and orbs, above the hits

// A hit animation: its sprite made from `first` (frame 1 of `pattern` when empty), then the
// frames `pattern` 1..last (0.1 s each, once), at a scale.
struct HitLook {
    std::string pattern;
    int last;
    float scale = 1.0f;
    std::string first = {};
};

constexpr int kHeroWithBigHits = 4;
constexpr int kHeroWithShortHits = 6;
constexpr float kBigHitScale = 1.3f;
constexpr float kCriticalScale = 1.7f;

// The look number of each servant slot's shot hits; slot 13 hits bigger.
constexpr std::array<int, kLastServantSlot + 1> kServantShotLook{0, 1, 1, 1, 2, 2, 2, 3,
                                                                 3, 3, 1, 2, 3, 5, 2, 3};
constexpr int kBigShotSlot = 13;
// The servants whose area hits burst with their own explosion frames: the cluster and the
// three throws.
constexpr int kThreeThrowSlot = 9;
constexpr bool isBurstSlot(int slot) {
    return slot == kClusterServantSlot || slot == kThreeThrowSlot;
}
constexpr float kBurstScale = 2.0f;

HitLook criticalLook() {
    return {"Critical_%02d.png", 4, kCriticalScale};
}

HitLook lookOf(const GameScene& scene, int kind, bool critical) {
    switch (kind) {
        case kHitKnight:
            return critical ? criticalLook() : HitLook{"ChDamEf01_%02d.png", 6};
        case kHitValtrix: {
            if (critical) return criticalLook();
            const int hero = scene.gi_valtrixNum;
            return {numbered("DamEf%02d_%%02d.png", hero), hero == kHeroWithShortHits ? 4 : 6,
                    hero == kHeroWithBigHits ? kBigHitScale : 1.0f};
        }
        case kHitUnit:
            if (isBurstSlot(scene.gi_unitSlot))
                return {"at_ef02_UT021_%02d.png", 4, kBurstScale, "DamEf01_01.png"};
            return {"DamEf01_%02d.png", 6};
        default: {
            const int slot = scene.gi_unitSlot;
            const int look = slot >= 0 && slot < static_cast<int>(kServantShotLook.size())
                                 ? kServantShotLook[static_cast<std::size_t>(slot)]
                                 : 1;
            return {numbered("DamEf%02d_%%02d.png", look), 6, slot == kBigShotSlot ? kBigHitScale : 1.0f};
        }
    }
}

// The sequence of a one-shot effect: its frames once, then its own removal from the battle.
gn::Sequence* playOnceThenRemove(GameScene& scene, const std::string& pattern, int last) {
    gn::Animation* frames =
        gn::Animation::createWithFrameNames(frameNames(pattern.c_str(), 1, last), kFrameSeconds);
    return gn::Sequence::create(
        frames ? gn::Animate::create(frames) : nullptr,
        gn::CallFuncN::create([&scene](gn::Node* node) { scene.removeSprite(node); }));
}

gn::Sprite* effectSprite(const std::string& first, gn::Vec2 at, float scale) {
    gn::Sprite* sprite = frameOrEmpty(first);
    sprite->setPosition(at);
    sprite->setScale(scale);
    return sprite;
}

// Damage numbers: yellow and big for a critical hit, white otherwise.
struct NumberLook {
    const char* charMap;
    int width;
    int height;
    float startScale;
    float popScale;
    float settleScale;
};
constexpr NumberLook kCriticalNumber{"Number_Yellow.png", 40, 58, 1.8f, 1.5f, 1.3f};
constexpr NumberLook kNormalNumber{"Number_White.png", 31, 42, 1.2f, 0.9f, 0.8f};
constexpr float kNumberRise = 50;
constexpr float kNumberFloat = 150;
constexpr float kNumberFadeScale = 0.6f;

// Soul orbs: three of them, fainter and smaller first, each its own flight time.
struct Orb {
    std::uint8_t opacity;
    float scale;
    float seconds;
};
constexpr std::array<Orb, 3> kOrbs{{{100, 0.7f, 0.8f}, {150, 1.5f, 0.75f}, {210, 2.3f, 0.7f}}};
constexpr float kOrbRise = 40;
constexpr float kOrbSwing = 100;  // the curve bends this far back to the left
constexpr float kRestoreDelay = 0.7f;

// The servant shot explosions.
constexpr float kClusterScale = 3.5f;

}  // namespace

void GameScene::hitEffect(float x, float y, int kind, bool critical, int amount) {
    if (kind == kHitKnight && gb_barrier) return;
    const HitLook look = lookOf(*this, kind, critical);
    if (kind == kHitKnight && critical) runAction(gn::Shake::create(0.5f, 10));
    if (kind == kHitUnit) {
        hitFont(x, y, critical, amount);
    }
    gn::Sprite* sprite =
        effectSprite(look.first.empty() ? numbered(look.pattern.c_str(), 1) : look.first, {x, y}, look.scale);
    addChild(sprite, kEffectDepth);
    sprite->runAction(playOnceThenRemove(*this, look.pattern, look.last));
    if (kind == kHitValtrix || kind == kHitUnitShot) hitFont(x, y, critical, amount);
}

void GameScene::hitFont(float x, float y, bool critical, int amount) {
    const NumberLook& look = critical ? kCriticalNumber : kNormalNumber;
    gn::LabelAtlas* number =
        gn::LabelAtlas::create(std::to_string(amount), look.charMap, look.width, look.height, '0');
    if (!number) return;
    number->setAnchorPoint({0, 0.5f});
    number->setScale(look.startScale);
    number->setPosition({x, y + kNumberRise});
    addChild(number, kNumberDepth);
    number->runAction(gn::Sequence::create(
        gn::ScaleTo::create(0.2f, look.popScale), gn::ScaleTo::create(0.1f, look.settleScale),
        gn::Spawn::create(gn::MoveBy::create(0.5f, {0, kNumberFloat}), gn::FadeOut::create(0.5f),
                          gn::ScaleBy::create(0.5f, kNumberFadeScale)),
        gn::CallFuncN::create([this](gn::Node* node) { removeSprite(node); })));
}

void GameScene::createEffect(float x, float y) {
    if (gi_unitSlot == kClusterServantSlot) {
        gn::Sprite* blast = effectSprite("at_ef02_UT021_01.png", {x, y}, kClusterScale);
        // The explosion is the hit: it lands before the blast is drawn.
        UnitDamage(blast);
        addChild(blast, kEffectDepth);
        blast->runAction(playOnceThenRemove(*this, "at_ef02_UT021_%02d.png", 4));
    } else if (gi_unitSlot == kBlastServantSlot) {
        gn::Sprite* blast = effectSprite("at_ef02_UT011_01.png", {x, y}, 1.0f);
        addChild(blast, kEffectDepth);
        blast->runAction(playOnceThenRemove(*this, "at_ef02_UT011_%02d.png", 5));
    }
}

void GameScene::soulPoint(float x, float y, int /*look*/, float rise, float delay) {
    // Where the skill button is now: the orbs fly there even if it moves later.
    const gn::Vec2 target = gp_skillButton ? gp_skillButton->getPosition() : gn::Vec2{};
    const gn::Vec2 control{x - kOrbSwing, y + rise};
    for (const Orb& orb : kOrbs) {
        gn::Sprite* sprite = frameOrEmpty("Soul01.png");
        sprite->setPosition({x, y + kOrbRise});
        sprite->setOpacity(orb.opacity);
        sprite->setScale(orb.scale);
        addChild(sprite, kNumberDepth);
        sprite->runAction(gn::Sequence::create(
            gn::DelayTime::create(delay), gn::BezierTo::create(orb.seconds, {control, control, target}),
            gn::CallFuncN::create([this](gn::Node* node) { removeSprite(node); })));
    }

    // One restore for the three orbs, as the last of them lands.
    if (gp_getMp) {
        gp_getMp->runAction(gn::Sequence::create(
            gn::DelayTime::create(delay + kRestoreDelay), gn::CallFunc::create([this] {
                knightMP_Damage(-gf_soulMp);
                knightHP_Damage(-(gf_attack * gf_soulHp / 100));
            }),
            gn::Show::create(), gp_getMpAni ? gn::Animate::create(gp_getMpAni.get()) : nullptr,
            gn::Hide::create()));
    }
    if (gp_plusMp) {
        gp_plusMp->runAction(gn::Sequence::create(
            gn::DelayTime::create(delay + kRestoreDelay), gn::ScaleTo::create(0.15f, 1.2f),
            gn::ScaleTo::create(0.05f, 1.0f), gn::DelayTime::create(0.6f), gn::ScaleTo::create(0.1f, 0.0f)));
    }
}

}  // namespace gravenook
