/*
 * Asks the sprite class for an image and substitutes a blank sprite when it returns null, so a
 * build can go on.
 */
#include "shell/SceneNodes.h"

#include "platform/scene/Sprite.h"

namespace gravenook {

gn::Sprite* frameOrEmpty(const std::string& frame) {
    gn::Sprite* sprite = gn::Sprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : gn::Sprite::create();
}

gn::Sprite* fileOrEmpty(const std::string& file) {
    gn::Sprite* sprite = gn::Sprite::create(file);
    return sprite ? sprite : gn::Sprite::create();
}

}  // namespace gravenook
