// A layer: a full-surface node that can listen to touches (all touches of an event at once)
// and to keys. Each listener is switched on and off on its own; a layer listens only while it
// is in the running scene. Listeners get events even while the director is paused.
#pragma once

#include "platform/engine/KeyCodes.h"
#include "platform/engine/Touch.h"
#include "platform/scene/Node.h"

#include <vector>

namespace gn {

class Layer : public Node {
public:
    static Layer* create();

    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setKeyboardEnabled(bool enabled) { keyboardEnabled_ = enabled; }
    bool isKeyboardEnabled() const { return keyboardEnabled_; }

    // Every touch of the event that no menu claimed, in the order the platform gave them.
    virtual void onTouchesBegan(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesMoved(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesEnded(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches, Event* event);
    virtual void onKeyPressed(KeyCode key, Event* event);
    virtual void onKeyReleased(KeyCode key, Event* event);

    // Engine widgets built on a layer (scroll views) keep their listeners when the game removes
    // all of its own.
    bool isEngineListener() const { return engineListener_; }

protected:
    bool init();
    void markEngineListener() { engineListener_ = true; }

private:
    bool engineListener_ = false;
    bool touchEnabled_ = false;
    bool keyboardEnabled_ = false;
};

}  // namespace gn
