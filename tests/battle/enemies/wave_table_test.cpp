// The waves of the three modes, read back from the running spawners: every wave of the main
// mode, every time-attack phase and every tower floor is started, each spawner node is let run
// alone to its first spawn, and the monster it launched (kind, level by its stats, point,
// scale) and the time it took are checked against the rules the waves are built by; a few
// rows are checked number by number. A new wave replaces the old one's timers.
#include "battle/enemies/EnemyTestSupport.h"
#include "battle/enemies/WaveTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace gravenook::test {
namespace {

// Turns seconds into arguments for `stepFrames`, so the timing checks rest on the engine stepping
// sixty frames for a second.
constexpr int kFrameRate = 60;

// A copy of what was launched, taken by value, because `readWave` gives the pool entry back before
// the tests look at it.
struct Spawned {
    int kind = 0;
    std::vector<int> levels;  // the levels whose stat rows match the monster's stats
    gn::Vec2 at;
    float scale = 0.0f;
    bool rearmed = false;  // the boss on the field took the call, no new entry
};

struct NodeReading {
    // Counted from 1, so node 1 is `gp_spawner[0]`. `RowCase` uses 0 for the call `startMonster`
    // makes itself.
    int node = 0;
    Spawned spawn;
    int frames = 0;  // from the start of the wave to the first spawn
};

struct WaveReading {
    // In rising node order. A node that runs but launches nothing within the time limit has no
    // entry here.
    std::vector<NodeReading> nodes;
    // The monster `startMonster` launches or re-arms itself, before a frame has run. Empty when it
    // does neither.
    std::optional<Spawned> direct;
    // Counted right after the start. The tests compare it with `nodes.size()`, so a running node
    // that launches nothing, or two monsters at once, shows up as a mismatch.
    int runningNodes = 0;
};

using StatFill = void (*)(MonsterStatBlock&, int, int);

// The stat rows of the level a monster was launched at (traps may share rows across levels).
// A boss's health is left out: time attack raises it by the map.
std::vector<int> levelsOf(const Enemy& enemy, StatFill fill) {
    // Tries each level in turn and keeps all that match. The limit of 120 lies above the highest
    // level the tests ask for, 104 on tower floor 50. The comparison of the floats is exact, so it
    // needs the enemy to carry the row's values unchanged.
    std::vector<int> levels;
    for (int level = 1; level <= 120; ++level) {
        // A fresh block for each level, so no value of the row before can pass for one of this
        // row.
        MonsterStatBlock block;
        fill(block, enemy.gi_kind, level);
        const bool hpMatches = isBossKind(enemy.gi_kind) || block.gf_monHp == enemy.gf_maxHp;
        if (hpMatches && block.gf_monAttack == enemy.gf_attackBase && block.gf_monExp == enemy.gf_exp &&
            block.gf_monScore == enemy.gf_score && block.gf_monRange == enemy.gf_range) {
            levels.push_back(level);
        }
    }
    return levels;
}

// Asks whether the level is among the matches, not whether it is the one match, since several
// levels may share a row.
bool hasLevel(const Spawned& spawn, int level) {
    return std::find(spawn.levels.begin(), spawn.levels.end(), level) != spawn.levels.end();
}

class WaveTableTest : public EnemyTest {
protected:
    // Null until `buildMode` runs, so each test calls that before anything else here.
    GameScene* scene = nullptr;
    // Has to be the stat table of the mode that was built. With the wrong one, `levelsOf` would
    // compare a tower monster with the rows of the other modes and the level checks would mean
    // nothing.
    StatFill fill = &gravenook::loadMonsterData;

    void buildMode(int mode) {
        scene = build(mode);
        fill = BattleMode(mode).isTower() ? &gravenook::loadMonster02Data : &gravenook::loadMonsterData;
    }

    // Entries are told apart by address. A pool entry that is freed and launched again has the
    // same address, so callers compare two of these sets to find what is new.
    std::set<const Enemy*> active() const {
        std::set<const Enemy*> entries;
        for (const auto& enemy : scene->gv_enemies) {
            if (enemy->gb_active) entries.insert(enemy.get());
        }
        return entries;
    }

    // Takes the launch point from `gt_spawn`, not the present position. `rearmed` starts as false;
    // `readWave` sets it when a boss already on the field took the call.
    Spawned read(const Enemy& enemy) const {
        return {enemy.gi_kind, levelsOf(enemy, fill), enemy.gt_spawn, enemy.gf_scale, false};
    }

    // Gives back every entry that is not in `keep`.
    void freeAllBut(const std::set<const Enemy*>& keep) {
        // Walks the pool itself, so an empty `keep` clears the whole field.
        for (const auto& enemy : scene->gv_enemies) {
            if (enemy->gb_active && !keep.count(enemy.get())) enemy->death();
        }
    }

    // A node counts once however many actions it runs.
    int running() const {
        int nodes = 0;
        for (const auto& node : scene->gp_spawner) nodes += node->getNumberOfRunningActions() > 0 ? 1 : 0;
        return nodes;
    }

    // Starts the wave the scene's counters select and reads it back, node by node.
    WaveReading readWave() {
        // The wave is started up to six times: once for the direct call and the count of running
        // nodes, then once for each of the five nodes. Each start sets the timers back, so each
        // node is timed from zero.
        WaveReading reading;
        // Whatever stands on the field now, such as a stage boss placed by the test, is kept
        // through the whole reading. Anything else that appears counts as launched by the wave.
        const std::set<const Enemy*> before = active();
        const Enemy* boss = nullptr;
        for (const Enemy* enemy : before) {
            if (enemy->gb_boss) boss = enemy;
        }
        // A re-armed boss keeps its pool entry, so the set of active entries does not change. Its
        // scale and full health are noted before the start to make the call visible.
        const float bossScaleBefore = boss ? boss->gf_scale : 0.0f;
        const float bossHpBefore = boss ? boss->gf_maxHp : 0.0f;

        scene->startMonster();
        // No frame has run yet, so a new entry here can't come from a spawner's timer.
        for (const Enemy* enemy : active()) {
            if (!before.count(enemy)) reading.direct = read(*enemy);
        }
        // Looked at just when no new entry came. A change in either value is enough.
        if (!reading.direct && boss &&
            (boss->gf_scale != bossScaleBefore || boss->gf_maxHp != bossHpBefore)) {
            reading.direct = read(*boss);
            reading.direct->rearmed = true;
        }
        // Has to be read before the loop below, which stops the other nodes.
        reading.runningNodes = running();
        // Brings the field back to `before`, which the size comparison in the loop depends on.
        freeAllBut(before);

        for (int node = 1; node <= 5; ++node) {
            // Restarts all five timers. The direct monster comes again too and is dropped at once,
            // so it is not taken for this node's.
            scene->startMonster();
            freeAllBut(before);
            gn::Node* mine = scene->gp_spawner[static_cast<std::size_t>(node - 1)].get();
            // A node without an entry in this wave stays idle and gets no reading.
            if (mine->getNumberOfRunningActions() == 0) continue;
            for (const auto& other : scene->gp_spawner) {
                // With the others silent, a monster that appears can come from this node alone.
                if (other.get() != mine) other->stopAllActions();
            }
            // 22 s, or 1320 frames, leaves room beyond the slowest first spawn in the tests, which
            // is 21 s.
            for (int frame = 1; frame <= 22 * kFrameRate; ++frame) {
                engine.stepFrames(1);
                const std::set<const Enemy*> now = active();
                // Comparing sizes is enough while the kept monsters stay active: the set can then
                // grow only by a launch.
                if (now.size() == before.size()) continue;
                for (const Enemy* enemy : now) {
                    // Frames count from 1, so a monster that appears in the first step has taken
                    // one frame.
                    if (!before.count(enemy)) reading.nodes.push_back({node, read(*enemy), frame});
                }
                // The first spawn ends the node's run. Whether it repeats is tested in
                // `AnEntryRepeatsAtItsInterval`.
                break;
            }
            freeAllBut(before);
        }
        // The last node read would otherwise still run into the caller's next wave.
        for (const auto& node : scene->gp_spawner) node->stopAllActions();
        return reading;
    }

    // The stage boss of the main mode on the field, as sub-stage 1 left it.
    void placeStageBoss(int stage) { scene->monster(100 + stage, 1, 1400, 173, 1.8f); }
};

// Where each kind enters, as the waves have it.
gn::Vec2 pointOfKind(int kind) {
    struct Row {
        std::vector<int> kinds;
        gn::Vec2 at;
    };
    // The forms with 1000 added enter where their base kind does: 1014 at the point of 14.
    static const std::vector<Row> rows{
        {{1, 3, 14, 22, 1001, 1003, 1014}, {1200, 173}},
        {{2}, {1200, 223}},
        {{12}, {1200, 225}},
        {{11, 23, 31, 1011, 1023, 1031}, {1200, 340}},
        {{21, 1021}, {1000, 123}},
        {{32}, {1200, 520}},
        {{33, 1033}, {1100, 173}},
    };
    // A kind found in no row gets a default `Vec2` with no failure of its own, so a new kind needs
    // a row here.
    for (const Row& row : rows) {
        if (std::find(row.kinds.begin(), row.kinds.end(), kind) != row.kinds.end()) return row.at;
    }
    return {};
}

int framesOf(float seconds) {
    // Rounds, because a value such as 1.4f is not exact and cutting off the fraction could lose a
    // frame. 1.5 s gives 90 frames.
    return static_cast<int>(std::lround(seconds * kFrameRate));
}

// Allows two frames either way: 1.5 s passes from 88 to 92 frames.
void expectFirstSpawnNear(const NodeReading& reading, float seconds, const std::string& where) {
    EXPECT_NEAR(reading.frames, framesOf(seconds), 2) << where << " node " << reading.node;
}

// ---- the main mode

struct StageKinds {
    std::array<int, 3> kinds;  // first, second, third
};
// Indexed by stage less one in the main mode and by map less one in time attack. The tests raise
// just the first two kinds to the stronger form; the third stays as it is.
constexpr std::array<StageKinds, 4> kStageKinds{
    {{{1, 3, 2}}, {{11, 14, 12}}, {{21, 23, 22}}, {{31, 33, 32}}}};

// The scale at level 1, to which the test adds 0.05 for each further level. Kind 1014 at level 5
// comes to 0.85 + 4 * 0.05 = 1.05.
float mainBaseScale(int kind) {
    switch (kind) {
        case 2:
        case 14:
        case 1014:
            return 0.85f;
        case 12:
            return 0.9f;
        case 22:
            return 0.95f;
        case 33:
        case 1033:
            return 0.8f;
        default:
            return 1.0f;
    }
}

TEST_F(WaveTableTest, EveryMainModeWaveFollowsTheStageRules) {
    buildMode(0);
    for (int stage = 1; stage <= 4; ++stage) {
        for (int subStage = 1; subStage <= 5; ++subStage) {
            const std::string where = "wave " + std::to_string(stage) + "." + std::to_string(subStage);
            // One scene serves all twenty waves, so the last wave's boss must go, or it would
            // still be there to take the call in sub-stages 1 and 5, where a new boss is expected.
            freeAllBut({});
            // In sub-stages 2 to 4 the wave re-arms the boss already on the field, so one has to
            // stand there first.
            if (subStage >= 2 && subStage <= 4) placeStageBoss(stage);
            scene->gi_stage = stage;
            scene->gi_subStage = subStage;
            // Any value other than 60 would do; it shows that starting the wave sets the clock.
            scene->gi_timeLeft = 7;
            const WaveReading wave = readWave();
            EXPECT_EQ(scene->gi_timeLeft, 60) << where;

            const StageKinds& own = kStageKinds[static_cast<std::size_t>(stage - 1)];
            // One entry of the wave comes at a higher level: 4 in wave 1.1 (1 + 3), 5 in wave 3.1
            // (1 + 4).
            const int strongLevel = subStage + (stage <= 2 ? 3 : 4);
            // Waves 2.1, 4.1 and 4.2 are the ones without a stronger entry.
            const bool hasStrong = !(stage == 2 && subStage == 1) && !(stage == 4 && subStage <= 2);
            ASSERT_GE(wave.nodes.size(), 2u) << where;
            EXPECT_EQ(static_cast<int>(wave.nodes.size()), wave.runningNodes) << where;
            int strong = 0;
            for (const NodeReading& node : wave.nodes) {
                const Spawned& spawn = node.spawn;
                const std::string at = where + " node " + std::to_string(node.node);
                std::array<int, 3> kinds = own.kinds;
                // The last sub-stage sends the stronger forms of the first two kinds, for example
                // 1011 and 1014 beside 12 in wave 2.5.
                if (subStage == 5) {
                    kinds[0] += kStrongerFormOffset;
                    kinds[1] += kStrongerFormOffset;
                }
                EXPECT_NE(std::find(kinds.begin(), kinds.end(), spawn.kind), kinds.end())
                    << at << " kind " << spawn.kind;
                // A monster whose stats match both levels is not counted as strong, so shared stat
                // rows can't inflate the count.
                const bool isStrong =
                    spawn.kind == kinds[0] && hasLevel(spawn, strongLevel) && !hasLevel(spawn, subStage);
                strong += isStrong ? 1 : 0;
                EXPECT_TRUE(isStrong || hasLevel(spawn, subStage)) << at;
                const int level = isStrong ? strongLevel : subStage;
                // The strong entry starts from 1.1 whatever its kind. In wave 1.1 that gives 1.1 +
                // 3 * 0.05 = 1.25 at level 4.
                const float base = isStrong ? 1.1f : mainBaseScale(spawn.kind);
                EXPECT_NEAR(spawn.scale, base + 0.05f * static_cast<float>(level - 1), 1e-4) << at;
                // The one entry off its kind's point: node 3 of wave 3.5 launches kind 1021 at
                // (1200, 340), not (1000, 123).
                const bool ownPoint = !(stage == 3 && subStage == 5 && node.node == 3);
                EXPECT_EQ(spawn.at, ownPoint ? pointOfKind(spawn.kind) : gn::Vec2(1200, 340)) << at;
            }
            EXPECT_EQ(strong, hasStrong ? 1 : 0) << where;

            ASSERT_TRUE(wave.direct) << where;
            const int bossKind = (subStage == 5 ? 1100 : 100) + stage;
            EXPECT_EQ(wave.direct->kind, bossKind) << where;
            EXPECT_EQ(wave.direct->rearmed, subStage >= 2 && subStage <= 4) << where;
            // The boss has the level of the sub-stage from 1 to 4, then jumps to 6 in sub-stage 5.
            EXPECT_TRUE(hasLevel(*wave.direct, subStage == 1 ? 1 : subStage == 5 ? 6 : subStage)) << where;
        }
    }
}

// Time-attack rows put the phase in `subStage` and leave `stage` at 0; tower rows leave both at 0,
// as the floor is part of `mode`.
struct RowCase {
    int mode;  // battle mode
    int stage;
    int subStage;
    int node;
    int kind;
    int level;
    gn::Vec2 at;
    float scale;
    // Time to the first spawn. Not compared in the rows for node 0, which launch at once.
    float seconds;
};

// Rows checked number by number; the direct calls as node 0.
const std::vector<RowCase> kRowCases{
    {0, 1, 1, 1, 1, 1, {1200, 173}, 1.0f, 1.5f},         {0, 1, 1, 2, 1, 4, {1200, 173}, 1.25f, 20.4f},
    {0, 1, 1, 0, 101, 1, {1400, 173}, 1.8f, 0},          {0, 2, 5, 4, 1014, 5, {1200, 173}, 1.05f, 4.0f},
    {0, 2, 5, 0, 1102, 6, {1800, 460}, 1.7f, 0},         {0, 3, 5, 3, 1021, 5, {1200, 340}, 1.2f, 7.9f},
    {0, 4, 5, 4, 1033, 5, {1100, 173}, 1.0f, 16.0f},     {1, 0, 1, 1, 1, 1, {1200, 173}, 1.0f, 2.0f},
    {1, 0, 1, 2, 1, 4, {1200, 173}, 1.25f, 21.0f},       {1, 0, 1, 0, 101, 2, {1400, 173}, 1.95f, 0},
    {6, 0, 3, 3, 1021, 3, {1200, 123}, 1.05f, 2.0f},     {6, 0, 3, 1, 1021, 3, {1000, 123}, 1.05f, 1.5f},
    {8, 0, 2, 4, 32, 3, {1200, 520}, 1.0f, 11.0f},       {8, 0, 1, 0, 1104, 5, {1400, 400}, 1.05f, 0},
    {4, 0, 4, 4, 1014, 7, {1200, 173}, 1.35f, 16.0f},    {101, 0, 0, 1, 1, 6, {1200, 173}, 1.1f, 1.7f},
    {101, 0, 0, 2, 1, 6, {1200, 173}, 1.1f, 2.4f},       {101, 0, 0, 3, 1, 6, {1200, 173}, 1.1f, 3.7f},
    {101, 0, 0, 4, 11, 6, {1200, 340}, 1.15f, 4.2f},     {101, 0, 0, 5, 11, 6, {1200, 340}, 1.15f, 5.0f},
    {108, 0, 0, 1, 1, 20, {1200, 173}, 1.1f, 1.2f},      {108, 0, 0, 5, 1, 20, {1200, 173}, 1.1f, 2.4f},
    {130, 0, 0, 5, 1003, 64, {1100, 173}, 1.25f, 10.0f}, {150, 0, 0, 0, 1104, 104, {1400, 400}, 1.2f, 0},
    {147, 0, 0, 0, 1102, 98, {1800, 460}, 1.7f, 0},
};

TEST_F(WaveTableTest, RowsAsTheTablesGiveThem) {
    // Rows of one mode stand together in the table, so the scene is built again only when the mode
    // changes.
    int builtMode = -1;
    for (const RowCase& row : kRowCases) {
        const std::string where = "mode " + std::to_string(row.mode) + " wave " + std::to_string(row.stage) +
                                  "." + std::to_string(row.subStage) + " node " + std::to_string(row.node);
        if (row.mode != builtMode) {
            buildMode(row.mode);
            builtMode = row.mode;
        }
        freeAllBut({});
        scene->gi_stage = row.stage;
        scene->gi_subStage = row.subStage;
        const WaveReading wave = readWave();
        std::optional<Spawned> spawn = wave.direct;
        if (row.node != 0) {
            // Drops the direct monster, so that a node missing from the reading fails the
            // assertion below and is not covered by the boss.
            spawn.reset();
            for (const NodeReading& node : wave.nodes) {
                if (node.node != row.node) continue;
                spawn = node.spawn;
                expectFirstSpawnNear(node, row.seconds, where);
            }
        }
        ASSERT_TRUE(spawn) << where;
        EXPECT_EQ(spawn->kind, row.kind) << where;
        EXPECT_TRUE(hasLevel(*spawn, row.level)) << where;
        EXPECT_EQ(spawn->at, row.at) << where;
        EXPECT_NEAR(spawn->scale, row.scale, 1e-4) << where;
    }
}

// ---- time attack

TEST_F(WaveTableTest, EveryTimeAttackPhaseFollowsTheMapRules) {
    for (int mode = 1; mode <= 8; ++mode) {
        buildMode(mode);
        // Two modes share a map: 1 and 2 give map 1, 7 and 8 give map 4. The even one of each pair
        // is the ultimate.
        const int map = (mode + 1) / 2;
        const bool ultimate = mode % 2 == 0;
        for (int phase = 1; phase <= 4; ++phase) {
            const std::string where = "mode " + std::to_string(mode) + "." + std::to_string(phase);
            freeAllBut({});
            scene->gi_subStage = phase;
            scene->gi_timeLeft = 7;
            const WaveReading wave = readWave();
            // The main mode sets the clock to 60 at each wave; here the 7 has to survive.
            EXPECT_EQ(scene->gi_timeLeft, 7) << where << ": the time-attack clock is not the wave's";

            std::array<int, 3> kinds = kStageKinds[static_cast<std::size_t>(map - 1)].kinds;
            if (ultimate) {
                kinds[0] += kStrongerFormOffset;
                kinds[1] += kStrongerFormOffset;
            }
            // The phases have levels 1, 1, 2, 3, and the ultimate adds one. Mode 6, phase 3 gives
            // 2 + 1 = 3.
            const int level =
                std::array{1, 1, 2, 3}[static_cast<std::size_t>(phase - 1)] + (ultimate ? 1 : 0);
            ASSERT_GE(wave.nodes.size(), phase == 1 ? 2u : 3u) << where;
            EXPECT_LE(wave.nodes.size(), phase == 1 ? 3u : 5u) << where;
            EXPECT_EQ(static_cast<int>(wave.nodes.size()), wave.runningNodes) << where;
            for (const NodeReading& node : wave.nodes) {
                const Spawned& spawn = node.spawn;
                const std::string at = where + " node " + std::to_string(node.node);
                EXPECT_NE(std::find(kinds.begin(), kinds.end(), spawn.kind), kinds.end()) << at;
                // Node 4 of mode 8, phase 2 comes at level 3, although the phase's own level is 1
                // + 1 = 2.
                const bool exception = mode == 8 && phase == 2 && node.node == 4;
                // An entry has the phase's level or three more. Mode 4, phase 4 has level 4, and
                // its node 4 launches kind 1014 at level 7.
                EXPECT_TRUE(hasLevel(spawn, exception ? 3 : level) || hasLevel(spawn, level + 3)) << at;
                // Node 3 of mode 6, phase 3 launches kind 1021 at (1200, 123), to the right of its
                // usual point.
                const bool ownPoint = !(mode == 6 && phase == 3 && node.node == 3);
                EXPECT_EQ(spawn.at, ownPoint ? pointOfKind(spawn.kind) : gn::Vec2(1200, 123)) << at;
                // The first kind at the phase's own level comes quickly, between 70 and 170 frames
                // with the tolerance. The other entries may take from 94 to 1262, still inside the
                // limit of `readWave`.
                const bool firstKind = spawn.kind == kinds[0] && hasLevel(spawn, level);
                EXPECT_GE(node.frames, framesOf(firstKind ? 1.2f : 1.6f) - 2) << at;
                EXPECT_LE(node.frames, framesOf(firstKind ? 2.8f : 21.0f) + 2) << at;
            }
            // The field was cleared before the phase, so a boss sent again in phases 2 to 4 would
            // show up as a new entry.
            if (phase == 1) {
                ASSERT_TRUE(wave.direct) << where;
                EXPECT_EQ(wave.direct->kind, (ultimate ? 1100 : 100) + map) << where;
                EXPECT_TRUE(hasLevel(*wave.direct, ultimate ? 5 : 2)) << where;
                EXPECT_FALSE(wave.direct->rearmed) << where;
            } else {
                EXPECT_FALSE(wave.direct) << where << ": the boss comes once";
            }
        }
    }
}

// ---- the tower

float towerScale(int kind) {
    // Scale in the tower hangs on the kind alone and does not grow with the level: kind 1 has 1.1
    // at level 6 on floor 1 and at level 20 on floor 8.
    struct Row {
        float scale;
        std::vector<int> kinds;
    };
    static const std::vector<Row> rows{
        {0.95f, {14}},
        {1.0f, {2, 12, 22, 32, 33}},
        {1.1f, {1, 23, 1014, 1033}},
        {1.15f, {3, 11, 31}},
        {1.2f, {21}},
        {1.25f, {1001, 1003, 1011, 1021, 1023, 1031}},
    };
    for (const Row& row : rows) {
        if (std::find(row.kinds.begin(), row.kinds.end(), kind) != row.kinds.end()) return row.scale;
    }
    // No monster is expected at scale 0, so a kind missing from the rows fails the scale check and
    // its number is printed.
    return 0;
}

TEST_F(WaveTableTest, EveryTowerFloorFollowsTheFloorRules) {
    for (int floor = 1; floor <= 50; ++floor) {
        const std::string where = "floor " + std::to_string(floor);
        buildMode(100 + floor);
        scene->gi_subStage = 3;  // not read on the tower
        const WaveReading wave = readWave();
        // Floor 1 has level 6, floor 50 level 104. The boss has the same level as the floor's
        // monsters.
        const int level = 2 * floor + 4;
        ASSERT_EQ(wave.nodes.size(), 5u) << where;
        for (const NodeReading& node : wave.nodes) {
            const Spawned& spawn = node.spawn;
            const std::string at = where + " node " + std::to_string(node.node);
            EXPECT_TRUE(hasLevel(spawn, level)) << at << ": of the tower's own stat table";
            EXPECT_NEAR(spawn.scale, towerScale(spawn.kind), 1e-4) << at << " kind " << spawn.kind;
            // On floor 30, node 5 launches kind 1003 at (1100, 173) and not at (1200, 173).
            const bool ownPoint = !(floor == 30 && node.node == 5);
            EXPECT_EQ(spawn.at, ownPoint ? pointOfKind(spawn.kind) : gn::Vec2(1100, 173)) << at;
        }
        const int last = floor % 10;
        // Floors ending in 2, 5, 7 or 0 have a boss, which makes twenty of the fifty.
        const bool bossFloor = last == 2 || last == 5 || last == 7 || last == 0;
        ASSERT_EQ(wave.direct.has_value(), bossFloor) << where;
        if (!bossFloor) continue;
        EXPECT_TRUE(hasLevel(*wave.direct, level)) << where;
        // Up to floor 40 any of the four plain bosses will do; above that the exact kind is
        // checked.
        if (floor <= 40) {
            EXPECT_TRUE(wave.direct->kind >= 101 && wave.direct->kind <= 104) << where;
        } else {
            // Indexed by the last digit: floor 42 has 1103, 45 has 1101, 47 has 1102. The zeros
            // stand for digits without a boss, except digit 0, which the next check maps to 1104.
            const int stronger =
                std::array{0, 0, 1103, 0, 0, 1101, 0, 1102, 0, 0}[static_cast<std::size_t>(last)];
            EXPECT_EQ(wave.direct->kind, last == 0 ? 1104 : stronger) << where;
        }
    }
}

// ---- starting a wave

TEST_F(WaveTableTest, ANewWaveStopsTheOldTimersAndLeavesTheFieldAlone) {
    buildMode(0);
    scene->gi_stage = 2;
    scene->gi_subStage = 5;
    scene->startMonster();
    EXPECT_EQ(running(), 5);
    // Long enough for the nodes to add to the boss, so that there are monsters whose survival can
    // be checked below.
    engine.advanceSeconds(2.0);
    const std::set<const Enemy*> onField = active();
    ASSERT_GE(onField.size(), 2u);

    // Wave 1.2 has three entries: nodes 4 and 5 fall idle, and every interval starts afresh.
    placeStageBoss(1);
    scene->gi_stage = 1;
    scene->gi_subStage = 2;
    scene->startMonster();
    EXPECT_EQ(running(), 3);
    for (const Enemy* enemy : onField) EXPECT_TRUE(enemy->gb_active) << "monsters of the old wave stay";
    // Counted after the new wave has started, so what its direct call did is already included.
    const std::size_t before = active().size();
    // 84 - 3 = 81 frames, just short of the first spawn. An old timer left running would have room
    // to launch something in that time.
    engine.stepFrames(framesOf(1.4f) - 3);
    EXPECT_EQ(active().size(), before) << "the first kind-1 monster of 1.2 comes only after 1.4 s";
}

struct OutsideCase {
    int mode;
    int stage;
    int subStage;
};

TEST_F(WaveTableTest, ValuesOutsideTheTablesStopTheNodesAndSpawnNothing) {
    // The values next to each valid range: sub-stages 0 and 6, stage 5, phases 0 and 5, and modes
    // -1, 9, 100 and 151 around 1 to 8 and 101 to 150.
    for (const OutsideCase& c : {OutsideCase{0, 1, 0}, OutsideCase{0, 5, 1}, OutsideCase{0, 4, 6},
                                 OutsideCase{3, 0, 0}, OutsideCase{3, 0, 5}, OutsideCase{9, 0, 1},
                                 OutsideCase{100, 0, 1}, OutsideCase{151, 0, 1}, OutsideCase{-1, 0, 1}}) {
        const std::string where = "mode " + std::to_string(c.mode) + " " + std::to_string(c.stage) + "." +
                                  std::to_string(c.subStage);
        buildMode(c.mode);
        scene->gi_stage = 1;
        scene->gi_subStage = 1;
        // `startMonster` reads the mode from here at the time of the call, so a valid wave of mode
        // 2 can be started in a scene built for another mode.
        scene->gi_choiceStage = 2;
        scene->startMonster();  // a wave of time attack runs
        // Without nodes running beforehand, finding none afterwards would prove nothing.
        ASSERT_GT(running(), 0);
        scene->gi_choiceStage = c.mode;
        scene->gi_stage = c.stage;
        scene->gi_subStage = c.subStage;
        scene->gi_timeLeft = 7;
        const std::size_t before = active().size();
        scene->startMonster();
        EXPECT_EQ(running(), 0) << where;
        EXPECT_EQ(active().size(), before) << where;
        // The main mode sets the clock even when its counters select no wave; the other modes
        // leave it alone.
        EXPECT_EQ(scene->gi_timeLeft, c.mode == 0 ? 60 : 7) << where;
    }
}

TEST_F(WaveTableTest, AnEntryRepeatsAtItsInterval) {
    buildMode(108);
    scene->startMonster();
    // Leaves node 1 running alone. Floor 8 has no boss either, so each active monster below is one
    // of this node's.
    for (std::size_t i = 1; i < scene->gp_spawner.size(); ++i) scene->gp_spawner[i]->stopAllActions();
    // Node 1 of floor 8: kind 1 every 1.2 s.
    engine.stepFrames(framesOf(3 * 1.2f) + 2);
    EXPECT_EQ(active().size(), 3u);
    // Stops at frame 286, two short of the fourth spawn at 4 * 72 = 288. A timer that ran fast
    // would already have launched it.
    engine.stepFrames(framesOf(1.2f) - 4);
    EXPECT_EQ(active().size(), 3u);
}

}  // namespace
}  // namespace gravenook::test
