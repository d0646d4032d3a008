#include "platform/services/GameServices.h"

#include "platform/services/ServiceSlot.h"
#include "platform/services/fakes/RecordingGameServices.h"

#include <utility>

namespace gn {
namespace {

ServiceSlot<GameServices, RecordingGameServices>& slot() {
    static ServiceSlot<GameServices, RecordingGameServices> service;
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
