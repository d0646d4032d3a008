// One pooled projectile of the battle. The battle keeps 100 of them; the entry itself is never
// in the scene graph, only its shot sprite on the play layer. Code that keeps a shot beyond the
// frame keeps a PoolHandle<Bullet>; firing a shot re-arms its entry (PoolEntry::rearm), which
// turns older handles stale.
//
// The pool, for the code that fires and flies the shots:
// - GameScene::gv_bullets holds the only references to the 100 entries, made once by initSprite
//   (after the play layer exists) and never grown or shrunk; its order is the search order.
// - A free entry has gb_active false and its sprite hidden, parked at (250, 250) on the play
//   layer at depth::kShots. Take one with firstFree(gv_bullets) (battle/PoolHandle.h); null means
//   all 100 are in flight and the shot is lost.
// - Arming an entry must call rearm() and set gb_active; returning it clears gb_active and hides
//   and parks its sprite again. The sprite is made once per entry here and reused: the scene
//   graph owns it, the entry only refers to it (gp_sprite reads null once the graph let it go).
// - The frame step calls update() on every active entry, in pool order, before the monsters.
//
// A shot's kind chooses its look and its type its hit rule (battle/hero/HeroCombat.h).
#pragma once

#include "battle/PoolHandle.h"
#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/scene/Node.h"

namespace gn {
class Sprite;
}

namespace gravenook {

class GameScene;

class Bullet : public gn::Node, public PoolEntry {
public:
    // A free entry bound to `scene`, its shot sprite parked hidden on the play layer.
    static Bullet* create(GameScene* scene);

    virtual bool initWithGame(GameScene* scene);
    // Arms the entry: a new life (older handles go stale), a new sprite of `kind`'s look at
    // `pos` in place of the last one, and `velocity` points per frame from the next update on.
    virtual void fire(int kind, int type, float damage, gn::Vec2 pos, gn::Vec2 velocity);
    // The battle's frame step calls this on every shot in flight: one move, the hits of its
    // type, and back to the pool once it has left the screen. The engine's update(float) stays
    // reachable beside it.
    using gn::Node::update;
    virtual void update();
    // Back to the pool: free, its sprite hidden and parked.
    virtual void reset();
    // One area tick of a piercing shot: every live monster it overlaps, kind 39 included.
    void DamageAttack();

    // The box the hit tests use: centred on the sprite, of its unscaled content size.
    [[nodiscard]] gn::Rect shotBox() const;

    int gi_tick = 0;  // piercing shots' frame counter 0..5; kept from one use of the entry to the next
    int gi_kind = 0;
    int gi_type = 0;
    float gf_damage = 0.0f;
    gn::Vec2 gt_pos;
    gn::Vec2 gt_velocity;
    GameScene* gp_scene = nullptr;      // not owned: the scene owns the pool, so it outlives the entry
    gn::WeakRef<gn::Sprite> gp_sprite;  // the play layer's; null once the layer has let it go
    bool gb_active = false;             // in flight
};

}  // namespace gravenook
