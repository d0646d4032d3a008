// What the damage, skill and death tests share: a battle of a chosen mode whose screen is built
// and whose play is held back, a hero who cannot fall, and monsters and bosses launched on a
// chosen pool entry with a plain stat block, their entry motion stopped where they were put.
#pragma once

#include "battle/enemies/EnemyTestSupport.h"

#include <algorithm>
#include <string>

namespace gravenook::test {

class BossFightTest : public EnemyTest {
protected:
    static constexpr float kHeroHp = 1'000'000;
    static constexpr float kBossHp = 1000;

    GameScene* scene = nullptr;

    void buildMode(int mode = 0, int stage = 1, int subStage = 1) {
        scene = build(mode);
        scene->gi_stage = stage;
        scene->gi_subStage = subStage;
        scene->gi_knightState = HeroActionState::kKnightAlive;
        scene->gf_maxHp = scene->gf_hp = kHeroHp;
    }

    static MonsterStatBlock stats() {
        MonsterStatBlock block;
        block.gf_monHp = kBossHp;
        block.gf_monAttack = 40;
        block.gf_monRange = 100;
        block.gf_monSpeed = 3;
        block.gf_monExp = 7;
        block.gf_monScore = 8;
        block.gf_monGold = 9;
        block.gf_monBonus = 10;
        block.gf_monSkillAttack = 50;
        block.gf_monSkillSpeed = 6;
        block.gf_monShieldSpeed = 1;
        block.gf_monShield = 100;
        block.gf_monGauge = 100;
        block.gf_monAbilityDamage = 25;
        block.gf_monAbilityRange = 300;
        block.gf_monAbilityTime = 2;
        return block;
    }

    // A monster or boss of `kind` standing still at `at`, at full health kBossHp.
    Enemy& spawn(int kind, gn::Vec2 at = {700, 173}, int entry = 0) {
        Enemy& enemy = *scene->gv_enemies[static_cast<std::size_t>(entry)];
        enemy.launch(kind, at, 1.0f, stats());
        holder(enemy)->stopAllActions();
        holder(enemy)->setPosition(at);
        enemy.gb_dash = false;
        enemy.gf_maxHp = enemy.gf_hp = kBossHp;
        return enemy;
    }

    // The health percent a hit leaves: takes the boss to exactly `percent` of its health.
    static void hitTo(Enemy& enemy, float percent) { enemy.damage(enemy.gf_hp - kBossHp * percent / 100); }

    int trueScore() const { return trueCounter(scene->gi_score, kScoreOffset); }
    int trueGold() const { return trueCounter(scene->gi_gold, kGoldOffset); }

    int timesPlayed(const std::string& sound) const {
        const auto effects = audio->effectsPlayed();
        return static_cast<int>(std::count(effects.begin(), effects.end(), sound));
    }

    // The ids of the field items out now, in slot order.
    std::vector<int> fieldItems() const {
        std::vector<int> ids;
        for (const auto& item : scene->gp_fieldItem) {
            if (item) ids.push_back(item->getTag());
        }
        return ids;
    }

    // Rolls of 1 to 100 as the scripted generator must return them (r - 1, taken mod 100 + 1).
    void rolls(std::vector<int> wanted) {
        for (int& roll : wanted) roll -= 1;
        random->setValues(std::move(wanted));
    }
};

}  // namespace gravenook::test
