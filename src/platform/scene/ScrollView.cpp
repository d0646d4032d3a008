/*
 * Scrolls a container node vertically by moving it inside a fixed window. The window's size lives
 * in the node itself while the content size is passed on to the container, and changing either one
 * goes back to the top of the content. A drag follows one touch from its start inside the window
 * until it ends or is cancelled.
 */
#include "platform/scene/ScrollView.h"

#include "platform/scene/AffineTransform.h"

#include <algorithm>

namespace gn {

ScrollView* ScrollView::create(Size viewSize, Node* container) {
    return makeAutoreleased<ScrollView>(&ScrollView::initWithViewSize, viewSize, container);
}

bool ScrollView::initWithViewSize(Size viewSize, Node* container) {
    if (!Layer::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0, 0});
    if (!container) container = Node::create();
    container_ = container;
    // With its anchor at the lower-left corner, the container's position can serve directly as the
    // content offset.
    container_->setAnchorPoint({0, 0});
    container_->setPosition(0, 0);
    addChild(container_);
    setViewSize(viewSize);
    setTouchEnabled(true);
    markEngineListener();
    return true;
}

void ScrollView::setViewSize(Size size) {
    viewSize_ = size;
    // Calls the base version because this class's own override would resize the container instead.
    Node::setContentSize(size);
    if (container_) setContentOffset(minContainerOffset());
}

void ScrollView::setContentSize(Size size) {
    // Before the container exists this is the layer's own set-up.
    if (!container_) {
        Node::setContentSize(size);
        return;
    }
    container_->setContentSize(size);
    setContentOffset(minContainerOffset());
}

Size ScrollView::getContentSize() const {
    return container_ ? container_->getContentSize() : Size{};
}

float ScrollView::slack() const {
    // A container whose size was never set fills the window: it starts at the view's origin.
    const float height = getContentSize().height;
    // A view of 300 over content of 1000 gives -700, which lifts the content's top edge to the
    // view's top.
    return height > 0.0f ? viewSize_.height - height : 0.0f;
}

Vec2 ScrollView::minContainerOffset() const {
    return {0, slack()};
}

Vec2 ScrollView::maxContainerOffset() const {
    return {0, std::max(0.0f, slack())};
}

Vec2 ScrollView::clamped(Vec2 offset) const {
    // The lower bound cannot exceed the upper one, as std::clamp requires. Content of 200 in a
    // view of 300 makes both 100, so it cannot be dragged.
    return {0, std::clamp(offset.y, minContainerOffset().y, maxContainerOffset().y)};
}

// Applies no limits; only dragging goes through clamped.
void ScrollView::setContentOffset(Vec2 offset) {
    container_->setPosition(offset);
}

Vec2 ScrollView::getContentOffset() const {
    return container_->getPosition();
}

void ScrollView::onTouchesBegan(const std::vector<Touch*>& touches, Event*) {
    // While one finger drags, further touches are ignored.
    if (dragging_ || !isVisibleInTree()) return;
    const AffineTransform toWorld = nodeToWorldTransform();
    if (!toWorld.isInvertible()) return;  // shrunk to nothing
    for (Touch* touch : touches) {
        const Vec2 local = toWorld.inverted().apply(touch->getLocation());
        if (Rect{0, 0, viewSize_.width, viewSize_.height}.containsPoint(local)) {
            dragging_ = true;
            dragTouch_ = touch->getId();
            return;
        }
    }
}

void ScrollView::onTouchesMoved(const std::vector<Touch*>& touches, Event*) {
    if (!dragging_) return;
    for (Touch* touch : touches) {
        if (touch->getId() != dragTouch_) continue;
        const float dy = touch->getLocation().y - touch->getPreviousLocation().y;
        // Dividing by the view's scale keeps the content under the finger: at 0.5, a move of 10
        // shifts it by 20. The floor prevents division by zero.
        setContentOffset(clamped(getContentOffset() + Vec2{0, dy / std::max(getScaleY(), 0.0001f)}));
    }
}

void ScrollView::onTouchesEnded(const std::vector<Touch*>& touches, Event*) {
    for (Touch* touch : touches) {
        if (touch->getId() == dragTouch_) dragging_ = false;
    }
}

void ScrollView::onTouchesCancelled(const std::vector<Touch*>& touches, Event* event) {
    onTouchesEnded(touches, event);
}

}  // namespace gn
