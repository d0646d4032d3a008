// The lobby's purchase offer: the event pack bought from the event card, granted through the
// purchase listener while the lobby is on screen.
#include "lobby/HelloWorld.h"
#include "platform/base/Log.h"

namespace gravenook {

// Not built yet: no purchase is started, and the log says so.
void HelloWorld::CashBuy() {
    gn::engineLog("HelloWorld: the event pack's purchase is not built yet");
}

// Not built yet: grants nothing, only gives the lobby its touches back.
void HelloWorld::CashBuyEnd() {
    setTouchEnabled(true);
}

// Not built yet: every listener call is only logged by its name.
void HelloWorld::onInitialized(bool /*ok*/) {
    gn::engineLog("HelloWorld::onInitialized");
}

void HelloWorld::onSuccess(const gn::Product& product) {
    gn::engineLog("HelloWorld::onSuccess %s", product.id.c_str());
}

void HelloWorld::onFailure(const gn::Product& product, const std::string& /*message*/) {
    gn::engineLog("HelloWorld::onFailure %s", product.id.c_str());
}

void HelloWorld::onCanceled(const gn::Product& product) {
    gn::engineLog("HelloWorld::onCanceled %s", product.id.c_str());
}

void HelloWorld::onRestored(const gn::Product& product) {
    gn::engineLog("HelloWorld::onRestored %s", product.id.c_str());
}

void HelloWorld::onProductRequestSuccess(const std::vector<gn::Product>& /*products*/) {
    gn::engineLog("HelloWorld::onProductRequestSuccess");
}

void HelloWorld::onProductRequestFailure(const std::string& /*message*/) {
    gn::engineLog("HelloWorld::onProductRequestFailure");
}

void HelloWorld::onRestoreComplete(bool /*ok*/, const std::string& /*message*/) {
    gn::engineLog("HelloWorld::onRestoreComplete");
}

}  // namespace gravenook
