/*
 * Turns row tables into popup nodes: buildPopup makes the layer and hands it to addPopupChildren,
 * which adds the rows with the context popupRows takes from the lobby.
 */
#include "lobby/LobbyPopup.h"

#include "lobby/HelloWorld.h"
#include "platform/scene/Layer.h"

namespace gravenook {

RowContext popupRows(HelloWorld& lobby) {
    // The handler holds the lobby by reference, so it must not run once the lobby is gone.
    return {.fontIndex = lobby.gi_fontIndex, .texts = lobby.gs_text, .pressed = [&lobby](int tag) {
                lobby.menuCallback(tag);
            }};
}

void addPopupChildren(HelloWorld& lobby, gn::Node* parent, std::span<const ScreenRow> rows) {
    addRows(parent, rows, popupRows(lobby));
}

gn::Layer* buildPopup(HelloWorld& lobby, std::span<const ScreenRow> rows) {
    gn::Layer* popup = gn::Layer::create();
    popup->setPosition({0, 0});
    lobby.addChild(popup, kPopupZ);
    popup->setVisible(false);
    addPopupChildren(lobby, popup, rows);
    return popup;
}

}  // namespace gravenook
