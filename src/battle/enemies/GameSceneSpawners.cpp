// The battle's spawners: a free pool entry launched as a monster of a kind and level, and the
// main mode's stage boss re-armed for its next sub-stage. The pool never grows: an ordinary
// spawn that finds it full is lost, while a boss waits and is tried again every frame until a
// monster's death frees an entry.
#include "battle/GameScene.h"
#include "battle/PoolHandle.h"
#include "battle/enemies/Enemy.h"
#include "platform/base/Log.h"

namespace gravenook {

void GameScene::monster(int kind, int level, float x, float y, float scale) {
    spawnOrWait({kind, level, {x, y}, scale, &GameScene::loadMonsterData});
}

void GameScene::monster02(int kind, int level, float x, float y, float scale) {
    spawnOrWait({kind, level, {x, y}, scale, &GameScene::loadMonster02Data});
}

void GameScene::boss(int kind, int level, float scale) {
    for (const auto& entry : gv_enemies) {
        if (!entry->gb_boss) continue;
        loadMonsterData(kind, level);
        entry->BossLaunch(scale, *this);
        return;
    }
    gn::engineLog("boss: no boss entry to re-arm for kind %d", kind);
}

bool GameScene::trySpawn(const PendingBossSpawn& spawn) {
    Enemy* entry = firstFree(gv_enemies);
    if (!entry) return false;
    // The fill and the launch that reads it stay together: no other spawn comes between.
    (this->*spawn.fillStats)(spawn.kind, spawn.level);
    entry->launch(spawn.kind, spawn.position, spawn.scale, *this);
    return true;
}

void GameScene::spawnOrWait(const PendingBossSpawn& spawn) {
    if (trySpawn(spawn) || !isBossKind(spawn.kind)) return;
    gv_pendingBosses.push_back(spawn);
    if (!isScheduled(&GameScene::retryPendingBosses)) schedule(&GameScene::retryPendingBosses);
}

void GameScene::retryPendingBosses(float /*dt*/) {
    // Oldest first; one try each, and none past the first that still finds the pool full.
    std::size_t launched = 0;
    while (launched < gv_pendingBosses.size() && trySpawn(gv_pendingBosses[launched])) ++launched;
    gv_pendingBosses.erase(gv_pendingBosses.begin(),
                           gv_pendingBosses.begin() + static_cast<std::ptrdiff_t>(launched));
    if (gv_pendingBosses.empty()) unschedule(&GameScene::retryPendingBosses);
}

}  // namespace gravenook
