// Store purchases and the purchase listener. The shop is the purchase service's one listener
// from the start of its build until it leaves; every listener call reaches it on the engine
// thread, and the platform's entry point, on its own thread, only writes the purchase mailbox,
// which the shop reads with the store's take.
//
// One purchase reaches the shop twice: the store's success of the product the shop started, and
// the code the platform part leaves in the mailbox. Both grant through the grants unit, which
// keeps the purchase in flight in the store: the first report grants it, whole and in one batch
// with the take of its code, and the other is absorbed, here or at the lobby's start.
#include "grants/PurchaseGrants.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/scene/Sprite.h"
#include "platform/services/Analytics.h"
#include "platform/services/Purchases.h"
#include "platform/store/SettingsStore.h"
#include "shell/SettingsKeys.h"
#include "shop/ShopCashShop.h"
#include "shop/ShopGrants.h"
#include "shop/ShopNodes.h"
#include "shop/ShopScene.h"
#include "shop/ShopSounds.h"

#include <optional>
#include <string>

namespace gravenook {
namespace {

// The wait: the request half a second after the touch, its end two seconds later, whatever the
// store reports meanwhile.
constexpr float kRequestDelaySeconds = 0.5f;
constexpr float kWaitSeconds = 2.0f;

void logDiamondsSaved() {
    gn::engineLog("SAVE SAVE SAVE SAVE SAVE SAVE SAVE SAVE SAVE");
    gn::engineLog("fontChange fontChange fontChange fontChange fontChange");
}

// The mailbox's code for the shop, taken in the same step as it is read: every value but the
// event pack's, which stays for the lobby's start. 0 when nothing was taken; a value that is no
// number is taken and reads as no purchase.
int takeShopCode(gn::SettingsStore& store) {
    const std::optional<gn::SettingsValue> taken =
        store.takeIf(kPurchaseMailboxKey, [](const gn::SettingsValue& value) {
            return gn::convertValue<int>(value) != std::optional<int>(kSpecialSetCode);
        });
    if (!taken) return 0;
    const std::optional<int> code = gn::convertValue<int>(*taken);
    if (!code) gn::engineLog("ShopScene: a purchase code that is no number was dropped");
    return code.value_or(0);
}

}  // namespace

void ShopScene::buyPack(int pack) {
    if (pack < 0 || pack >= kCashColumns) return;
    if (gp_packageFrame) {
        const gn::Sprite* image = gp_diamondPackage[static_cast<std::size_t>(pack)].get();
        if (image) gp_packageFrame->setPosition(image->getPosition());
        gp_packageFrame->setVisible(true);
    }
    playShopSound(ShopSound::Click);
    purchaseWait(pack);
    setShown(gp_waitLayer, true);
    setShown(gp_waitLabel, true);
    setTouchEnabled(false);
}

void ShopScene::purchaseWait(int index) {
    if (!gp_waitLayer) return;
    gp_waitLayer->runAction(gn::Sequence::create(
        gn::DelayTime::create(kRequestDelaySeconds), gn::CallFunc::create([this, index] { CashBuy(index); }),
        gn::DelayTime::create(kWaitSeconds), gn::CallFunc::create([this] { CashBuyEnd(); })));
}

void ShopScene::CashBuy(int index) {
    gi_cashBuyNum = index;
    gn::engineLog("Dia In");
    const StoreProduct* product = storeProductOf(index);
    if (!product) return;
    shopGrants(*this, false).startPurchase(product->code);
    gn::purchases().purchase(std::string(product->productId));
    gn::engineLog("%.*s", static_cast<int>(product->logLine.size()), product->logLine.data());
}

void ShopScene::CashBuyEnd() {
    gn::SettingsStore& store = gn::settings();
    const Grants grants = shopGrants(*this, true);
    int code = 0;
    PaidCode paid;
    grants.inOneBatch([&] {
        code = takeShopCode(store);
        paid = grants.payPurchaseCode(code, "CashBuyEnd");
    });
    if (paid.code != 0 && !codeContent(paid.code)) logDiamondsSaved();
    fontChange();
    gn::engineLog("GET = %d", code);
    setShown(gp_waitLayer, false);
    setShown(gp_waitLabel, false);
    setTouchEnabled(true);
}

void ShopScene::onInitialized(bool /*ok*/) {}

void ShopScene::onSuccess(const gn::Product& product) {
    gn::engineLog("onSuccess");
    // Only the product the shop started: a stray, late or restored success grants nothing.
    const StoreProduct* started = storeProductOf(gi_cashBuyNum);
    if (!started || product.id != started->productId) {
        gn::engineLog("ShopScene: onSuccess for %s, not the purchase the shop started; nothing granted",
                      product.id.c_str());
        return;
    }
    const bool pack = started->itemEntry == 0;
    // The sets' grant on this report makes no game-services call; the packs' unlocks the
    // purchase achievement.
    const PaidCode paid = shopGrants(*this, pack).payPurchaseSuccess(started->code, "onSuccess");
    if (paid.code != 0)
        gn::analytics().sendEvent("InApp", std::string(started->analyticsAction), "",
                                  started->analyticsValue);
    if (pack) {
        gi_cashBuyNum = kNoStoreProduct;
        if (paid.code != 0) logDiamondsSaved();
    }
    ClosemenuCallback(tagCloseCashShop);
    fontChange();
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
