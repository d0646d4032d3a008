/*
 * Turns the host's touches and keys into calls on the menus and layers of the running scene,
 * topmost first. A touch that begins is stored by id and offered down the list; a menu may claim
 * it, which hides it from the listeners below and sends its later phases to that menu alone.
 * Unclaimed touches go to the running layers with touch enabled. The listener list is built anew
 * for each delivery and retains its nodes, so a handler may change the scene while it is walked.
 */
#include "platform/engine/InputDispatcher.h"

#include "platform/engine/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Scene.h"

#include <algorithm>

namespace gn {
namespace {

// Gathers listeners in drawing order, bottom first: children with negative z, the node itself,
// then the rest. It relies on the children being sorted by z already. With children at -1, 0 and 2
// the order is -1, node, 0, 2, which listenersTopFirst() reverses. A menu must be enabled and
// visible along with its ancestors, while a layer is listed even when hidden.
void collect(Node* node, std::vector<RefPtr<Node>>& out, bool visibleSoFar) {
    const bool visible = visibleSoFar && node->isVisible();
    const auto& children = node->getChildren();
    std::vector<RefPtr<Node>> snapshot = children;
    std::size_t i = 0;
    for (; i < snapshot.size() && snapshot[i]->getLocalZOrder() < 0; ++i)
        collect(snapshot[i].get(), out, visible);
    if (auto* menu = dynamic_cast<Menu*>(node)) {
        if (visible && menu->isEnabled()) out.emplace_back(node);
    } else if (auto* layer = dynamic_cast<Layer*>(node)) {
        if (layer->isTouchEnabled() || layer->isKeyboardEnabled()) out.emplace_back(node);
    }
    for (; i < snapshot.size(); ++i) collect(snapshot[i].get(), out, visible);
}

std::vector<Touch*> raw(const std::vector<RefPtr<Touch>>& touches) {
    std::vector<Touch*> out;
    out.reserve(touches.size());
    for (const auto& t : touches) out.push_back(t.get());
    return out;
}

}  // namespace

InputDispatcher::InputDispatcher() = default;
InputDispatcher::~InputDispatcher() = default;

std::vector<RefPtr<Node>> InputDispatcher::listenersTopFirst() const {
    std::vector<RefPtr<Node>> out;
    if (Scene* scene = Director::shared().getRunningScene()) collect(scene, out, true);
    std::reverse(out.begin(), out.end());
    return out;
}

// Switches off touch and keyboard on the layers of a whole subtree. A layer marked as an engine
// listener keeps its own, but its children are still visited; menus are not changed.
void InputDispatcher::removeAllEventListeners(Node* root) {
    if (!root) return;
    if (auto* layer = dynamic_cast<Layer*>(root); layer && !layer->isEngineListener()) {
        layer->setTouchEnabled(false);
        layer->setKeyboardEnabled(false);
    }
    for (const auto& child : std::vector<RefPtr<Node>>(root->getChildren()))
        removeAllEventListeners(child.get());
}

void InputDispatcher::touchesBegan(const std::vector<TouchPoint>& points) {
    if (!enabled_) return;
    std::vector<RefPtr<Touch>> remaining;
    for (const TouchPoint& p : points) {
        RefPtr<Touch> touch(new Touch(p.id, p.location));
        touch->release();  // RefPtr holds the one reference
        touches_[p.id] = touch;
        // A reused id must not inherit the menu that claimed an earlier touch.
        claims_.erase(p.id);
        remaining.push_back(touch);
    }
    Event event(Event::Type::Touch);
    for (const RefPtr<Node>& listener : listenersTopFirst()) {
        if (remaining.empty()) break;
        // A handler called earlier in this walk may have taken this node out of the running scene.
        if (!listener->isRunning()) continue;
        if (auto* menu = dynamic_cast<Menu*>(listener.get())) {
            // With touches 1 and 2 down, a menu claiming 1 leaves only 2 for the listeners below
            // it. Layers above the menu have already been given both, since a layer takes nothing
            // out of the list.
            std::erase_if(remaining, [&](const RefPtr<Touch>& touch) {
                if (!menu->claimTouch(touch.get())) return false;
                claims_[touch->getId()] = RefPtr<Menu>(menu);
                return true;
            });
        } else if (auto* layer = static_cast<Layer*>(listener.get()); layer->isTouchEnabled()) {
            layer->onTouchesBegan(raw(remaining), &event);
        }
    }
}

void InputDispatcher::touchesMoved(const std::vector<TouchPoint>& points) {
    deliverFollowUp(points, Phase::Moved);
}
void InputDispatcher::touchesEnded(const std::vector<TouchPoint>& points) {
    deliverFollowUp(points, Phase::Ended);
}
void InputDispatcher::touchesCancelled(const std::vector<TouchPoint>& points) {
    deliverFollowUp(points, Phase::Cancelled);
}

void InputDispatcher::deliverFollowUp(const std::vector<TouchPoint>& points, Phase phase) {
    if (!enabled_) return;
    std::vector<RefPtr<Touch>> unclaimed;
    for (const TouchPoint& p : points) {
        auto found = touches_.find(p.id);
        if (found == touches_.end()) continue;  // never began (or began while input was off)
        RefPtr<Touch> touch = found->second;
        touch->moveTo(p.location);
        // An ended or cancelled touch is forgotten before its handlers run; the local reference
        // keeps it alive for them.
        if (phase != Phase::Moved) touches_.erase(found);
        auto claim = claims_.find(p.id);
        if (claim == claims_.end()) {
            unclaimed.push_back(touch);
            continue;
        }
        // This copy holds the menu once the claim, which may be the last reference to it, is
        // erased.
        RefPtr<Menu> menu = claim->second;
        if (phase != Phase::Moved) claims_.erase(claim);
        switch (phase) {
            case Phase::Moved:
                menu->touchMoved(touch.get());
                break;
            case Phase::Ended:
                menu->touchEnded(touch.get());
                break;
            case Phase::Cancelled:
                menu->touchCancelled(touch.get());
                break;
        }
    }
    if (unclaimed.empty()) return;
    Event event(Event::Type::Touch);
    const std::vector<Touch*> list = raw(unclaimed);
    // The listeners are gathered now, not when the touch began, so a layer enabled since then can
    // get a move or an end without having seen the start.
    for (const RefPtr<Node>& listener : listenersTopFirst()) {
        auto* layer = dynamic_cast<Layer*>(listener.get());
        if (!layer || !layer->isTouchEnabled() || !layer->isRunning()) continue;
        switch (phase) {
            case Phase::Moved:
                layer->onTouchesMoved(list, &event);
                break;
            case Phase::Ended:
                layer->onTouchesEnded(list, &event);
                break;
            case Phase::Cancelled:
                layer->onTouchesCancelled(list, &event);
                break;
        }
    }
}

// A key is not claimed: each running layer with the keyboard enabled gets it, topmost first, and
// all share one event.
void InputDispatcher::keyPressed(KeyCode key) {
    if (!enabled_) return;
    Event event(Event::Type::Keyboard);
    for (const RefPtr<Node>& listener : listenersTopFirst()) {
        auto* layer = dynamic_cast<Layer*>(listener.get());
        if (layer && layer->isKeyboardEnabled() && layer->isRunning()) {
            layer->onKeyPressed(key, &event);
        }
    }
}

// No record of pressed keys is kept, so a release is delivered even to a layer that did not see
// the press.
void InputDispatcher::keyReleased(KeyCode key) {
    if (!enabled_) return;
    Event event(Event::Type::Keyboard);
    for (const RefPtr<Node>& listener : listenersTopFirst()) {
        auto* layer = dynamic_cast<Layer*>(listener.get());
        if (layer && layer->isKeyboardEnabled() && layer->isRunning()) {
            layer->onKeyReleased(key, &event);
        }
    }
}

// Later moves and ends of these touches find no id and are dropped. Clearing the claims also
// releases their menus, which would otherwise outlive the scene being left.
void InputDispatcher::forgetTouches() {
    touches_.clear();
    claims_.clear();
}

void InputDispatcher::reset() {
    forgetTouches();
    enabled_ = true;
}

}  // namespace gn
