// The shop's own label colours: the outlines of its headings, names and detail lines. The
// colours every screen shares are in shell/Palette.h.
#pragma once

#include "platform/base/Geometry.h"

namespace gravenook::shop_palette {

inline constexpr gn::Color4B kHeadingOutline{0, 186, 255, 255};  // the tabs' headings
inline constexpr gn::Color4B kBlueOutline{0, 84, 255, 255};      // most names and detail lines
inline constexpr gn::Color4B kUpgradeOutline{226, 0, 255, 255};  // the upgrade tab's names
inline constexpr gn::Color4B kSetBOutline{136, 136, 136, 255};   // the limited sets' names
inline constexpr gn::Color4B kSetAOutline{255, 151, 0, 255};

inline constexpr gn::Color3B kOwnedTint{255, 255, 255};
inline constexpr gn::Color3B kNotOwnedTint{100, 100, 100};

}  // namespace gravenook::shop_palette
