// The coupon keyboard's 44 keys as data: each key's tag, the character it types, and where it
// sits. Keys stand 78 points apart in four rows; the symbol keys close the rows at both ends,
// a point inside the rows' own spacing. The popup (HelloWorldCouponPopup.cpp) lays the keys out
// from here and CuponCallback (rewards/Coupons.cpp) types from here.
#pragma once

#include "platform/base/Geometry.h"

#include <array>
#include <cstddef>
#include <optional>

namespace gravenook {

inline constexpr int kCouponKeyCount = 44;
inline constexpr int kCouponBackspaceTag = 37;
inline constexpr float kCouponKeyPitch = 78;

// Where each row's column 0 stands: the digits, then the three letter rows.
inline constexpr std::array<gn::Vec2, 4> kCouponKeyRows{{{143, 415}, {143, 333}, {182, 251}, {221, 169}}};

struct CouponKey {
    int tag;
    char character;  // '\0' for the backspace key
    int row;         // into kCouponKeyRows
    int column;
    gn::Vec2 nudge{};  // the symbol keys' offset from their column
};

// clang-format off
inline constexpr std::array<CouponKey, kCouponKeyCount> kCouponKeys{{
    {1, '1', 0, 1}, {2, '2', 0, 2}, {3, '3', 0, 3}, {4, '4', 0, 4}, {5, '5', 0, 5},
    {6, '6', 0, 6}, {7, '7', 0, 7}, {8, '8', 0, 8}, {9, '9', 0, 9}, {10, '0', 0, 10},
    {11, 'Q', 1, 1}, {12, 'W', 1, 2}, {13, 'E', 1, 3}, {14, 'R', 1, 4}, {15, 'T', 1, 5},
    {16, 'Y', 1, 6}, {17, 'U', 1, 7}, {18, 'I', 1, 8}, {19, 'O', 1, 9}, {20, 'P', 1, 10},
    {21, 'A', 2, 1}, {22, 'S', 2, 2}, {23, 'D', 2, 3}, {24, 'F', 2, 4}, {25, 'G', 2, 5},
    {26, 'H', 2, 6}, {27, 'J', 2, 7}, {28, 'K', 2, 8}, {29, 'L', 2, 9},
    {30, 'Z', 3, 1}, {31, 'X', 3, 2}, {32, 'C', 3, 3}, {33, 'V', 3, 4}, {34, 'B', 3, 5},
    {35, 'N', 3, 6}, {36, 'M', 3, 7},
    {kCouponBackspaceTag, '\0', 3, 8},
    {38, '@', 0, 0, {1, 0}}, {39, '-', 0, 11, {-1, 0}},
    {40, '.', 1, 0, {1, 0}}, {41, '_', 1, 11, {-1, 0}},
    {42, '~', 2, 0}, {43, '+', 2, 10, {-1, 0}},
    {44, '!', 3, 0, {0, -1}},
}};
// clang-format on

[[nodiscard]] constexpr gn::Vec2 couponKeyPosition(const CouponKey& key) {
    const gn::Vec2 row = kCouponKeyRows[static_cast<std::size_t>(key.row)];
    return {row.x + kCouponKeyPitch * static_cast<float>(key.column) + key.nudge.x, row.y + key.nudge.y};
}

// The key with that tag, or none (the open button's tag and every other tag).
[[nodiscard]] constexpr std::optional<CouponKey> couponKey(int tag) {
    if (tag < 1 || tag > kCouponKeyCount) return std::nullopt;
    return kCouponKeys[static_cast<std::size_t>(tag - 1)];
}

static_assert(
    [] {
        for (std::size_t i = 0; i < kCouponKeys.size(); ++i) {
            if (kCouponKeys[i].tag != static_cast<int>(i) + 1) return false;
        }
        return true;
    }(),
    "the keys are listed in tag order");

}  // namespace gravenook
