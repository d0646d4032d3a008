// The icons the shop puts into its slots, one sprite helper each: a battle item's, a servant's,
// and the removal of the icon a slot holds. A missing frame gives an empty sprite, never null.
#include "platform/scene/Sprite.h"
#include "shell/FrameAnimation.h"
#include "shell/SceneNodes.h"
#include "shop/ShopScene.h"

namespace gravenook {

gn::Sprite* ShopScene::itemIconSet(gn::Sprite* /*sprite*/, int item) {
    return frameOrEmpty(numbered("Shop03_ItemEquip%02d.png", item));
}

gn::Sprite* ShopScene::unitIconSet(gn::Sprite* /*sprite*/, int slot) {
    return frameOrEmpty(numbered("Shop02_Unit%02d.png", slot));
}

void ShopScene::SpriteremoveSprite(gn::Sprite* parent, gn::Sprite* child) {
    if (parent && child) parent->removeChild(child, true);
}

}  // namespace gravenook
