#include "platform/services/Sharing.h"

#include "platform/base/Log.h"
#include "platform/services/ServiceSlot.h"

#include <memory>
#include <utility>

namespace gn {
namespace {

ServiceSlot<Sharing>& slot() {
    static ServiceSlot<Sharing> service([] { return std::make_unique<LogSharing>(); });
    return service;
}

}  // namespace

Sharing& sharing() {
    return slot().get();
}

std::unique_ptr<Sharing> installSharing(std::unique_ptr<Sharing> service) {
    return slot().install(std::move(service));
}

void LogSharing::share(const ShareContent& content) {
    engineLog("share: %s <%s> %s", content.name.c_str(), content.link.c_str(), content.description.c_str());
}

}  // namespace gn
