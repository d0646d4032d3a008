// A local store for the desktop: every purchase succeeds or is cancelled, as configured, and
// the catalogue is the configured one. Answers come like a real store's, later, on the
// engine thread.
#pragma once

#include "platform/services/Purchases.h"

#include <string>
#include <vector>

namespace gn {

class DesktopPurchases final : public Purchases {
public:
    enum class Outcome { Succeed, Cancel };
    struct Config {
        // Products the store knows; when empty, every product id is accepted.
        std::vector<Product> catalogue;
        Outcome outcome = Outcome::Succeed;
    };

    DesktopPurchases();  // every product id accepted, every purchase succeeds
    explicit DesktopPurchases(Config config);

    void initialise() override;
    void refresh() override;
    // An id outside a non-empty catalogue fails with "unknown product".
    void purchase(const std::string& productId) override;

    void setOutcome(Outcome outcome) { config_.outcome = outcome; }

private:
    Config config_;
};

}  // namespace gn
