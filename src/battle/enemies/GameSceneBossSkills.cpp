// What the bosses do through the battle scene. Least bodies: the stage-2 boss's bombers and
// its thrown shot come with the bosses' skills.
#include "battle/GameScene.h"

namespace gravenook {

void GameScene::boss02Dash() {}

void GameScene::boss02Attack(gn::Vec2 /*from*/, float /*damage*/) {}

}  // namespace gravenook
