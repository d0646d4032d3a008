// A screen shake: the node jumps by random offsets of up to `strength` points each step, on top
// of wherever else it moves, and goes back to where it would otherwise be when the shake ends or
// is stopped.
#pragma once

#include "platform/actions/Action.h"
#include "platform/base/Geometry.h"

#include <cstdint>

namespace gn {

class Shake : public ActionInterval {
public:
    static Shake* create(float seconds, float strength);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    bool init(float seconds, float strength);
    void applyOffset(Vec2 offset);
    float nextUnit();  // in -1..1

    float strength_ = 0.0f;
    Vec2 offset_;             // what we added to the position
    std::uint32_t seed_ = 1;  // a private generator: shakes do not disturb the game's random numbers
};

}  // namespace gn
