/*
 * Finds the button under a touch and follows that one touch until it ends. claimTouch starts
 * tracking and highlights the item, touchMoved shifts the highlight, and touchEnded or
 * touchCancelled drops it; only touchEnded goes on to activate the item. tracking_, trackedTouch_
 * and selected_ carry this state between calls. selected_ may be null while tracking_ is true: the
 * finger has slid off the items and may come back.
 */
#include "platform/scene/Menu.h"

#include "platform/engine/DesignSurface.h"
#include "platform/scene/AffineTransform.h"

namespace gn {

Menu* Menu::create() {
    return createWithArray({});
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    return makeAutoreleased<Menu>(&Menu::initWithArray, items);
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(DesignSurface::kDesignSize);
    setCascadeOpacityEnabled(true);
    for (MenuItem* item : items) {
        if (item) addChild(item);
    }
    return true;
}

MenuItem* Menu::itemForTouch(Vec2 designPoint) const {
    // The touch in the menu's own space, once; each item is one step from there.
    const AffineTransform toWorld = nodeToWorldTransform();
    if (!toWorld.isInvertible()) return nullptr;  // shrunk to nothing
    const Vec2 inMenu = toWorld.inverted().apply(designPoint);
    const auto& children = getChildren();
    // Children are in drawing order, so the reverse walk meets the topmost first. A disabled item
    // does not end the search: an enabled one beneath it can still be hit.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Node* child = it->get();
        if (!child->isVisible()) continue;
        const AffineTransform& toMenu = child->nodeToParentTransform();
        if (!toMenu.isInvertible()) continue;
        const Size size = child->getContentSize();
        if (!Rect{0, 0, size.width, size.height}.containsPoint(toMenu.inverted().apply(inMenu))) continue;
        // Only what lies under the touch is asked what it is: the cast costs more than the test.
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isEnabled()) return item;
    }
    return nullptr;
}

bool Menu::claimTouch(Touch* touch) {
    if (tracking_ || !enabled_ || !isVisibleInTree() || !isRunning()) return false;
    MenuItem* item = itemForTouch(touch->getLocation());
    if (!item) return false;
    tracking_ = true;
    trackedTouch_ = touch->getId();
    selected_ = RefPtr<MenuItem>(item);
    item->selected();
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (!tracking_ || touch->getId() != trackedTouch_) return;
    MenuItem* item = itemForTouch(touch->getLocation());
    if (item == selected_.get()) return;
    if (selected_) selected_->unselected();
    selected_ = RefPtr<MenuItem>(item);
    if (selected_) selected_->selected();
}

void Menu::touchEnded(Touch* touch) {
    if (!tracking_ || touch->getId() != trackedTouch_) return;
    tracking_ = false;
    // Taken out of the member before the callback runs, so the menu is already idle and the local
    // reference keeps the item alive whatever the callback removes.
    RefPtr<MenuItem> item = std::move(selected_);
    selected_.reset();
    if (!item) return;
    item->unselected();
    // A menu hidden or removed while the finger was down calls nothing.
    if (item->isRunning() && isVisibleInTree() && enabled_) item->activate();
}

void Menu::touchCancelled(Touch* touch) {
    if (!tracking_ || touch->getId() != trackedTouch_) return;
    tracking_ = false;
    if (selected_) selected_->unselected();
    selected_.reset();
}

void Menu::onExit() {
    // Leaving the scene ends the tracking, so a later move or end of that touch is ignored.
    tracking_ = false;
    if (selected_) selected_->unselected();
    selected_.reset();
    Node::onExit();
}

}  // namespace gn
