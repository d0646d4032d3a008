// The wave tables of the three modes. A row reads: wave, node, kind, level, scale, interval;
// a point after them replaces the kind's own entry point for that row.
#include "battle/enemies/WaveTable.h"

#include <algorithm>
#include <array>

namespace gravenook {
namespace {

// Builds the enemy waves of the three modes at compile time and hands them out as read-only views.
// Small constexpr builders turn a short row into a full WaveEntry, filling in the entry point, and
// for the tower also the level and scale, from lookup tables by kind. A row with a node number
// repeats at its interval; a row with node 0 is a single direct call that closes its wave.
// wellFormed checks the finished tables during the build, and waveRows then cuts one wave out of a
// table, relying on that wave's rows standing together.
struct KindPoint {
    int kind;
    gn::Vec2 at;
};
// Holds the 20 ordinary kinds that the tables use. The boss kinds, 101 to 104 and 1101 to 1104,
// have no row here, because their rows either carry a point of their own or re-arm a boss without
// one. The order of the rows is free and the array counts itself, so a new kind only needs a new
// line.
constexpr std::array kSpawnPoints{
    KindPoint{1, {1200, 173}},    KindPoint{3, {1200, 173}},    KindPoint{14, {1200, 173}},
    KindPoint{22, {1200, 173}},   KindPoint{1001, {1200, 173}}, KindPoint{1003, {1200, 173}},
    KindPoint{1014, {1200, 173}}, KindPoint{2, {1200, 223}},    KindPoint{12, {1200, 225}},
    KindPoint{11, {1200, 340}},   KindPoint{23, {1200, 340}},   KindPoint{31, {1200, 340}},
    KindPoint{1011, {1200, 340}}, KindPoint{1023, {1200, 340}}, KindPoint{1031, {1200, 340}},
    KindPoint{21, {1000, 123}},   KindPoint{1021, {1000, 123}}, KindPoint{32, {1200, 520}},
    KindPoint{33, {1100, 173}},   KindPoint{1033, {1100, 173}},
};

// Finds the point by walking the table from the front: kind 12 gives {1200, 225}, kind 101 gives
// the empty point. It runs while the wave tables are being built, so the walk costs nothing during
// a battle.
constexpr gn::Vec2 pointOf(int kind) {
    for (const KindPoint& row : kSpawnPoints) {
        // The first match wins, so a second row for the same kind would have no effect and would
        // not be reported.
        if (row.kind == kind) return row.at;
    }
    // The empty point stands for "no entry point known". wellFormed refuses it on rows that spawn
    // a new monster, so a kind missing from kSpawnPoints stops the build and does not appear at
    // the origin.
    return {};
}

// A repeating entry of the main mode or time attack, at the kind's point or at `at`.
constexpr WaveEntry every(int wave, int node, int kind, int level, float scale, float interval) {
    // The arguments come in the order of a table row, with scale before interval, but the braces
    // follow the member order of WaveEntry, with interval third and scale last. Both are floats,
    // so swapping them would still compile. every(11, 2, 1, 4, 1.25f, 20.4f) becomes wave 11, node
    // 2, interval 20.4, kind 1, level 4, point {1200, 173}, scale 1.25.
    return {wave, node, interval, Spawner::Monster, kind, level, pointOf(kind), scale};
}
// Needed where one wave brings the same kind in at two heights. Wave 35 of the main mode sends
// kind 1021 from its own point {1000, 123} in nodes 1 and 2 and from {1200, 340} in node 3; wave
// 63 of time attack uses {1200, 123} the same way.
constexpr WaveEntry everyAt(int wave, int node, int kind, int level, float scale, float interval,
                            gn::Vec2 at) {
    return {wave, node, interval, Spawner::Monster, kind, level, at, scale};
}
// The direct calls: a new monster (the bosses) or the stage boss re-armed.
constexpr WaveEntry now(int wave, int kind, int level, gn::Vec2 at, float scale) {
    // Node 0 and interval 0 go together and mark a direct call; wellFormed rejects one without the
    // other. The point has to be given, since pointOf knows no boss kinds. In the main mode this
    // opens a stage at sub-stage 1 and brings the 1101 to 1104 kinds at sub-stage 5.
    return {wave, 0, 0, Spawner::Monster, kind, level, at, scale};
}
// Used for sub-stages 2 to 4 of the main mode, where the boss of sub-stage 1 comes back with a
// higher level and a larger scale: kind 101 goes from level 1 at 1.8 to level 2 at 1.95 in wave
// 12.
constexpr WaveEntry rearm(int wave, int kind, int level, float scale) {
    // The point stays empty because GameScene::boss takes no position: it relaunches the pool
    // entry that is already marked as a boss. wellFormed exempts this spawner from its point check
    // for that reason.
    return {wave, 0, 0, Spawner::Boss, kind, level, {}, scale};
}

// Main mode, wave 10 × stage + sub-stage.
constexpr std::array kMainModeWaves{
    every(11, 1, 1, 1, 1.0f, 1.5f),
    every(11, 2, 1, 4, 1.25f, 20.4f),
    now(11, 101, 1, {1400, 173}, 1.8f),

    every(12, 1, 1, 2, 1.05f, 1.4f),
    every(12, 2, 1, 5, 1.3f, 5.7f),
    every(12, 3, 3, 2, 1.05f, 17.4f),
    rearm(12, 101, 2, 1.95f),

    every(13, 1, 1, 3, 1.1f, 1.3f),
    every(13, 2, 1, 6, 1.35f, 6.7f),
    every(13, 3, 3, 3, 1.1f, 14.4f),
    rearm(13, 101, 3, 2.1f),

    every(14, 1, 1, 4, 1.15f, 1.2f),
    every(14, 2, 1, 7, 1.4f, 7.7f),
    every(14, 3, 3, 4, 1.15f, 12.4f),
    every(14, 4, 2, 4, 1.0f, 14.0f),
    rearm(14, 101, 4, 2.2f),

    every(15, 1, 1001, 5, 1.2f, 1.1f),
    every(15, 2, 1001, 8, 1.45f, 8.7f),
    every(15, 3, 1003, 5, 1.2f, 11.4f),
    every(15, 4, 2, 5, 1.05f, 12.0f),
    now(15, 1101, 6, {1400, 173}, 1.75f),

    every(21, 1, 11, 1, 1.0f, 2.0f),
    every(21, 2, 11, 1, 1.0f, 1.9f),
    every(21, 3, 14, 1, 0.85f, 15.0f),
    now(21, 102, 1, {1800, 400}, 2.0f),

    every(22, 1, 11, 2, 1.05f, 1.9f),
    every(22, 2, 11, 2, 1.05f, 2.0f),
    every(22, 3, 11, 5, 1.3f, 8.0f),
    every(22, 4, 14, 2, 0.9f, 11.0f),
    rearm(22, 102, 2, 2.1f),

    every(23, 1, 11, 3, 1.1f, 1.8f),
    every(23, 2, 11, 3, 1.1f, 1.9f),
    every(23, 3, 11, 6, 1.35f, 7.0f),
    every(23, 4, 14, 3, 0.95f, 8.0f),
    every(23, 5, 12, 3, 1.0f, 14.0f),
    rearm(23, 102, 3, 2.2f),

    every(24, 1, 11, 4, 1.15f, 1.7f),
    every(24, 2, 11, 4, 1.15f, 1.8f),
    every(24, 3, 11, 7, 1.4f, 6.0f),
    every(24, 4, 14, 4, 1.0f, 5.0f),
    every(24, 5, 12, 4, 1.05f, 12.0f),
    rearm(24, 102, 4, 2.3f),

    every(25, 1, 1011, 5, 1.2f, 1.6f),
    every(25, 2, 1011, 5, 1.2f, 1.7f),
    every(25, 3, 1011, 8, 1.45f, 5.0f),
    every(25, 4, 1014, 5, 1.05f, 4.0f),
    every(25, 5, 12, 5, 1.1f, 8.0f),
    now(25, 1102, 6, {1800, 460}, 1.7f),

    every(31, 1, 21, 1, 1.0f, 1.7f),
    every(31, 2, 21, 5, 1.3f, 4.3f),
    now(31, 103, 1, {1400, 100}, 1.8f),

    every(32, 1, 21, 2, 1.05f, 1.6f),
    every(32, 2, 21, 6, 1.35f, 5.3f),
    every(32, 3, 23, 2, 1.05f, 10.0f),
    rearm(32, 103, 2, 1.95f),

    every(33, 1, 21, 3, 1.1f, 1.5f),
    every(33, 2, 21, 7, 1.4f, 6.3f),
    every(33, 3, 23, 3, 1.1f, 9.3f),
    every(33, 4, 22, 3, 1.05f, 12.0f),
    rearm(33, 103, 3, 2.1f),

    every(34, 1, 21, 4, 1.15f, 1.4f),
    every(34, 2, 21, 8, 1.45f, 7.3f),
    every(34, 3, 23, 4, 1.15f, 8.6f),
    every(34, 4, 22, 4, 1.1f, 11.2f),
    rearm(34, 103, 4, 2.2f),

    every(35, 1, 1021, 5, 1.2f, 1.4f),
    every(35, 2, 1021, 9, 1.5f, 8.3f),
    everyAt(35, 3, 1021, 5, 1.2f, 7.9f, {1200, 340}),
    every(35, 4, 1023, 5, 1.2f, 9.3f),
    every(35, 5, 22, 5, 1.15f, 10.4f),
    now(35, 1103, 6, {1400, 100}, 1.75f),

    every(41, 1, 31, 1, 1.0f, 2.2f),
    every(41, 2, 31, 1, 1.0f, 2.3f),
    every(41, 3, 33, 1, 0.8f, 20.0f),
    now(41, 104, 1, {1400, 400}, 0.95f),

    every(42, 1, 31, 2, 1.05f, 2.1f),
    every(42, 2, 31, 2, 1.05f, 2.2f),
    every(42, 3, 33, 2, 0.85f, 16.0f),
    every(42, 4, 32, 2, 1.05f, 11.0f),
    rearm(42, 104, 2, 1.0f),

    every(43, 1, 31, 3, 1.1f, 2.0f),
    every(43, 2, 31, 7, 1.4f, 2.1f),
    every(43, 3, 33, 3, 0.9f, 13.0f),
    every(43, 4, 32, 3, 1.1f, 10.2f),
    rearm(43, 104, 3, 1.05f),

    every(44, 1, 31, 4, 1.15f, 1.9f),
    every(44, 2, 31, 4, 1.15f, 2.0f),
    every(44, 3, 31, 8, 1.45f, 3.9f),
    every(44, 4, 33, 4, 0.95f, 11.0f),
    every(44, 5, 32, 4, 1.15f, 9.4f),
    rearm(44, 104, 4, 1.1f),

    every(45, 1, 1031, 5, 1.2f, 1.8f),
    every(45, 2, 1031, 9, 1.5f, 1.9f),
    every(45, 3, 1033, 5, 1.0f, 10.0f),
    every(45, 4, 1033, 5, 1.0f, 16.0f),
    every(45, 5, 32, 5, 1.2f, 8.6f),
    now(45, 1104, 6, {1800, 400}, 1.2f),
};

// Time attack, wave 10 × mode + phase; the boss comes once, with phase 1.
constexpr std::array kTimeAttackWaves{
    every(11, 1, 1, 1, 1.0f, 2.0f),
    every(11, 2, 1, 4, 1.25f, 21.0f),
    now(11, 101, 2, {1400, 173}, 1.95f),
    every(12, 1, 1, 1, 1.0f, 1.8f),
    every(12, 2, 1, 4, 1.25f, 6.5f),
    every(12, 3, 3, 1, 1.0f, 15.0f),
    every(13, 1, 1, 2, 1.05f, 1.6f),
    every(13, 2, 1, 5, 1.3f, 7.5f),
    every(13, 3, 3, 2, 1.05f, 13.0f),
    every(13, 4, 2, 2, 1.0f, 16.0f),
    every(14, 1, 1, 3, 1.1f, 1.4f),
    every(14, 2, 1, 6, 1.35f, 8.5f),
    every(14, 3, 3, 3, 1.1f, 11.0f),
    every(14, 4, 2, 3, 1.05f, 13.0f),

    every(21, 1, 1001, 2, 1.0f, 1.5f),
    every(21, 2, 1001, 5, 1.25f, 16.2f),
    every(21, 3, 1003, 2, 1.0f, 13.6f),
    now(21, 1101, 5, {1400, 173}, 1.6f),
    every(22, 1, 1001, 2, 1.0f, 1.4f),
    every(22, 2, 1001, 5, 1.25f, 13.2f),
    every(22, 3, 1003, 2, 1.0f, 11.6f),
    every(22, 4, 2, 2, 1.0f, 15.0f),
    every(23, 1, 1001, 3, 1.05f, 1.3f),
    every(23, 2, 1001, 6, 1.3f, 10.2f),
    every(23, 3, 1003, 3, 1.05f, 9.6f),
    every(23, 4, 1003, 6, 1.3f, 14.0f),
    every(23, 5, 2, 3, 1.05f, 12.0f),
    every(24, 1, 1001, 4, 1.1f, 1.2f),
    every(24, 2, 1001, 7, 1.35f, 7.2f),
    every(24, 3, 1003, 4, 1.1f, 7.6f),
    every(24, 4, 1003, 4, 1.1f, 10.0f),
    every(24, 5, 2, 4, 1.1f, 9.0f),

    every(31, 1, 11, 1, 1.0f, 1.8f),
    every(31, 2, 11, 4, 1.25f, 12.0f),
    now(31, 102, 2, {1800, 400}, 2.1f),
    every(32, 1, 11, 1, 1.0f, 1.9f),
    every(32, 2, 11, 1, 1.0f, 2.0f),
    every(32, 3, 14, 1, 0.9f, 12.0f),
    every(33, 1, 11, 2, 1.05f, 1.8f),
    every(33, 2, 11, 2, 1.05f, 1.9f),
    every(33, 3, 14, 2, 0.95f, 9.0f),
    every(33, 4, 12, 2, 1.0f, 14.0f),
    every(34, 1, 11, 3, 1.1f, 1.7f),
    every(34, 2, 11, 6, 1.35f, 1.8f),
    every(34, 3, 14, 3, 1.0f, 6.0f),
    every(34, 4, 12, 3, 1.05f, 11.0f),

    every(41, 1, 1011, 2, 1.0f, 2.0f),
    every(41, 2, 1011, 2, 1.0f, 1.9f),
    every(41, 3, 1014, 2, 1.0f, 21.0f),
    now(41, 1102, 5, {1800, 400}, 1.7f),
    every(42, 1, 1011, 2, 1.0f, 1.9f),
    every(42, 2, 1011, 2, 1.0f, 1.8f),
    every(42, 3, 1014, 2, 1.0f, 15.0f),
    every(42, 4, 12, 2, 1.0f, 17.0f),
    every(43, 1, 1011, 3, 1.05f, 1.8f),
    every(43, 2, 1011, 3, 1.05f, 1.7f),
    every(43, 3, 1011, 6, 1.3f, 18.0f),
    every(43, 4, 1014, 3, 1.05f, 11.0f),
    every(43, 5, 12, 3, 1.05f, 14.0f),
    every(44, 1, 1011, 4, 1.1f, 1.7f),
    every(44, 2, 1011, 7, 1.35f, 1.6f),
    every(44, 3, 1014, 4, 1.1f, 8.0f),
    every(44, 4, 1014, 7, 1.35f, 16.0f),
    every(44, 5, 12, 4, 1.1f, 11.0f),

    every(51, 1, 21, 1, 1.0f, 2.0f),
    every(51, 2, 21, 4, 1.25f, 4.5f),
    now(51, 103, 2, {1400, 100}, 1.95f),
    every(52, 1, 21, 1, 1.0f, 1.8f),
    every(52, 2, 21, 4, 1.25f, 4.8f),
    every(52, 3, 23, 1, 1.0f, 12.0f),
    every(53, 1, 21, 2, 1.05f, 1.6f),
    every(53, 2, 21, 5, 1.3f, 5.1f),
    every(53, 3, 23, 2, 1.05f, 10.0f),
    every(53, 4, 22, 2, 1.0f, 12.0f),
    every(54, 1, 21, 3, 1.1f, 1.4f),
    every(54, 2, 21, 6, 1.35f, 5.4f),
    every(54, 3, 23, 3, 1.1f, 8.0f),
    every(54, 4, 22, 3, 1.05f, 11.0f),

    every(61, 1, 1021, 2, 1.0f, 1.9f),
    every(61, 2, 1021, 5, 1.25f, 4.3f),
    every(61, 3, 1023, 2, 1.0f, 13.0f),
    now(61, 1103, 5, {1400, 100}, 1.6f),
    every(62, 1, 1021, 2, 1.0f, 1.7f),
    every(62, 2, 1021, 5, 1.25f, 4.8f),
    every(62, 3, 1023, 2, 1.0f, 10.0f),
    every(62, 4, 22, 2, 1.0f, 14.2f),
    every(63, 1, 1021, 3, 1.05f, 1.5f),
    every(63, 2, 1021, 6, 1.3f, 5.1f),
    everyAt(63, 3, 1021, 3, 1.05f, 2.0f, {1200, 123}),
    every(63, 4, 1023, 3, 1.05f, 7.0f),
    every(63, 5, 22, 3, 1.05f, 11.2f),
    every(64, 1, 1021, 4, 1.1f, 1.3f),
    every(64, 2, 1021, 7, 1.35f, 5.4f),
    every(64, 3, 1023, 4, 1.1f, 6.0f),
    every(64, 4, 1023, 4, 1.1f, 9.0f),
    every(64, 5, 22, 4, 1.1f, 8.2f),

    every(71, 1, 31, 1, 1.0f, 2.8f),
    every(71, 2, 31, 1, 1.0f, 2.5f),
    every(71, 3, 33, 1, 0.8f, 21.0f),
    now(71, 104, 2, {1400, 400}, 1.0f),
    every(72, 1, 31, 1, 1.0f, 2.6f),
    every(72, 2, 31, 1, 1.0f, 2.3f),
    every(72, 3, 33, 1, 0.8f, 18.0f),
    every(72, 4, 32, 1, 1.0f, 13.0f),
    every(73, 1, 31, 2, 1.05f, 2.4f),
    every(73, 2, 31, 5, 1.3f, 2.1f),
    every(73, 3, 33, 2, 0.85f, 15.0f),
    every(73, 4, 32, 2, 1.05f, 11.0f),
    every(74, 1, 31, 6, 1.35f, 2.2f),
    every(74, 2, 31, 6, 1.35f, 1.9f),
    every(74, 3, 33, 3, 0.9f, 12.0f),
    every(74, 4, 32, 3, 1.1f, 9.0f),

    every(81, 1, 1031, 2, 1.0f, 2.2f),
    every(81, 2, 1031, 5, 1.25f, 4.0f),
    every(81, 3, 1033, 2, 0.8f, 18.0f),
    now(81, 1104, 5, {1400, 400}, 1.05f),
    every(82, 1, 1031, 2, 1.0f, 2.0f),
    every(82, 2, 1031, 5, 1.25f, 3.7f),
    every(82, 3, 1033, 2, 0.8f, 15.0f),
    every(82, 4, 32, 3, 1.0f, 11.0f),
    every(83, 1, 1031, 3, 1.05f, 1.8f),
    every(83, 2, 1031, 6, 1.3f, 3.4f),
    every(83, 3, 1031, 3, 1.05f, 2.2f),
    every(83, 4, 1033, 3, 0.85f, 12.0f),
    every(83, 5, 32, 3, 1.05f, 9.0f),
    every(84, 1, 1031, 7, 1.35f, 1.6f),
    every(84, 2, 1031, 7, 1.35f, 3.1f),
    every(84, 3, 1033, 4, 0.9f, 9.0f),
    every(84, 4, 1033, 4, 0.9f, 14.0f),
    every(84, 5, 32, 4, 1.1f, 7.0f),
};

// The tower: every entry of floor f has level 2f + 4 and a scale by its kind alone.
constexpr int floorLevel(int floor) {
    // Floor 1 gives level 6, floor 10 gives 24 and floor 50 gives 104. The floor's boss gets the
    // same level as its ordinary monsters, so a change here moves the difficulty of the whole
    // tower at once.
    return 2 * floor + 4;
}

// Pairs a kind with its size in the tower. In the other two modes the scale is written in each row
// and grows with the level; here a kind keeps one size on all floors.
struct KindScale {
    int kind;
    float scale;
};
// Covers the same 20 kinds as kSpawnPoints, and a new tower kind belongs in both. The two differ
// when a row is forgotten: a missing point fails the build, while a missing scale goes unnoticed
// and the monster appears at 1.0.
constexpr std::array kTowerScales{
    KindScale{14, 0.95f},   KindScale{2, 1.0f},     KindScale{12, 1.0f},    KindScale{22, 1.0f},
    KindScale{32, 1.0f},    KindScale{33, 1.0f},    KindScale{1, 1.1f},     KindScale{23, 1.1f},
    KindScale{1014, 1.1f},  KindScale{1033, 1.1f},  KindScale{3, 1.15f},    KindScale{11, 1.15f},
    KindScale{31, 1.15f},   KindScale{21, 1.2f},    KindScale{1001, 1.25f}, KindScale{1003, 1.25f},
    KindScale{1011, 1.25f}, KindScale{1021, 1.25f}, KindScale{1023, 1.25f}, KindScale{1031, 1.25f},
};

// Same front-to-back search as pointOf: kind 14 gives 0.95 and kind 1021 gives 1.25.
constexpr float towerScaleOf(int kind) {
    for (const KindScale& row : kTowerScales) {
        if (row.kind == kind) return row.scale;
    }
    // Unlike the empty point, this fallback is a valid value, so no later check can tell it from a
    // scale of 1.0 that was meant.
    return 1.0f;
}

// A tower row names only floor, node, kind and interval; the rest is derived. climb(10, 3, 1011,
// 1.9f) becomes wave 10, node 3, interval 1.9, level 24, point {1200, 340} and scale 1.25.
constexpr WaveEntry climb(int floor, int node, int kind, float interval) {
    // The floor number itself is stored as the wave, without the factor of ten of the other modes.
    // Monster02 also sets these rows apart: GameScene::monster02 fills the stats through
    // loadMonster02Data, where monster uses loadMonsterData.
    return {floor,         node,
            interval,      Spawner::Monster02,
            kind,          floorLevel(floor),
            pointOf(kind), towerScaleOf(kind)};
}
// Only the point is replaced; level and scale still come from the floor and the kind. The one row
// that uses it is node 5 of floor 30, where kind 1003 enters at {1100, 173} in place of {1200,
// 173}, at level 64 and scale 1.25.
constexpr WaveEntry climbAt(int floor, int node, int kind, float interval, gn::Vec2 at) {
    return {floor, node, interval, Spawner::Monster02, kind, floorLevel(floor), at, towerScaleOf(kind)};
}
// Takes its scale from the row, because the boss kinds are absent from kTowerScales and would all
// come out at 1.0. The same boss can so differ by floor: kind 104 stands at 1.0 on floor 10 and at
// 1.1 on floor 32.
constexpr WaveEntry floorBoss(int floor, int kind, gn::Vec2 at, float scale) {
    return {floor, 0, 0, Spawner::Monster02, kind, floorLevel(floor), at, scale};
}

// Spelled out: a deduced array this long passes clang's default bracket depth.
constexpr std::array<WaveEntry, 270> kTowerWaves{
    climb(1, 1, 1, 1.7f),
    climb(1, 2, 1, 2.4f),
    climb(1, 3, 1, 3.7f),
    climb(1, 4, 11, 4.2f),
    climb(1, 5, 11, 5.0f),
    climb(2, 1, 11, 1.8f),
    climb(2, 2, 11, 2.1f),
    climb(2, 3, 11, 3.5f),
    climb(2, 4, 11, 4.2f),
    climb(2, 5, 3, 13.0f),
    floorBoss(2, 101, {1400, 173}, 1.85f),
    climb(3, 1, 1, 1.8f),
    climb(3, 2, 1, 6.8f),
    climb(3, 3, 11, 3.8f),
    climb(3, 4, 11, 8.8f),
    climb(3, 5, 3, 12.0f),
    climb(4, 1, 2, 3.0f),
    climb(4, 2, 2, 4.5f),
    climb(4, 3, 1, 2.2f),
    climb(4, 4, 1, 3.2f),
    climb(4, 5, 1, 4.2f),
    climb(5, 1, 1, 1.8f),
    climb(5, 2, 1, 2.2f),
    climb(5, 3, 1, 4.2f),
    climb(5, 4, 3, 4.8f),
    climb(5, 5, 14, 10.0f),
    floorBoss(5, 102, {1800, 400}, 2.05f),
    climb(6, 1, 3, 1.7f),
    climb(6, 2, 3, 2.4f),
    climb(6, 3, 3, 3.6f),
    climb(6, 4, 14, 6.8f),
    climb(6, 5, 14, 9.6f),
    climb(7, 1, 1, 1.5f),
    climb(7, 2, 1, 2.0f),
    climb(7, 3, 11, 2.4f),
    climb(7, 4, 11, 3.6f),
    climb(7, 5, 14, 7.0f),
    floorBoss(7, 103, {1400, 100}, 1.85f),
    climb(8, 1, 1, 1.2f),
    climb(8, 2, 1, 1.5f),
    climb(8, 3, 1, 1.8f),
    climb(8, 4, 1, 2.1f),
    climb(8, 5, 1, 2.4f),
    climb(9, 1, 11, 1.5f),
    climb(9, 2, 11, 1.8f),
    climb(9, 3, 11, 2.1f),
    climb(9, 4, 12, 3.0f),
    climb(9, 5, 12, 4.5f),
    climb(10, 1, 1001, 1.5f),
    climb(10, 2, 1001, 2.8f),
    climb(10, 3, 1011, 1.9f),
    climb(10, 4, 1011, 3.2f),
    climb(10, 5, 1014, 7.0f),
    floorBoss(10, 104, {1400, 400}, 1.0f),
    climb(11, 1, 11, 1.8f),
    climb(11, 2, 11, 2.4f),
    climb(11, 3, 11, 3.2f),
    climb(11, 4, 11, 4.0f),
    climb(11, 5, 11, 4.3f),
    climb(12, 1, 1, 1.6f),
    climb(12, 2, 1, 2.6f),
    climb(12, 3, 1, 4.2f),
    climb(12, 4, 14, 4.5f),
    climb(12, 5, 14, 7.0f),
    floorBoss(12, 103, {1400, 100}, 1.95f),
    climb(13, 1, 14, 3.1f),
    climb(13, 2, 14, 4.3f),
    climb(13, 3, 14, 5.5f),
    climb(13, 4, 3, 7.2f),
    climb(13, 5, 3, 12.3f),
    climb(14, 1, 22, 3.0f),
    climb(14, 2, 22, 4.5f),
    climb(14, 3, 21, 2.6f),
    climb(14, 4, 21, 3.2f),
    climb(14, 5, 21, 4.6f),
    climb(15, 1, 11, 1.8f),
    climb(15, 2, 11, 2.2f),
    climb(15, 3, 11, 3.8f),
    climb(15, 4, 21, 5.2f),
    climb(15, 5, 21, 7.1f),
    floorBoss(15, 101, {1400, 173}, 1.95f),
    climb(16, 1, 3, 2.1f),
    climb(16, 2, 3, 3.8f),
    climb(16, 3, 3, 4.7f),
    climb(16, 4, 3, 5.9f),
    climb(16, 5, 23, 8.0f),
    climb(17, 1, 21, 2.1f),
    climb(17, 2, 21, 4.0f),
    climb(17, 3, 21, 5.8f),
    climb(17, 4, 23, 7.0f),
    climb(17, 5, 23, 11.0f),
    floorBoss(17, 104, {1400, 400}, 1.03f),
    climb(18, 1, 3, 2.1f),
    climb(18, 2, 3, 3.4f),
    climb(18, 3, 3, 4.6f),
    climb(18, 4, 23, 8.2f),
    climb(18, 5, 23, 11.1f),
    climb(19, 1, 32, 3.0f),
    climb(19, 2, 32, 4.5f),
    climb(19, 3, 1, 2.6f),
    climb(19, 4, 1, 3.8f),
    climb(19, 5, 3, 6.1f),
    climb(20, 1, 1001, 2.4f),
    climb(20, 2, 1001, 3.8f),
    climb(20, 3, 1014, 7.0f),
    climb(20, 4, 1014, 12.0f),
    climb(20, 5, 1031, 9.0f),
    floorBoss(20, 102, {1800, 400}, 2.1f),
    climb(21, 1, 11, 1.8f),
    climb(21, 2, 11, 2.0f),
    climb(21, 3, 23, 7.0f),
    climb(21, 4, 23, 9.6f),
    climb(21, 5, 2, 11.0f),
    climb(22, 1, 21, 2.0f),
    climb(22, 2, 21, 3.6f),
    climb(22, 3, 14, 5.2f),
    climb(22, 4, 14, 6.8f),
    climb(22, 5, 14, 8.4f),
    floorBoss(22, 101, {1400, 173}, 2.1f),
    climb(23, 1, 11, 1.5f),
    climb(23, 2, 11, 2.8f),
    climb(23, 3, 31, 3.2f),
    climb(23, 4, 31, 4.7f),
    climb(23, 5, 12, 11.0f),
    climb(24, 1, 2, 3.0f),
    climb(24, 2, 2, 4.5f),
    climb(24, 3, 32, 9.0f),
    climb(24, 4, 31, 1.9f),
    climb(24, 5, 31, 2.4f),
    climb(25, 1, 31, 1.8f),
    climb(25, 2, 31, 2.2f),
    climb(25, 3, 23, 4.2f),
    climb(25, 4, 23, 6.0f),
    climb(25, 5, 23, 9.0f),
    floorBoss(25, 104, {1400, 400}, 1.06f),
    climb(26, 1, 3, 2.1f),
    climb(26, 2, 3, 3.4f),
    climb(26, 3, 3, 4.7f),
    climb(26, 4, 33, 7.6f),
    climb(26, 5, 22, 11.0f),
    climb(27, 1, 31, 1.5f),
    climb(27, 2, 31, 2.0f),
    climb(27, 3, 31, 2.4f),
    climb(27, 4, 14, 7.0f),
    climb(27, 5, 14, 9.0f),
    floorBoss(27, 102, {1800, 400}, 2.2f),
    climb(28, 1, 11, 1.2f),
    climb(28, 2, 11, 2.7f),
    climb(28, 3, 31, 5.5f),
    climb(28, 4, 33, 5.9f),
    climb(28, 5, 32, 11.0f),
    climb(29, 1, 12, 3.0f),
    climb(29, 2, 12, 4.5f),
    climb(29, 3, 32, 9.0f),
    climb(29, 4, 21, 1.7f),
    climb(29, 5, 21, 2.4f),
    climb(30, 1, 1011, 2.1f),
    climb(30, 2, 1011, 3.6f),
    climb(30, 3, 1031, 4.1f),
    climb(30, 4, 1031, 5.6f),
    climbAt(30, 5, 1003, 10.0f, {1100, 173}),
    floorBoss(30, 103, {1400, 100}, 2.1f),
    climb(31, 1, 1, 1.8f),
    climb(31, 2, 1, 2.1f),
    climb(31, 3, 14, 3.7f),
    climb(31, 4, 33, 7.8f),
    climb(31, 5, 2, 9.0f),
    climb(32, 1, 3, 2.0f),
    climb(32, 2, 1003, 2.6f),
    climb(32, 3, 14, 5.0f),
    climb(32, 4, 1014, 8.2f),
    climb(32, 5, 32, 7.0f),
    floorBoss(32, 104, {1400, 400}, 1.1f),
    climb(33, 1, 23, 2.2f),
    climb(33, 2, 23, 3.8f),
    climb(33, 3, 23, 4.7f),
    climb(33, 4, 33, 8.3f),
    climb(33, 5, 12, 9.0f),
    climb(34, 1, 22, 2.8f),
    climb(34, 2, 22, 4.2f),
    climb(34, 3, 32, 8.4f),
    climb(34, 4, 1003, 4.2f),
    climb(34, 5, 1014, 7.1f),
    climb(35, 1, 21, 1.8f),
    climb(35, 2, 21, 2.2f),
    climb(35, 3, 1021, 4.2f),
    climb(35, 4, 1014, 6.5f),
    climb(35, 5, 12, 7.0f),
    floorBoss(35, 102, {1800, 400}, 2.3f),
    climb(36, 1, 31, 2.1f),
    climb(36, 2, 31, 3.0f),
    climb(36, 3, 33, 6.2f),
    climb(36, 4, 33, 9.3f),
    climb(36, 5, 22, 9.0f),
    climb(37, 1, 21, 2.1f),
    climb(37, 2, 1021, 3.6f),
    climb(37, 3, 11, 1.2f),
    climb(37, 4, 1023, 7.4f),
    climb(37, 5, 2, 7.0f),
    floorBoss(37, 103, {1400, 100}, 2.2f),
    climb(38, 1, 31, 1.2f),
    climb(38, 2, 31, 1.5f),
    climb(38, 3, 31, 1.8f),
    climb(38, 4, 31, 2.1f),
    climb(38, 5, 32, 9.0f),
    climb(39, 1, 12, 2.8f),
    climb(39, 2, 12, 4.2f),
    climb(39, 3, 32, 8.4f),
    climb(39, 4, 1031, 4.8f),
    climb(39, 5, 1023, 7.6f),
    climb(40, 1, 1014, 4.2f),
    climb(40, 2, 1014, 5.6f),
    climb(40, 3, 1023, 7.2f),
    climb(40, 4, 1033, 9.6f),
    climb(40, 5, 22, 7.0f),
    floorBoss(40, 101, {1400, 173}, 1.85f),
    climb(41, 1, 1011, 1.5f),
    climb(41, 2, 1011, 1.9f),
    climb(41, 3, 21, 2.3f),
    climb(41, 4, 1021, 2.9f),
    climb(41, 5, 2, 6.0f),
    climb(42, 1, 14, 2.8f),
    climb(42, 2, 1014, 3.6f),
    climb(42, 3, 23, 5.2f),
    climb(42, 4, 1023, 7.8f),
    climb(42, 5, 12, 5.0f),
    floorBoss(42, 1103, {1400, 100}, 1.75f),
    climb(43, 1, 1001, 1.1f),
    climb(43, 2, 1001, 1.6f),
    climb(43, 3, 21, 3.2f),
    climb(43, 4, 1021, 4.9f),
    climb(43, 5, 22, 6.0f),
    climb(44, 1, 2, 2.8f),
    climb(44, 2, 12, 4.2f),
    climb(44, 3, 32, 8.4f),
    climb(44, 4, 32, 12.6f),
    climb(44, 5, 1033, 6.6f),
    climb(45, 1, 31, 1.3f),
    climb(45, 2, 1031, 1.9f),
    climb(45, 3, 1023, 4.1f),
    climb(45, 4, 1033, 5.3f),
    climb(45, 5, 32, 5.0f),
    floorBoss(45, 1101, {1400, 173}, 1.75f),
    climb(46, 1, 21, 1.5f),
    climb(46, 2, 1021, 2.2f),
    climb(46, 3, 31, 3.6f),
    climb(46, 4, 1031, 4.2f),
    climb(46, 5, 2, 6.0f),
    climb(47, 1, 3, 1.8f),
    climb(47, 2, 1003, 2.6f),
    climb(47, 3, 1003, 3.4f),
    climb(47, 4, 1033, 6.6f),
    climb(47, 5, 22, 5.0f),
    floorBoss(47, 1102, {1800, 460}, 1.7f),
    climb(48, 1, 33, 3.6f),
    climb(48, 2, 33, 5.2f),
    climb(48, 3, 1033, 8.7f),
    climb(48, 4, 1033, 11.9f),
    climb(48, 5, 12, 6.0f),
    climb(49, 1, 12, 2.8f),
    climb(49, 2, 22, 4.2f),
    climb(49, 3, 32, 8.4f),
    climb(49, 4, 32, 12.6f),
    climb(49, 5, 1023, 5.4f),
    climb(50, 1, 1021, 1.5f),
    climb(50, 2, 1031, 2.1f),
    climb(50, 3, 1014, 4.8f),
    climb(50, 4, 1033, 6.8f),
    climb(50, 5, 22, 5.0f),
    floorBoss(50, 1104, {1400, 400}, 1.2f),
};

// A wave's rows are together, its direct call after its nodes, and its nodes run 1 to n.
template <std::size_t N>
constexpr bool wellFormed(const std::array<WaveEntry, N>& table) {
    for (std::size_t i = 0; i < N; ++i) {
        const WaveEntry& row = table[i];
        // The test for i == 0 has to come first. It keeps table[i - 1] from being read before the
        // start of the array, here and in the lines below, which look back only when this is
        // false.
        const bool firstOfWave = i == 0 || table[i - 1].wave != row.wave;
        if (!firstOfWave && table[i - 1].wave > row.wave) return false;
        // This also limits a wave to one direct call, because a second one would follow a row with
        // node 0. After rearm(12, ...) the next row has to belong to another wave.
        if (!firstOfWave && table[i - 1].node == 0) return false;  // a direct call ends its wave
        // Wave 14 runs 1, 2, 3, 4 and then 0. A wave that starts at node 2, skips a number or
        // repeats one differs from the expected value and fails on the next line.
        const int expectedNode = firstOfWave ? 1 : table[i - 1].node + 1;
        // Node 0 is let through because a direct call has no place in the count; the lines around
        // this one decide where it may stand.
        if (row.node != 0 && row.node != expectedNode) return false;
        // A wave cannot consist of a direct call alone: at least node 1 must come before the boss.
        if (row.node == 0 && firstOfWave) return false;
        // With at most five nodes and one direct call after them, a wave has no more than six
        // rows. Floor 2 of the tower reaches that limit.
        if (row.node > 5 || row.level < 1 || row.kind < 1) return false;
        // Compares two conditions, so it fails in both directions: a repeating node with interval
        // 0, and a direct call that carries an interval.
        if ((row.node == 0) != (row.interval == 0)) return false;
        // Catches a kind that pointOf did not find. The price is that the empty point can never be
        // used as a real entry point, except in a re-arm row, where no point is read.
        if (row.spawner != Spawner::Boss && row.at == gn::Vec2{}) return false;
    }
    return true;
}
// A row that breaks a rule stops the build. The check yields only true or false, so a failure
// points to the table and not to the row.
static_assert(wellFormed(kMainModeWaves));
// The rules are the same for all tables. That the boss of time attack comes only with phase 1, as
// in waves 11, 21 and 31, is a matter of the data and is not checked here.
static_assert(wellFormed(kTimeAttackWaves));
// The length of 270 is written by hand: 50 floors of 5 nodes make 250 rows, and the 20 floors
// ending in 0, 2, 5 or 7 add a boss each. A new row needs a higher count, or the initializer does
// not compile.
static_assert(wellFormed(kTowerWaves));

}  // namespace

// The view points into a constant array that lives as long as the program, so it can be kept and
// copied freely and nothing has to be released.
std::span<const WaveEntry> mainModeWaves() {
    return kMainModeWaves;
}
// Wave numbers mean something only together with their table. Number 11 is stage 1, sub-stage 1 in
// the main mode, mode 1, phase 1 here, and floor 11 in the tower, so the caller has to pair the
// right table with the number it passes to waveRows.
std::span<const WaveEntry> timeAttackWaves() {
    return kTimeAttackWaves;
}
// Looked up by the plain floor number, 1 to 50.
std::span<const WaveEntry> towerWaves() {
    return kTowerWaves;
}

// Returns a part of the given table without copying, so the result is valid only as long as the
// table behind it. Wave 12 of the main mode gives four rows: nodes 1 to 3 and the re-arm of the
// boss.
std::span<const WaveEntry> waveRows(std::span<const WaveEntry> table, int wave) {
    // Searches from the front and does not need the waves in ascending order. For a wave that is
    // not in the table, such as 16 in the main mode, it stops at the end.
    const auto first =
        std::find_if(table.begin(), table.end(), [wave](const WaveEntry& row) { return row.wave == wave; });
    // Starts at the first match and not at the beginning, where a row of another wave would end
    // the search at once. It stops at the first row of a different wave, so rows of the same wave
    // further on would be left out.
    const auto last =
        std::find_if(first, table.end(), [wave](const WaveEntry& row) { return row.wave != wave; });
    // For an unknown wave both ends are the table's end and the result is empty, so a caller that
    // loops over it simply does nothing.
    return {first, last};
}

}  // namespace gravenook
