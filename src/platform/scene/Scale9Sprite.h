// A nine-slice sprite: an image whose corners keep their size while its edges and centre
// stretch to the size asked for.
#pragma once

#include "platform/resources/SpriteFrame.h"
#include "platform/resources/Texture2D.h"
#include "platform/scene/Node.h"

#include <string>

namespace gn {

class Scale9Sprite : public Node {
public:
    // Null when the image cannot be had. Empty insets: a third of each side.
    static Scale9Sprite* create(const std::string& file, Rect capInsets = {});
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, Rect capInsets = {});

    void setPreferredSize(Size size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }
    Size getOriginalSize() const { return originalSize_; }
    void setCapInsets(Rect insets);
    Rect getCapInsets() const { return capInsets_; }
    Texture2D* getTexture() const { return texture_.get(); }
    // The sheet frame the slices are cut from; null when made from a whole image.
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }

protected:
    bool initWithFile(const std::string& file, Rect capInsets);
    bool initWithFrameName(const std::string& name, Rect capInsets);

private:
    bool initWithTexture(Texture2D* texture, Size originalSize, Rect capInsets);

    RefPtr<Texture2D> texture_;
    RefPtr<SpriteFrame> frame_;
    Size originalSize_;
    Rect capInsets_;
};

}  // namespace gn
