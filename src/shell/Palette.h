// The colours the screens share for their labels' text, outlines and shadows, and for tinting
// images. A screen's own one-off colour stays beside its use.
#pragma once

#include "platform/base/Geometry.h"

namespace gravenook::palette {

inline constexpr gn::Color4B kBlack{0, 0, 0, 255};  // the outline and shadow of most labels
inline constexpr gn::Color4B kWhite{255, 255, 255, 255};
inline constexpr gn::Color4B kRed{255, 0, 0, 255};
inline constexpr gn::Color4B kBlue{0, 0, 255, 255};
inline constexpr gn::Color4B kMagenta{255, 0, 255, 255};
inline constexpr gn::Color4B kMissionClear{0, 210, 255, 255};  // the battle's "MISSION CLEAR!"

// Tints of images.
inline constexpr gn::Color3B kDimmedTint{100, 100, 100};  // a button's backdrop under its lit face
inline constexpr gn::Color3B kRedTint{255, 0, 0};

}  // namespace gravenook::palette
