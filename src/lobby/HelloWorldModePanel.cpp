// The battle-mode panel that Play opens, and the two confirmations: the hero unlock and the
// exit.
#include "lobby/HelloWorld.h"

namespace gravenook {

// Not built yet: the lobby runs without the three popups and their members stay empty.
void HelloWorld::initModePanel() {}

void HelloWorld::initUnlockPopup() {}

void HelloWorld::initExitPopup() {}

}  // namespace gravenook
