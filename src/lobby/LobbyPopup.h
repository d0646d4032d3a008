// The lobby's popups as data: a popup is a layer over the lobby, built once and hidden, whose
// children come from a table (images, buttons bound to the menu handler, captions of the text
// table) laid out by one builder.
#pragma once

#include "platform/base/Geometry.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace gn {
class Layer;
class Node;
}  // namespace gn

namespace gravenook {

class HelloWorld;

inline constexpr int kPopupZ = 4;  // popups and their children

// One child of a popup, drawn in table order.
struct PopupChild {
    enum class Kind {
        Frame,    // a sheet frame
        File,     // an image file
        Button,   // alone in its menu at `position`, calling menuCallback(tag)
        Caption,  // gs_text[slot] in the lobby's font, centred, with the black shadow
    };
    Kind kind;
    std::string_view image{};  // a button's normal frame
    gn::Vec2 position{};
    std::string_view selected{};  // a button's selected frame
    int tag = 0;                  // a button's
    int slot = -1;                // a caption's text
    float size = 0;               // a caption's
    float scale = 1;              // an image's
    std::uint8_t opacity = 255;   // an image's
    bool cornerAnchor = false;    // an image anchored at its lower-left corner
    bool mirrored = false;        // an image flipped left to right
    bool upsideDown = false;      // an image flipped top to bottom
    int z = kPopupZ;
};

[[nodiscard]] constexpr PopupChild popupFrame(std::string_view image, gn::Vec2 position, float scale = 1) {
    return {.kind = PopupChild::Kind::Frame, .image = image, .position = position, .scale = scale};
}
[[nodiscard]] constexpr PopupChild popupButton(std::string_view normal, std::string_view selected,
                                               gn::Vec2 position, int tag) {
    return {.kind = PopupChild::Kind::Button,
            .image = normal,
            .position = position,
            .selected = selected,
            .tag = tag};
}
[[nodiscard]] constexpr PopupChild popupCaption(int slot, float size, gn::Vec2 position) {
    return {.kind = PopupChild::Kind::Caption, .position = position, .slot = slot, .size = size};
}

// A new hidden layer at (0, 0) on the lobby at the popups' depth, holding `children`.
gn::Layer* buildPopup(HelloWorld& lobby, std::span<const PopupChild> children);
// Adds `children` to `parent` at the popups' depth.
void addPopupChildren(HelloWorld& lobby, gn::Node* parent, std::span<const PopupChild> children);

}  // namespace gravenook
