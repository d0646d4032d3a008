// A vertical scroll view: a window of `viewSize` onto a container node of `contentSize`; the
// container's position is the content offset. A list reads from its top, so setting the content
// size shows the top of the content (the container's top edge on the view's top edge); a
// content shorter than the view stays there. Dragging inside the window scrolls it, kept
// between the top and the bottom of the content.
#pragma once

#include "platform/scene/Layer.h"

namespace gn {

class ScrollView : public Layer {
public:
    enum class Direction { Vertical };

    // A null container gets an empty node.
    static ScrollView* create(Size viewSize, Node* container = nullptr);

    void setViewSize(Size size);
    Size getViewSize() const { return viewSize_; }
    Node* getContainer() const { return container_; }
    void setContentSize(Size size) override;
    Size getContentSize() const;
    void setContentOffset(Vec2 offset);
    Vec2 getContentOffset() const;
    // The offsets that show the top (min: viewHeight - contentHeight) and the bottom (max: 0,
    // or the top one when the content is shorter than the view) of the content.
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    bool isDragging() const { return dragging_; }

    void onTouchesBegan(const std::vector<Touch*>& touches, Event* event) override;
    void onTouchesMoved(const std::vector<Touch*>& touches, Event* event) override;
    void onTouchesEnded(const std::vector<Touch*>& touches, Event* event) override;
    void onTouchesCancelled(const std::vector<Touch*>& touches, Event* event) override;

protected:
    bool initWithViewSize(Size viewSize, Node* container);

private:
    Vec2 clamped(Vec2 offset) const;
    // View height minus content height: the offset that shows the top of the content.
    float slack() const;

    Node* container_ = nullptr;  // our child
    Size viewSize_;
    Direction direction_ = Direction::Vertical;
    bool dragging_ = false;
    int dragTouch_ = -1;
};

}  // namespace gn
