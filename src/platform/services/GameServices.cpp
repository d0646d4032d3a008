/*
 * Both functions go through one function-local static slot, constructed at the first call of
 * either. The lambda given to it makes a DesktopGameServices on the writable folder.
 */
#include "platform/services/GameServices.h"

#include "platform/resources/FileUtils.h"
#include "platform/services/DesktopGameServices.h"
#include "platform/services/ServiceSlot.h"

#include <memory>
#include <utility>

namespace gn {
namespace {

ServiceSlot<GameServices>& slot() {
    static ServiceSlot<GameServices> service(
        [] { return std::make_unique<DesktopGameServices>(FileUtils::shared().writablePath()); });
    return service;
}

}  // namespace

GameServices& gameServices() {
    return slot().get();
}

std::unique_ptr<GameServices> installGameServices(std::unique_ptr<GameServices> service) {
    return slot().install(std::move(service));
}

}  // namespace gn
