// The purchase service for tests: keeps every call, answers purchases as scripted, and lets a
// test send any listener call; all of them arrive through the engine thread's queue.
#pragma once

#include "platform/services/Purchases.h"

#include <string>
#include <vector>

namespace gn {

class RecordingPurchases final : public Purchases {
public:
    struct Call {
        enum class Kind { Initialise, SetListener, RemoveListener, Refresh, Purchase };
        Kind kind = Kind::Initialise;
        std::string productId;  // Purchase only
    };
    // How purchase() answers: not at all (the test answers), or with one listener call.
    enum class Reply { None, Success, Failure, Cancel };

    void initialise() override;
    void setListener(PurchaseListener* listener) override;
    void removeListener() override;
    void refresh() override;
    void purchase(const std::string& productId) override;

    void setPurchaseReply(Reply reply) { purchaseReply_ = reply; }
    // refresh() answers with this catalogue when set.
    void setCatalogueReply(std::vector<Product> catalogue);

    // Listener calls a test sends; delivered at the next drain of asyncCompletions().
    void sendInitialized(bool ok);
    void sendSuccess(const Product& product);
    void sendFailure(const Product& product, const std::string& message);
    void sendCanceled(const Product& product);
    void sendRestored(const Product& product);
    void sendCatalogue(const std::vector<Product>& products);
    void sendCatalogueFailure(const std::string& message);
    void sendRestoreComplete(bool ok, const std::string& message);

    const std::vector<Call>& calls() const { return calls_; }
    std::vector<std::string> purchasedIds() const;

private:
    std::vector<Call> calls_;
    Reply purchaseReply_ = Reply::None;
    bool answersRefresh_ = false;
    std::vector<Product> catalogue_;
};

}  // namespace gn
