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
    const auto& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        const AffineTransform toWorld = item->nodeToWorldTransform();
        if (!toWorld.isInvertible()) continue;  // shrunk to nothing
        if (item->rect().containsPoint(toWorld.inverted().apply(designPoint))) return item;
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
    tracking_ = false;
    if (selected_) selected_->unselected();
    selected_.reset();
    Node::onExit();
}

}  // namespace gn
