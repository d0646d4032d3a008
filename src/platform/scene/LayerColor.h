// A layer filled with one colour over its whole content size (the design surface unless
// changed): a plain backdrop that needs no image.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Layer.h"

namespace gn {

class LayerColor : public Layer {
public:
    static LayerColor* create(Color4B colour);

    void setFillColour(Color4B colour) { colour_ = colour; }
    Color4B getFillColour() const { return colour_; }

protected:
    bool init(Color4B colour);

private:
    Color4B colour_{};
};

}  // namespace gn
