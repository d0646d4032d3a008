// The coupon popup's keyboard and the check of a typed code against the offline codes and the
// online coupon maps.
#include "lobby/HelloWorld.h"

namespace gravenook {

// Not built yet: the keyboard types nothing.
void HelloWorld::CuponCallback(int /*tag*/) {}

// Not built yet: no code is accepted.
void HelloWorld::getCuponData() {}

}  // namespace gravenook
