// What every entry into the lobby does once its screen is built: the new-game reward flag, the
// review request, a pending purchase, the free-video countdown.
#include "lobby/HelloWorld.h"

namespace gravenook {

// Not built yet: the lobby starts without them.
void HelloWorld::startActions() {}

}  // namespace gravenook
