#include "platform/services/Random.h"

#include "platform/services/ServiceSlot.h"

#include <memory>
#include <utility>

namespace gn {
namespace {

ServiceSlot<Random>& slot() {
    static ServiceSlot<Random> service([] { return std::make_unique<StandardRandom>(); });
    return service;
}

}  // namespace

StandardRandom::StandardRandom() : engine_(std::random_device{}()) {}

Random& random() {
    return slot().get();
}

std::unique_ptr<Random> installRandom(std::unique_ptr<Random> generator) {
    return slot().install(std::move(generator));
}

}  // namespace gn
