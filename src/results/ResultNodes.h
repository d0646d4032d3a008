// The result screen's layout vocabulary: a picture row (a sheet frame or an image file at a
// place and depth) and a label row (font, size, place, anchor, depth and edge), each turned
// into a node by one builder, so the screen's layouts read as tables. Nothing here returns
// null: missing art becomes an empty image and the build goes on.
#pragma once

#include "platform/base/Geometry.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace gn {
class Label;
class LabelAtlas;
class Menu;
class Node;
class Sprite;
}  // namespace gn

namespace gravenook {

inline constexpr gn::Vec2 kCentreAnchor{0.5f, 0.5f};
inline constexpr gn::Vec2 kLeftAnchor{0.0f, 0.5f};
inline constexpr gn::Vec2 kRightAnchor{1.0f, 0.5f};

enum class Art { Frame, File };  // a frame of a loaded sheet, or an image file of its own

struct Picture {
    std::string_view image;
    Art art;
    gn::Vec2 position;
    int z;
    float scale = 1.0f;
};

// Adds the picture to `parent`; an empty image where the art is missing.
gn::Sprite* addPicture(gn::Node* parent, const Picture& picture);
void addPictures(gn::Node* parent, std::span<const Picture> pictures);

enum class Font { Text, Number };  // the language's text font, or the number font
// The outlines are 1 point wide; the bonus figures' wide one is 2.
enum class Edge { None, BlackOutline, WideBlackOutline, BlueOutline, Shadow };

struct LabelStyle {
    Font font;
    float size;
    gn::Vec2 position;
    gn::Vec2 anchor;
    int z;
    Edge edge;
};

// A label in `style` on `parent`; `fontIndex` picks the text font from fontList (an index
// outside the list falls back to the number font).
gn::Label* addLabel(gn::Node* parent, const LabelStyle& style, const std::string& text, int fontIndex);

// A button: its tag, its normal and pressed frames, where its menu stands and at which depth.
struct Button {
    int tag;
    std::string_view normal;
    std::string_view pressed;
    gn::Vec2 position;
    int z;
};

// The button alone in its own menu on `parent`; a press calls `pressed` with the button's tag.
// The menu is named after the normal frame. Missing art becomes an empty image.
gn::Menu* addButton(gn::Node* parent, const Button& button, std::function<void(int)> pressed);

// `value` with `places` decimals ("%.1f" and the like).
[[nodiscard]] std::string decimals(double value, int places);

// The blue number font of the key and essence counts, anchored at its left end.
gn::LabelAtlas* addBlueCount(gn::Node* parent, gn::Vec2 position, int value, int z);

}  // namespace gravenook
