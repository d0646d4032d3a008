#include "lobby/LobbyPopup.h"

#include "lobby/HelloWorld.h"
#include "lobby/LobbyNodes.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Sprite.h"
#include "shell/SceneNodes.h"
#include "shell/TextTable.h"

#include <string>

namespace gravenook {
namespace {

gn::Node* makeChild(HelloWorld& lobby, const PopupChild& child) {
    using Kind = PopupChild::Kind;
    switch (child.kind) {
        case Kind::Frame:
        case Kind::File: {
            const std::string name(child.image);
            gn::Sprite* image = child.kind == Kind::Frame ? frameOrEmpty(name) : fileOrEmpty(name);
            if (child.cornerAnchor) image->setAnchorPoint({0, 0});
            image->setScale(child.scale);
            image->setOpacity(child.opacity);
            image->setFlippedX(child.mirrored);
            image->setFlippedY(child.upsideDown);
            return image;
        }
        case Kind::Button:
            return buttonMenu(
                frameOrEmpty(std::string(child.image)), frameOrEmpty(std::string(child.selected)), child.tag,
                [&lobby](int tag) { lobby.menuCallback(tag); }, child.position);
        case Kind::Caption:
            return captionLabel(lobby.gs_text[child.slot], fontList[lobby.gi_fontIndex], child.size);
    }
    return nullptr;
}

}  // namespace

void addPopupChildren(HelloWorld& lobby, gn::Node* parent, std::span<const PopupChild> children) {
    for (const PopupChild& child : children) {
        gn::Node* node = makeChild(lobby, child);
        node->setPosition(child.position);
        parent->addChild(node, child.z);
    }
}

gn::Layer* buildPopup(HelloWorld& lobby, std::span<const PopupChild> children) {
    gn::Layer* popup = gn::Layer::create();
    popup->setPosition({0, 0});
    lobby.addChild(popup, kPopupZ);
    popup->setVisible(false);
    addPopupChildren(lobby, popup, children);
    return popup;
}

}  // namespace gravenook
