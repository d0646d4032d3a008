// The one hit box of a monster, per kind: the measured node's size now at the holder's
// position, with the kind's insets; boss 103 by its shield and the boss wave; a spinning trap
// by its turned bounds.
#include "battle/enemies/EnemyTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gravenook::test {
namespace {

using EnemyHitBoxTest = EnemyTest;

// The placeholder skeleton is 100 x 100 and the placeholder image 64 x 64; the tests stretch
// the skeleton to the size they need.
constexpr float kImage = 64;

void expectRect(const gn::Rect& actual, const gn::Rect& expected) {
    EXPECT_FLOAT_EQ(actual.origin.x, expected.origin.x);
    EXPECT_FLOAT_EQ(actual.origin.y, expected.origin.y);
    EXPECT_FLOAT_EQ(actual.size.width, expected.size.width);
    EXPECT_FLOAT_EQ(actual.size.height, expected.size.height);
}

TEST_F(EnemyHitBoxTest, EachKindInsetsItsBodyAtTheHolder) {
    struct Case {
        int kind;
        gn::Rect box;  // for a 200 x 300 skeleton (the traps: a 64 x 64 holder) at (500, 200)
    };
    const Case cases[] = {
        {1, {400, 200, 200, 300}},    {1001, {400, 200, 200, 300}}, {3, {400, 200, 200, 300}},
        {31, {400, 200, 200, 300}},   {33, {400, 200, 200, 300}},   {39, {400, 200, 200, 300}},
        {2, {478, 168, 34, 34}},      {11, {385, 160, 170, 270}},   {1011, {385, 160, 170, 270}},
        {12, {468, 168, 64, 64}},     {13, {390, 180, 175, 290}},   {14, {390, 200, 140, 280}},
        {1014, {390, 200, 140, 280}}, {21, {410, 210, 140, 260}},   {1021, {410, 210, 140, 260}},
        {22, {445, 130, 80, 270}},    {23, {420, 160, 140, 220}},   {1023, {420, 160, 140, 220}},
        {32, {416, 96, 88, 28}},      {101, {700, 200, -200, 230}}, {1101, {700, 200, -200, 230}},
        {102, {350, 120, 130, 130}},  {1102, {350, 120, 130, 130}}, {104, {480, 80, 150, 160}},
        {1104, {480, 80, 150, 160}},
    };
    GameScene* scene = build();
    int index = 0;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.kind);
        Enemy& enemy = *scene->gv_enemies[index++];
        enemy.launch(row.kind, {500, 200}, 1.0f, countingStats());
        holder(enemy)->setPosition(500, 200);
        if (gn::SkeletonNode* skeleton = spine(enemy)) skeleton->setScale(2, 3);
        // The falling trap is measured as it stands: turned and doubled.
        if (row.kind == 32) {
            holder(enemy)->setRotation(0);
            holder(enemy)->setScale(2);
        }
        expectRect(enemy.monRect(), row.box);
    }
}

TEST_F(EnemyHitBoxTest, ARunnerStandsOnItsFootPoint) {
    GameScene* scene = build();
    Enemy& runner = *scene->gv_enemies[0];
    runner.launch(1, {500, 173}, 1.0f, countingStats());
    spine(runner)->setScale(1, 1.5f);
    expectRect(runner.monRect(), {450, 173, 100, 150});
    // Nothing is kept: a new pose or place is a new box.
    holder(runner)->setPosition(520, 190);
    spine(runner)->setScale(2, 1.5f);
    expectRect(runner.monRect(), {420, 190, 200, 150});
}

TEST_F(EnemyHitBoxTest, TheShieldBossOffersASmallTargetUntilItIsKnockedDown) {
    struct Case {
        int kind;
        int subStage;
        bool knockedDown;
        gn::Rect box;  // for a 300 x 400 skeleton at (900, 200)
    };
    GameScene* scene = build();
    for (const Case& row : {Case{103, 3, false, {660, 300, 50, 30}}, Case{103, 3, true, {750, 130, 300, 300}},
                            Case{1103, 1, false, {660, 300, 50, 30}}, Case{103, 5, false, {580, 330, 50, 30}},
                            Case{1103, 5, true, {810, 80, 300, 240}}}) {
        SCOPED_TRACE(testing::Message() << row.kind << " in sub-stage " << row.subStage);
        scene->gi_subStage = row.subStage;
        Enemy& boss = *scene->gv_enemies[0];
        boss.launch(row.kind, {900, 200}, 1.0f, countingStats());
        holder(boss)->setPosition(900, 200);
        spine(boss)->setScale(3, 4);
        boss.gb_bossDown = row.knockedDown;
        expectRect(boss.monRect(), row.box);
        boss.death();
    }
}

TEST_F(EnemyHitBoxTest, ASpinningTrapIsMeasuredByItsTurnedBounds) {
    GameScene* scene = build();
    Enemy& trap = *scene->gv_enemies[0];
    trap.launch(2, {500, 200}, 1.0f, countingStats());
    holder(trap)->setRotation(45);
    const float side = kImage * std::sqrt(2.0f);
    const gn::Rect box = trap.monRect();
    EXPECT_NEAR(box.size.width, side - 30, 0.01f);
    EXPECT_NEAR(box.origin.x, 500 - side / 2 + 10, 0.01f);
    EXPECT_NEAR(box.origin.y, 200 - side / 2, 0.01f);
}

}  // namespace
}  // namespace gravenook::test
