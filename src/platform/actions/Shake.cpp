/*
 * Shakes a node by swapping one random offset for the next on each step, which keeps any movement
 * made by others in between.
 */
#include "platform/actions/Shake.h"

#include "platform/scene/Node.h"

namespace gn {

Shake* Shake::create(float seconds, float strength) {
    return makeAutoreleased<Shake>(&Shake::init, seconds, strength);
}

bool Shake::init(float seconds, float strength) {
    strength_ = strength;
    static std::uint32_t seeds = 0x9E3779B9u;
    seeds = seeds * 1664525u + 1013904223u;
    // A xorshift generator never leaves zero, so the low bit is forced on.
    seed_ = seeds | 1u;
    return initWithDuration(seconds);
}

float Shake::nextUnit() {
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    // The remainder 0 to 20000 maps to -1 to 1: 15000 gives 0.5.
    return static_cast<float>(seed_ % 20001u) / 10000.0f - 1.0f;
}

void Shake::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    offset_ = {};
}

void Shake::applyOffset(Vec2 offset) {
    target_->setPosition(target_->getPosition() - offset_ + offset);
    offset_ = offset;
}

void Shake::update(float t) {
    applyOffset(t >= 1.0f ? Vec2{} : Vec2{nextUnit() * strength_, nextUnit() * strength_});
}

void Shake::stop() {
    if (target_ && !(offset_ == Vec2{})) applyOffset({});
}

}  // namespace gn
