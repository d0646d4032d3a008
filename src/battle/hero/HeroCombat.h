// The words the hero's side of the battle and its callers share: the kinds of hit the feedback
// draws, the looks and hit rules of a shot, the field items a death drops, and the damage roll
// of hero shots and servant hits.
#pragma once

#include "data/HeroStats.h"

namespace gravenook {

// The hero whose gun fires two half pellets, whose skill has its own attack look, and whose
// critical chance follows its health.
inline constexpr int kCavalis = static_cast<int>(ValtrixType::Cavalis);

// What `GameScene::hitEffect` draws (its `kind`).
inline constexpr int kHitKnight = 1;     // a monster hits the hero
inline constexpr int kHitValtrix = 2;    // a hero shot, super-attack tick or skill tick hits a monster
inline constexpr int kHitUnit = 3;       // a servant's area hit
inline constexpr int kHitUnitShot = 22;  // a servant's shot

// A shot's look (`Bullet::gi_kind`).
inline constexpr int kShotValtrix = 1;
inline constexpr int kShotSuper1 = 11;
inline constexpr int kShotSuper2 = 12;
inline constexpr int kShotUnit = 77;

// A shot's hit rule (`Bullet::gi_type`): one enemy and gone, a servant's one-enemy rule, or
// flying on with an area tick every sixth frame (12 flies the same way).
inline constexpr int kTypeSingle = 1;
inline constexpr int kTypeUnit = 10;
inline constexpr int kTypePierce = 11;

// The field items a monster's death drops (the sprite's tag while it is on the field).
inline constexpr int kItemHeart1 = 1;
inline constexpr int kItemSuperAttack1 = 11;
inline constexpr int kItemSuperAttack2 = 12;
inline constexpr int kItemKey = 111;
inline constexpr int kItemEssence = 777;

// The battle items with a rule of their own: the revive item, never used by touch, and the
// revive of the servant of slot 12, which counts as no item used.
inline constexpr int kBattleItemRevive = 8;
inline constexpr int kBattleItemServantRevive = 33;

// The hero's actions that the battle's mission counters follow.
enum class HeroAction {
    ReloadBeforeRefill,  // the shots fired since the last reload are still missing
    ReloadAfterRefill,
    Jump,
    Booster,
    Skill,
    DamageTaken,
    HealthChanged,
};

struct DamageRoll {
    float value = 0.0f;  // what the enemy receives
    bool critical = false;
};

// Three draws of the installed generator, in this order: r % 100 for the critical test (above
// 100 - criticalChance), then a % 6 and b % 6 for a multiplier 1 + (a - b) / 100 (0.95 to 1.05,
// 1.00 the most likely); a critical hit deals 2.5 times that.
[[nodiscard]] DamageRoll damageRoll(float base, float criticalChance);

// The spread of an area tick: two draws a % 6, b % 6, giving 1 + (a - b) / 100; never critical.
[[nodiscard]] float damageSpread();

}  // namespace gravenook
