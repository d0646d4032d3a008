// The achievement and daily-mission lists of the achievement popup, their progress and claims,
// and the notice badge on the achievements button.
#include "lobby/HelloWorld.h"

namespace gravenook {

// Not built yet: no lists; the first refresh still runs, as it will after building them.
void HelloWorld::initScroll() {
    ACHVChange();
}

// Not built yet: the notice badge keeps the state the main screen gave it.
void HelloWorld::ACHVChange() {}

}  // namespace gravenook
