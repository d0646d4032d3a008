// The servant's start and attack cycles, slot by slot: the walkers' patrols and first attacks as
// play begins, the shots each slot fires, the area hits each deals with its roll shared out, the
// hits that stop monsters, a new cycle dropping the hits the last one left pending, and volleys
// cut short by a full projectile pool.
#include "battle/hero/HeroTestSupport.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"
#include "shell/FrameAnimation.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace gravenook::test {
namespace {

class ServantTest : public HeroTest {
protected:
    // The sheet frames whose animations time the marching, waving and throwing servants.
    static void cacheServantFrames() {
        for (auto [pattern, last] :
             {std::pair{"at01_UT003_%02d.png", 6}, std::pair{"at_ef01_UT012_%02d.png", 12},
              std::pair{"at_ef01_UT013_%02d.png", 14}})
            cacheFrames(frameNames(pattern, 1, last));
    }
    GameScene* withServant(int slot) {
        cacheServantFrames();
        save("DB_UnitSlot", slot);
        save("DB_UnitLv", 1, slot);
        GameScene* scene = buildFor();
        EXPECT_EQ(scene->gi_unitSlot, slot);
        scene->gf_unitAttack = 300;
        scene->gf_unitCritical = 0;
        scene->gf_unitMoveTime = 0.5f;
        return scene;
    }
};

TEST_F(ServantTest, AsPlayBeginsTheWalkersPatrolAndAttackAtOnceAndTheOthersWaitForTheirTimer) {
    struct Case {
        int slot;
        const char* firstSound;  // of a cycle run at once; null when the first waits for the timer
        float top;               // where a walker is after one leg; 0 for the servants that stand
        float bottom;            // and after the second
    };
    for (const Case& row : {Case{1, "UE01.wav", 500, 240}, Case{7, "UE07.wav", 500, 240},
                            Case{10, "UE10.wav", 500, 240}, Case{13, "UE13.wav", 500, 160},
                            Case{5, "UE05.wav", 0, 0}, Case{3, nullptr, 0, 0}, Case{15, nullptr, 0, 0}}) {
        SCOPED_TRACE("slot " + std::to_string(row.slot));
        restart();
        GameScene* scene = withServant(row.slot);
        scene->gf_unitAttackTime = 100;  // no timed cycle within the test
        const std::size_t soundsBefore = audio->effectsPlayed().size();
        scene->startServant();
        EXPECT_TRUE(scene->isScheduled(&GameScene::UnitAttack));
        const auto sounds = audio->effectsPlayed();
        const std::vector<std::string> started(sounds.begin() + static_cast<std::ptrdiff_t>(soundsBefore),
                                               sounds.end());
        if (row.firstSound) {
            EXPECT_EQ(started, std::vector<std::string>{row.firstSound});
        } else {
            EXPECT_TRUE(started.empty());
        }
        if (row.top == 0) continue;
        engine.advanceSeconds(scene->gf_unitMoveTime);
        EXPECT_NEAR(scene->servantNode()->getPositionY(), row.top, 1);
        engine.advanceSeconds(scene->gf_unitMoveTime);
        EXPECT_NEAR(scene->servantNode()->getPositionY(), row.bottom, 1);
    }

    restart();
    GameScene* scene = withServant(0);
    scene->startServant();
    EXPECT_FALSE(scene->isScheduled(&GameScene::UnitAttack)) << "no servant, no attack timer";
}

TEST_F(ServantTest, EachSlotsCycleFiresItsShotsAndDealsItsAreaHits) {
    struct Case {
        int slot;
        std::size_t shots;  // in flight 0.35 s into the cycle
        // On a monster standing at (800, 300), after the whole cycle. Slot 5's wave ends at
        // 0.84 s, and its end stops the servant's actions with the third hit still pending.
        std::size_t hits;
        float each;  // what each area hit deals of the 300 rolled
    };
    for (const Case& row : {Case{1, 1, 0, 0}, Case{2, 3, 0, 0}, Case{3, 0, 15, 20}, Case{4, 7, 0, 0},
                            Case{5, 0, 2, 100}, Case{6, 0, 5, 60}, Case{7, 1, 0, 0}, Case{8, 0, 1, 300},
                            Case{9, 0, 6, 100}, Case{10, 2, 0, 0}, Case{11, 0, 3, 100}, Case{12, 1, 0, 0},
                            Case{13, 1, 0, 0}, Case{14, 0, 3, 100}, Case{15, 0, 0, 0}}) {
        SCOPED_TRACE("slot " + std::to_string(row.slot));
        restart();
        GameScene* scene = withServant(row.slot);
        RecordingEnemy& target = monsterAt(*scene, 0, {800, 300});
        target.gb_dead = true;  // area hits reach dying monsters too
        scene->UnitAttack(0);
        engine.advanceSeconds(0.35);
        EXPECT_EQ(shotsInFlight(*scene), row.shots);
        engine.advanceSeconds(5);
        EXPECT_EQ(target.hits.size(), row.hits);
        if (row.hits > 0 && !target.hits.empty()) {
            EXPECT_FLOAT_EQ(target.hits.front(), row.each);
        }
    }
}

TEST_F(ServantTest, ANewCycleDropsTheHitsTheLastLeftPending) {
    GameScene* scene = withServant(6);
    RecordingEnemy& target = monsterAt(*scene, 0, {800, 300});
    scene->UnitAttack(0);
    engine.advanceSeconds(0.3);
    ASSERT_EQ(target.hits.size(), 1u);
    scene->UnitAttack(0);
    engine.advanceSeconds(3);
    EXPECT_EQ(target.hits.size(), 6u) << "one of the first cycle, five of the second";
}

TEST_F(ServantTest, SlotFourteensHitsStopEveryMonsterTheyReachAndSlotTwelvesLandsOnItsShot) {
    GameScene* scene = withServant(14);
    RecordingEnemy& target = monsterAt(*scene, 0, {800, 300});
    target.gf_speed = 5;
    scene->UnitAttack(0);
    engine.advanceSeconds(1.05);
    EXPECT_EQ(target.hits.size(), 1u);
    EXPECT_FLOAT_EQ(target.gf_speed, 0) << "stopped by the hit";
    engine.advanceSeconds(1.6);
    EXPECT_EQ(scene->gp_unitSpine->getCurrentAnimation(0), "Mv");

    restart();
    scene = withServant(12);
    RecordingEnemy& struck = monsterAt(*scene, 0, {800, 300});
    scene->schedule(&GameScene::step);
    scene->UnitAttack(0);
    engine.advanceSeconds(1.5);
    EXPECT_EQ(struck.hits.size(), 3u) << "the shot deals nothing itself; the skill's three hits land";
    EXPECT_TRUE(scene->gp_unitSkill->isVisible());
}

TEST_F(ServantTest, AVolleyStopsWhereTheProjectilePoolRunsOut) {
    GameScene* scene = withServant(4);
    for (std::size_t i = 0; i + 2 < scene->gv_bullets.size(); ++i)
        scene->gv_bullets[i]->fire(kShotValtrix, kTypeSingle, 1, {2000, 2000}, {0, 0});
    scene->UnitAttackAni();
    EXPECT_EQ(shotsInFlight(*scene), scene->gv_bullets.size());
}

}  // namespace
}  // namespace gravenook::test
