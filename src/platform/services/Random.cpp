#include "platform/services/Random.h"

#include "platform/services/ServiceSlot.h"

#include <utility>

namespace gn {
namespace {

ServiceSlot<Random, StandardRandom>& slot() {
    static ServiceSlot<Random, StandardRandom> service;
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
