// The reward panel: the overlay on which every reward of the lobby pops up with its amount.
#include "lobby/HelloWorld.h"

namespace gravenook {

// Not built yet: the lobby runs without the panel and its members stay empty.
void HelloWorld::initRewardPanel() {}

}  // namespace gravenook
