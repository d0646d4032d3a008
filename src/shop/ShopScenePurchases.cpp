// Store purchases and the purchase listener. The shop is the purchase service's one listener
// from the start of its build until it leaves; every call reaches it on the engine thread.
// Granting is not built yet: a touch on a pack starts nothing, a report is logged and grants
// nothing, and a code waiting in the purchase mailbox stays there for the lobby's start to grant.
#include "platform/base/Log.h"
#include "platform/scene/Sprite.h"
#include "shop/ShopNodes.h"
#include "shop/ShopScene.h"

namespace gravenook {

void ShopScene::CashBuy(int /*index*/) {}

void ShopScene::CashBuyEnd() {
    fontChange();
    setShown(gp_waitLayer, false);
    setShown(gp_waitLabel, false);
    setTouchEnabled(true);
}

void ShopScene::purchaseWait(int /*index*/) {}

void ShopScene::buyPack(int /*pack*/) {}

void ShopScene::onInitialized(bool /*ok*/) {}

void ShopScene::onSuccess(const gn::Product& /*product*/) {
    gn::engineLog("onSuccess");
}

void ShopScene::onFailure(const gn::Product& /*product*/, const std::string& /*message*/) {
    gn::engineLog("onFailure");
}

void ShopScene::onCanceled(const gn::Product& /*product*/) {
    gn::engineLog("onCanceled");
}

void ShopScene::onRestored(const gn::Product& /*product*/) {
    gn::engineLog("onRestored");
}

void ShopScene::onProductRequestSuccess(const std::vector<gn::Product>& /*products*/) {
    gn::engineLog("onProductRequestSuccess");
}

void ShopScene::onProductRequestFailure(const std::string& /*message*/) {
    gn::engineLog("onProductRequestFailure");
}

void ShopScene::onRestoreComplete(bool /*ok*/, const std::string& /*message*/) {}

}  // namespace gravenook
