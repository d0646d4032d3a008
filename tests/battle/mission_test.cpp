// The battle's mission as a player meets it in a started battle: the banner of the main-mode
// mission and its slide, the time-attack challenge drawn with fixed draws and handed over to
// the result screen, and what a tower floor sets on the battle.
//
// The fixture's texts are their own keys, without placeholders; the tests give every mission
// text two "%d" once the screen is built, so a label shows which numbers it was formatted with
// ("BattleMission34 7 2") and whether it was formatted at all ("BattleMission49 %d %d").
#include "battle/BattleTestSupport.h"
#include "battle/MissionBanner.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "shell/TextTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gravenook::test {
namespace {

constexpr gn::Vec2 kStart{568, 817};
constexpr gn::Vec2 kShown{568, 562};
constexpr gn::Vec2 kParked{568, 787};

class MissionTest : public BattleTest {
protected:
    // Builds the screen, gives the mission texts their placeholders and plays up to the
    // frame in which the banner is made.
    GameScene* startWithBanner() {
        GameScene* scene = enterAndLoad();
        giveTextsPlaceholders(*scene);
        // The hero does not fight back: a barrier keeps the waves from ending the battle while
        // the banner runs.
        scene->gb_barrier = true;
        for (int frame = 0; frame < 600 && !scene->gp_missionBanner; ++frame) engine.stepFrames(1);
        return scene;
    }

    static void giveTextsPlaceholders(GameScene& scene) {
        for (int n = 1; n <= 50; ++n) scene.gs_text[39 + n] = "BattleMission" + std::to_string(n) + " %d %d";
        for (int n = 1; n <= 11; ++n) scene.gs_text[89 + n] = "TimeMission" + std::to_string(n) + " %d %d";
        for (int n = 1; n <= 50; ++n)
            scene.gs_text[109 + n] = "Stage2GameMode" + std::to_string(n) + " %d %d";
    }

    static gn::Label* label(const GameScene* scene, const char* name) {
        if (!scene->gp_missionBanner) return nullptr;
        return dynamic_cast<gn::Label*>(scene->gp_missionBanner->getChildByName(name));
    }
    static std::string textOf(const GameScene* scene, const char* name) {
        const gn::Label* found = label(scene, name);
        return found ? found->getString() : "<none>";
    }
    static bool hasTimerPanel(const GameScene* scene) {
        for (const auto& child : scene->getChildren()) {
            auto* sprite = dynamic_cast<const gn::Sprite*>(child.get());
            if (sprite && sprite->getResourceName() == "Main_Timer.png") return true;
        }
        return false;
    }
};

void expectNear(gn::Vec2 actual, gn::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

TEST_F(MissionTest, TheBannerIsLaidOutOnTheBattleWithItsCoinAndThreeOutlinedLabels) {
    GameScene* scene = startWithBanner();
    ASSERT_TRUE(scene->gp_missionBanner);
    const gn::Sprite* plate = scene->gp_missionBanner.get();
    EXPECT_EQ(plate->getParent(), scene);
    EXPECT_EQ(plate->getLocalZOrder(), 14);
    EXPECT_EQ(plate->getResourceName(), "Result_MissionBlank.png");
    expectNear(plate->getPosition(), kStart);

    auto* coin = dynamic_cast<gn::Sprite*>(plate->getChildByName(MissionBanner::kCoinName));
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->getResourceName(), "Common_S.png");
    EXPECT_EQ(coin->getLocalZOrder(), 8);
    expectNear(coin->getPosition(), {875, 127});

    struct LabelCase {
        const char* name;
        std::string font;
        float size;
        gn::Vec2 position;
        gn::Vec2 anchor;
    };
    const std::string numberFont(fontList[kNumberFontIndex]);
    const std::vector<LabelCase> cases{
        {MissionBanner::kTextName, std::string(fontList[scene->gi_fontIndex]), 30, {485, 61}, {0.5f, 0.5f}},
        {MissionBanner::kTitleName, numberFont, 25, {50, 115}, {0, 0.5f}},
        {MissionBanner::kRewardName, numberFont, 20, {860, 128}, {1, 0.5f}},
    };
    for (const LabelCase& row : cases) {
        SCOPED_TRACE(row.name);
        const gn::Label* found = label(scene, row.name);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->getFontFile(), row.font);
        EXPECT_EQ(found->getFontSize(), row.size);
        expectNear(found->getPosition(), row.position);
        expectNear(found->getAnchorPoint(), row.anchor);
        EXPECT_EQ(found->getLocalZOrder(), 12);
        EXPECT_EQ(found->getOutlineWidth(), 1);
        EXPECT_EQ(found->getOutlineColor(), (gn::Color4B{0, 0, 0, 255}));
        EXPECT_EQ(found->getDimensions(), (gn::Size{}));
    }
    EXPECT_EQ(label(scene, MissionBanner::kZeroName), nullptr);
}

TEST_F(MissionTest, TheBannerWaitsComesDownHoldsAndParksAtTheTopEdge) {
    GameScene* scene = startWithBanner();
    ASSERT_TRUE(scene->gp_missionBanner);
    const gn::Sprite* plate = scene->gp_missionBanner.get();

    engine.advanceSeconds(0.9);
    expectNear(plate->getPosition(), kStart);
    engine.advanceSeconds(0.35);  // 1.25 s: on its way down
    EXPECT_LT(plate->getPositionY(), kStart.y);
    EXPECT_GT(plate->getPositionY(), kShown.y);
    engine.advanceSeconds(0.35);  // 1.6 s
    expectNear(plate->getPosition(), kShown);
    engine.advanceSeconds(3.3);  // 4.9 s: still held
    expectNear(plate->getPosition(), kShown);
    engine.advanceSeconds(0.7);  // 5.6 s
    expectNear(plate->getPosition(), kParked);
    engine.advanceSeconds(10);
    expectNear(plate->getPosition(), kParked);
}

struct MainCase {
    int mission;
    int challenge;
    int stage;
    int count;
    const char* text;
    const char* title;
    const char* reward;
    bool slides;  // otherwise the late form: the closing text, a "0", no slide
};

// clang-format off
const std::vector<MainCase> kMainCases{
    {1, 10, 0, 0, "BattleMission1 10 %d", "BattleMission50 1 %d", "100", true},
    {4, 10, 10, 0, "BattleMission4 10 %d", "BattleMission50 4 %d", "400", true},
    {5, 1, 1, 0, "BattleMission5 1 %d", "BattleMission50 5 %d", "500", true},
    {29, 1, 2, 0, "BattleMission6 1 %d", "BattleMission50 29 %d", "2900", true},
    {14, 2, 1, 8, "BattleMission34 7 2", "BattleMission50 14 %d", "1400", true},   // 9 less the opening reload
    {22, 4, 1, 15, "BattleMission34 14 4", "BattleMission50 22 %d", "2200", true},  // 16 less the opening reload
    {24, 4, 1, 0, "BattleMission44 1 %d", "BattleMission50 24 %d", "2400", true},
    {96, 4, 4, 0, "BattleMission47 4 %d", "BattleMission50 96 %d", "9600", true},
    {97, 370, 0, 0, "BattleMission49 %d %d", "", "", false},
    {125, 1, 0, 0, "BattleMission49 %d %d", "", "", false},
    {150, 0, 0, 0, "BattleMission49 %d %d", "", "", false},
};
// clang-format on

TEST_F(MissionTest, AMainModeBattleTakesTheNextMissionAndShowsItInOneOfTwoForms) {
    for (const MainCase& row : kMainCases) {
        SCOPED_TRACE("mission " + std::to_string(row.mission));
        restart();
        setMode(0);
        save("DB_Mission", row.mission - 1);
        GameScene* scene = startWithBanner();
        ASSERT_TRUE(scene->gp_missionBanner);
        EXPECT_EQ(scene->gi_missionNum, row.mission);
        EXPECT_EQ(scene->gi_challenge, row.challenge);
        EXPECT_EQ(scene->gi_challengeStage, row.stage);
        EXPECT_EQ(scene->gi_challengeCount, row.count);
        EXPECT_EQ(textOf(scene, MissionBanner::kTextName), row.text);
        EXPECT_EQ(textOf(scene, MissionBanner::kTitleName), row.title);
        EXPECT_EQ(textOf(scene, MissionBanner::kRewardName), row.reward);
        EXPECT_EQ(textOf(scene, MissionBanner::kZeroName), row.slides ? "<none>" : "0");
        engine.advanceSeconds(2);
        expectNear(scene->gp_missionBanner->getPosition(), row.slides ? kShown : kStart);
    }
}

struct ChallengeCase {
    int mode;
    int level;
    int kindDraw;    // kind = draw % 11 + 1
    int spreadDraw;  // easing = draw % spread - spread + 1
    int kind;
    int target;
    int counter;  // gi_challenge: kinds 3 and 4 count down from above the target
    const char* reward;
};

// clang-format off
const std::vector<ChallengeCase> kChallengeCases{
    {1, 1, 0, 9, 1, 117, 117, "556"},     // no easing
    {1, 1, 0, 0, 1, 120, 120, "500"},     // eased 9 % past the easy end: held there
    {8, 30, 1, 29, 2, 150, 150, "10980"},
    {8, 30, 12, 0, 2, 106, 106, "7960"},  // 12 % 11 is kind 2 again, eased 29 %
    {4, 45, 5, 19, 6, 300, 300, "4680"},  // past level 30, held at the hard end
    {2, 10, 2, 14, 3, 28, 29, "1500"},
    {2, 10, 3, 0, 4, 31, 32, "1218"},     // 33, less the battle's opening reload
};
// clang-format on

TEST_F(MissionTest, ATimeAttackBattleDrawsItsChallengeAndHandsItToTheResultScreen) {
    for (const ChallengeCase& row : kChallengeCases) {
        SCOPED_TRACE("mode " + std::to_string(row.mode) + ", kind " + std::to_string(row.kind) + ", target " +
                     std::to_string(row.target));
        restart();
        setMode(row.mode);
        save("DB_Lv", row.level, 1);
        GameScene* scene = enterAndLoad();
        // The kind is drawn first, then the easing; later draws belong to the waves.
        random->setValues({row.kindDraw, row.spreadDraw, 0});
        giveTextsPlaceholders(*scene);
        for (int frame = 0; frame < 600 && !scene->gp_missionBanner; ++frame) engine.stepFrames(1);
        ASSERT_TRUE(scene->gp_missionBanner);

        EXPECT_EQ(scene->gi_challengeNum, row.kind);
        EXPECT_EQ(scene->gi_challenge, row.counter);
        EXPECT_EQ(scene->gi_challengeStage, 0);
        EXPECT_EQ(scene->gi_challengeCount, 0);
        EXPECT_EQ(textOf(scene, MissionBanner::kTextName),
                  "TimeMission" + std::to_string(row.kind) + " " + std::to_string(row.target) + " %d");
        EXPECT_EQ(textOf(scene, MissionBanner::kTitleName), "TIME ATTACK MISSION 1.");
        EXPECT_EQ(textOf(scene, MissionBanner::kRewardName), row.reward);
        EXPECT_NE(scene->gp_missionBanner->getChildByName(MissionBanner::kCoinName), nullptr);
        // The result screen reads the shown target, not the battle's counter.
        EXPECT_EQ(gn::settings().getInt("dmkkEEk1", 0), row.kind);
        EXPECT_EQ(gn::settings().getInt("dmkkEEk2", 0), row.target);
        EXPECT_EQ(scene->gi_timeMissionNum, 1);
        EXPECT_EQ(load("DB_TimeMission", row.mode), 1);
        engine.advanceSeconds(2);
        expectNear(scene->gp_missionBanner->getPosition(), kShown);
    }
}

TEST_F(MissionTest, AMapsChallengeNumberIsKeptOnceRaisedAndTitlesTheBanner) {
    setMode(5);
    save("DB_TimeMission", 4, 5);
    random->setValues({0, 0});
    GameScene* scene = startWithBanner();
    ASSERT_TRUE(scene->gp_missionBanner);
    EXPECT_EQ(scene->gi_timeMissionNum, 4);
    EXPECT_EQ(load("DB_TimeMission", 5), 4);
    EXPECT_EQ(textOf(scene, MissionBanner::kTitleName), "TIME ATTACK MISSION 4.");
    // Other maps' numbers are not touched.
    EXPECT_EQ(load("DB_TimeMission", 6), 0);
}

struct FloorCase {
    int floor;
    int type;
    int quota;
    int timeLeft;
    bool timer;
};

// clang-format off
const std::vector<FloorCase> kFloorCases{
    {1, 1, 50, 0, false},
    {2, 2, 0, 0, false},
    {4, 3, 0, 60, true},
    {10, 4, 0, 60, true},
    {42, 2, 0, 0, false},
    {48, 1, 240, 0, false},
    {50, 4, 0, 60, true},
};
// clang-format on

TEST_F(MissionTest, ATowerFloorSetsItsMissionClockAndBannerFromItsRow) {
    for (const FloorCase& row : kFloorCases) {
        SCOPED_TRACE("floor " + std::to_string(row.floor));
        restart();
        setMode(100 + row.floor);
        GameScene* scene = startWithBanner();
        ASSERT_TRUE(scene->gp_missionBanner);
        EXPECT_EQ(scene->gi_stage2GameMode, row.type);
        EXPECT_EQ(scene->gi_killLeft, row.quota);
        EXPECT_EQ(scene->gi_killMax, row.quota);
        EXPECT_EQ(scene->gi_killTarget, row.quota);
        EXPECT_EQ(scene->gi_timeLeft, row.timeLeft);
        EXPECT_EQ(scene->gi_challenge, 0);
        EXPECT_EQ(scene->gi_missionNum, 0);
        EXPECT_EQ(hasTimerPanel(scene), row.timer);
        // The floor's text stands as written; the tower pays no gold on the banner.
        EXPECT_EQ(textOf(scene, MissionBanner::kTextName),
                  "Stage2GameMode" + std::to_string(row.floor) + " %d %d");
        EXPECT_EQ(textOf(scene, MissionBanner::kTitleName), "MISSION " + std::to_string(row.floor) + ".");
        EXPECT_EQ(textOf(scene, MissionBanner::kRewardName), "");
        EXPECT_EQ(scene->gp_missionBanner->getChildByName(MissionBanner::kCoinName), nullptr);
        engine.advanceSeconds(2);
        expectNear(scene->gp_missionBanner->getPosition(), kShown);
    }
}

// Only 101 to 150 are ever stored. Any other mode above 99 is none a screen writes: the battle
// plays it as the main mode rather than as a tower floor with no row.
TEST_F(MissionTest, AModeAboveTheTowersFloorsIsPlayedAsTheMainModeNotAsAFloor) {
    for (int mode : {100, 151, 199, 250}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        restart();
        setMode(mode);
        GameScene* scene = startWithBanner();
        ASSERT_TRUE(scene->gp_missionBanner);
        EXPECT_EQ(scene->gi_choiceStage, 0);
        EXPECT_FALSE(engine.logged("no tower floor")) << "no floor's banner is looked for";
        EXPECT_EQ(scene->gi_stage2GameMode, 0);
    }
}

TEST_F(MissionTest, TheTutorialHasNoMissionAndNoBanner) {
    gn::settings().setInt("DB_Story", 1);
    GameScene* scene = enterAndStart();
    ASSERT_EQ(scene->gi_tutorial, 1);
    engine.advanceSeconds(2);
    EXPECT_FALSE(scene->gp_missionBanner);
    EXPECT_EQ(gn::settings().getInt("dmkkEEk1", 0), 0);
}

}  // namespace
}  // namespace gravenook::test
