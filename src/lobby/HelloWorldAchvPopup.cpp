// The achievement and daily-mission popup: its frame, its two pages and their tabs, and the
// daily missions started over on a new day.
#include "lobby/HelloWorld.h"

namespace gravenook {

// Not built yet: the lobby runs without the popup and its members stay empty.
void HelloWorld::initAchvPopup() {}

// With the popup: a new day starts the daily missions over.
void HelloWorld::dayMissionReset() {}

}  // namespace gravenook
