// One pooled projectile of the battle. The battle keeps 100 of them; the entry itself is never
// in the scene graph, only its shot sprite on the play layer.
//
// This is the pool entry with its binding and flags; firing, flight and hits are built on it.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/scene/Node.h"

namespace gn {
class Sprite;
}

namespace gravenook {

class GameScene;

class Bullet : public gn::Node {
public:
    // A free entry bound to `scene`, its shot sprite parked hidden on the play layer.
    static Bullet* create(GameScene* scene);

    virtual bool initWithGame(GameScene* scene);
    virtual void update();

    int gi_tick = 0;
    int gi_kind = 0;
    int gi_type = 0;
    float gf_damage = 0.0f;
    gn::Vec2 gt_pos;
    gn::Vec2 gt_velocity;
    GameScene* gp_scene = nullptr;    // not owned: the scene holds the pool
    gn::Sprite* gp_sprite = nullptr;  // owned by the play layer
    bool gb_active = false;           // in flight
};

}  // namespace gravenook
