// The battle's mission: the main-mode mission, the time-attack challenge or the tower floor's
// row, with its banner. Loaded once at the start of play, outside the tutorial.
#include "battle/GameScene.h"

namespace gravenook {

void GameScene::loadChallenge() {
    // The banner and the mission's targets come with the mission rules.
}

}  // namespace gravenook
