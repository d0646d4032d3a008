/*
 * Adds a fill colour to a layer; the base init must succeed before it is stored.
 */
#include "platform/scene/LayerColor.h"

namespace gn {

LayerColor* LayerColor::create(Color4B colour) {
    return makeAutoreleased<LayerColor>(&LayerColor::init, colour);
}

bool LayerColor::init(Color4B colour) {
    if (!Layer::init()) return false;
    colour_ = colour;
    return true;
}

}  // namespace gn
