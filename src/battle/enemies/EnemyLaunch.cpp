// Arming a pool entry: the stats of its kind and level, a clean state, its look (a holder with a
// skeleton, or a trap sprite), its first animation and its entry motion on the play layer (one
// small function per kind of entry, in a table); and the main mode's boss re-armed in place for
// the next sub-stage.
#include "battle/BattleDepth.h"
#include "battle/BattleNodes.h"
#include "battle/GameScene.h"
#include "battle/enemies/Enemy.h"
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"
#include "platform/services/Random.h"

#include <array>
#include <string>

namespace gravenook {
namespace {

// What a monster does from its first frame on, beside walking.
enum class Entry {
    None,
    Hops,          // runner: two hops forward, of a height its variant picks
    Spin,          // rolling trap: turns for ever
    Glide,         // diver: a short climb to a random height
    GlideAndBob,   // fire diver: the climb, then dips and rises for ever
    FallingTrap,   // falling trap: its frames for ever, tilted and doubled
    Leap,          // grabber: one leap in place, then gone unless it caught the hero
    WindUp,        // stunner: stands a second before it walks
    SummonedTrap,  // slows the hero while it lives, and lives a set time
    Boss,
};

struct Look {
    int kind;
    const char* skeleton;   // the stem of the .json / .atlas pair; null for the trap sprites
    const char* trapFrame;  // the trap's own sprite, which is its holder
    const char* firstAnimation;
    bool loops;
    Entry entry;
};

constexpr Look kLooks[] = {
    {1, "Mo_M001", nullptr, "Mv", true, Entry::Hops},
    {1001, "Mo_SM001", nullptr, "Mv", true, Entry::Hops},
    {2, nullptr, "Ak_TR001.png", nullptr, false, Entry::Spin},
    {3, "Mo_M011", nullptr, "Mv", true, Entry::None},
    {1003, "Mo_SM011", nullptr, "Mv", true, Entry::None},
    {11, "Mo_M002", nullptr, "Mv", true, Entry::Glide},
    {1011, "Mo_SM002", nullptr, "Mv", true, Entry::Glide},
    {12, "TR002", nullptr, "Mv", true, Entry::None},
    {13, "Mo_M012", nullptr, "Mv", true, Entry::None},
    {14, "Mo_M022", nullptr, "St", true, Entry::None},
    {1014, "Mo_SM022", nullptr, "St", true, Entry::None},
    {21, "Mo_M003", nullptr, "Mv", false, Entry::Leap},
    {1021, "Mo_SM003", nullptr, "Mv", false, Entry::Leap},
    {22, "TR003", nullptr, "Mv", true, Entry::None},
    {23, "Mo_M013", nullptr, "St", true, Entry::Glide},
    {1023, "Mo_SM013", nullptr, "St", true, Entry::Glide},
    {31, "Mo_M004", nullptr, "Mv", true, Entry::GlideAndBob},
    {1031, "Mo_SM004", nullptr, "Mv", true, Entry::GlideAndBob},
    {32, nullptr, "TR004_01.png", nullptr, false, Entry::FallingTrap},
    {33, "Mo_M014", nullptr, "St", true, Entry::WindUp},
    {1033, "Mo_SM014", nullptr, "St", true, Entry::WindUp},
    {39, "TR014", nullptr, "St", true, Entry::SummonedTrap},
    {101, "Mo_DM001", nullptr, "Mv", true, Entry::Boss},
    {102, "Mo_DM002", nullptr, "Mv", true, Entry::Boss},
    {103, "Mo_DM003", nullptr, "Mv", true, Entry::Boss},
    {104, "Mo_DM004", nullptr, "Mv", true, Entry::Boss},
    {1101, "Mo_SDM001", nullptr, "Mv", true, Entry::Boss},
    {1102, "Mo_SDM002", nullptr, "Mv", true, Entry::Boss},
    {1103, "Mo_SDM003", nullptr, "Mv", true, Entry::Boss},
    {1104, "Mo_SDM004", nullptr, "Mv", true, Entry::Boss},
};

const Look* lookOf(int kind) {
    for (const Look& look : kLooks) {
        if (look.kind == kind) return &look;
    }
    return nullptr;
}

// The runner's five variants: hop height, and the change of its speed in per cent of itself.
struct RunnerVariant {
    int hopHeight;
    float speedPercent;
};
constexpr std::array<RunnerVariant, 5> kRunnerVariants{{{120, 6}, {160, 3}, {200, 0}, {240, -6}, {280, -3}}};
constexpr float kFirstHopSeconds = 1.0f;
constexpr gn::Vec2 kFirstHop{150, 0};
constexpr float kSecondHopSeconds = 0.7f;
constexpr gn::Vec2 kSecondHop{200, 0};

constexpr float kSpinSeconds = 0.5f;
constexpr float kSpinDegrees = -180;

constexpr int kGlideSteps = 45;
constexpr float kGlidePointsPerStep = 4;
constexpr float kGlideSeconds = 0.1f;
constexpr float kBobSeconds = 0.6f;
constexpr float kBobHeight = 100;

constexpr float kFallingTrapDegrees = -30;
constexpr float kFallingTrapScale = 2;
constexpr float kTrapFrameSeconds = 0.1f;

constexpr float kLeapSeconds = 1.5f;
constexpr float kLeapStartDegrees = 90;
constexpr float kLeapEndDegrees = -70;
constexpr float kLeapHeight = 240;
constexpr float kLeapEffectY = 200;
constexpr float kLeapEffectScale = 2;
constexpr float kEffectFrameSeconds = 0.1f;

constexpr float kWindUpSeconds = 1.0f;
constexpr float kSummonedTrapWalkDelaySeconds = 0.6f;

// Time attack makes its bosses tougher by mode 1..8.
constexpr std::array<double, 9> kTimeAttackBossFactor{1.0, 1.9, 2.1, 1.8, 2, 1.6, 1.8, 1.6, 1.8};

constexpr gn::Vec2 kShieldPosition{-230, 195};
constexpr gn::Vec2 kShieldTop{-230, 205};
constexpr gn::Vec2 kShieldBottom{-230, 185};
constexpr float kShieldUpSeconds = 0.1f;
constexpr float kShieldDownSeconds = 0.4f;
constexpr gn::Vec2 kAuraPosition{0, -210};

// The re-armed boss walks to its mark, grows back and wakes with an effect at its own spot.
struct BossReturn {
    int kind;
    const char* sound;
    float targetX;
    gn::Vec2 awakenAt;  // in the holder
};
constexpr std::array<BossReturn, 4> kBossReturns{{
    {101, "ME03.wav", 700, {315, 220}},
    {102, "ME04.wav", 1000, {-30, -30}},
    {103, "ME03.wav", 1050, {-30, 293}},
    {104, "ME12.wav", 850, {0, -30}},
}};
constexpr float kBossReturnSeconds = 0.8f;
constexpr float kBossGrowSeconds = 0.5f;

// The stat block's words as a launch stores them; the ones that set two fields name both.
struct StatWord {
    float MonsterStatBlock::*word;
    float Enemy::*field;
    float Enemy::*alsoField;
};
constexpr StatWord kStatWords[] = {
    {&MonsterStatBlock::gf_monHp, &Enemy::gf_maxHp, &Enemy::gf_hp},
    {&MonsterStatBlock::gf_monAttack, &Enemy::gf_attackBase, &Enemy::gf_attack},
    {&MonsterStatBlock::gf_monRange, &Enemy::gf_range, nullptr},
    {&MonsterStatBlock::gf_monSpeed, &Enemy::gf_speedBase, &Enemy::gf_speed},
    {&MonsterStatBlock::gf_monExp, &Enemy::gf_exp, nullptr},
    {&MonsterStatBlock::gf_monScore, &Enemy::gf_score, nullptr},
    {&MonsterStatBlock::gf_monGold, &Enemy::gf_gold, nullptr},
    {&MonsterStatBlock::gf_monBonus, &Enemy::gf_bonus, nullptr},
    {&MonsterStatBlock::gf_monStun, &Enemy::gf_stun, nullptr},
    {&MonsterStatBlock::gf_monHoldDamage, &Enemy::gf_holdDamage, nullptr},
    {&MonsterStatBlock::gf_monCount, &Enemy::gf_count, nullptr},
    {&MonsterStatBlock::gf_monBurnDamage, &Enemy::gf_burnDamage, nullptr},
    {&MonsterStatBlock::gf_monBurnTime, &Enemy::gf_burnTime, nullptr},
    {&MonsterStatBlock::gf_monSkillAttack, &Enemy::gf_skillAttack, nullptr},
    {&MonsterStatBlock::gf_monSkillSpeed, &Enemy::gf_skillSpeed, nullptr},
    {&MonsterStatBlock::gf_monDelay, &Enemy::gf_delay, nullptr},
    {&MonsterStatBlock::gf_monShieldSpeed, &Enemy::gf_shieldSpeed, nullptr},
    {&MonsterStatBlock::gf_monShield, &Enemy::gf_shieldMax, &Enemy::gf_shield},
    {&MonsterStatBlock::gf_monSlow, &Enemy::gf_slow, nullptr},
    {&MonsterStatBlock::gf_monAbilityDamage, &Enemy::gf_abilityDamage, nullptr},
    {&MonsterStatBlock::gf_monAbilityRange, &Enemy::gf_abilityRange, nullptr},
    {&MonsterStatBlock::gf_monAbilityTime, &Enemy::gf_abilityTime, nullptr},
};

// 1..n, drawn as the game draws: the platform's number modulo the range.
int roll(int n) {
    return gn::random().next() % n + 1;
}

// What an entry motion works on: the entry, its new holder on the play layer, and its launch
// position. The motions start with the next frame and move the holder relative to wherever it
// stands by then.
struct Arrival {
    Enemy& enemy;
    gn::Sprite& holder;
    gn::Node& playLayer;
    gn::Vec2 position;
};

void hop(const Arrival& at) {
    Enemy& enemy = at.enemy;
    const RunnerVariant& variant = kRunnerVariants[static_cast<std::size_t>(roll(5) - 1)];
    enemy.gf_speedBase += enemy.gf_speedBase / 100 * variant.speedPercent;
    enemy.gf_speed = enemy.gf_speedBase;
    at.holder.runAction(gn::Sequence::create(
        gn::JumpBy::create(kFirstHopSeconds, kFirstHop, static_cast<float>(variant.hopHeight), 1),
        gn::JumpBy::create(kSecondHopSeconds, kSecondHop, static_cast<float>(variant.hopHeight / 3), 1)));
}

void spin(const Arrival& at) {
    at.holder.runAction(gn::RepeatForever::create(gn::RotateBy::create(kSpinSeconds, kSpinDegrees)));
}

void glide(const Arrival& at) {
    const int step = roll(kGlideSteps);
    const auto height = static_cast<float>(static_cast<int>(at.position.y + kGlidePointsPerStep * step));
    at.holder.runAction(gn::Sequence::create(gn::MoveTo::create(kGlideSeconds, {at.position.x, height})));
}

void glideAndBob(const Arrival& at) {
    glide(at);
    at.holder.runAction(gn::RepeatForever::create(
        gn::Sequence::create(gn::JumpBy::create(kBobSeconds, {0, 0}, -kBobHeight, 1),
                             gn::JumpBy::create(kBobSeconds, {0, 0}, kBobHeight, 1))));
}

void fall(const Arrival& at) {
    if (gn::Action* frames = loopingFrames("TR004_%02d.png", 1, 3, kTrapFrameSeconds))
        at.holder.runAction(frames);
    at.holder.setRotation(kFallingTrapDegrees);
    at.holder.setScale(kFallingTrapScale);
}

void leap(const Arrival& at) {
    Enemy& enemy = at.enemy;
    const int lift = roll(100);
    const int back = roll(100);
    at.holder.setRotation(kLeapStartDegrees);
    at.holder.runAction(gn::RotateTo::create(kLeapSeconds, kLeapEndDegrees));
    at.holder.runAction(gn::Sequence::create(
        gn::JumpBy::create(kLeapSeconds, {0, 0}, kLeapHeight + static_cast<float>(lift), 1),
        gn::CallFunc::create([&enemy] { enemy.death(); })));
    const bool strong = enemy.gi_kind > kStrongerFormOffset;
    gn::Sprite* effect = frameOrEmpty(strong ? "Ak_Ef01_SDM003_01.png" : "Ak_Ef01_DM003_01.png");
    effect->setScale(kLeapEffectScale);
    effect->setPosition(at.position.x - static_cast<float>(back), kLeapEffectY);
    if (gn::Animation* frames = gn::Animation::createWithFrameNames(
            frameNames(strong ? "Ak_Ef01_SDM003_%02d.png" : "Ak_Ef01_DM003_%02d.png", 1, 5),
            kEffectFrameSeconds)) {
        effect->runAction(gn::Sequence::create(gn::Animate::create(frames), gn::Hide::create()));
    }
    at.playLayer.addChild(effect, depth::kMonsterHolders);
    enemy.gp_effect = effect;
}

void windUp(const Arrival& at) {
    Enemy& enemy = at.enemy;
    gn::audio().playEffect("ME17.wav", false, 1.0f, 0.0f, 1.0f);
    at.holder.runAction(gn::Sequence::create(gn::DelayTime::create(kWindUpSeconds),
                                             gn::CallFunc::create([&enemy] { enemy.mvAnimation(); })));
}

void summonedTrap(const Arrival& at) {
    Enemy& enemy = at.enemy;
    enemy.gp_scene->gf_slow = enemy.gf_slow;
    at.holder.runAction(gn::Sequence::create(gn::DelayTime::create(kSummonedTrapWalkDelaySeconds),
                                             gn::CallFunc::create([&enemy] { enemy.mvAnimation(); })));
    at.holder.runAction(gn::Sequence::create(gn::DelayTime::create(enemy.gf_delay),
                                             gn::CallFunc::create([&enemy] { enemy.death(); })));
}

void bossArrives(const Arrival& at) {
    Enemy& enemy = at.enemy;
    enemy.gb_boss = true;
    if (const BattleMode mode = enemy.gp_scene->battleMode(); mode.isTimeAttackStage()) {
        enemy.gf_hp = static_cast<float>(static_cast<double>(enemy.gf_hp) *
                                         kTimeAttackBossFactor[static_cast<std::size_t>(mode.number())]);
        enemy.gf_maxHp = enemy.gf_hp;
    }
    if (isKind(enemy.gi_kind, 104)) {
        gn::SkeletonNode* aura = makeSkeleton("Ef06_DM004");
        (void)aura->setAnimation(0, "Mv", true);
        enemy.gp_effect3 = aura;
    }
}

// Each entry kind's motion, in the order of Entry; none for the monsters that only walk.
struct EntryMotion {
    Entry entry;
    void (*start)(const Arrival&);
};
constexpr std::array kEntryMotions{
    EntryMotion{Entry::None, nullptr},
    EntryMotion{Entry::Hops, hop},
    EntryMotion{Entry::Spin, spin},
    EntryMotion{Entry::Glide, glide},
    EntryMotion{Entry::GlideAndBob, glideAndBob},
    EntryMotion{Entry::FallingTrap, fall},
    EntryMotion{Entry::Leap, leap},
    EntryMotion{Entry::WindUp, windUp},
    EntryMotion{Entry::SummonedTrap, summonedTrap},
    EntryMotion{Entry::Boss, bossArrives},
};
static_assert([] {
    for (std::size_t i = 0; i < kEntryMotions.size(); ++i) {
        if (static_cast<std::size_t>(kEntryMotions[i].entry) != i) return false;
    }
    return true;
}());

void startEntry(Entry entry, const Arrival& at) {
    if (const auto start = kEntryMotions[static_cast<std::size_t>(entry)].start) start(at);
}

// Boss 103's shield bobs in front of it, and slows its walk while it holds.
void raiseShield(Enemy& enemy, gn::Sprite& holder) {
    gn::Sprite* shield = frameOrEmpty("Ef_SDM003_01.png");
    shield->setPosition(kShieldPosition);
    shield->runAction(gn::RepeatForever::create(
        gn::Sequence::create(gn::MoveTo::create(kShieldUpSeconds, kShieldTop),
                             gn::MoveTo::create(kShieldDownSeconds, kShieldBottom))));
    holder.addChild(shield);
    enemy.gp_effect2 = shield;
    enemy.gf_speed = enemy.gf_shieldSpeed;
}

// The skeleton stands on the holder's foot point; a boss's shield and aura hang off the holder.
void dress(Enemy& enemy, gn::Sprite& holder, gn::SkeletonNode& spine) {
    holder.setAnchorPoint({0.5f, 0});
    spine.setAnchorPoint({0, 0});
    spine.setScale(enemy.gf_scale);
    holder.addChild(&spine);
    if (isKind(enemy.gi_kind, 103)) raiseShield(enemy, holder);
    if (gn::SkeletonNode* aura = enemy.gp_effect3.get()) {
        aura->setPosition(kAuraPosition);
        aura->setAnchorPoint({0, 0});
        holder.addChild(aura);
        aura->setVisible(false);
    }
}

// Every flag and node of the entry's earlier life starts afresh; the grabber's working state too.
void forgetEarlierLife(Enemy& enemy) {
    enemy.gb_boss = enemy.gb_dash = enemy.gb_attack = enemy.gb_act = enemy.gb_skill = enemy.gb_bossDown =
        enemy.gb_bossDead = false;
    enemy.gb_skill1 = enemy.gb_skill2 = enemy.gb_skill3 = false;
    enemy.gb_work = false;
    enemy.gf_work1 = enemy.gf_work2 = 0;
    enemy.gi_frame = 0;
    enemy.gp_holder = {};
    enemy.gp_spine = {};
    enemy.gp_effect = {};
    enemy.gp_effect2 = {};
    enemy.gp_effect3 = {};
}

}  // namespace

void Enemy::storeStats(float scale, const MonsterStatBlock& stats) {
    gf_scale = scale;
    for (const StatWord& row : kStatWords) {
        this->*row.field = stats.*row.word;
        if (row.alsoField) this->*row.alsoField = stats.*row.word;
    }
    gf_gauge = stats.gf_monGauge;
}

void Enemy::launch(int kind, gn::Vec2 position, float scale, const MonsterStatBlock& stats) {
    const Look* look = lookOf(kind);
    gn::Node* playLayer = gp_scene ? gp_scene->gp_playLayer.get() : nullptr;
    if (!look || !playLayer) {
        gn::engineLog("Enemy::launch: no monster of kind %d can be made", kind);
        return;
    }
    rearm();
    gi_kind = kind;
    gt_spawn = position;
    storeStats(scale, stats);
    gf_gaugeMax = gf_gauge;
    forgetEarlierLife(*this);

    // The look, the first animation and the entry motion.
    gn::Sprite* holder = look->trapFrame ? frameOrEmpty(look->trapFrame) : fileOrEmpty("null.png");
    gn::SkeletonNode* spine = look->skeleton ? makeSkeleton(look->skeleton) : nullptr;
    gp_holder = holder;
    gp_spine = spine;
    if (look->entry != Entry::Boss && spine) holder->setOpacity(0);
    if (spine && look->firstAnimation) (void)spine->setAnimation(0, look->firstAnimation, look->loops);
    startEntry(look->entry, {*this, *holder, *playLayer, position});

    playLayer->addChild(holder, depth::kMonsterHolders);
    if (spine) dress(*this, *holder, *spine);
    holder->setPosition(position);
    gb_active = true;
    gb_dead = false;
    if (gb_boss) dashAnimation();
}

void Enemy::BossLaunch(float scale, const MonsterStatBlock& stats) {
    const BossReturn* row = nullptr;
    for (const BossReturn& candidate : kBossReturns) {
        if (candidate.kind == gi_kind) row = &candidate;
    }
    gn::Node* holder = gp_holder.get();
    if (!row || !holder) {
        // Only a stage boss still on its layer comes back; an entry without one would be armed
        // with nothing to draw, move or grow.
        gn::engineLog("Enemy::BossLaunch: kind %d has no boss on the field to re-arm", gi_kind);
        return;
    }
    storeStats(scale, stats);
    gb_active = true;
    gb_dash = gb_attack = gb_act = gb_skill = gb_bossDown = gb_bossDead = false;
    gb_skill1 = gb_skill2 = gb_skill3 = false;

    gn::audio().playEffect(row->sound, false, 1.0f, 0.0f, 1.0f);
    holder->runAction(
        gn::Sequence::create(gn::MoveTo::create(kBossReturnSeconds, {row->targetX, holder->getPositionY()}),
                             gn::CallFunc::create([this] { endAnimation(); })));
    if (gn::SkeletonNode* spine = gp_spine.get()) {
        spine->runAction(gn::Sequence::create(gn::ScaleTo::create(kBossGrowSeconds, gf_scale),
                                              gn::CallFunc::create([this] { BossStart(); })));
    } else {
        BossStart();
    }
    gn::SkeletonNode* awaken = makeSkeleton("Ef_Awaken");
    (void)awaken->setAnimation(0, "St", false);
    awaken->setPosition(row->awakenAt);
    holder->addChild(awaken);
}

}  // namespace gravenook
