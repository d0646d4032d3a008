// Actions that change one property of a node over time.
//
// Absolute actions (…To) read their start value when they start and land exactly on their end
// value. Every movement (moves, jumps and curves, …To and …By alike) adds its displacement to the
// node's current position on every step, so several of them, shakes, and direct setPosition
// calls made between frames all add up; a …To that nothing else disturbed lands exactly on its
// end point.
#pragma once

#include "platform/actions/Action.h"
#include "platform/base/Geometry.h"

#include <cstdint>

namespace gn {

// Tracks what others did to the position since our last step, so our displacement adds to it.
class RelativeMotion {
public:
    void begin(Vec2 position) { start_ = previous_ = position; }
    // Where the node goes when our displacement from the start is `offset`.
    Vec2 place(Vec2 current, Vec2 offset) {
        start_ += current - previous_;
        previous_ = start_ + offset;
        return previous_;
    }
    bool movedByOthers(Vec2 origin) const { return !(start_ == origin); }

private:
    Vec2 start_;
    Vec2 previous_;
};

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float seconds, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    bool init(float seconds, Vec2 delta);
    Vec2 delta_;
    RelativeMotion motion_;
};

// A move by the distance from where the node is when it starts to `position`.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float seconds, Vec2 position);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    bool initTo(float seconds, Vec2 position);
    Vec2 end_;
    Vec2 origin_;
};

// Hops: `jumps` arcs of `height` points (negative: below the line) over the displacement.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float seconds, Vec2 delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    bool init(float seconds, Vec2 delta, float height, int jumps);
    Vec2 offsetAt(float t) const;
    Vec2 delta_;
    float height_ = 0.0f;
    int jumps_ = 1;
    Vec2 origin_;
    RelativeMotion motion_;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float seconds, Vec2 position, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    bool initTo(float seconds, Vec2 position, float height, int jumps);
    Vec2 end_;
};

struct BezierConfig {
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
    Vec2 endPosition;
};

// A cubic curve; the …By form's points are relative to the start.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float seconds, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    bool init(float seconds, const BezierConfig& config);
    BezierConfig config_;  // relative while running
    Vec2 origin_;
    RelativeMotion motion_;
};

class BezierTo : public BezierBy {
public:
    static BezierTo* create(float seconds, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    bool initTo(float seconds, const BezierConfig& config);
    BezierConfig absolute_;
};

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float seconds, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    bool init(float seconds, float degrees);
    float end_ = 0.0f;
    float start_ = 0.0f;
    float diff_ = 0.0f;  // the shorter way round
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float seconds, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    bool init(float seconds, float degrees);
    float delta_ = 0.0f;
    float start_ = 0.0f;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float seconds, float scale) { return create(seconds, scale, scale); }
    static ScaleTo* create(float seconds, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    bool init(float seconds, float scaleX, float scaleY);
    float endX_ = 1.0f, endY_ = 1.0f;
    float startX_ = 1.0f, startY_ = 1.0f;
};

// Multiplies the scale the node has when it starts.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float seconds, float factor) { return create(seconds, factor, factor); }
    static ScaleBy* create(float seconds, float factorX, float factorY);
    void startWithTarget(Node* target) override;

private:
    bool initBy(float seconds, float factorX, float factorY);
    float factorX_ = 1.0f, factorY_ = 1.0f;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float seconds, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    bool init(float seconds, std::uint8_t opacity);
    std::uint8_t end_ = 255;
    std::uint8_t start_ = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float seconds);
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float seconds);
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float seconds, std::uint8_t r, std::uint8_t g, std::uint8_t b);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    bool init(float seconds, Color3B color);
    Color3B end_;
    Color3B start_;
};

class TintBy : public ActionInterval {
public:
    static TintBy* create(float seconds, int dr, int dg, int db);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    bool init(float seconds, int dr, int dg, int db);
    int delta_[3] = {0, 0, 0};
    Color3B start_;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float seconds);
    void update(float) override {}

private:
    bool init(float seconds) { return initWithDuration(seconds); }
};

}  // namespace gn
