/*
 * Builds a frame from values the caller already has: init refuses a null texture before it stores
 * anything, then takes hold of the texture and keeps the geometry as given.
 */
#include "platform/resources/SpriteFrame.h"

namespace gn {

SpriteFrame* SpriteFrame::create(Texture2D* texture, Rect rect, bool rotated, Vec2 offset,
                                 Size originalSize) {
    return makeAutoreleased<SpriteFrame>(&SpriteFrame::init, texture, rect, rotated, offset, originalSize);
}

bool SpriteFrame::init(Texture2D* texture, Rect rect, bool rotated, Vec2 offset, Size originalSize) {
    if (!texture) return false;
    texture_.reset(texture);
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}

}  // namespace gn
