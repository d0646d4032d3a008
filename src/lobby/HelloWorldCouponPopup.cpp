// The coupon popup: an on-screen keyboard of 44 keys and the line that shows the typed code.
#include "lobby/HelloWorld.h"

namespace gravenook {

// Not built yet: the lobby runs without the popup and its members stay empty.
void HelloWorld::initCouponPopup() {}

}  // namespace gravenook
