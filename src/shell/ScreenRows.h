// The one way a screen lays out its images, labels and buttons: as tables of rows, each kind
// built by one function of this file.
//
//   constexpr std::array kPanel{
//       ImageRow{.art = file("Shop_Panel.png"), .position = {568, 320}, .z = 2, .scale = 1.25f},
//       ImageRow{.art = frame("Shop_Light.png"), .position = {568, 420}, .z = 2, .opacity = 0},
//   };
//   addImages(layer, kPanel);
//
//   constexpr LabelRow kPrice{Font::Number, 25, {870, 220}, kRightAnchor, 11, kBlackOutline};
//   gp_price = addLabel(layer, kPrice, std::to_string(price), gi_fontIndex);
//
//   constexpr ButtonRow kClose = frameButton("Close_Out.png", "Close_In.png", {965, 498}, kCloseTag, 4);
//   addButton(layer, kClose, [this](int tag) { menuCallback(tag); });
//
// A panel whose images, captions and buttons interleave is one table of ScreenRow built by
// addRows, with what its rows read from the screen (RowContext: the font index, the text table
// that a label's `slot` indexes, the button handler).
//
// What every builder keeps to:
// - Rows are added in table order under the parent, each at its z. Children of equal z draw in
//   the order they were added, so within one z the table's order is the drawing order.
// - Missing art gives an empty image, never null (the caches have logged the missing file), so
//   a node that carries children, actions or a handler's state exists whatever the assets hold.
// - A label's font is the language's text font (fontList[fontIndex], the screen's gi_fontIndex)
//   or the number font, chosen by fontFile() alone.
// - A builder returns the node it added, for the screen to keep in a member or to change what
//   no row field says (an action, a name of its own, a second scale).
#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Label.h"
#include "shell/Palette.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace gn {
class Menu;
class Node;
class Sprite;
}  // namespace gn

namespace gravenook {

inline constexpr gn::Vec2 kCentreAnchor{0.5f, 0.5f};
inline constexpr gn::Vec2 kLeftAnchor{0.0f, 0.5f};
inline constexpr gn::Vec2 kRightAnchor{1.0f, 0.5f};
inline constexpr gn::Vec2 kBottomLeftAnchor{0.0f, 0.0f};
inline constexpr gn::Vec2 kTopLeftAnchor{0.0f, 1.0f};

// Where an image comes from: a frame of a loaded sheet, or an image file of its own.
struct Art {
    enum class From : std::uint8_t { Frame, File };
    std::string_view name{};
    From from = From::Frame;
};
[[nodiscard]] constexpr Art frame(std::string_view name) {
    return {name, Art::From::Frame};
}
[[nodiscard]] constexpr Art file(std::string_view name) {
    return {name, Art::From::File};
}

// The image of `art`, or an empty image where the art is missing. Never null.
[[nodiscard]] gn::Sprite* makeImage(Art art);
// The same for an image name the screen has made (a numbered frame).
[[nodiscard]] gn::Sprite* makeImage(Art::From from, const std::string& name);

struct ImageRow {
    Art art{};
    gn::Vec2 position{};
    int z = 0;
    gn::Vec2 anchor = kCentreAnchor;
    float scale = 1.0f;
    std::uint8_t opacity = 255;
    gn::Color3B tint = gn::colors::kWhite;  // white keeps the art's own colours
    bool flipX = false;
    bool flipY = false;
    bool hidden = false;  // built hidden, for the screen to show later
    bool named = false;   // named after its art, for handlers and tests to find it by name
};

// Adds the row's image to `parent`; never null.
gn::Sprite* addImage(gn::Node* parent, const ImageRow& row);
// The same for the image `name` the screen made from a row whose art names a pattern (a
// numbered frame such as "Play_X%d.png"): the row's source, place and look, that image.
gn::Sprite* addImage(gn::Node* parent, const ImageRow& row, const std::string& name);
void addImages(gn::Node* parent, std::span<const ImageRow> rows);
// Gives `node` the row's place, look and start state as addImage gives its image, for a node
// that stands where an image row says (a bar over the image, a character-map label of it).
void applyRow(gn::Node& node, const ImageRow& row);

enum class Font : std::uint8_t { Text, Number };  // the language's text font, or the number font

// The font file of `font`; `fontIndex` picks the text font from fontList, and an index outside
// the list falls back to the number font, which every language has.
[[nodiscard]] std::string_view fontFile(Font font, int fontIndex);

// A label's outline (colour and width in points) or its drop shadow (black, 2 points right and
// down, blur 1), or neither.
struct Edge {
    enum class Kind : std::uint8_t { None, Outline, Shadow };
    Kind kind = Kind::None;
    gn::Color4B colour{};
    int width = 0;
};
[[nodiscard]] constexpr Edge outline(gn::Color4B colour, int width = 1) {
    return {Edge::Kind::Outline, colour, width};
}
inline constexpr Edge kShadow{Edge::Kind::Shadow, palette::kBlack, 0};
inline constexpr Edge kBlackOutline = outline(palette::kBlack);
inline constexpr Edge kBlueOutline = outline(palette::kBlue);

// The first six fields are every label's, in this order, so a row that gives them all reads
// LabelRow{Font::Number, 25, {870, 220}, kRightAnchor, 11, kBlackOutline}.
struct LabelRow {
    Font font = Font::Text;
    float size = 0;
    gn::Vec2 position{};
    gn::Vec2 anchor = kCentreAnchor;
    int z = 0;
    Edge edge{};
    gn::Size box{};  // the box the text is laid out in; zero: the text's own size
    gn::TextHAlignment align = gn::TextHAlignment::Left;
    gn::TextVAlignment verticalAlign = gn::TextVAlignment::Top;
    float scale = 1.0f;
    bool hidden = false;
    // The text when a screen's texts give it (addRows, and addLabel with a RowContext): the
    // texts' entry `slot`, or `text` without a slot.
    int slot = -1;
    std::string_view text{};
};

// Adds a label of `text` in the row's style to `parent`; null only for a size of 0 or less.
gn::Label* addLabel(gn::Node* parent, const LabelRow& row, const std::string& text, int fontIndex);

// What a press calls, with the button's tag.
using ButtonPress = std::function<void(int tag)>;

// A button alone in its own menu. The menu stands at `position` and the button at its origin,
// unless `menuAtOrigin`: then the menu stays at the parent's origin and the button stands at
// `position` (the battle's HUD lays its buttons out so).
struct ButtonRow {
    int tag = 0;
    Art normal{};
    Art pressed{};
    gn::Vec2 position{};
    int z = 0;
    bool hidden = false;
    bool named = false;  // the menu named after its normal image
    bool menuAtOrigin = false;
};

// A button of two sheet frames, the kind most screens have.
[[nodiscard]] constexpr ButtonRow frameButton(std::string_view normal, std::string_view pressed,
                                              gn::Vec2 position, int tag, int z) {
    return {.tag = tag, .normal = frame(normal), .pressed = frame(pressed), .position = position, .z = z};
}

// Adds the row's menu to `parent`; never null. Missing art becomes an empty image.
gn::Menu* addButton(gn::Node* parent, const ButtonRow& row, const ButtonPress& pressed);
void addButtons(gn::Node* parent, std::span<const ButtonRow> rows, const ButtonPress& pressed);

// One row of a table that mixes the kinds.
using ScreenRow = std::variant<ImageRow, LabelRow, ButtonRow>;

// What a mixed table's rows read from their screen.
struct RowContext {
    int fontIndex = 0;
    std::span<const std::string> texts{};  // a label row's slot indexes it
    ButtonPress pressed{};
};

// Adds every row to `parent` in table order, each through the builder of its kind.
void addRows(gn::Node* parent, std::span<const ScreenRow> rows, const RowContext& screen);
// Adds one label row as addRows does: its text is the screen's texts[slot], or its own text.
gn::Label* addLabel(gn::Node* parent, const LabelRow& row, const RowContext& screen);

}  // namespace gravenook
