// A local store for the desktop: every purchase succeeds or is cancelled, as configured, and
// the catalogue is the configured one. Answers come like a real store's, later, on the
// engine thread. A success is reported as a device's platform part reports it, twice: the
// listener's success and, right after it, the product's result code through the purchase
// entry point that the host wires in, so a desktop run sees both reports of one purchase.
#pragma once

#include "platform/services/Purchases.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gn {

class DesktopPurchases final : public Purchases {
public:
    enum class Outcome { Succeed, Cancel };
    // The purchase entry point of the platform part: one result code.
    using ResultReport = std::function<void(int code)>;
    // The code a device reports for each product bought: the diamond packs their diamonds, the
    // two limited sets and the event pack their own codes. A product not listed reports none.
    struct ProductCode {
        std::string_view productId;
        int code;
    };
    static constexpr std::array<ProductCode, 8> kResultCodes{{
        {"dia_1", 30},
        {"dia_2", 110},
        {"dia_3", 345},
        {"dia_4", 600},
        {"dia_5", 1250},
        {"item_b", 7777},
        {"item_a", 9999},
        {"hidden_1", 11000},
    }};
    // The code of that product, or 0 for none.
    [[nodiscard]] static int resultCodeOf(std::string_view productId);

    struct Config {
        // Products the store knows; when empty, every product id is accepted.
        std::vector<Product> catalogue;
        Outcome outcome = Outcome::Succeed;
    };

    DesktopPurchases();  // every product id accepted, every purchase succeeds
    explicit DesktopPurchases(Config config, ResultReport resultReport = nullptr);

    void initialise() override;
    void refresh() override;
    // An id outside a non-empty catalogue fails with "unknown product".
    void purchase(const std::string& productId) override;

    void setOutcome(Outcome outcome) { config_.outcome = outcome; }
    void setResultReport(ResultReport report) { resultReport_ = std::move(report); }

private:
    Config config_;
    ResultReport resultReport_;
};

}  // namespace gn
