// Points, sizes, rectangles and colours of the design surface (1136 × 640 points, origin at the
// lower left, y up).
#pragma once

#include <cstdint>

namespace gn {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    // Declared because the two-argument constructor would otherwise suppress the default one.
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Compares the floats exactly, so a sum that carries rounding error can differ from the value
    // expected.
    constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    // With y up this is the top edge: an origin y of 100 and a height of 40 give 140.
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    // A zero or negative extent in either direction is enough to make the rectangle empty.
    constexpr bool isEmpty() const { return size.width <= 0.0f || size.height <= 0.0f; }
    // An empty rectangle contains no point, not even its own origin.
    constexpr bool containsPoint(Vec2 p) const {
        // All four edges count as inside, so a point on the edge shared by two rectangles lies in
        // both.
        return !isEmpty() && p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    constexpr bool intersectsRect(const Rect& o) const {
        // Rectangles that only touch do intersect: with x spans 0 to 10 and 10 to 20, the test 10
        // < 10 is false.
        return !isEmpty() && !o.isEmpty() &&
               !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Color3B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    constexpr bool operator==(const Color3B&) const = default;
};

// The default is opaque white, and an alpha left out of a braced list stays 255, so {10, 20, 30}
// is opaque.
struct Color4B {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    constexpr bool operator==(const Color4B&) const = default;
};

namespace colors {
inline constexpr Color3B kWhite{255, 255, 255};
inline constexpr Color3B kBlack{0, 0, 0};
}  // namespace colors

}  // namespace gn
