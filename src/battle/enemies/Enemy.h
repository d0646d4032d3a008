// One pooled monster or boss of the battle. The battle keeps 41 of them for its whole life and
// re-arms a free one at every spawn; the entry itself is never in the scene graph, only the
// holder node each launch makes on the play layer. Code that keeps a monster beyond the frame
// keeps a PoolHandle<Enemy>, which goes stale when the entry is launched again.
//
// This is the pool entry with its binding, its flags and its launch; the monsters' looks,
// behaviour, damage and death are built on it.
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

inline constexpr bool isBossKind(int kind) {
    return (kind >= 101 && kind <= 104) || (kind >= 1101 && kind <= 1104);
}

class Enemy : public gn::Node, public PoolEntry {
public:
    // A free entry bound to `scene`, which outlives it.
    static Enemy* create(GameScene* scene);

    virtual bool initWithGame(GameScene* scene);
    // The battle's frame step calls this on every active entry. The engine's update(float) of
    // a scheduled node stays reachable beside it; an entry is never scheduled.
    using gn::Node::update;
    virtual void update();
    // Arms a free entry of `kind` at `position` with the spawn scale and the scene's stat block
    // as the spawner filled it; a new life of the entry, so older handles to it go stale.
    virtual void launch(int kind, gn::Vec2 position, float scale, const MonsterStatBlock& stats);

    // The nodes are the scene graph's: each launch makes the holder on the play layer, and
    // they read null once the graph has let them go.
    gn::WeakRef<gn::Node> gp_holder;
    gn::WeakRef<gn::SkeletonNode> gp_spine;
    GameScene* gp_scene = nullptr;  // not owned: the scene owns the pool, so it outlives the entry
    bool gb_active = false;         // the pool entry is in use
    bool gb_dead = false;
    bool gb_skill = false;
    bool gb_boss = false;
    int gi_kind = 0;
    float gf_maxHp = 0.0f;
    gn::Vec2 gt_spawn;
    float gf_scale = 0.0f;
    float gf_speed = 0.0f;
    float gf_attack = 0.0f;
    float gf_hp = 0.0f;
    float gf_attackBase = 0.0f;
    float gf_range = 0.0f;
    float gf_speedBase = 0.0f;
};

}  // namespace gravenook
