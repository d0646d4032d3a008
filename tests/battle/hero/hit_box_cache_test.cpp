// The monsters' hit boxes kept over the shots' step of a frame: a frame's shots hit exactly as
// they do with every box derived afresh for each test, also when a hit knocks a monster back,
// moves another one or returns one to the pool and launches it again.
#include "battle/hero/HeroTestSupport.h"
#include "battle/hero/HitBoxCache.h"

#include <gtest/gtest.h>

#include <vector>

namespace gravenook::test {
namespace {

// A recording monster whose hit changes the field the way a real hit can: it moves a pool entry
// (itself, a knock-back; or another, as a fall that clears the field), or goes back to the pool
// and is launched again at `relaunchAt`.
class ReactingEnemy : public RecordingEnemy {
public:
    static ReactingEnemy* create(GameScene* scene) {
        return gn::makeAutoreleased<ReactingEnemy>(&Enemy::initWithGame, scene);
    }
    void damage(float amount) override {
        RecordingEnemy::damage(amount);
        if (gn::Node* body = pushed ? pushed->gp_holder.get() : nullptr)
            body->setPosition(body->getPosition() + push);
        if (relaunch) {
            death();
            launch(1, relaunchAt, 1.0f, stats);
            if (gn::Node* body = gp_holder.get()) {
                body->stopAllActions();
                body->setPosition(relaunchAt);
            }
        }
    }
    Enemy* pushed = nullptr;
    gn::Vec2 push;
    bool relaunch = false;
    gn::Vec2 relaunchAt;
    MonsterStatBlock stats{};
};

struct Field {
    std::vector<ReactingEnemy*> monsters;
};

class HitBoxCacheTest : public HeroTest {
protected:
    // Runners (100 x 100 above the foot point): P's hit pushes Q 120 to the right, K's knocks K
    // itself back 150, R's returns R to the pool and launches it again at (450, 400). Each shot
    // after a hit aims once at the monster's box of before the hit (a miss) and once at its box
    // after it (a hit); the first shot misses everything but derives every box.
    Field lay(GameScene& scene, std::vector<int> draws) {
        for (const auto& shot : scene.gv_bullets) shot->reset();
        Field field;
        const gn::Vec2 feet[] = {{300, 200}, {600, 200}, {600, 400}, {300, 400}};
        for (int i = 0; i < 4; ++i) {
            field.monsters.push_back(&monsterAt<ReactingEnemy>(scene, i, feet[i]));
        }
        ReactingEnemy* p = field.monsters[0];
        ReactingEnemy* q = field.monsters[1];
        ReactingEnemy* k = field.monsters[2];
        ReactingEnemy* r = field.monsters[3];
        p->pushed = q;
        p->push = {120, 0};
        k->pushed = k;
        k->push = {150, 0};
        r->relaunch = true;
        r->relaunchAt = {450, 400};
        r->stats = countingStats();

        const gn::Vec2 shots[] = {{450, 600}, {300, 250}, {600, 250}, {720, 250}, {600, 450},
                                  {600, 450}, {750, 450}, {300, 450}, {300, 450}, {450, 450}};
        for (std::size_t i = 0; i < std::size(shots); ++i) {
            scene.gv_bullets[i]->fire(kShotValtrix, kTypeSingle, 100, shots[i], {0, 0});
        }
        Bullet& pierce = *scene.gv_bullets[std::size(shots)];
        pierce.gi_tick = 5;  // ticks on this frame
        pierce.fire(kShotSuper1, kTypePierce, 100, {720, 250}, {0, 0});
        random->setValues(std::move(draws));
        return field;
    }
};

struct Outcome {
    std::vector<std::vector<float>> hits;
    std::vector<bool> flying;
};

Outcome outcomeOf(const GameScene& scene, const Field& field) {
    Outcome outcome;
    for (const ReactingEnemy* monster : field.monsters) outcome.hits.push_back(monster->hits);
    for (std::size_t i = 0; i < 11; ++i) outcome.flying.push_back(scene.gv_bullets[i]->gb_active);
    return outcome;
}

TEST_F(HitBoxCacheTest, AFramesShotsHitAsWithEveryBoxDerivedForEachTest) {
    GameScene* scene = buildFor();
    scene->gf_critical = 0;
    const std::vector<int> draws{0, 1, 2, 3, 4, 5, 0, 2, 4, 1, 3, 5, 2};

    // The frame step, boxes kept over its shots.
    const Field framed = lay(*scene, draws);
    scene->step(0);
    const Outcome kept = outcomeOf(*scene, framed);

    // The same field flown shot by shot outside a step: every box derived at its test.
    const Field direct = lay(*scene, draws);
    for (const auto& shot : scene->gv_bullets) {
        if (shot->gb_active) shot->update();
    }
    const Outcome derived = outcomeOf(*scene, direct);

    EXPECT_EQ(kept.hits, derived.hits);
    EXPECT_EQ(kept.flying, derived.flying);
    const std::vector<std::size_t> hitCounts{1, 2, 2, 2};  // P; Q twice (one a tick); K; R
    for (std::size_t i = 0; i < hitCounts.size(); ++i) EXPECT_EQ(kept.hits[i].size(), hitCounts[i]) << i;
    EXPECT_EQ(kept.flying,
              (std::vector<bool>{true, false, true, false, false, true, false, false, true, false, true}))
        << "the shots at a box of before a hit fly on";
}

TEST_F(HitBoxCacheTest, ABoxIsKeptWithinAStepUntilAHitOrANewLifeOfTheEntry) {
    GameScene* scene = buildFor();
    RecordingEnemy& runner = monsterAt(*scene, 2, {600, 200});
    gn::Node* body = holder(runner);
    ASSERT_NE(body, nullptr);
    HitBoxCache& boxes = scene->gv_hitBoxes;
    const gn::Rect first = runner.monRect();
    {
        const HitBoxCache::Step step(boxes, scene->gv_enemies.size());
        EXPECT_EQ(boxes.boxOf(runner), first);
        body->setPosition({700, 200});
        EXPECT_EQ(boxes.boxOf(runner), first) << "nothing but a hit moves a monster within the step";
        boxes.forget();
        EXPECT_EQ(boxes.boxOf(runner), runner.monRect());
        EXPECT_NE(runner.monRect(), first);

        runner.death();
        runner.launch(1, {300, 200}, 1.0f, countingStats());
        holder(runner)->stopAllActions();
        holder(runner)->setPosition({300, 200});
        EXPECT_EQ(boxes.boxOf(runner), runner.monRect()) << "a new life of the entry is measured again";
    }
    {
        const HitBoxCache::Step next(boxes, scene->gv_enemies.size());
        const gn::Rect now = runner.monRect();
        holder(runner)->setPosition({800, 200});
        EXPECT_EQ(boxes.boxOf(runner), runner.monRect()) << "each step starts with no box";
        EXPECT_NE(boxes.boxOf(runner), now);
    }
    holder(runner)->setPosition({500, 200});
    EXPECT_EQ(boxes.boxOf(runner), runner.monRect()) << "outside a step every box is derived";
}

}  // namespace
}  // namespace gravenook::test
