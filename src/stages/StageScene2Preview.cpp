// The tower screen's preview of the chosen floor. Its title, mission text, reward and clear stamp
// are still to come; until then the refresh has nothing to show.
#include "stages/StageScene2.h"

namespace gravenook {

void StageScene2::stageChange(int /*index*/) {}

}  // namespace gravenook
