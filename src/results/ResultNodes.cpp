#include "results/ResultNodes.h"

#include "platform/scene/Label.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/scene/Sprite.h"
#include "shell/SceneNodes.h"
#include "shell/TextTable.h"

namespace gravenook {
namespace {

constexpr gn::Color4B kBlack{0, 0, 0, 255};
constexpr gn::Color4B kBlue{0, 0, 255, 255};
constexpr int kOutlineWidth = 1;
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
        case Edge::BlueOutline:
            label->enableOutline(kBlue, kOutlineWidth);
            break;
        case Edge::Shadow:
            label->enableShadow(kBlack, kShadowOffset, kShadowBlur);
            break;
    }
    return attach(parent, label, style.z);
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
