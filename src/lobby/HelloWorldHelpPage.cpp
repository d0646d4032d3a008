// The help page: music and effect switches, the language choice, the tutorial and prologue,
// the maker's pages, the attendance board and the coupon entry, and the credits.
#include "lobby/HelloWorld.h"

namespace gravenook {

// Not built yet: the lobby runs without the page and its members stay empty.
void HelloWorld::initHelpPage() {}

}  // namespace gravenook
