// The in-app purchase service: initialise, one listener, catalogue refresh, purchase by
// product id. Every listener call is delivered on the engine thread through
// asyncCompletions(), to whichever listener is set when it runs, because the game grants a
// purchase by starting actions on scene nodes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gn {

struct Product {
    std::string id;  // "dia_1", "hidden_1", ...
    std::string title;
    std::string description;
    std::string price;  // as the store shows it, currency included
};

class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;
    virtual void onInitialized(bool ok) = 0;
    virtual void onSuccess(const Product& product) = 0;
    virtual void onFailure(const Product& product, const std::string& message) = 0;
    virtual void onCanceled(const Product& product) = 0;
    virtual void onRestored(const Product& product) = 0;
    virtual void onProductRequestSuccess(const std::vector<Product>& products) = 0;
    virtual void onProductRequestFailure(const std::string& message) = 0;
    virtual void onRestoreComplete(bool ok, const std::string& message) = 0;
};

class Purchases {
public:
    Purchases();
    virtual ~Purchases() = default;

    virtual void initialise() = 0;
    // The one listener; a second set replaces the first. Engine thread only. The listener
    // must be removed before it dies: calls still queued are then dropped.
    virtual void setListener(PurchaseListener* listener) { *listener_ = listener; }
    virtual void removeListener() { *listener_ = nullptr; }
    PurchaseListener* listener() const { return *listener_; }

    virtual void refresh() = 0;
    virtual void purchase(const std::string& productId) = 0;

protected:
    // Queues one listener call for the engine thread. Safe from any thread.
    void deliver(std::function<void(PurchaseListener&)> call);

private:
    // Shared with the queued calls, which find the current listener (or that the service is gone).
    std::shared_ptr<PurchaseListener*> listener_;
};

Purchases& purchases();
std::unique_ptr<Purchases> installPurchases(std::unique_ptr<Purchases> service);

}  // namespace gn
