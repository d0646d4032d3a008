#include "platform/services/Purchases.h"

#include "platform/base/TaskQueue.h"
#include "platform/services/DesktopPurchases.h"
#include "platform/services/ServiceSlot.h"

#include <memory>
#include <utility>

namespace gn {
namespace {

ServiceSlot<Purchases>& slot() {
    static ServiceSlot<Purchases> service([] { return std::make_unique<DesktopPurchases>(); });
    return service;
}

}  // namespace

Purchases::Purchases() : listener_(std::make_shared<PurchaseListener*>(nullptr)) {}

void Purchases::deliver(std::function<void(PurchaseListener&)> call) {
    std::weak_ptr<PurchaseListener*> listener = listener_;
    asyncCompletions().post([listener, call = std::move(call)] {
        auto current = listener.lock();
        if (current && *current) call(**current);
    });
}

Purchases& purchases() {
    return slot().get();
}

std::unique_ptr<Purchases> installPurchases(std::unique_ptr<Purchases> service) {
    return slot().install(std::move(service));
}

}  // namespace gn
