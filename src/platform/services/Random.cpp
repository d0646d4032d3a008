/*
 * Seeds the default generator with one draw from std::random_device.
 */
#include "platform/services/Random.h"

#include <memory>
#include <utility>

namespace gn {
StandardRandom::StandardRandom() : engine_(std::random_device{}()) {}

}  // namespace gn
