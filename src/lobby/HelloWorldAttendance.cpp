// The attendance board: the 28-day cycle, which pops up on its own on a new day.
#include "lobby/HelloWorld.h"

namespace gravenook {

// Not built yet: the board stays empty and no new day is paid.
void HelloWorld::initAttendance() {}

}  // namespace gravenook
