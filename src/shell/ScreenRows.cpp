/*
 * Turns rows of layout data into scene nodes: a builder creates the node, gives it the row's place
 * and look, and attaches it to the parent at the row's z. Tables hold either one kind of row or a
 * mix, and for a mix addRows picks the builder by the type the variant holds. Labels in a mixed
 * table first get their text from the screen's context, then go through the same label builder as
 * a direct call.
 */
#include "shell/ScreenRows.h"

#include "platform/base/Log.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemSprite.h"
#include "platform/scene/Sprite.h"
#include "shell/SceneNodes.h"
#include "shell/TextTable.h"

#include <string>

namespace gravenook {
namespace {

constexpr gn::Vec2 kShadowOffset{2, -2};
constexpr int kShadowBlur = 1;

// The edge's width counts for an outline only; a shadow takes its offset and blur from the
// constants above.
void applyEdge(gn::Label& label, const Edge& edge) {
    switch (edge.kind) {
        case Edge::Kind::None:
            break;
        case Edge::Kind::Outline:
            label.enableOutline(edge.colour, edge.width);
            break;
        case Edge::Kind::Shadow:
            label.enableShadow(edge.colour, kShadowOffset, kShadowBlur);
            break;
    }
}

// A slot the table does not have is a fault of the table: an empty text, logged.
std::string textOf(const LabelRow& row, std::span<const std::string> texts) {
    // A negative slot means the row brings its own text. Testing it first also keeps -1 from
    // becoming a huge index in the casts below. With three texts, slots 0 to 2 are read and 3 is
    // logged.
    if (row.slot < 0) return std::string(row.text);
    if (static_cast<std::size_t>(row.slot) < texts.size()) return texts[static_cast<std::size_t>(row.slot)];
    gn::engineLog("ScreenRows: text slot %d outside the screen's %zu texts", row.slot, texts.size());
    return {};
}

// Everything an image row says but the name.
void place(gn::Node& node, const ImageRow& row) {
    node.setAnchorPoint(row.anchor);
    node.setPosition(row.position);
    node.setScale(row.scale);
    node.setOpacity(row.opacity);
    // White is skipped rather than set, so a node passed to applyRow keeps a colour it was given
    // earlier.
    if (!(row.tint == gn::colors::kWhite)) node.setColor(row.tint);
    node.setFlippedX(row.flipX);
    node.setFlippedY(row.flipY);
    node.setVisible(!row.hidden);
}

}  // namespace

gn::Sprite* makeImage(Art art) {
    return makeImage(art.from, std::string(art.name));
}

gn::Sprite* makeImage(Art::From from, const std::string& name) {
    return from == Art::From::Frame ? frameOrEmpty(name) : fileOrEmpty(name);
}

void applyRow(gn::Node& node, const ImageRow& row) {
    if (row.named) node.setName(std::string(row.art.name));
    place(node, row);
}

gn::Sprite* addImage(gn::Node* parent, const ImageRow& row) {
    return addImage(parent, row, std::string(row.art.name));
}

// The given name replaces the row's art name both for finding the image and for naming the node;
// the row still decides between frame and file.
gn::Sprite* addImage(gn::Node* parent, const ImageRow& row, const std::string& name) {
    gn::Sprite* image = makeImage(row.art.from, name);
    if (row.named) image->setName(name);
    place(*image, row);
    return attach(parent, image, row.z);
}

void addImages(gn::Node* parent, std::span<const ImageRow> rows) {
    for (const ImageRow& row : rows) (void)addImage(parent, row);
}

std::string_view fontFile(Font font, int fontIndex) {
    // A negative index is caught here, before the cast below could wrap it. The number font
    // ignores the index altogether.
    if (font == Font::Number || fontIndex < 0 || fontIndex >= static_cast<int>(fontList.size()))
        return fontList[kNumberFontIndex];
    return fontList[static_cast<std::size_t>(fontIndex)];
}

gn::Label* addLabel(gn::Node* parent, const LabelRow& row, const std::string& text, int fontIndex) {
    gn::Label* label = gn::Label::createWithTTF(text, std::string(fontFile(row.font, fontIndex)), row.size,
                                                row.box, row.align, row.verticalAlign);
    // Leaves before anything is attached, so the parent is unchanged and the caller has to expect
    // null.
    if (!label) return nullptr;
    label->setAnchorPoint(row.anchor);
    label->setPosition(row.position);
    label->setScale(row.scale);
    label->setVisible(!row.hidden);
    applyEdge(*label, row.edge);
    return attach(parent, label, row.z);
}

gn::Menu* addButton(gn::Node* parent, const ButtonRow& row, const ButtonPress& pressed) {
    // The handler captures copies of the tag and the function, not the row, because a press can
    // come long after the row is gone.
    const int tag = row.tag;
    gn::MenuItemSprite* item =
        gn::MenuItemSprite::create(makeImage(row.normal), makeImage(row.pressed), [tag, pressed](gn::Ref*) {
            if (pressed) pressed(tag);
        });
    item->setTag(tag);
    gn::Menu* menu = gn::Menu::create(item);
    if (row.named) menu->setName(std::string(row.normal.name));
    // Only one of the two nodes gets the position. The button is the menu's child, so setting both
    // would add up: {100, 50} twice would put it at {200, 100}.
    if (row.menuAtOrigin) {
        item->setPosition(row.position);
    } else {
        menu->setPosition(row.position);
    }
    menu->setVisible(!row.hidden);
    return attach(parent, menu, row.z);
}

void addButtons(gn::Node* parent, std::span<const ButtonRow> rows, const ButtonPress& pressed) {
    for (const ButtonRow& row : rows) (void)addButton(parent, row, pressed);
}

gn::Label* addLabel(gn::Node* parent, const LabelRow& row, const RowContext& screen) {
    return addLabel(parent, row, textOf(row, screen.texts), screen.fontIndex);
}

void addRows(gn::Node* parent, std::span<const ScreenRow> rows, const RowContext& screen) {
    for (const ScreenRow& row : rows) {
        // get_if gives null for a kind the row does not hold, so one branch runs per row. A kind
        // added to the variant needs its own branch here, or its rows are skipped without a
        // message.
        if (const auto* image = std::get_if<ImageRow>(&row)) {
            (void)addImage(parent, *image);
        } else if (const auto* label = std::get_if<LabelRow>(&row)) {
            (void)addLabel(parent, *label, screen);
        } else if (const auto* button = std::get_if<ButtonRow>(&row)) {
            (void)addButton(parent, *button, screen.pressed);
        }
    }
}

}  // namespace gravenook
