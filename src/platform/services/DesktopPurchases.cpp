/*
 * Answers store calls by queuing listener calls through deliver(), so the listener is never called
 * from inside initialise(), refresh() or purchase(). What a queued call needs is copied into it
 * when it is queued. Later changes to the outcome or the report hook therefore affect only later
 * purchases.
 */
#include "platform/services/DesktopPurchases.h"

#include "platform/base/Log.h"
#include "platform/base/TaskQueue.h"

#include <algorithm>
#include <utility>

namespace gn {

DesktopPurchases::DesktopPurchases() : DesktopPurchases(Config{}) {}

DesktopPurchases::DesktopPurchases(Config config, ResultReport resultReport)
    : config_(std::move(config)), resultReport_(std::move(resultReport)) {}

int DesktopPurchases::resultCodeOf(std::string_view productId) {
    // 0 means no code, so a row in the table must not use 0 as its code.
    for (const ProductCode& row : kResultCodes) {
        if (row.productId == productId) return row.code;
    }
    return 0;
}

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
    // With an empty catalogue the search also ends at end(), so the emptiness test is what lets
    // any id through.
    if (!catalogue.empty() && found == catalogue.end()) {
        const Product unknown{productId, {}, {}, {}};
        deliver([unknown](PurchaseListener& l) { l.onFailure(unknown, "unknown product"); });
        return;
    }
    // A copy, because the queued calls outlive this function. An id accepted without a catalogue
    // gets a product with only the id filled in.
    const Product product = found != catalogue.end() ? *found : Product{productId, {}, {}, {}};
    if (config_.outcome == Outcome::Succeed) {
        engineLog("desktop store: %s bought", product.id.c_str());
        deliver([product](PurchaseListener& l) { l.onSuccess(product); });
        // The code follows the success in the same queue, listener or not, as a device's
        // platform part stores it whoever listens.
        const int code = resultCodeOf(product.id);
        if (resultReport_ && code != 0) {
            // Posted after onSuccess, so the order of the two must stay. Buying "dia_1" queues the
            // success and then report(30).
            asyncCompletions().post([report = resultReport_, code] { report(code); });
        }
    } else {
        engineLog("desktop store: %s cancelled", product.id.c_str());
        deliver([product](PurchaseListener& l) { l.onCanceled(product); });
    }
}

}  // namespace gn
