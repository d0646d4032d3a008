// One pooled monster or boss of the battle. The battle keeps 41 of them for its whole life and
// re-arms a free one at every spawn; the entry itself is never in the scene graph, only the
// holder node each launch makes on the play layer.
//
// This is the pool entry with its binding, its flags and its launch; the monsters' looks,
// behaviour, damage and death are built on it.
#pragma once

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

class Enemy : public gn::Node {
public:
    // A free entry bound to `scene`, which outlives it.
    static Enemy* create(GameScene* scene);

    virtual bool initWithGame(GameScene* scene);
    virtual void update();
    // Arms a free entry of `kind` at `position` with the spawn scale and the scene's stat block
    // as the spawner filled it.
    virtual void launch(int kind, gn::Vec2 position, float scale, const MonsterStatBlock& stats);

    gn::Node* gp_holder = nullptr;  // made by each launch on the play layer; the scene graph owns it
    gn::SkeletonNode* gp_spine = nullptr;
    GameScene* gp_scene = nullptr;  // not owned: the scene holds the pool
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
