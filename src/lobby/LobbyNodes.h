// The lobby's label styles and close button as the shell's rows, shared by its main screen,
// hero display and popups: captions in the language's font with a black drop shadow, numbers in
// the number font with a black outline; and the lobby's interface sounds.
#pragma once

#include "platform/base/Geometry.h"
#include "shell/ScreenRows.h"

namespace gravenook {

// A caption in the language's font, centred, with the black shadow; a popup's table gives the
// text table's `slot`.
[[nodiscard]] constexpr LabelRow lobbyCaption(float size, gn::Vec2 position, int z, int slot = -1) {
    return {.font = Font::Text, .size = size, .position = position, .z = z, .edge = kShadow, .slot = slot};
}
// A figure in the number font with a black outline 1 point wide, hidden until its screen shows
// it when `hidden`.
[[nodiscard]] constexpr LabelRow lobbyNumber(float size, gn::Vec2 position, gn::Vec2 anchor, int z,
                                             bool hidden = false) {
    LabelRow row{Font::Number, size, position, anchor, z, kBlackOutline};
    row.hidden = hidden;
    return row;
}
// The close button of the lobby's panels.
[[nodiscard]] constexpr ButtonRow closeButton(gn::Vec2 position, int z, int tag) {
    return {.tag = tag,
            .normal = frame("CashShop_Close_Out.png"),
            .pressed = frame("CashShop_Close_In.png"),
            .position = position,
            .z = z};
}

// The lobby's interface sounds, as effects without looping: the click of a button that opens,
// confirms or starts, and the sound of closing, cancelling, toggling or going back.
void playClick();
void playClose();

}  // namespace gravenook
