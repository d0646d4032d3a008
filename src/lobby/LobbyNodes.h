// The lobby's label styles, shared by its main screen, hero display and popups: captions in the
// language's font with a black drop shadow, numbers in the number font with a black outline.
#pragma once

#include "platform/base/Geometry.h"

#include <functional>
#include <string>
#include <string_view>

namespace gn {
class Label;
class Menu;
class Node;
class Sprite;
}  // namespace gn

namespace gravenook {

// A caption in `font`, centred, with a black shadow offset (2, -2) and blur 1. Never null.
gn::Label* captionLabel(const std::string& text, std::string_view font, float size);
// A label in the number font with a black outline of width 1. Never null.
gn::Label* numberLabel(const std::string& text, float size);
// A label in `font` without shadow or outline. Never null.
gn::Label* plainLabel(const std::string& text, std::string_view font, float size);

// A button alone in its menu, the menu at `position` and the button at its origin; a press
// calls `press` with the button's tag. Never null.
gn::Menu* buttonMenu(gn::Sprite* normal, gn::Sprite* pressed, int tag, const std::function<void(int)>& press,
                     gn::Vec2 position);

// The lobby's interface sounds, as effects without looping: the click of a button that opens,
// confirms or starts, and the sound of closing, cancelling, toggling or going back.
void playClick();
void playClose();

// A popup or a node that a handler tests: built and visible itself (a node not built yet, or
// hidden, is not shown).
[[nodiscard]] bool isShown(const gn::Node* node);

}  // namespace gravenook
