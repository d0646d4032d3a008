// Delivers touches and keys to the running scene.
//
// Priority follows the scene graph: listeners are taken in reverse drawing order, so what is
// drawn on top is asked first. A began touch that lands on an enabled item of a visible, enabled
// menu is claimed by that menu and swallowed: every later move, end or cancel of that touch goes
// to the menu alone. Touch-enabled layers get the touches nobody above them claimed, all of the
// event's touches in one call, in the order the platform gave them. Sprites and other nodes take
// no touches. Keys go to every keyboard-enabled layer, top first.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/engine/KeyCodes.h"
#include "platform/engine/Touch.h"

#include <map>
#include <vector>

namespace gn {

class Menu;
class Node;

struct TouchPoint {
    int id = 0;
    Vec2 location;  // design points, origin lower left
};

class InputDispatcher {
public:
    InputDispatcher();
    ~InputDispatcher();
    InputDispatcher(const InputDispatcher&) = delete;
    InputDispatcher& operator=(const InputDispatcher&) = delete;

    // Off: every event is dropped until switched on again.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Switches off every touch and key listener the game turned on in the tree (menus, the
    // engine's own, keep theirs).
    void removeAllEventListeners(Node* root);

    void touchesBegan(const std::vector<TouchPoint>& points);
    void touchesMoved(const std::vector<TouchPoint>& points);
    void touchesEnded(const std::vector<TouchPoint>& points);
    void touchesCancelled(const std::vector<TouchPoint>& points);
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);

    // Forgets touches in flight; delivery stays switched as it was (a scene switch: a screen
    // that switched delivery off while it was being made keeps it off until it switches it on).
    void forgetTouches();
    // Forgets touches in flight and switches delivery on (tests, start-up state).
    void reset();

private:
    enum class Phase { Moved, Ended, Cancelled };
    void deliverFollowUp(const std::vector<TouchPoint>& points, Phase phase);
    std::vector<RefPtr<Node>> listenersTopFirst() const;

    bool enabled_ = true;
    std::map<int, RefPtr<Touch>> touches_;  // fingers down, by id
    std::map<int, RefPtr<Menu>> claims_;    // touches a menu took
};

}  // namespace gn
