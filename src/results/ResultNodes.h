// The result screen's layout vocabulary: a picture row (a sheet frame or an image file at a
// place and depth) and a label row (font, size, place, anchor, depth and edge), each turned
// into a node by one builder, so the screen's layouts read as tables. Nothing here returns
// null: missing art becomes an empty image and the build goes on.
#pragma once

#include "platform/base/Geometry.h"

#include <span>
#include <string>
#include <string_view>

namespace gn {
class Label;
class LabelAtlas;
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
enum class Edge { None, BlackOutline, BlueOutline, Shadow };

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

// The blue number font of the key and essence counts, anchored at its left end.
gn::LabelAtlas* addBlueCount(gn::Node* parent, gn::Vec2 position, int value, int z);

}  // namespace gravenook
