// The second step of time attack and the tower, which their builds run at once: the purse is
// shown, a new best time is kept and cheered, a cleared time-attack mission is paid and counted,
// and the tower lets the player leave unless its box waits.
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Sprite.h"
#include "results/ResultTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace gravenook::test {
namespace {

using SequenceTest = ResultTest;

// Each row stores a best time and a finished time and checks the three effects that must agree:
// the stored value, the cheer sound and the comment picture. If one of them followed a different
// condition, a row would keep a time without cheering it, or the reverse.
TEST_F(SequenceTest, ABetterTimeOrAFirstClearIsKeptAsTheStagesBest) {
    struct Case {
        int best, time;
        bool kept;
    };
    // A stored best of zero or below counts as no record, so 83450 replaces both 0 and -5. An
    // equal time is not an improvement, so the 83450 tie stays silent.
    for (const Case& row : {Case{0, 83'450, true}, Case{-5, 83'450, true}, Case{90'000, 83'450, true},
                            Case{83'450, 83'450, false}, Case{80'000, 83'450, false}}) {
        SCOPED_TRACE(std::to_string(row.best) + " vs " + std::to_string(row.time));
        restart();
        setMode(5);
        save("DB_RankTime", row.best, 5);
        save("DB_GetScore", row.time);
        GameResult* result = enterAndBuild();
        EXPECT_EQ(load("DB_RankTime", 5), row.kept ? row.time : row.best);
        const std::vector<std::string> played = audio->effectsPlayed();
        EXPECT_EQ(std::count(played.begin(), played.end(), "IE09.wav"), row.kept ? 1 : 0);
        const gn::Node* comment = childNamed(result->gp_resultLayer.get(), "Result_Comment01.png");
        ASSERT_EQ(comment != nullptr, row.kept);
        if (!comment) continue;
        EXPECT_EQ(comment->getPosition(), (gn::Vec2{285, 349}));
        EXPECT_EQ(comment->getLocalZOrder(), 11);
        EXPECT_FLOAT_EQ(comment->getScaleX(), 3.5f);
        EXPECT_FLOAT_EQ(comment->getScaleY(), 2.8f);
        // The comment starts enlarged at 3.5 by 2.8 and shrinks to its resting size; 1.15 s is
        // enough for the fade and the scaling to finish.
        engine.advanceSeconds(1.15);
        EXPECT_EQ(comment->getOpacity(), 255);
        EXPECT_FLOAT_EQ(comment->getScaleX(), 0.65f);
        EXPECT_FLOAT_EQ(comment->getScaleY(), 1.0f);
    }
}

TEST_F(SequenceTest, TimeAttackShowsThePurseAndPaysAndCountsAClearedMission) {
    setMode(2);
    gn::settings().setBool("MISSION", true);
    gn::settings().setInt("dmkkEEk1", 3);
    gn::settings().setInt("dmkkEEk2", 28);
    // The value comes before the index, so this stores 4 under index 2, the current mode; counting
    // the cleared mission makes it 5.
    save("DB_TimeMission", 4, 2);
    save("DB_GOLD", 10'000);
    GameResult* result = enterAndBuild();
    EXPECT_TRUE(result->gp_resultLayer->isVisible());
    EXPECT_TRUE(result->gp_scoreLabel->isVisible());
    EXPECT_TRUE(result->gp_goldLabel->isVisible());
    expectPictures(result->gp_resultLayer.get(), {{"Result_Money1.png", {942, 600}, 7}});
    // 10000 plus the challenge's 1500 gives 11500, already stored when the build returns and
    // before any animation runs.
    EXPECT_EQ(load("DB_GOLD"), 11'500) << "the challenge's gold";
    EXPECT_EQ(load("DB_TimeMission", 2), 5);
    ASSERT_NE(result->gp_missionBanner, nullptr);
    EXPECT_EQ(result->gp_missionBanner->getPosition(), (gn::Vec2{568, 562}));
    ASSERT_NE(result->gp_completeStamp, nullptr);
    EXPECT_EQ(result->gp_completeStamp->getPosition(), (gn::Vec2{891, 547}));
    // The banner climbs from y 562 to 817 in this time, while the quit menu keeps its parked place
    // at x -210 because the clear box still waits.
    engine.advanceSeconds(1.85);
    EXPECT_EQ(result->gp_missionBanner->getPosition(), (gn::Vec2{568, 817}));
    EXPECT_EQ(result->gp_quitMenu->getPosition(), (gn::Vec2{-210, 85})) << "the clear box comes first";
    // Stored profile indexes start at 1 and the member array at 0, hence 9 against 8.
    EXPECT_EQ(load("DB_Profile", 9), result->gi_profile[8]) << "the counters are stored as the sequence ends";
}

TEST_F(SequenceTest, TheTowerLetsThePlayerGoAtOnceUnlessItsBoxWaits) {
    // Floor 4 has a box and floor 5 has none, as the box floors are those with a remainder of 4
    // when divided by 5.
    for (const int floor : {5, 4}) {
        SCOPED_TRACE(floor);
        restart();
        setMode(100 + floor);
        GameResult* result = enterAndBuild();
        EXPECT_TRUE(result->gp_goldLabel->isVisible());
        expectPictures(result->gp_resultLayer.get(), {{"Result_Money1.png", {942, 600}, 7}});
        engine.advanceSeconds(0.45);
        EXPECT_EQ(result->gp_quitMenu->getPositionX(), floor == 4 ? -210.0f : 190.0f);
        EXPECT_EQ(result->gp_retryMenu->getPosition(), (gn::Vec2{1347, 85})) << "no retry on the tower";
    }
}

}  // namespace
}  // namespace gravenook::test
