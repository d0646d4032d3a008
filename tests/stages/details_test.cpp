// The chosen time-attack stage's details: an open stage's best time at the formatter's bounds or
// never cleared, its mission line, a locked stage's lock text and title, and the store read at
// every refresh.
#include "StageTestSupport.h"

namespace gravenook::test {
namespace {

using DetailsTest = StageTest;

TEST_F(DetailsTest, AnOpenStageShowsItsBestTimeAndItsClearedMissions) {
    struct Case {
        int bestMs;
        int mission;
        const char* time;
        const char* missions;
    };
    const Case cases[] = {
        {0, 0, "59:59:99", "MISSION CLEAR. 0"},        {-5, 1, "59:59:99", "MISSION CLEAR. 0"},
        {1, 4, "00:00:00", "MISSION CLEAR. 3"},        {59'999, 2, "00:59:99", "MISSION CLEAR. 1"},
        {61'000, 12, "01:01:00", "MISSION CLEAR. 11"}, {6'000'000, -3, "100:00:00", "MISSION CLEAR. 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bestMs);
        restart();
        save("DB_RankTime", c.bestMs, 1);
        save("DB_TimeMission", c.mission, 1);
        StageScene* scene = timeAttack();
        EXPECT_EQ(scene->gp_bestTimeLabel->getString(), c.time);
        EXPECT_TRUE(scene->gp_bestTimeLabel->isVisible());
        EXPECT_EQ(scene->gp_missionClearLabel->getString(), c.missions);
        EXPECT_TRUE(scene->gp_missionClearLabel->isVisible());
        EXPECT_EQ(scene->gp_titleLabel->getString(), "Best time");
        EXPECT_FALSE(scene->gp_lockLabel->isVisible());
    }
}

TEST_F(DetailsTest, ALockedStageShowsItsLockTextUnderTheLockedTitleUntilAnOpenOneIsChosen) {
    save("DB_RankTime", 61'000, 1);
    StageScene* scene = timeAttack();
    engine.tap({1048, 568});  // the ultimate cards: stage 2, locked
    EXPECT_EQ(scene->gp_lockLabel->getString(), "Lock 1");
    EXPECT_TRUE(scene->gp_lockLabel->isVisible());
    EXPECT_EQ(scene->gp_titleLabel->getString(), "Locked");
    EXPECT_FALSE(scene->gp_bestTimeLabel->isVisible());
    EXPECT_FALSE(scene->gp_missionClearLabel->isVisible());
    engine.tap({1048, 568});
    EXPECT_EQ(scene->gp_bestTimeLabel->getString(), "01:01:00");
    EXPECT_TRUE(scene->gp_bestTimeLabel->isVisible());
    EXPECT_FALSE(scene->gp_lockLabel->isVisible());
    EXPECT_EQ(scene->gp_titleLabel->getString(), "Best time");
    // Stage 8, the last lock text, on page 3 in the ultimate variant.
    scene->gp_scrollLayer->setPosition({-1347, 0});
    engine.tap({568, 210});
    engine.tap({1048, 568});
    EXPECT_EQ(scene->chosenStage(), 8);
    EXPECT_EQ(scene->gp_lockLabel->getString(), "Lock 7");
}

TEST_F(DetailsTest, TheStoreIsReadAtEveryRefresh) {
    save("DB_Stage", 8);
    StageScene* scene = timeAttack();
    EXPECT_EQ(scene->gp_bestTimeLabel->getString(), "59:59:99");
    save("DB_RankTime", 1'234, 1);
    save("DB_TimeMission", 3, 1);
    scene->stageChange(0);
    EXPECT_EQ(scene->gp_bestTimeLabel->getString(), "00:01:23");
    EXPECT_EQ(scene->gp_missionClearLabel->getString(), "MISSION CLEAR. 2");
    scene->stageChange(4);  // no such page: every line hidden
    EXPECT_FALSE(scene->gp_bestTimeLabel->isVisible());
    EXPECT_FALSE(scene->gp_missionClearLabel->isVisible());
}

}  // namespace
}  // namespace gravenook::test
