/*
 * Prepares the texture, sizes and insets that describe a nine-slice sprite. Creation from a file
 * and from a sheet frame meet in initWithTexture, which records the original size before it sets
 * the insets, since default insets are computed from that size.
 */
#include "platform/scene/Scale9Sprite.h"

#include "platform/base/Log.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/TextureCache.h"

namespace gn {

Scale9Sprite* Scale9Sprite::create(const std::string& file, Rect capInsets) {
    return makeAutoreleased<Scale9Sprite>(&Scale9Sprite::initWithFile, file, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, Rect capInsets) {
    return makeAutoreleased<Scale9Sprite>(&Scale9Sprite::initWithFrameName, name, capInsets);
}

bool Scale9Sprite::initWithFile(const std::string& file, Rect capInsets) {
    Texture2D* texture = TextureCache::shared().addImage(file);
    return texture && initWithTexture(texture, texture->contentSize(), capInsets);
}

bool Scale9Sprite::initWithFrameName(const std::string& name, Rect capInsets) {
    SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameOrPlaceholder(name);
    if (!frame) {
        engineLog("Scale9Sprite: no sprite frame named %s", name.c_str());
        return false;
    }
    frame_ = RefPtr<SpriteFrame>(frame);
    // The texture may be a whole sheet, so the size has to come from the frame.
    return initWithTexture(frame->texture(), frame->originalSize(), capInsets);
}

bool Scale9Sprite::initWithTexture(Texture2D* texture, Size originalSize, Rect capInsets) {
    texture_ = RefPtr<Texture2D>(texture);
    originalSize_ = originalSize;
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(originalSize);
    setCapInsets(capInsets);
    return true;
}

void Scale9Sprite::setCapInsets(Rect insets) {
    // An empty rectangle for a 90 by 60 image becomes 30, 20, 30, 20, the middle cell of a three
    // by three grid. The preferred size plays no part, so stretching leaves the insets unchanged.
    if (insets.isEmpty()) {
        insets = {originalSize_.width / 3, originalSize_.height / 3, originalSize_.width / 3,
                  originalSize_.height / 3};
    }
    capInsets_ = insets;
}

}  // namespace gn
