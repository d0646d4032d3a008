// The run's score and gold. Least bodies for what the field items and the deaths pay: the
// score counts in the main mode only (time attack's counter is its stopwatch, the tower keeps
// none) and the gold as given; the combo bonus, the doubled gold and their missions come with
// the battle's scoring.
#include "battle/GameScene.h"
#include "platform/scene/Label.h"

#include <string>

namespace gravenook {

void GameScene::gameScore(int score) {
    if (!battleMode().isMain()) return;
    gi_score += score;
    if (gp_scoreLabel) gp_scoreLabel->setString(std::to_string(trueCounter(gi_score, kScoreOffset)));
}

void GameScene::gameGold(int gold) {
    gi_gold += gold;
}

}  // namespace gravenook
