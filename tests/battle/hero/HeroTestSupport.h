// What the hero-combat tests share: a main-mode battle whose screen is built and whose play is
// held back (nothing moves unless a test moves it), monsters that record the damage they are
// dealt, and ways to read what the hero's side added to the battle.
#pragma once

#include "battle/enemies/EnemyTestSupport.h"
#include "battle/hero/Bullet.h"
#include "platform/scene/LabelAtlas.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace gravenook::test {

// A pool entry that keeps every hit instead of taking it.
class RecordingEnemy : public Enemy {
public:
    static RecordingEnemy* create(GameScene* scene) {
        return gn::makeAutoreleased<RecordingEnemy>(&Enemy::initWithGame, scene);
    }
    void damage(float amount) override { hits.push_back(amount); }
    std::vector<float> hits;
};

class HeroTest : public EnemyTest {
protected:
    // A battle of `mode` for `hero` with its screen built and the start of play held back.
    GameScene* buildFor(int hero = 1, int mode = 0) {
        save("DB_Choice", hero);
        save("DB_Lv", 1, hero);
        return build(mode);
    }

    // Pool entry `index` becomes a recording monster of `kind` standing at `at` (a runner's
    // placeholder body is 100 x 100 above its foot point).
    template <typename Recording = RecordingEnemy>
    Recording& monsterAt(GameScene& scene, int index, gn::Vec2 at, int kind = 1) {
        auto* enemy = Recording::create(&scene);
        enemy->placeInPool(index);
        scene.gv_enemies[static_cast<std::size_t>(index)] = enemy;
        enemy->launch(kind, at, 1.0f, countingStats());
        if (gn::Node* body = holder(*enemy)) {
            body->stopAllActions();
            body->setPosition(at);
        }
        return *enemy;
    }

    // The scene's direct children that `before` did not hold.
    static std::vector<gn::Node*> addedSince(const GameScene& scene, const std::set<gn::Node*>& before) {
        std::vector<gn::Node*> added;
        for (const auto& child : scene.getChildren()) {
            if (!before.count(child.get())) added.push_back(child.get());
        }
        return added;
    }
    static std::set<gn::Node*> childrenOf(const GameScene& scene) {
        std::set<gn::Node*> children;
        for (const auto& child : scene.getChildren()) children.insert(child.get());
        return children;
    }
    template <typename T>
    static std::vector<T*> only(const std::vector<gn::Node*>& nodes) {
        std::vector<T*> kept;
        for (gn::Node* node : nodes) {
            if (auto* typed = dynamic_cast<T*>(node)) kept.push_back(typed);
        }
        return kept;
    }

    static std::size_t shotsInFlight(const GameScene& scene) {
        std::size_t flying = 0;
        for (const auto& bullet : scene.gv_bullets) flying += bullet->gb_active ? 1 : 0;
        return flying;
    }
};

}  // namespace gravenook::test
