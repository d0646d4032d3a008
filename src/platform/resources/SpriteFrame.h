// A named region of a texture, as a sprite-sheet packer describes it: where it sits in the
// texture, whether it was stored turned a quarter, and where the trimmed region sits inside the
// original image. A frame keeps its texture alive, so a sprite showing it survives the removal
// of the texture from the cache.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/resources/Texture2D.h"

namespace gn {

class SpriteFrame : public Ref {
public:
    // Autoreleased; null without a texture.
    static SpriteFrame* create(Texture2D* texture, Rect rect, bool rotated, Vec2 offset, Size originalSize);

    Texture2D* texture() const { return texture_.get(); }  // retained by the frame
    Rect rect() const { return rect_; }                    // in the texture, pixels
    bool isRotated() const { return rotated_; }
    Vec2 offset() const { return offset_; }              // trimmed centre from the original's centre
    Size originalSize() const { return originalSize_; }  // the untrimmed image: a sprite's content size

    SpriteFrame() = default;  // for makeAutoreleased; use create()

private:
    bool init(Texture2D* texture, Rect rect, bool rotated, Vec2 offset, Size originalSize);

    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace gn
