// The event card: seven stamps of a time-limited event, paid for with the essences picked up in
// battles, opened from the gift button.
#include "lobby/HelloWorld.h"

namespace gravenook {

// Not built yet: the lobby runs without the card and its members stay empty.
void HelloWorld::initEventCard() {}

}  // namespace gravenook
