#include "platform/scene/MenuItem.h"

namespace gn {

bool MenuItem::initWithCallback(Callback callback) {
    setAnchorPoint({0.5f, 0.5f});
    // A button's images and the labels put on it fade with the button (and with its menu), so
    // a button set to opacity 0 is really gone from sight.
    setCascadeOpacityEnabled(true);
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    RefPtr<Ref> keep(this);  // the callback may remove the menu
    Callback callback = callback_;
    callback(this);
}

}  // namespace gn
