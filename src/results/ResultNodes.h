// What the result and records screens add to the shell's rows: their pictures and buttons are
// named after their art (the screens and their tests find them by it), the bonus figures' wide
// outline, the blue counts of keys and essences, and figures with a fixed number of decimals.
#pragma once

#include "platform/base/Geometry.h"
#include "shell/ScreenRows.h"

#include <string>
#include <string_view>

namespace gn {
class LabelAtlas;
class Node;
}  // namespace gn

namespace gravenook {

// An image row of these screens: `art` at `position` and depth `z`, named after its art.
[[nodiscard]] constexpr ImageRow picture(Art art, gn::Vec2 position, int z, float scale = 1.0f) {
    return {.art = art, .position = position, .z = z, .scale = scale, .named = true};
}

// A button of these screens: two sheet frames, the menu named after the normal one.
[[nodiscard]] constexpr ButtonRow button(int tag, std::string_view normal, std::string_view pressed,
                                         gn::Vec2 position, int z) {
    ButtonRow row = frameButton(normal, pressed, position, tag, z);
    row.named = true;
    return row;
}

// The bonus figures' outline, twice the usual width.
inline constexpr Edge kWideBlackOutline = outline(palette::kBlack, 2);

// `value` with `places` decimals ("%.1f" and the like).
[[nodiscard]] std::string decimals(double value, int places);

// The blue number font of the key and essence counts, anchored at its left end.
gn::LabelAtlas* addBlueCount(gn::Node* parent, gn::Vec2 position, int value, int z);

}  // namespace gravenook
