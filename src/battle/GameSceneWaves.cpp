// The battle's side of the waves: the start of a wave, which puts the
// rows of the wave table (enemies/WaveTable.cpp) on the five spawner nodes. The spawns
// themselves are in enemies/GameSceneSpawners.cpp.
#include "battle/GameScene.h"
#include "battle/enemies/WaveTable.h"
#include "data/StageProgress.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Sprite.h"

namespace gravenook {
namespace {
constexpr int kLastPhase = 4;
constexpr int kWaveSeconds = 60;  // the main mode's clock at every wave start

// The rows of the wave the battle is in now; none for values outside every table.
std::span<const WaveEntry> currentWave(const GameScene& scene) {
    const BattleMode mode = scene.battleMode();
    const int subStage = scene.gi_subStage;
    if (mode.isMain()) {
        return isMainWave(scene.gi_stage, subStage)
                   ? waveRows(mainModeWaves(), 10 * scene.gi_stage + subStage)
                   : std::span<const WaveEntry>{};
    }
    if (mode.isTimeAttack()) {
        const bool known = mode.isTimeAttackStage() && subStage >= 1 && subStage <= kLastPhase;
        return known ? waveRows(timeAttackWaves(), 10 * mode.number() + subStage)
                     : std::span<const WaveEntry>{};
    }
    return mode.isTowerFloor() ? waveRows(towerWaves(), mode.towerFloor()) : std::span<const WaveEntry>{};
}

void spawn(GameScene& scene, const WaveEntry& row) {
    switch (row.spawner) {
        case Spawner::Monster:
            scene.monster(row.kind, row.level, row.at.x, row.at.y, row.scale);
            break;
        case Spawner::Monster02:
            scene.monster02(row.kind, row.level, row.at.x, row.at.y, row.scale);
            break;
        case Spawner::Boss:
            scene.boss(row.kind, row.level, row.scale);
            break;
    }
}

}  // namespace

void GameScene::startMonster() {
    for (const auto& spawner : gp_spawner) {
        if (spawner) spawner->stopAllActions();
    }
    if (battleMode().isMain()) gi_timeLeft = kWaveSeconds;
    for (const WaveEntry& row : currentWave(*this)) {
        if (row.node == 0) {
            spawn(*this, row);
            continue;
        }
        gn::Sprite* node = gp_spawner[static_cast<std::size_t>(row.node - 1)].get();
        if (!node) continue;
        // The row lives in a constant table, so the timer may keep a pointer to it.
        const WaveEntry* entry = &row;
        node->runAction(gn::RepeatForever::create(
            gn::Sequence::create(gn::DelayTime::create(row.interval),
                                 gn::CallFunc::create([this, entry] { spawn(*this, *entry); }))));
    }
}

}  // namespace gravenook
