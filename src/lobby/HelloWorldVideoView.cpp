// The hero video viewer: an embedded web view over the lobby and its popups, opened from the
// info panel's video button; its close button is the menu handler's close.
#include "lobby/HelloWorld.h"
#include "lobby/LobbyNodes.h"
#include "platform/engine/Director.h"
#include "platform/scene/Menu.h"
#include "platform/scene/WebView.h"

namespace gravenook {
namespace {

constexpr gn::Size kViewSize{850, 550};
constexpr int kViewZ = 5;  // above the popups
constexpr gn::Vec2 kClosePosition{865, 540};

}  // namespace

void HelloWorld::initVideoView() {
    gp_webView = gn::RefPtr<gn::WebView>(gn::WebView::create(kViewSize));
    const gn::Size window = gn::Director::shared().getWinSize();
    gp_webView->setPosition({window.width / 2, window.height / 2});
    addChild(gp_webView.get(), kViewZ);
    gp_webView->setVisible(false);
    (void)addButton(gp_webView.get(), closeButton(kClosePosition, kViewZ, tagClose),
                    [this](int tag) { menuCallback(tag); });
}

}  // namespace gravenook
