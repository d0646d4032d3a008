// An image on screen: a whole texture, or one frame of a sprite sheet. Its content size is the
// frame's original (untrimmed) size. The sprite holds what it shows (frame and texture), so a
// cache may drop them while the sprite lives.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/resources/SpriteFrame.h"
#include "platform/resources/Texture2D.h"
#include "platform/scene/Node.h"

#include <string>

namespace gn {

class Sprite : public Node {
public:
    // An empty sprite (no image, size 0).
    static Sprite* create();
    // Null when the image cannot be had (logged by the texture cache).
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture2D* texture);
    // Null (and a log line) when no such frame is cached, unless missing images get placeholders.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);

    void setSpriteFrame(SpriteFrame* frame);
    // False (and a log line) when no such frame is cached; the sprite keeps its frame.
    bool setSpriteFrame(const std::string& name);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    bool isFrameDisplayed(const SpriteFrame* frame) const { return frame && frame == frame_.get(); }
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    // The part of the texture shown, in texture pixels.
    Rect getTextureRect() const { return textureRect_; }
    // The file or frame name the sprite was made from (logs, tests).
    const std::string& getResourceName() const { return resourceName_; }

protected:
    bool init();
    bool initWithFile(const std::string& file);
    bool initWithTexture(Texture2D* texture);
    bool initWithSpriteFrameName(const std::string& name);
    bool initWithSpriteFrame(SpriteFrame* frame);

private:
    RefPtr<Texture2D> texture_;
    RefPtr<SpriteFrame> frame_;
    Rect textureRect_;
    std::string resourceName_;
};

}  // namespace gn
