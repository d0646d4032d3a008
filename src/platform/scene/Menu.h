// A menu of buttons. It covers the whole design surface, its position is its lower-left corner
// (default (0, 0)) and it scales about its centre. It passes its opacity on to its items. It takes
// a touch that begins on an enabled, visible item while the menu is visible and enabled, keeps
// it until it ends, and calls the item when the touch is released on it; the touch reaches no
// layer. One touch at a time.
#pragma once

#include "platform/engine/Touch.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Node.h"

#include <type_traits>
#include <vector>

namespace gn {

class Menu : public Node {
public:
    static Menu* create();
    // Null items are skipped.
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    template <typename... Items>
    requires(sizeof...(Items) > 0 &&
             (std::is_convertible_v<Items, MenuItem*> && ...)) static Menu* create(Items... items) {
        return createWithArray(std::vector<MenuItem*>{static_cast<MenuItem*>(items)...});
    }

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // The enabled, visible item under a design point, topmost first; null if none.
    MenuItem* itemForTouch(Vec2 designPoint) const;

    // Called by the input dispatcher.
    bool claimTouch(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    void touchCancelled(Touch* touch);

    void onExit() override;

protected:
    bool initWithArray(const std::vector<MenuItem*>& items);

private:
    bool enabled_ = true;
    bool tracking_ = false;
    int trackedTouch_ = -1;
    RefPtr<MenuItem> selected_;
};

}  // namespace gn
