// The battle's side of the waves: the sub-stage advance and the start of a wave's spawns. The
// wave table, the spawners' repeating actions and the boss wave's show come with the waves
// proper; the spawns themselves are in enemies/GameSceneSpawners.cpp.
#include "battle/BattleTextSlots.h"
#include "battle/GameScene.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "shell/SafeFormat.h"

namespace gravenook {
namespace {
constexpr int kLastOrdinaryWave = 4;
constexpr int kBossWave = 5;
}  // namespace

void GameScene::startBoss() {
    if (!battleMode().isMain()) {
        gi_subStage = 1;
        return;
    }
    if (gi_subStage < kLastOrdinaryWave) {
        ++gi_subStage;
        if (gp_waveLabel) {
            gp_waveLabel->setString(
                safeFormat("%d%s", {gi_subStage, gs_text[kWaveTextSlot]}, kShortTextLimitBytes));
        }
        return;
    }
    gi_subStage = kBossWave;
    if (gp_waveLabel) gp_waveLabel->setString(gs_text[kBossWaveTextSlot]);
}

void GameScene::startMonster() {
    for (const auto& spawner : gp_spawner) {
        if (spawner) spawner->stopAllActions();
    }
}

}  // namespace gravenook
