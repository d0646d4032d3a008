// The lobby's popups as data: a popup is a layer over the lobby, built once and hidden, whose
// children come from one table of the shell's rows (images, buttons bound to the menu handler,
// captions of the text table), built in table order at the popups' depth.
#pragma once

#include "lobby/LobbyNodes.h"
#include "platform/base/Geometry.h"
#include "shell/ScreenRows.h"

#include <span>
#include <string_view>

namespace gn {
class Layer;
class Node;
}  // namespace gn

namespace gravenook {

class HelloWorld;

inline constexpr int kPopupZ = 4;  // popups and their children

// A sheet frame or an image file of a popup, at the popups' depth.
[[nodiscard]] constexpr ImageRow popupFrame(std::string_view image, gn::Vec2 position, float scale = 1) {
    return {.art = frame(image), .position = position, .z = kPopupZ, .scale = scale};
}
[[nodiscard]] constexpr ImageRow popupFile(std::string_view image, gn::Vec2 position, float scale = 1) {
    return {.art = file(image), .position = position, .z = kPopupZ, .scale = scale};
}
// A button of two sheet frames, alone in its menu at `position`, calling menuCallback(tag).
[[nodiscard]] constexpr ButtonRow popupButton(std::string_view normal, std::string_view selected,
                                              gn::Vec2 position, int tag) {
    return frameButton(normal, selected, position, tag, kPopupZ);
}
// gs_text[slot] as a caption of the lobby, at the popups' depth unless `z` says otherwise.
[[nodiscard]] constexpr LabelRow popupCaption(int slot, float size, gn::Vec2 position, int z = kPopupZ) {
    return lobbyCaption(size, position, z, slot);
}

// The common popup's frame: its two halves, the right one the left one mirrored, and the bars
// along its top and, upside down, its bottom.
inline constexpr ImageRow kPopupLeftHalf = popupFile("Common_Popup.png", {399, 319});
inline constexpr ImageRow kPopupRightHalf{
    .art = file("Common_Popup.png"), .position = {741, 319}, .z = kPopupZ, .flipX = true};
inline constexpr ImageRow kPopupTopBar = popupFrame("Achv_Bar.png", {569, 515});
inline constexpr ImageRow kPopupBottomBar{
    .art = frame("Achv_Bar.png"), .position = {569, 71}, .z = kPopupZ, .flipY = true};

// The dimmed backdrop of a popup over the whole screen: a small black frame scaled up.
[[nodiscard]] constexpr ImageRow popupBackdrop(std::string_view image, std::uint8_t opacity) {
    return {.art = frame(image), .z = kPopupZ, .anchor = kBottomLeftAnchor, .scale = 10, .opacity = opacity};
}

// What a popup's rows read from the lobby: its font, its text table and its menu handler.
[[nodiscard]] RowContext popupRows(HelloWorld& lobby);

// A new hidden layer at (0, 0) on the lobby at the popups' depth, holding `rows`.
gn::Layer* buildPopup(HelloWorld& lobby, std::span<const ScreenRow> rows);
// Adds `rows` to `parent`, each at its own depth.
void addPopupChildren(HelloWorld& lobby, gn::Node* parent, std::span<const ScreenRow> rows);

}  // namespace gravenook
