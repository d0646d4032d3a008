// The battle's actors, built once when the screen is: the hero's layer with its skeleton, gun,
// boosters, effects and pop-ups; the pools of monsters and shots; the servant chosen for the
// battle; and the time-out reaper. Nothing here moves or fights: the nodes are made, placed,
// hidden and given their frame loops, and the animations played many times are built once and
// kept for the hero's actions and the servant's attacks.
#include "battle/BattleDepth.h"
#include "battle/BattleNodes.h"
#include "battle/GameScene.h"
#include "battle/enemies/Enemy.h"
#include "battle/hero/Bullet.h"
#include "data/HeroStats.h"
#include "data/ServantSlots.h"
#include "platform/actions/Actions.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"

#include <array>
#include <string>
#include <tuple>
#include <vector>

namespace gravenook {
namespace {

constexpr float kFrameSeconds = 0.1f;

// ---- the hero
constexpr gn::Vec2 kHeroPosition{170, 168};
constexpr float kHeroTimeScale = 1.3f;
constexpr gn::Vec2 kBoosterPosition{420, 255};
constexpr gn::Vec2 kItemBoosterPosition{340, 255};
constexpr float kItemBoosterScale = 0.5f;
constexpr gn::Vec2 kDustPosition{160, 257};
constexpr gn::Vec2 kItemEffectPosition{0, 150};
constexpr gn::Vec2 kBloodPosition{-50, 160};
constexpr gn::Vec2 kBurnPosition{0, 140};
constexpr gn::Vec2 kJumpPosition{170, 251};

// Where each hero kind's skill skeleton plays, and where its gun sits in its hands.
struct HeroKindRow {
    bool skillOnHeroLayer;  // else on the scene
    gn::Vec2 skillPosition = {};
    float skillScale;  // 0: left as made
    float skillTimeScale;
    gn::Vec2 gunPosition;  // in the hero skeleton
};
constexpr std::array<HeroKindRow, kHeroCount> kHeroKinds{{
    {false, {570, 330}, 2.0f, 1.0f, {19, 117}},
    {true, {700, 290}, 2.0f, 1.0f, {16, 111}},
    {false, {700, 450}, 2.0f, 1.0f, {16, 118}},
    {true, {700, 290}, 2.0f, 1.0f, {16, 111}},
    {false, {800, 400}, 1.0f, 1.3f, {18, 118}},
    {false, {700, 290}, 0.0f, 1.0f, {15, 123}},
}};

// The pop-ups over the hero, in the order they are added (later ones drawn on top).
enum class PopUpStart { Shrunk, Hidden };
struct PopUpRow {
    gn::RefPtr<gn::Sprite> ActorNodes::*member;
    const char* frame;
    gn::Vec2 position;
    PopUpStart start;
};
constexpr std::array<PopUpRow, 4> kPopUps{{
    {&ActorNodes::gp_plusHp, "Plus_Hp.png", {170, 408}, PopUpStart::Shrunk},
    {&ActorNodes::gp_getMp, "Get_Mp01.png", {170, 251}, PopUpStart::Hidden},
    {&ActorNodes::gp_plusMp, "Plus_Mp.png", {170, 368}, PopUpStart::Shrunk},
    {&ActorNodes::gp_plusTime, "Plus_Time.png", {170, 408}, PopUpStart::Shrunk},
}};

// ---- the servant
// A frame animation by its names: `pattern` with first..last (a plain name for a single
// frame), and the walk frame appended where the attack ends back on it. No pattern, no
// animation.
struct FramesRow {
    const char* pattern = nullptr;
    int first = 1;
    int last = 1;
    float seconds = kFrameSeconds;
    bool walkFrameAdded = false;
};

struct ServantRow {
    const char* body = nullptr;  // slots 1..9: the walk frame; 10..15: the skeleton's stem
    float bodyScale = 1.0f;
    FramesRow attack = {};
    const char* effect = nullptr;  // the attack effect's first frame
    float effectScale = 1.0f;
    int effectCount = 0;
    FramesRow effectAnimation = {};
    FramesRow secondAnimation = {};
    const char* skill = nullptr;  // the skill skeleton's stem
    gn::Vec2 skillPosition = {};
};
constexpr FramesRow frames(const char* pattern, int first, int last, float seconds = kFrameSeconds) {
    return {pattern, first, last, seconds, false};
}
constexpr FramesRow endingOnWalk(const char* pattern, int first, int last) {
    return {pattern, first, last, kFrameSeconds, true};
}
constexpr std::array<ServantRow, kLastServantSlot + 1> kServants{{
    {.body = nullptr},
    {.body = "mv_UT001_01.png", .attack = endingOnWalk("at01_UT001_%02d.png", 1, 3)},
    {.body = "mv_UT002_01.png", .attack = endingOnWalk("at01_UT002_%02d.png", 1, 3)},
    {.body = "mv_UT003_01.png",
     .bodyScale = 1.4f,
     .attack = frames("at01_UT003_%02d.png", 1, 6),
     .secondAnimation = endingOnWalk("at01_UT003_%02d.png", 1, 6)},
    {.body = "mv_UT011_01.png",
     .attack = endingOnWalk("at01_UT011_%02d.png", 1, 3),
     .effect = "at_ef02_UT011_01.png",
     .effectCount = 1,
     .effectAnimation = frames("at_ef02_UT011_%02d.png", 1, 5)},
    {.body = "mv_UT012_01.png",
     .attack = endingOnWalk("at01_UT012_%02d.png", 1, 3),
     .effect = "at_ef01_UT012_01.png",
     .effectScale = 2.4f,
     .effectCount = 1,
     .effectAnimation = frames("at_ef01_UT012_%02d.png", 1, 12, 0.07f)},
    {.body = "mv_UT013_01.png",
     .attack = endingOnWalk("at01_UT013_%02d.png", 1, 3),
     .effect = "at_ef01_UT013_01.png",
     .effectScale = 2.5f,
     .effectCount = 1,
     .effectAnimation = frames("at_ef01_UT013_%02d.png", 1, 14)},
    {.body = "mv_UT021_01.png", .attack = endingOnWalk("at01_UT021_%02d.png", 1, 3)},
    {.body = "mv_UT022_01.png",
     .attack = endingOnWalk("at01_UT022_%02d.png", 1, 3),
     .effect = "at_ef01_UT022_01.png",
     .effectScale = 1.5f,
     .effectCount = 1,
     .effectAnimation = frames("at_ef02_UT022_%02d.png", 1, 5),
     .secondAnimation = frames("at_ef01_UT022_01.png", 1, 1)},
    {.body = "mv_UT023_01.png",
     .attack = endingOnWalk("at01_UT023_%02d.png", 1, 3),
     .effect = "at_ef01_UT023_01.png",
     .effectScale = 3.0f,
     .effectCount = 3,
     .secondAnimation = frames("at_ef01_UT023_01.png", 1, 1)},
    {.body = "Sv001"},
    {.body = "Sv002", .skill = "Sk_Sv002", .skillPosition = {668, 408}},
    {.body = "Sv003", .skill = "Sk_Sv003", .skillPosition = {300, 396}},
    {.body = "Sv004"},
    {.body = "Sv005"},
    {.body = "Sv006"},
}};
constexpr gn::Vec2 kServantPosition{60, 350};
constexpr gn::Vec2 kLowServantPosition{80, 320};  // the skeletons that stand still
constexpr int kLastBobbingSlot = 12;
constexpr float kBobRise = 15;
constexpr float kBobSeconds = 0.4f;

// ---- the reaper
constexpr gn::Vec2 kGhostPosition{1400, 396};
constexpr float kGhostScale = 0.85f;

// Runs the endless loop of `pattern` first..last on `node` where its frames are cached.
void loopFrames(gn::Node* node, const std::string& pattern, int first, int last) {
    if (gn::Action* loop = loopingFrames(pattern.c_str(), first, last, kFrameSeconds)) node->runAction(loop);
}

// Null where the row names no animation or none of its frames is cached.
gn::Animation* keptAnimation(const FramesRow& row, const char* walkFrame) {
    if (!row.pattern) return nullptr;
    std::vector<std::string> names = frameNames(row.pattern, row.first, row.last);
    if (row.walkFrameAdded) names.emplace_back(walkFrame);
    return gn::Animation::createWithFrameNames(names, row.seconds);
}

// Up 15 points and down 15 below in 0.4 s each, for ever, about where the node stands.
void bob(gn::Node* node) {
    const float x = node->getPositionX();
    const float y = node->getPositionY();
    node->runAction(
        gn::RepeatForever::create(gn::Sequence::create(gn::MoveTo::create(kBobSeconds, {x, y + kBobRise}),
                                                       gn::MoveTo::create(kBobSeconds, {x, y - kBobRise}))));
}

}  // namespace

void GameScene::initSprite() {
    const int hero = gi_valtrixNum >= 1 && gi_valtrixNum <= kHeroCount ? gi_valtrixNum : 1;
    const HeroKindRow& kind = kHeroKinds[static_cast<std::size_t>(hero - 1)];

    gp_valtrixLayer = gn::Node::create();
    gp_valtrixLayer->setName("valtrixLayer");
    gp_valtrixLayer->setAnchorPoint({0, 0});
    addChild(gp_valtrixLayer.get(), depth::kActors);

    // The boosters' flames, behind the hero.
    for (auto [member, position, scale] :
         {std::tuple{&ActorNodes::gp_itemBooster, kItemBoosterPosition, kItemBoosterScale},
          std::tuple{&ActorNodes::gp_booster, kBoosterPosition, 1.0f}}) {
        gn::SkeletonNode* flame = makeSkeleton("Booster");
        (void)flame->addAnimation(0, "St", true);
        flame->setPosition(position);
        flame->setScale(scale);
        gp_valtrixLayer->addChild(flame, depth::kActors);
        flame->setVisible(false);
        this->*member = flame;
    }

    gp_valtrix = makeSkeleton(numbered("CH%02d", hero));
    (void)gp_valtrix->setAnimation(0, "Mv", true);
    gp_valtrix->setTimeScale(kHeroTimeScale);
    gp_valtrix->setPosition(kHeroPosition);
    gp_valtrixLayer->addChild(gp_valtrix.get(), depth::kActors);
    gp_valtrix->setAnchorPoint({0.5f, 0});

    gp_skill = makeSkeleton(numbered("Sk_CH%02d", hero));
    (void)gp_skill->addAnimation(0, "St", false);
    gp_weapon = frameOrEmpty(numbered("Ak_WT%03d_01.png", hero));
    gp_skill->setPosition(kind.skillPosition);
    (kind.skillOnHeroLayer ? gp_valtrixLayer.get() : static_cast<gn::Node*>(this))
        ->addChild(gp_skill.get(), depth::kActors);
    gp_skill->setVisible(false);
    if (kind.skillScale > 0) gp_skill->setScale(kind.skillScale);
    gp_skill->setTimeScale(kind.skillTimeScale);
    gp_weapon->setPosition(kind.gunPosition);

    gp_valtrix->addChild(gp_weapon.get(), depth::kActors);
    gp_weapon->setVisible(false);
    loopFrames(gp_weapon.get(), numbered("Ak_WT%03d_%%02d.png", hero), 1, 2);

    gp_dust = frameOrEmpty("Dust_01.png");
    gp_dust->setPosition(kDustPosition);
    addChild(gp_dust.get(), depth::kActors);
    gp_itemEffect = fileOrEmpty("null.png");
    gp_itemEffect->setPosition(kItemEffectPosition);
    gp_valtrix->addChild(gp_itemEffect.get(), depth::kActors);
    loopFrames(gp_dust.get(), "Dust_%02d.png", 1, 4);

    gp_blood = frameOrEmpty("Play_blood01.png");
    gp_blood->setPosition(kBloodPosition);
    gp_valtrix->addChild(gp_blood.get(), depth::kActors);
    loopFrames(gp_blood.get(), "Play_blood%02d.png", 1, 4);
    gp_blood->setVisible(false);
    gp_burn = frameOrEmpty("Ak_Ef02_DM004_01.png");
    gp_burn->setPosition(kBurnPosition);
    gp_valtrix->addChild(gp_burn.get(), depth::kActors);
    loopFrames(gp_burn.get(), "Ak_Ef02_DM004_%02d.png", 1, 5);
    gp_burn->setVisible(false);

    gp_jump = frameOrEmpty("Ch_Jump_01.png");
    gp_jump->setPosition(kJumpPosition);
    gp_jump->setOpacity(0);
    addChild(gp_jump.get(), depth::kActors);
    gp_jumpAni = gn::Animation::createWithFrameNames(frameNames("Ch_Jump_%02d.png", 1, 4), kFrameSeconds);

    for (const PopUpRow& row : kPopUps) {
        gn::Sprite* popUp = frameOrEmpty(row.frame);
        popUp->setPosition(row.position);
        if (row.start == PopUpStart::Shrunk) popUp->setScale(0);
        if (row.start == PopUpStart::Hidden) popUp->setVisible(false);
        gp_valtrixLayer->addChild(popUp, depth::kActors);
        this->*row.member = popUp;
    }
    gp_getMpAni = gn::Animation::createWithFrameNames(frameNames("Get_Mp%02d.png", 1, 5), kFrameSeconds);

    // The pools: these lists become the entries' only owners.
    gv_enemies.clear();
    gv_enemies.reserve(kEnemyPoolSize);
    for (int i = 0; i < kEnemyPoolSize; ++i) {
        gv_enemies.emplace_back(Enemy::create(this));
        gv_enemies.back()->placeInPool(i);
    }
    gv_bullets.clear();
    gv_bullets.reserve(kBulletPoolSize);
    for (int i = 0; i < kBulletPoolSize; ++i) {
        gv_bullets.emplace_back(Bullet::create(this));
        gv_bullets.back()->placeInPool(i);
    }
}

void GameScene::initUnit() {
    if (!isServantSlot(gi_unitSlot)) return;
    const ServantRow& row = kServants[static_cast<std::size_t>(gi_unitSlot)];

    gn::Node* body = nullptr;
    if (!isSkeletonServantSlot(gi_unitSlot)) {
        gp_unit = frameOrEmpty(row.body);
        gp_unit->setScale(row.bodyScale);
        addChild(gp_unit.get(), depth::kActors);
        body = gp_unit.get();
        gp_unitAttackAni = keptAnimation(row.attack, row.body);
        gp_unitEffectAni = keptAnimation(row.effectAnimation, row.body);
        gp_unitAttackAni2 = keptAnimation(row.secondAnimation, row.body);
        const std::array<gn::RefPtr<gn::Sprite> ActorNodes::*, 3> effects{
            &ActorNodes::gp_unitEffect, &ActorNodes::gp_unitEffect2, &ActorNodes::gp_unitEffect3};
        for (int i = 0; i < row.effectCount; ++i) {
            gn::Sprite* effect = frameOrEmpty(row.effect);
            effect->setScale(row.effectScale);
            addChild(effect, depth::kServantEffects);
            // Only the first waits for its attack; the others are hidden at once.
            if (i > 0) effect->setVisible(false);
            this->*effects[static_cast<std::size_t>(i)] = effect;
        }
    } else {
        gp_unitSpine = makeSkeleton(row.body);
        (void)gp_unitSpine->setAnimation(0, "Mv", true);
        addChild(gp_unitSpine.get(), depth::kActors);
        body = gp_unitSpine.get();
        if (row.skill) {
            gp_unitSkill = makeSkeleton(row.skill);
            (void)gp_unitSkill->setAnimation(0, "St", false);
            gp_unitSkill->setPosition(row.skillPosition);
            gp_unitSkill->setVisible(false);
            addChild(gp_unitSkill.get(), depth::kActors);
        }
    }

    if (gi_unitSlot <= kLastBobbingSlot) {
        body->setPosition(kServantPosition);
        bob(body);
    } else {
        body->setPosition(kLowServantPosition);
    }
    if (gp_unitEffect) gp_unitEffect->setVisible(false);
}

void GameScene::initGhost() {
    gp_ghost = makeSkeleton("Mo_M1002");
    gp_ghost->setName("ghost");
    (void)gp_ghost->setAnimation(0, "Mv", true);
    addChild(gp_ghost.get(), depth::kActors);
    gp_ghost->setPosition(kGhostPosition);
    gp_ghost->setVisible(false);
    gp_ghost->setScale(kGhostScale);
}

void GameScene::removeSprite(gn::Node* node) {
    if (node) removeChild(node, true);
}

}  // namespace gravenook
