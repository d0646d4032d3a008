// The result sequence that follows the build: startResult settles the main mode's score and gold,
// startResult2 the experience and the way out. For now the sequence only reveals the screen the
// build laid out, without counting anything.
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "results/GameResult.h"

namespace gravenook {

void GameResult::startResult() {
    startResult2();
}

void GameResult::startResult2() {
    if (gp_resultLayer) gp_resultLayer->setVisible(true);
    if (gp_scoreLabel) gp_scoreLabel->setVisible(true);
}

}  // namespace gravenook
