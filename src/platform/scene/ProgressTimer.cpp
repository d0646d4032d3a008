/*
 * Works out which part of a sprite's box a percentage fills. The timer takes its size from the
 * sprite at creation, and filledRect derives the rectangle on request from the current settings.
 */
#include "platform/scene/ProgressTimer.h"

#include <algorithm>

namespace gn {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return makeAutoreleased<ProgressTimer>(&ProgressTimer::initWithSprite, sprite);
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite) return false;
    sprite_ = RefPtr<Sprite>(sprite);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(sprite->getContentSize());
    return true;
}

void ProgressTimer::setPercentage(float percent) {
    // Keeps the share in filledRect within 0 to 1, so the fill cannot outgrow the box.
    percentage_ = std::clamp(percent, 0.0f, kMaxPercent);
}

Rect ProgressTimer::filledRect() const {
    const Size size = getContentSize();
    if (type_ == Type::Radial) return {0, 0, size.width, size.height};
    const float share = percentage_ / kMaxPercent;
    // Along an axis with change rate 0 the bar is always whole.
    const float w = size.width * (barChangeRate_.x > 0 ? share : 1.0f);
    const float h = size.height * (barChangeRate_.y > 0 ? share : 1.0f);
    // The midpoint divides the unfilled space: a width of 200 at 25 percent leaves 150, so x is 0,
    // 75 or 150 for a midpoint of 0, 0.5 or 1.
    const float x = (size.width - w) * midpoint_.x;
    const float y = (size.height - h) * midpoint_.y;
    return {x, y, w, h};
}

}  // namespace gn
