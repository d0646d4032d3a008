// The lobby's purchase offer: the event pack bought from the event card. The lobby is the
// purchase service's listener while it is on screen, and one purchase reaches it twice: the
// store's success, and the code the platform part leaves in the purchase mailbox, which the
// offer's end looks at 2.5 s after the tap. Either report grants the pack if the other has not.
#include "grants/PurchaseGrants.h"
#include "lobby/HelloWorld.h"
#include "platform/base/Log.h"
#include "platform/services/Analytics.h"
#include "platform/services/Purchases.h"
#include "platform/store/SettingsStore.h"
#include "shell/PlatformEntryPoints.h"
#include "shell/SaveStore.h"

#include <string>

namespace gravenook {

void HelloWorld::CashBuy() {
    gn::purchases().purchase(std::string(kSpecialSetProduct));
}

void HelloWorld::CashBuyEnd() {
    // Only the pack's own code is the offer's: a shop purchase's code stays for the shop. The
    // take and the pack's flag are kept or lost together.
    gn::SettingsStore& store = gn::settings();
    writeInOneBatch(store, "HelloWorld", [&] {
        if (!store.takeIntIf(kPurchaseMailboxKey, kSpecialSetCode)) return;
        grantSpecialSet("CashBuyEnd", kSpecialSetCodeChain);
    });
    setTouchEnabled(true);
}

void HelloWorld::onInitialized(bool /*ok*/) {
    gn::engineLog("VungleonInitialized");
}

void HelloWorld::onSuccess(const gn::Product& product) {
    gn::engineLog("onSuccess");
    // The lobby starts no other purchase; another screen's success is that screen's to grant.
    if (product.id != kSpecialSetProduct) {
        gn::engineLog("HelloWorld: onSuccess for %s, not the lobby's purchase; nothing granted",
                      product.id.c_str());
        return;
    }
    if (grantSpecialSet("onSuccess", kSpecialSetListenerChain))
        gn::analytics().sendEvent("InApp", "Special Set", "", 1);
}

void HelloWorld::onFailure(const gn::Product& /*product*/, const std::string& /*message*/) {
    gn::engineLog("onFailure");
}

void HelloWorld::onCanceled(const gn::Product& /*product*/) {
    gn::engineLog("onCanceled");
}

void HelloWorld::onRestored(const gn::Product& /*product*/) {
    gn::engineLog("onRestored");
}

void HelloWorld::onProductRequestSuccess(const std::vector<gn::Product>& /*products*/) {
    gn::engineLog("onProductRequestSuccess");
}

void HelloWorld::onProductRequestFailure(const std::string& /*message*/) {
    gn::engineLog("onProductRequestFailure");
}

void HelloWorld::onRestoreComplete(bool /*ok*/, const std::string& /*message*/) {
    gn::engineLog("VungleonRestoreComplete");
}

}  // namespace gravenook
