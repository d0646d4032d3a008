/*
 * Records what the program asks of the purchase service and plays the service's side towards the
 * listener. Requests are noted in calls_ first; refresh() and purchase() then answer through the
 * same send methods a test can call itself. Each of those wraps one listener call in a function
 * and gives it to deliver(), so scripted and hand-sent answers take the same path.
 */
#include "support/fakes/RecordingPurchases.h"

#include <utility>

namespace gn {

void RecordingPurchases::initialise() {
    calls_.push_back({Call::Kind::Initialise, {}});
}

void RecordingPurchases::setListener(PurchaseListener* listener) {
    // The base class takes the listener; the record notes only that one was set, not which.
    Purchases::setListener(listener);
    calls_.push_back({Call::Kind::SetListener, {}});
}

void RecordingPurchases::removeListener() {
    Purchases::removeListener();
    calls_.push_back({Call::Kind::RemoveListener, {}});
}

void RecordingPurchases::refresh() {
    calls_.push_back({Call::Kind::Refresh, {}});
    // Without a scripted catalogue nothing is sent, and the test can answer with sendCatalogue()
    // or sendCatalogueFailure().
    if (answersRefresh_) sendCatalogue(catalogue_);
}

void RecordingPurchases::purchase(const std::string& productId) {
    calls_.push_back({Call::Kind::Purchase, productId});
    // Only the id is known here, so a listener gets a product whose other fields are empty, even
    // if the scripted catalogue has details for that id.
    const Product product{productId, {}, {}, {}};
    switch (purchaseReply_) {
        case Reply::None:
            break;
        case Reply::Success:
            sendSuccess(product);
            break;
        case Reply::Failure:
            sendFailure(product, "scripted failure");
            break;
        case Reply::Cancel:
            sendCanceled(product);
            break;
    }
}

void RecordingPurchases::setCatalogueReply(std::vector<Product> catalogue) {
    catalogue_ = std::move(catalogue);
    // A separate flag lets an empty catalogue count as an answer too.
    answersRefresh_ = true;
}

void RecordingPurchases::sendInitialized(bool ok) {
    deliver([ok](PurchaseListener& l) { l.onInitialized(ok); });
}
void RecordingPurchases::sendSuccess(const Product& product) {
    // The product is captured by value, as in the other send methods, because the function runs at
    // a later drain, when the caller's object may be gone.
    deliver([product](PurchaseListener& l) { l.onSuccess(product); });
}
void RecordingPurchases::sendFailure(const Product& product, const std::string& message) {
    deliver([product, message](PurchaseListener& l) { l.onFailure(product, message); });
}
void RecordingPurchases::sendCanceled(const Product& product) {
    deliver([product](PurchaseListener& l) { l.onCanceled(product); });
}
void RecordingPurchases::sendRestored(const Product& product) {
    deliver([product](PurchaseListener& l) { l.onRestored(product); });
}
void RecordingPurchases::sendCatalogue(const std::vector<Product>& products) {
    deliver([products](PurchaseListener& l) { l.onProductRequestSuccess(products); });
}
void RecordingPurchases::sendCatalogueFailure(const std::string& message) {
    deliver([message](PurchaseListener& l) { l.onProductRequestFailure(message); });
}
void RecordingPurchases::sendRestoreComplete(bool ok, const std::string& message) {
    deliver([ok, message](PurchaseListener& l) { l.onRestoreComplete(ok, message); });
}

std::vector<std::string> RecordingPurchases::purchasedIds() const {
    std::vector<std::string> ids;
    // Lists every attempt in call order, including those that failed, were cancelled or got no
    // answer.
    for (const Call& call : calls_) {
        if (call.kind == Call::Kind::Purchase) ids.push_back(call.productId);
    }
    return ids;
}

}  // namespace gn
