/*
 * Queues listener calls that look up the listener when they run, not when they are posted.
 */
#include "platform/services/Purchases.h"

#include "platform/base/TaskQueue.h"
#include "platform/services/DesktopPurchases.h"

#include <memory>
#include <utility>

namespace gn {
Purchases::Purchases() : listener_(std::make_shared<PurchaseListener*>(nullptr)) {}

void Purchases::deliver(std::function<void(PurchaseListener&)> call) {
    // Weak, so that a queued call does not keep the pointer alive after the service is gone;
    // lock() then gives null.
    std::weak_ptr<PurchaseListener*> listener = listener_;
    asyncCompletions().post([listener, call = std::move(call)] {
        auto current = listener.lock();
        if (current && *current) call(**current);
    });
}

}  // namespace gn
