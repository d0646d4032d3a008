// One pooled monster or boss of the battle. The battle keeps 41 of them for its whole life and
// re-arms a free one at every spawn; the entry itself is never in the scene graph, only the
// holder node each launch makes on the play layer (its position is the monster's position) and
// what hangs off it. Code that keeps a monster beyond the frame keeps a PoolHandle<Enemy>, which
// goes stale when the entry is returned or launched again.
//
// Lifecycle of an entry: free (gb_active clear) -> launch -> alive -> dying (gb_dead) ->
// death() -> free. A stage boss of the main mode is re-armed in place by BossLaunch instead.
#pragma once

#include "battle/PoolHandle.h"
#include "data/MonsterStats.h"
#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/scene/Node.h"

namespace gn {
class SkeletonNode;
}

namespace gravenook {

class GameScene;

// A kind's base form (a stronger form is its base kind + 1000), and whether `kind` is `base`
// in either form.
inline constexpr int baseKind(int kind) {
    return kind > kStrongerFormOffset ? kind - kStrongerFormOffset : kind;
}
inline constexpr bool isKind(int kind, int base) {
    return kind == base || kind == base + kStrongerFormOffset;
}

// Kinds more than one file names: the bomber the second boss's dash summons, the grabber, and the
// trap the fourth boss summons, which slows the hero while it lives.
inline constexpr int kBomberKind = 13;
inline constexpr int kGrabberKind = 21;
inline constexpr int kSummonedTrapKind = 39;

// The stage bosses 101..104 and their stronger forms 1101..1104.
inline constexpr bool isBossKind(int kind) {
    return (kind >= 101 && kind <= 104) || (kind >= 1101 && kind <= 1104);
}

// The families of monster kinds, by what they do on the field.
enum class MonsterFamily {
    None,
    Runner,        // 1, 1001: walks in, rushes off the left edge when in reach
    GroundTrap,    // 2, 12, 22: moves in, stuns on contact and is used up
    FallingTrap,   // 32: sinks, stuns on contact and is used up
    Brawler,       // 3, 1003: strikes, recoils, strikes again later
    Diver,         // 11, 23, 1011, 1023: glides down, dives at the hero
    Bomber,        // 13: hits the hero once when in reach and vanishes
    Jumper,        // 14, 1014: leaps over the hero and off the left edge
    Grabber,       // 21, 1021: latches onto the hero and drains its health
    FireDiver,     // 31, 1031: dives at the hero and sets it on fire
    Stunner,       // 33, 1033: winds up, hits twice with a stun
    SummonedTrap,  // 39: throws the hero up when in reach, then vanishes
    Boss,          // 101..104, 1101..1104: dashes to a station, strikes in reach
};
[[nodiscard]] MonsterFamily familyOf(int kind);

class Enemy : public gn::Node, public PoolEntry {
public:
    // A free entry bound to `scene`, which outlives it.
    static Enemy* create(GameScene* scene);
    Enemy() = default;

    // ---- Enemy.cpp: binding and the return to the pool
    // Once per entry, when the pool is filled: binds the scene, marks the entry free.
    virtual bool initWithGame(GameScene* scene);
    // Back to the pool at once, without rewards: for kind 39 the hero's slow ends first; then
    // enemyDead() and enemyRemove(). Only for a launched entry.
    void death();
    // Frees the entry: clears gb_attack, gb_dead and gb_active; hides and parks the holder,
    // hides the skeleton.
    void enemyDead();
    // Takes the entry's nodes out of the scene graph by kind, with clean-up, and forgets them,
    // so a later removal or launch never reaches a node of an earlier life.
    void enemyRemove();
    // A re-armed boss becomes vulnerable once it has grown to its spawn size.
    void BossStart();

    // ---- EnemyLaunch.cpp: arming a free entry
    // Arms a free entry as a new monster of `kind` standing at `position` (its foot point;
    // a trap's centre). `scale` is the spawn scale; `stats` is the scene's stat block as the
    // spawner filled it (its gf_monAttackTime is not read). A new life of the entry, so older
    // handles to it go stale. An unknown kind is logged and leaves the entry free.
    virtual void launch(int kind, gn::Vec2 position, float scale, const MonsterStatBlock& stats);
    // Re-arms the main mode's stage boss for the next sub-stage with new stats, in place: it
    // walks to its mark, grows back to `scale` and is vulnerable again only once grown.
    virtual void BossLaunch(float scale, const MonsterStatBlock& stats);

    // ---- EnemyHitBox.cpp: the one hit box of a monster
    // In the play layer's space, derived from the nodes as they are now: the skeleton's (or a
    // trap holder's) bounding-box size at the holder's position, with fixed insets per kind.
    // Zero-sized at the holder (or the origin) when the entry has no such node.
    [[nodiscard]] gn::Rect monRect() const;

    // ---- EnemyBehaviour.cpp: the frame and the animation states
    // The battle's frame step calls this on every active entry: the monster walks against the
    // scroll, starts its kind's attack once the hero is within its reach along x, and while
    // its attack runs applies its kind's contact effect to an overlapping hero; a boss dashes
    // back to its station when it drifts past its kind's mark. The engine's update(float) of a
    // scheduled node stays reachable beside it; an entry is never scheduled.
    using gn::Node::update;
    virtual void update();
    // A boss dashes in to (or back to) its station; boss kinds only.
    void dashAnimation();
    // "St" once / "Mv" looping on track 0 of the skeleton. A stunner whose attack still runs
    // lands its hit first.
    void stAnimation();
    void mvAnimation();
    // The boss's strike at the end of its wind-up, then its step back; boss kinds only.
    void atAnimation();
    // "Ak2" once: the boss's skill pose.
    void atAnimation2();
    // A boss starts dying: its attack and dash are over.
    void dtAnimation();
    // The end of every attack, recoil and dash: the monster walks and may attack again.
    void endAnimation();
    // Boss 103's shield is back, 10 s after it broke: its speed and shield are whole again
    // and it steps down to its ground.
    void BossDown();

    // ---- EnemyDamage.cpp: health, boss defence, the boss bar, skill thresholds, phases
    // A hit of `amount` (positive, already rolled by the caller). Ignored while dying and for
    // boss 103 during its skill; at no health the entry is marked dying and destroyed.
    virtual void damage(float amount);

    // ---- EnemySkills.cpp: a boss skill, as a chain of timed callbacks on the boss
    void skillModeStart();  // the warning; the skill follows 2 s later
    void skillModeSound();
    void skillMode();        // the skill of the battle's stage
    void skillMode2();       // stage 3: the burst up under the hero
    void skillModeAttack();  // stage 3: the strike of the burst
    void skillModeEnd();

    // ---- EnemyDeath.cpp: the death with its rewards and drops, and the boss flow
    // Ordinary monsters tumble off and pay; a boss ends its fight by mode and sub-stage.
    virtual void destroy();
    // What follows a boss defeat: the next sub-stage, or the end of the battle or floor.
    void BossLvUp();
    // A half-second halt (the servant's area hits): the walk stops, then comes back at base speed.
    void enemyStop();
    void enemyRun();

    // ---- the entry's state. The nodes are the scene graph's: the entry only points at them,
    // and each reads null once the graph has let it go.
    gn::WeakRef<gn::Node> gp_holder;           // "null.png" (transparent but for bosses), or the trap sprite
    gn::WeakRef<gn::SkeletonNode> gp_spine;    // child of the holder; none for kinds 2 and 32
    gn::WeakRef<gn::Node> gp_effect;           // grabber's leap effect (play layer) or a boss skill effect
    gn::WeakRef<gn::Node> gp_effect2;          // boss 103's shield, child of the holder
    gn::WeakRef<gn::SkeletonNode> gp_effect3;  // boss 104's aura, child of the holder
    GameScene* gp_scene = nullptr;             // not owned: the scene owns the pool, so it outlives the entry
    bool gb_active = false;                    // the pool entry is in use
    bool gb_dash = false;                      // a boss dash is running
    bool gb_attack = false;                    // an attack is in progress; the grabber: it holds the hero
    bool gb_dead = false;                      // dying: shots, aiming and damage ignore it
    bool gb_bossDead = false;                  // a boss death has started
    bool gb_skill = false;                     // a boss skill runs; the grabber: the hero is caught
    bool gb_skill1 = false;                    // the boss's three health thresholds used
    bool gb_skill2 = false;
    bool gb_skill3 = false;
    bool gb_act = false;       // an attack or move action runs
    bool gb_boss = false;      // a boss kind; kept while free, until the next launch
    float gf_work1 = 0.0f;     // grabber: its height above the hero's layer while holding
    float gf_work2 = 0.0f;     // grabber: the hero layer's height last frame
    bool gb_work = false;      // grabber: the held hero is coming down from a jump
    bool gb_bossDown = false;  // boss 103 knocked down, its shield broken
    int gi_frame = 0;          // grabber: frames of the hold damage
    int gi_kind = 0;           // monsterKind
    float gf_maxHp = 0.0f;
    gn::Vec2 gt_spawn;       // the launch position
    float gf_scale = 0.0f;   // the skeleton's spawn scale
    float gf_speed = 0.0f;   // walking speed now, points per frame
    float gf_attack = 0.0f;  // damage dealt to the hero now
    float gf_shield = 0.0f;  // boss 103's shield now
    float gf_hp = 0.0f;
    float gf_attackBase = 0.0f;
    float gf_range = 0.0f;  // attack reach along x
    float gf_speedBase = 0.0f;
    float gf_exp = 0.0f;
    float gf_score = 0.0f;
    float gf_gold = 0.0f;
    float gf_bonus = 0.0f;  // boss kill: percent of the current score
    float gf_stun = 0.0f;   // seconds the hero is stunned on contact
    float gf_holdDamage = 0.0f;
    float gf_count = 0.0f;  // grabber: hero jumps still needed to shake it off
    float gf_burnDamage = 0.0f;
    float gf_burnTime = 0.0f;
    float gf_skillAttack = 0.0f;  // boss skill: percent the attack rises
    float gf_skillSpeed = 0.0f;
    float gf_delay = 0.0f;  // kind 39's lifetime, seconds
    float gf_shieldSpeed = 0.0f;
    float gf_shieldMax = 0.0f;
    float gf_slow = 0.0f;  // kind 39: taken off the hero's scroll speed while it lives
    float gf_gauge = 0.0f;
    float gf_gaugeMax = 0.0f;
    float gf_abilityDamage = 0.0f;  // boss 104: per 0.1 s tick
    float gf_abilityRange = 0.0f;
    float gf_abilityTime = 0.0f;  // seconds

private:
    // EnemyLaunch.cpp: the stats of a launch or a re-launch.
    void storeStats(float scale, const MonsterStatBlock& stats);
    // EnemyBehaviour.cpp: the hero came within reach; the hero's and the monster's boxes
    // meet during the attack; a boss's wind-up; the start of a recoil; the grabber's hold and
    // its letting go; the stunner's two-hit attack.
    void trigger(MonsterFamily family);
    void contact(MonsterFamily family);
    void windUp(float seconds);
    void recoilStart();
    void grab();
    void releaseHold();
    void startStunnerAttack();
    // EnemyDeath.cpp: the drops of an ordinary kill by mode, and a main-mode boss's fall.
    void dropMainModeItem();
    void dropTimeAttackItems();
    void defeatMainModeBoss();
};

}  // namespace gravenook
