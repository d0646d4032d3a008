// The free-video popup on which the video slots are placed, and the three cooldowns restored
// from their stored ends at every lobby build.
#include "lobby/HelloWorld.h"

namespace gravenook {

// Not built yet: the popup stays empty and the cooldowns start at 0 (ready).
void HelloWorld::initFreePopup() {}

}  // namespace gravenook
