#include "lobby/LobbyNodes.h"

#include "platform/audio/AudioEngine.h"
#include "platform/scene/Label.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemSprite.h"
#include "platform/scene/Sprite.h"
#include "shell/TextTable.h"

namespace gravenook {
namespace {

constexpr gn::Color4B kBlack{0, 0, 0, 255};
constexpr gn::Vec2 kShadowOffset{2, -2};
constexpr int kShadowBlur = 1;
constexpr int kOutlineWidth = 1;

}  // namespace

gn::Label* plainLabel(const std::string& text, std::string_view font, float size) {
    return gn::Label::createWithTTF(text, std::string(font), size);
}

gn::Label* captionLabel(const std::string& text, std::string_view font, float size) {
    gn::Label* label = plainLabel(text, font, size);
    label->enableShadow(kBlack, kShadowOffset, kShadowBlur);
    return label;
}

gn::Label* numberLabel(const std::string& text, float size) {
    gn::Label* label = plainLabel(text, fontList[kNumberFontIndex], size);
    label->enableOutline(kBlack, kOutlineWidth);
    return label;
}

gn::Menu* buttonMenu(gn::Sprite* normal, gn::Sprite* pressed, int tag, const std::function<void(int)>& press,
                     gn::Vec2 position) {
    gn::MenuItemSprite* button =
        gn::MenuItemSprite::create(normal, pressed, [press, tag](gn::Ref*) { press(tag); });
    button->setTag(tag);
    gn::Menu* menu = gn::Menu::create(button);
    menu->setPosition(position);
    return menu;
}

void playClick() {
    gn::audio().playEffect("IE01.wav", false, 1.0f, 0.0f, 1.0f);
}

void playClose() {
    gn::audio().playEffect("IE02.wav", false, 1.0f, 0.0f, 1.0f);
}

bool isShown(const gn::Node* node) {
    return node && node->isVisible();
}

}  // namespace gravenook
