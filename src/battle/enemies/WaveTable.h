// The battle's waves as data. A wave is two to five spawner entries, each an endless timer on
// one of the five spawner nodes (node 1 to n, no gaps) that spawns the same monster every
// `interval` seconds, followed by at most one call made at once (the bosses). Every mode has
// its own table with one row per entry; a wave's rows sit together in node order, its direct
// call (node 0) last. GameScene::startMonster picks the rows of the wave the battle is in.
#pragma once

#include "platform/base/Geometry.h"

#include <span>

namespace gravenook {

// The spawner a row calls: the main mode's and time attack's table (`GameScene::monster`), the
// tower's (`GameScene::monster02`), or the main mode's re-arm of its stage boss (`GameScene::boss`,
// which reads no point).
enum class Spawner { Monster, Monster02, Boss };

struct WaveEntry {
    int wave;        // main mode: 10 × stage + sub-stage; time attack: 10 × mode + phase; tower: floor
    int node;        // 1 to 5: a repeating entry on that spawner node; 0: the wave's direct call
    float interval;  // seconds between two spawns of a repeating entry; 0 for the direct call
    Spawner spawner;
    int kind;
    int level;
    gn::Vec2 at;
    float scale;
};

// The three tables, each in wave order.
[[nodiscard]] std::span<const WaveEntry> mainModeWaves();
[[nodiscard]] std::span<const WaveEntry> timeAttackWaves();
[[nodiscard]] std::span<const WaveEntry> towerWaves();

// The rows of one wave of a table (empty when the table has no such wave).
[[nodiscard]] std::span<const WaveEntry> waveRows(std::span<const WaveEntry> table, int wave);

}  // namespace gravenook
