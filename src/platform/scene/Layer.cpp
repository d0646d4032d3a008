/*
 * Sets up a node of the design size that is placed by its lower-left corner yet scales about its
 * centre, and gives it empty input handlers, so a subclass overrides just those it needs.
 */
#include "platform/scene/Layer.h"

#include "platform/engine/DesignSurface.h"

namespace gn {

Layer* Layer::create() {
    return makeAutoreleased<Layer>(&Layer::init);
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(DesignSurface::kDesignSize);
    return true;
}

void Layer::onTouchesBegan(const std::vector<Touch*>&, Event*) {}
void Layer::onTouchesMoved(const std::vector<Touch*>&, Event*) {}
void Layer::onTouchesEnded(const std::vector<Touch*>&, Event*) {}
void Layer::onTouchesCancelled(const std::vector<Touch*>&, Event*) {}
void Layer::onKeyPressed(KeyCode, Event*) {}
void Layer::onKeyReleased(KeyCode, Event*) {}

}  // namespace gn
