/*
 * Changes one node property over time: position, rotation, scale, opacity or colour.
 * startWithTarget reads the node's current value and update computes the new one from that start
 * and t, so values do not build up rounding errors from frame to frame. Position actions hand
 * motion_ the node's present position along with the offset since the start. The To and scaling-by
 * kinds build on a base class and work out their offset or end value only after the base start has
 * read the node, so the same action gives fresh results on each run.
 */
#include "platform/actions/IntervalActions.h"

#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace gn {
namespace {

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

std::uint8_t lerpByte(std::uint8_t a, std::uint8_t b, float t) {
    // Rounds to the nearest step instead of cutting off: from 100 to 103 at t = 0.5 is 101.5,
    // which becomes 102. The clamp comes before the cast, which would otherwise wrap values
    // outside 0..255.
    return static_cast<std::uint8_t>(std::clamp(std::lround(lerp(a, b, t)), 0L, 255L));
}

std::uint8_t clampByte(long value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0L, 255L));
}

// The cubic Bezier sum without its first term, which is zero because the curve starts at the
// origin. At t = 0.5 the weights are 0.375 for c1, 0.375 for c2 and 0.125 for end.
Vec2 cubic(Vec2 c1, Vec2 c2, Vec2 end, float t) {
    // From the origin (0, 0) through c1 and c2 to end.
    const float u = 1.0f - t;
    const float b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
    return {c1.x * b1 + c2.x * b2 + end.x * b3, c1.y * b1 + c2.y * b2 + end.y * b3};
}

}  // namespace

// ---- MoveBy / MoveTo

MoveBy* MoveBy::create(float seconds, Vec2 delta) {
    return makeAutoreleased<MoveBy>(&MoveBy::init, seconds, delta);
}

bool MoveBy::init(float seconds, Vec2 delta) {
    delta_ = delta;
    return initWithDuration(seconds);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    motion_.begin(target->getPosition());
}

void MoveBy::update(float t) {
    // The offset is counted from the start of the run, not from the last frame; the present
    // position is passed so that motion_ can take account of it.
    target_->setPosition(motion_.place(target_->getPosition(), delta_ * t));
}

MoveTo* MoveTo::create(float seconds, Vec2 position) {
    return makeAutoreleased<MoveTo>(&MoveTo::initTo, seconds, position);
}

bool MoveTo::initTo(float seconds, Vec2 position) {
    end_ = position;
    // The offset stays zero until startWithTarget knows where the node is.
    return init(seconds, {});
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    origin_ = target->getPosition();
    // Worked out on each start, so a repeated run heads for the same point from wherever the node
    // is then.
    delta_ = end_ - origin_;
}

void MoveTo::update(float t) {
    const Vec2 placed = motion_.place(target_->getPosition(), delta_ * t);
    // Nothing else moved the node: land exactly on the end point, free of rounding.
    target_->setPosition(t >= 1.0f && !motion_.movedByOthers(origin_) ? end_ : placed);
}

// ---- JumpBy / JumpTo

JumpBy* JumpBy::create(float seconds, Vec2 delta, float height, int jumps) {
    return makeAutoreleased<JumpBy>(&JumpBy::init, seconds, delta, height, jumps);
}

bool JumpBy::init(float seconds, Vec2 delta, float height, int jumps) {
    delta_ = delta;
    height_ = height;
    // At least one jump, so zero or a negative count gives a single arc.
    jumps_ = std::max(jumps, 1);
    return initWithDuration(seconds);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    origin_ = target->getPosition();
    motion_.begin(origin_);
}

Vec2 JumpBy::offsetAt(float t) const {
    // The fraction of the current jump. With 2 jumps, t = 0.25 gives phase 0.5 and a lift of
    // height * 4 * 0.25, the full height; at t = 0.5 the phase is back to 0 and the node touches
    // the straight path between the two jumps.
    const float phase = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    const float lift = t >= 1.0f ? 0.0f : height_ * 4.0f * phase * (1.0f - phase);
    return {delta_.x * t, delta_.y * t + lift};
}

void JumpBy::update(float t) {
    target_->setPosition(motion_.place(target_->getPosition(), offsetAt(t)));
}

JumpTo* JumpTo::create(float seconds, Vec2 position, float height, int jumps) {
    return makeAutoreleased<JumpTo>(&JumpTo::initTo, seconds, position, height, jumps);
}

bool JumpTo::initTo(float seconds, Vec2 position, float height, int jumps) {
    end_ = position;
    return init(seconds, {}, height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Has to follow the base start, which sets origin_; offsetAt then reads this delta.
    delta_ = end_ - origin_;
}

void JumpTo::update(float t) {
    const Vec2 placed = motion_.place(target_->getPosition(), offsetAt(t));
    // Nothing else moved the node: land exactly on the end point.
    target_->setPosition(t >= 1.0f && !motion_.movedByOthers(origin_) ? end_ : placed);
}

// ---- BezierBy / BezierTo

BezierBy* BezierBy::create(float seconds, const BezierConfig& config) {
    return makeAutoreleased<BezierBy>(&BezierBy::init, seconds, config);
}

bool BezierBy::init(float seconds, const BezierConfig& config) {
    config_ = config;
    return initWithDuration(seconds);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    origin_ = target->getPosition();
    motion_.begin(origin_);
}

void BezierBy::update(float t) {
    // The control points and the end are offsets from the start position, which is why the curve
    // can begin at (0, 0).
    const Vec2 offset = cubic(config_.controlPoint_1, config_.controlPoint_2, config_.endPosition, t);
    target_->setPosition(motion_.place(target_->getPosition(), offset));
}

BezierTo* BezierTo::create(float seconds, const BezierConfig& config) {
    return makeAutoreleased<BezierTo>(&BezierTo::initTo, seconds, config);
}

bool BezierTo::initTo(float seconds, const BezierConfig& config) {
    absolute_ = config;
    // config_ holds absolute points only until the first start replaces them with offsets;
    // absolute_ keeps the given ones for later runs.
    return init(seconds, config);
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // Always derived from absolute_, never from the previous config_, so a second run does not
    // subtract an origin twice.
    config_ = {absolute_.controlPoint_1 - origin_, absolute_.controlPoint_2 - origin_,
               absolute_.endPosition - origin_};
}

void BezierTo::update(float t) {
    BezierBy::update(t);
    // The base update has already placed the node; this replaces a rounded result with the exact
    // end point, unless other code moved the node as well.
    if (t >= 1.0f && !motion_.movedByOthers(origin_)) target_->setPosition(absolute_.endPosition);
}

// ---- RotateTo / RotateBy

RotateTo* RotateTo::create(float seconds, float degrees) {
    return makeAutoreleased<RotateTo>(&RotateTo::init, seconds, degrees);
}

bool RotateTo::init(float seconds, float degrees) {
    end_ = degrees;
    return initWithDuration(seconds);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // From 350 to 10 the plain difference is -340, and the remainder makes it 20, so the node
    // turns forward through 360.
    diff_ = std::remainder(end_ - start_, 360.0f);  // the shorter way, within ±180
}

void RotateTo::update(float t) {
    // On the way the angle may leave the usual range, as with 350 + 20 = 370; the last update sets
    // the requested 10, which looks the same.
    target_->setRotation(t >= 1.0f ? end_ : start_ + diff_ * t);
}

RotateBy* RotateBy::create(float seconds, float degrees) {
    return makeAutoreleased<RotateBy>(&RotateBy::init, seconds, degrees);
}

bool RotateBy::init(float seconds, float degrees) {
    delta_ = degrees;
    return initWithDuration(seconds);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    // The angle is not reduced to a shorter way, so 720 degrees makes two full turns.
    target_->setRotation(start_ + delta_ * t);
}

// ---- ScaleTo / ScaleBy

ScaleTo* ScaleTo::create(float seconds, float scaleX, float scaleY) {
    return makeAutoreleased<ScaleTo>(&ScaleTo::init, seconds, scaleX, scaleY);
}

bool ScaleTo::init(float seconds, float scaleX, float scaleY) {
    endX_ = scaleX;
    endY_ = scaleY;
    return initWithDuration(seconds);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    // The end is set directly, free of the rounding in start + (end - start) * t.
    if (t >= 1.0f) {
        target_->setScale(endX_, endY_);
        return;
    }
    target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
}

ScaleBy* ScaleBy::create(float seconds, float factorX, float factorY) {
    return makeAutoreleased<ScaleBy>(&ScaleBy::initBy, seconds, factorX, factorY);
}

bool ScaleBy::initBy(float seconds, float factorX, float factorY) {
    factorX_ = factorX;
    factorY_ = factorY;
    // The end scales passed here only fill the base fields; startWithTarget replaces them before
    // any update of the run.
    return init(seconds, 1.0f, 1.0f);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Factors apply to the scale found at the start: 1.5 with factor 2 ends at 3, and a second run
    // from there ends at 6. The base start must come first, since it reads startX_ and startY_.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

// ---- fades

FadeTo* FadeTo::create(float seconds, std::uint8_t opacity) {
    return makeAutoreleased<FadeTo>(&FadeTo::init, seconds, opacity);
}

bool FadeTo::init(float seconds, std::uint8_t opacity) {
    end_ = opacity;
    return initWithDuration(seconds);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    // The fade begins at the node's current opacity, so a node already part way changes by less
    // over the same time.
    target_->setOpacity(t >= 1.0f ? end_ : lerpByte(start_, end_, t));
}

FadeIn* FadeIn::create(float seconds) {
    // Sets only the end value: a node that is already opaque shows no change, so hide it or lower
    // its opacity first for a visible fade.
    return makeAutoreleased<FadeIn>(&FadeIn::init, seconds, std::uint8_t{255});
}

FadeOut* FadeOut::create(float seconds) {
    return makeAutoreleased<FadeOut>(&FadeOut::init, seconds, std::uint8_t{0});
}

// ---- tints

TintTo* TintTo::create(float seconds, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return makeAutoreleased<TintTo>(&TintTo::init, seconds, Color3B{r, g, b});
}

bool TintTo::init(float seconds, Color3B color) {
    end_ = color;
    return initWithDuration(seconds);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(float t) {
    if (t >= 1.0f) {
        target_->setColor(end_);
        return;
    }
    // Each channel is blended and rounded separately; the end colour is set whole above.
    target_->setColor(
        {lerpByte(start_.r, end_.r, t), lerpByte(start_.g, end_.g, t), lerpByte(start_.b, end_.b, t)});
}

TintBy* TintBy::create(float seconds, int dr, int dg, int db) {
    return makeAutoreleased<TintBy>(&TintBy::init, seconds, dr, dg, db);
}

bool TintBy::init(float seconds, int dr, int dg, int db) {
    // Kept as int, since a change may be negative or larger than a byte holds.
    delta_[0] = dr;
    delta_[1] = dg;
    delta_[2] = db;
    return initWithDuration(seconds);
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintBy::update(float t) {
    // Clamped per channel on each update: from 200 with a change of 100, t = 0.5 gives 250, and
    // from t = 0.55 on the channel stays at 255. The sum starts from start_ each time, so clamping
    // does not alter later values.
    target_->setColor({clampByte(std::lround(start_.r + delta_[0] * t)),
                       clampByte(std::lround(start_.g + delta_[1] * t)),
                       clampByte(std::lround(start_.b + delta_[2] * t))});
}

// ---- delay

DelayTime* DelayTime::create(float seconds) {
    // In a sequence the length of a delay moves the ends of the steps after it: a 0.5 s delay
    // before a call-back puts the call-back at 0.5 s.
    return makeAutoreleased<DelayTime>(&DelayTime::init, seconds);
}

}  // namespace gn
