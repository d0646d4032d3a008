#include "battle/hero/Bullet.h"

#include "battle/BattleDepth.h"
#include "battle/GameScene.h"
#include "platform/scene/Sprite.h"

namespace gravenook {
namespace {
constexpr gn::Vec2 kParkedPosition{250, 250};
}  // namespace

Bullet* Bullet::create(GameScene* scene) {
    return gn::makeAutoreleased<Bullet>(&Bullet::initWithGame, scene);
}

bool Bullet::initWithGame(GameScene* scene) {
    gp_scene = scene;
    // The play layer owns the sprite; without one there is nothing to keep it alive.
    gn::Sprite* sprite = scene && scene->gp_playLayer ? gn::Sprite::create("tan01-hd.png") : nullptr;
    if (sprite) {
        sprite->setPosition(kParkedPosition);
        sprite->setVisible(false);
        scene->gp_playLayer->addChild(sprite, depth::kShots);
    }
    gp_sprite = sprite;
    gb_active = false;
    return true;
}

void Bullet::update() {}

}  // namespace gravenook
