// What the enemy tests share: a main-mode battle whose screen is built (play layer, pools) but
// whose play never starts, so no wave, frame step or scroll moves the monsters under test; and
// launches of a chosen pool entry with a chosen stat block.
#pragma once

#include "battle/BattleTestSupport.h"
#include "battle/enemies/Enemy.h"
#include "platform/engine/Director.h"
#include "platform/scene/SkeletonNode.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>

namespace gravenook::test {

class EnemyTest : public BattleTest {
protected:
    // A battle of `mode` with its screen built and the start of play held back.
    GameScene* build(int mode = 0) {
        setMode(mode);
        GameScene* built = enterAndLoad();
        if (gn::Node* start = engine.findByName("startHolder")) start->stopAllActions();
        return built;
    }

    // A stat block whose every word is its own place in the block, 1..27, times `factor`.
    static MonsterStatBlock countingStats(float factor = 1.0f) {
        std::array<float, 27> words{};
        for (std::size_t i = 0; i < words.size(); ++i) words[i] = static_cast<float>(i + 1) * factor;
        static_assert(sizeof(MonsterStatBlock) == sizeof(words));
        return std::bit_cast<MonsterStatBlock>(words);
    }

    // Runs the time, and two frames more for actions that start on the frame after their launch.
    void afterSeconds(double seconds) {
        engine.advanceSeconds(seconds);
        engine.stepFrames(2);
    }

    static gn::Node* holder(const Enemy& enemy) { return enemy.gp_holder.get(); }
    static gn::SkeletonNode* spine(const Enemy& enemy) { return enemy.gp_spine.get(); }
};

}  // namespace gravenook::test
