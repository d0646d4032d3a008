// A progress bar or radial fill over a sprite. The percentage is kept within 0..100. For a bar,
// the midpoint is where the fill grows from and the change rate says along which axes it grows.
#pragma once

#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"

namespace gn {

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };
    static constexpr float kMaxPercent = 100.0f;

    // Null when sprite is null.
    static ProgressTimer* create(Sprite* sprite);

    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    Vec2 getMidpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 rate) { barChangeRate_ = rate; }
    Vec2 getBarChangeRate() const { return barChangeRate_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }
    void setPercentage(float percent);
    float getPercentage() const { return percentage_; }
    Sprite* getSprite() const { return sprite_.get(); }
    // The shown part of the sprite's box, in the timer's space (bars only; radial: whole box).
    Rect filledRect() const;

protected:
    bool initWithSprite(Sprite* sprite);

private:
    RefPtr<Sprite> sprite_;  // drawn in the timer's place, not a child
    Type type_ = Type::Radial;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1.0f, 1.0f};
    float percentage_ = 0.0f;
    bool reverse_ = false;
};

}  // namespace gn
