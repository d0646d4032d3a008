// Leaving the result screen through its quit and retry buttons.
#include "results/GameResult.h"

namespace gravenook {

// The buttons stay off the screen until the result sequence brings them in, so no press can
// arrive yet.
void GameResult::menuCallback(int /*tag*/) {}

}  // namespace gravenook
