#include "results/ResultNodes.h"

#include "platform/scene/Label.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemSprite.h"
#include "platform/scene/Sprite.h"
#include "shell/Palette.h"
#include "shell/SceneNodes.h"
#include "shell/TextTable.h"

#include <cstdio>

namespace gravenook {
namespace {

using palette::kBlack;
using palette::kBlue;
constexpr int kOutlineWidth = 1;
constexpr int kWideOutlineWidth = 2;
constexpr gn::Vec2 kShadowOffset{2, -2};
constexpr int kShadowBlur = 1;

// The character map of the counts: glyphs of 56 x 36 from "0", shown at under half size.
constexpr const char* kBlueDigits = "Common_NumberBlue.png";
constexpr int kDigitWidth = 56;
constexpr int kDigitHeight = 36;
constexpr float kCountScale = 0.45f;

}  // namespace

gn::Sprite* addPicture(gn::Node* parent, const Picture& picture) {
    const std::string image(picture.image);
    gn::Sprite* sprite = picture.art == Art::Frame ? frameOrEmpty(image) : fileOrEmpty(image);
    sprite->setName(image);
    sprite->setPosition(picture.position);
    sprite->setScale(picture.scale);
    return attach(parent, sprite, picture.z);
}

void addPictures(gn::Node* parent, std::span<const Picture> pictures) {
    for (const Picture& picture : pictures) (void)addPicture(parent, picture);
}

gn::Label* addLabel(gn::Node* parent, const LabelStyle& style, const std::string& text, int fontIndex) {
    if (fontIndex < 0 || fontIndex >= static_cast<int>(fontList.size())) fontIndex = kNumberFontIndex;
    const std::string_view font =
        style.font == Font::Number ? fontList[kNumberFontIndex] : fontList[fontIndex];
    gn::Label* label = gn::Label::createWithTTF(text, std::string(font), style.size);
    if (!label) return nullptr;
    label->setAnchorPoint(style.anchor);
    label->setPosition(style.position);
    switch (style.edge) {
        case Edge::None:
            break;
        case Edge::BlackOutline:
            label->enableOutline(kBlack, kOutlineWidth);
            break;
        case Edge::WideBlackOutline:
            label->enableOutline(kBlack, kWideOutlineWidth);
            break;
        case Edge::BlueOutline:
            label->enableOutline(kBlue, kOutlineWidth);
            break;
        case Edge::Shadow:
            label->enableShadow(kBlack, kShadowOffset, kShadowBlur);
            break;
    }
    return attach(parent, label, style.z);
}

gn::Menu* addButton(gn::Node* parent, const Button& button, std::function<void(int)> pressed) {
    const int tag = button.tag;
    gn::MenuItemSprite* item = gn::MenuItemSprite::create(
        frameOrEmpty(std::string(button.normal)), frameOrEmpty(std::string(button.pressed)),
        [tag, pressed = std::move(pressed)](gn::Ref*) { pressed(tag); });
    item->setTag(tag);
    gn::Menu* menu = gn::Menu::create(item);
    menu->setName(std::string(button.normal));
    menu->setPosition(button.position);
    return attach(parent, menu, button.z);
}

std::string decimals(double value, int places) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", places, value);
    return text;
}

gn::LabelAtlas* addBlueCount(gn::Node* parent, gn::Vec2 position, int value, int z) {
    gn::LabelAtlas* count =
        gn::LabelAtlas::create(std::to_string(value), kBlueDigits, kDigitWidth, kDigitHeight, '0');
    if (!count) return nullptr;
    count->setAnchorPoint(kLeftAnchor);
    count->setPosition(position);
    count->setScale(kCountScale);
    return attach(parent, count, z);
}

}  // namespace gravenook
