#include "platform/scene/MenuItem.h"

namespace gn {

bool MenuItem::initWithCallback(Callback callback) {
    setAnchorPoint({0.5f, 0.5f});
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
