// A button of a menu: a tag, a callback with the item as sender, and an enabled flag. Disabled
// or hidden items take no touches. An item passes its opacity on to its images and to whatever
// is added to it.
#pragma once

#include "platform/scene/Node.h"

#include <functional>

namespace gn {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }

    // Touch went down on the item / left it / was released on it.
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    virtual void activate();

    // The item's box in its own space.
    Rect rect() const { return {0, 0, getContentSize().width, getContentSize().height}; }

protected:
    bool initWithCallback(Callback callback);

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace gn
