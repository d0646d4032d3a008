/*
 * Creates sprites from a file, a texture or a sheet frame, and lets their image be swapped later.
 * The image paths end in setTexture or setSpriteFrame, which update texture, frame, source
 * rectangle and content size together so that they agree.
 */
#include "platform/scene/Sprite.h"

#include "platform/base/Log.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/TextureCache.h"

namespace gn {
namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};

SpriteFrame* frameNamed(const std::string& name) {
    // Runs without the game's art use a placeholder image named after the frame.
    if (SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameOrPlaceholder(name)) return frame;
    engineLog("Sprite: no sprite frame named %s", name.c_str());
    return nullptr;
}

}  // namespace

Sprite* Sprite::create() {
    return makeAutoreleased<Sprite>(&Sprite::init);
}

Sprite* Sprite::create(const std::string& file) {
    return makeAutoreleased<Sprite>(&Sprite::initWithFile, file);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return makeAutoreleased<Sprite>(&Sprite::initWithTexture, texture);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return makeAutoreleased<Sprite>(&Sprite::initWithSpriteFrameName, name);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return makeAutoreleased<Sprite>(&Sprite::initWithSpriteFrame, frame);
}

bool Sprite::init() {
    setAnchorPoint(kCentre);
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::shared().addImage(file);
    if (!texture) return false;
    // Set before initWithTexture, which falls back on the texture's key only when the name is
    // still empty.
    resourceName_ = file;
    return initWithTexture(texture);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) return false;
    init();
    if (resourceName_.empty()) resourceName_ = texture->key();
    setTexture(texture);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = frameNamed(name);
    if (!frame) return false;
    resourceName_ = name;
    return initWithSpriteFrame(frame);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    init();
    setSpriteFrame(frame);
    return true;
}

// Null is accepted and leaves the sprite with no image and a size of zero.
void Sprite::setTexture(Texture2D* texture) {
    texture_ = RefPtr<Texture2D>(texture);
    // The whole texture is shown from here on, so an earlier frame must not linger.
    frame_.reset();
    const Size size = texture ? texture->contentSize() : Size{};
    textureRect_ = {0, 0, size.width, size.height};
    setContentSize(size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // Unlike a null texture, a null frame changes nothing.
    if (!frame) return;
    // The frame passed in may be the one this sprite already holds, so an extra reference keeps it
    // alive while the members are replaced.
    RefPtr<SpriteFrame> keep(frame);
    texture_ = RefPtr<Texture2D>(frame->texture());
    frame_ = keep;
    textureRect_ = frame->rect();
    // A sheet may trim blank borders, making the rectangle smaller than the original image. Using
    // the original size keeps the node's box, and thus its anchor, where the untrimmed image would
    // have it.
    setContentSize(frame->originalSize());
}

bool Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = frameNamed(name);
    // An unknown name leaves the current image in place.
    if (!frame) return false;
    setSpriteFrame(frame);
    return true;
}

}  // namespace gn
