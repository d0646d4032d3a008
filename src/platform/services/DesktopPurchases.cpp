#include "platform/services/DesktopPurchases.h"

#include "platform/base/Log.h"

#include <algorithm>
#include <utility>

namespace gn {

DesktopPurchases::DesktopPurchases() : DesktopPurchases(Config{}) {}

DesktopPurchases::DesktopPurchases(Config config) : config_(std::move(config)) {}

void DesktopPurchases::initialise() {
    deliver([](PurchaseListener& l) { l.onInitialized(true); });
}

void DesktopPurchases::refresh() {
    deliver([catalogue = config_.catalogue](PurchaseListener& l) { l.onProductRequestSuccess(catalogue); });
}

void DesktopPurchases::purchase(const std::string& productId) {
    const auto& catalogue = config_.catalogue;
    auto found =
        std::find_if(catalogue.begin(), catalogue.end(), [&](const Product& p) { return p.id == productId; });
    if (!catalogue.empty() && found == catalogue.end()) {
        const Product unknown{productId, {}, {}, {}};
        deliver([unknown](PurchaseListener& l) { l.onFailure(unknown, "unknown product"); });
        return;
    }
    const Product product = found != catalogue.end() ? *found : Product{productId, {}, {}, {}};
    if (config_.outcome == Outcome::Succeed) {
        engineLog("desktop store: %s bought", product.id.c_str());
        deliver([product](PurchaseListener& l) { l.onSuccess(product); });
    } else {
        engineLog("desktop store: %s cancelled", product.id.c_str());
        deliver([product](PurchaseListener& l) { l.onCanceled(product); });
    }
}

}  // namespace gn
