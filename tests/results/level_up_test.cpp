// The main mode's experience loop: the first pass 1.0 s after the second step, one level-up
// presentation of 2.6 s per level gained, the final pass that alone stores the level and the
// experience and brings the buttons in, the level cap, the achievements by level and the
// mission box that keeps the buttons back until it is opened.
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Sprite.h"
#include "results/ResultTestSupport.h"
#include "shell/GameServiceIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace gravenook::test {
namespace {

using Call = gn::RecordingGameServices::Call;

// The experience a hero needs to leave `level`, worked out apart from the table.
int needed(int level) {
    // Level 1 gives 1600 + 4800 = 6400, level 2 gives 11200 and level 49 gives 3846400. From level
    // 50 on the figure is fixed and far above any gain used here, so no row climbs past the cap.
    return level >= 50 ? 1'215'752'191 : 1600 * level * level + 4800;
}

class LevelUpTest : public ResultTest {
protected:
    // The main-mode screen run until its second step has shown the results; `start` is then.
    GameResult* untilTheSecondStep() {
        // The result layer turning visible marks the second step. The wait ends after 240 frames,
        // about four seconds, without reporting a failure.
        GameResult* result = enterAndBuild();
        for (int frame = 0; frame < 240 && !result->gp_resultLayer->isVisible(); ++frame)
            engine.stepFrames(1);
        start = engine.now();
        return result;
    }
    // Moves to a time counted from `start`, not from the previous call, so frame rounding does not
    // add up over a long run. Times within one test must rise, since an earlier one would ask for
    // a negative advance.
    void at(double seconds) { engine.advanceSeconds(start + seconds - engine.now()); }

    // Set by untilTheSecondStep, which has to run before the first at().
    double start = 0;
};

TEST_F(LevelUpTest, EachLevelGainedIsShownFor2Point6SecondsOverTheLevelStoredAtTheSetUp) {
    struct Case {
        int level, exp, gain;
        int levels;  // gained
        int storedExp;
        const char* expText;  // after the last level-up
    };
    for (const Case& row : {
             // 100 is short of the 6400 that level 1 needs, so no level-up is shown and the null
             // text skips the label check. In the next row 6000 + 450 - 6400 leaves 50, and 50 /
             // 112 is 0.446, shown as 0.4%.
             Case{1, 0, 100, 0, 100, nullptr},
             Case{1, 6000, 450, 1, 50, "0.4%"},  // 50 of the 11200 level 2 needs
             Case{1, 0, 6400 + 11'200 + 19'200 + 100, 3, 100, "0.3%"},
             Case{49, 0, 3'846'400 + 50, 1, 0, "0.0%"},  // the cap keeps no experience in the store
             Case{50, 7, 1'000'000, 0, 0, nullptr},
         }) {
        SCOPED_TRACE(std::to_string(row.level) + " +" + std::to_string(row.gain));
        restart();
        save("DB_Lv", row.level, 1);
        save("DB_Exp", row.exp, 1);
        save("DB_GetExp", row.gain);
        GameResult* result = untilTheSecondStep();
        audio->clearCalls();
        const int finalLevel = row.level + row.levels;
        // What remains after paying for each level passed: in the three-level row 36900 - 36800 =
        // 100. At the cap this is the figure on screen, which differs from storedExp.
        const int finalExp = row.exp + row.gain - [&] {
            int spent = 0;
            for (int level = row.level; level < finalLevel; ++level) spent += needed(level);
            return spent;
        }();

        at(0.95);
        EXPECT_EQ(result->gi_valtrixLv, row.level) << "the first pass comes 1.0 s in";
        // Pass k falls at 1.0 + 2.6 k, and the samples sit slightly after each expected change to
        // allow for whole frames. The last one, 1.65 s into the pass, still comes before the next
        // pass.
        for (int k = 0; k < row.levels; ++k) {
            at(1.02 + 2.6 * k);
            EXPECT_EQ(result->gi_valtrixLv, row.level + k + 1) << "level-up " << k + 1;
            EXPECT_EQ(result->gp_levelLabel->getString(), std::to_string(row.level + k + 1));
            EXPECT_EQ(load("DB_Lv", 1), finalLevel) << "stored whole at the set-up; the passes only show it";
            at(1.0 + 2.6 * k + 0.42);
            EXPECT_FLOAT_EQ(result->gp_expGauge->getPercentage(), 100.0f) << "the bar fills in 0.4 s";
            at(1.0 + 2.6 * k + 0.9);
            EXPECT_EQ(result->gp_levelUp->getOpacity(), 255) << "the level-up picture blinks";
            at(1.0 + 2.6 * k + 1.65);
            EXPECT_EQ(result->gp_levelUp->getOpacity(), 0);
        }
        // The final pass follows the last presentation: 1.0 s in with no level gained, 3.6 s with
        // one, 8.8 s with three.
        const double last = 1.0 + 2.6 * row.levels;
        at(last - 0.05);
        EXPECT_EQ(result->gp_quitMenu->getPosition(), (gn::Vec2{-210, 85}));
        at(last + 0.02);
        EXPECT_EQ(load("DB_Lv", 1), finalLevel);
        EXPECT_EQ(load("DB_Exp", 1), row.storedExp);
        // The two differ at the cap: from level 49 the store gets 0 while the screen goes on
        // showing the 50 left over.
        EXPECT_EQ(result->gi_valtrixExp, finalExp) << "the screen keeps what it shows";
        // By now both the bar and the buttons have finished moving.
        at(last + 0.45);
        // The need is divided by 100 in whole numbers first, which gives a percentage directly:
        // 100 / (6400 / 100) is 1.5625.
        EXPECT_NEAR(result->gp_expGauge->getPercentage(),
                    static_cast<float>(finalExp) / static_cast<float>(needed(finalLevel) / 100), 0.01f);
        EXPECT_EQ(result->gp_quitMenu->getPosition(), (gn::Vec2{190, 85}));
        EXPECT_EQ(result->gp_retryMenu->getPosition(), (gn::Vec2{947, 85}));
        // Index 15 here is stored slot 16, which is read back below.
        EXPECT_EQ(result->gi_achvNum[15], row.levels);
        const std::vector<std::string> played = audio->effectsPlayed();
        EXPECT_EQ(std::count(played.begin(), played.end(), "IE06.wav"), row.levels);
        if (row.expText) {
            EXPECT_EQ(result->gp_expLabel->getString(), row.expText);
        }
        // The sequence has ended: the cached counters are in the store.
        EXPECT_EQ(load("ACHV_Num", 16), row.levels);
    }
}

TEST_F(LevelUpTest, TheLevelsThatUnlockAchievementsUnlockThemForTheHeroToo) {
    struct Case {
        int hero, level;
        std::vector<Call> unlocked;
    };
    for (const Case& row : {
             // The level given is the one before the step. Hero 1 reaching 10 earns only the
             // general unlock, while 30 and 50 add one for the hero, held at hero - 1, and 13
             // earns nothing.
             Case{1, 9, {{Call::Kind::Unlock, gameServiceIds::achvLevel10, 0}}},
             Case{3,
                  29,
                  {{Call::Kind::Unlock, gameServiceIds::achvLevel30, 0},
                   {Call::Kind::Unlock, gameServiceIds::achvHeroLevel30[2], 0}}},
             Case{6,
                  49,
                  {{Call::Kind::Unlock, gameServiceIds::achvLevel50, 0},
                   {Call::Kind::Unlock, gameServiceIds::achvHeroLevel50[5], 0}}},
             Case{2, 12, {}},
         }) {
        SCOPED_TRACE(std::to_string(row.hero) + "/" + std::to_string(row.level));
        restart();
        signIn();
        save("DB_Choice", row.hero);
        save("DB_Lv", row.level, row.hero);
        // Exactly the need of the current level, so there is one level-up and nothing left over.
        save("DB_GetExp", needed(row.level));
        untilTheSecondStep();
        // The count of results is the last call made by the second step; clearing the log after it
        // leaves only what the first pass reports.
        EXPECT_EQ(gameServices->calls().back(),
                  (Call{Call::Kind::Increment, gameServiceIds::achvResults, 1}));
        gameServices->clearCalls();
        at(1.1);
        std::vector<Call> unlocked;
        // Other kinds of call may be made by the same pass, so only the unlocks are compared, in
        // order.
        for (const Call& call : gameServices->calls())
            if (call.kind == Call::Kind::Unlock) unlocked.push_back(call);
        EXPECT_EQ(unlocked, row.unlocked);
    }
}

TEST_F(LevelUpTest, AFullMissionGroupKeepsTheButtonsBackUntilItsBoxIsOpened) {
    signIn();
    gn::settings().setBool("MISSION", true);
    // 47 is 5 x 8 + 7, so the piece being cleared is the eighth of its group, gp_missionGauge[7].
    save("DB_Mission", 47);  // mission 48 fills its group of eight
    GameResult* result = untilTheSecondStep();
    EXPECT_TRUE(result->isTouchEnabled());
    const std::vector<Call>& calls = gameServices->calls();
    EXPECT_NE(
        std::find(calls.begin(), calls.end(), Call{Call::Kind::Unlock, gameServiceIds::achvMission48, 0}),
        calls.end());
    EXPECT_FALSE(result->gp_rewardBox->isVisible());
    at(1.0);
    EXPECT_EQ(result->gp_missionGauge[7]->getOpacity(), 0);
    at(1.42);
    EXPECT_EQ(result->gp_missionGauge[7]->getOpacity(), 255) << "the cleared piece fades in";
    at(1.82);
    // The box takes the place of the banner and the panel, which must be gone in the same moment.
    EXPECT_TRUE(result->gp_rewardBox->isVisible());
    EXPECT_FALSE(result->gp_missionBanner->isVisible());
    EXPECT_FALSE(result->gp_missionPanel->isVisible());
    // With no level gained the final pass came at 1.0 s, and the buttons would have rested by
    // about 1.45 s; only the closed box can still be holding them.
    at(3.0);
    EXPECT_EQ(load("DB_Lv", 1), 1) << "the last pass has run";
    EXPECT_EQ(result->gp_quitMenu->getPosition(), (gn::Vec2{-210, 85})) << "the box is waiting";
    EXPECT_EQ(result->gp_retryMenu->getPosition(), (gn::Vec2{1347, 85}));
    engine.tap({807, 346});
    engine.advanceSeconds(0.45);
    EXPECT_EQ(result->gp_quitMenu->getPosition(), (gn::Vec2{190, 85}));
    EXPECT_EQ(result->gp_retryMenu->getPosition(), (gn::Vec2{947, 85}));
}

TEST_F(LevelUpTest, TheVideoBonusShowsItsBadgeAndTheExperienceBonusPopsIn) {
    for (const bool video : {false, true}) {
        SCOPED_TRACE(video);
        restart();
        gn::settings().setBool("dlfo3V5Up", video);
        GameResult* result = untilTheSecondStep();
        const gn::Layer* layer = result->gp_resultLayer.get();
        EXPECT_EQ(childNamed(layer, "Common_ExpBonus.png") != nullptr, video);
        if (video) expectPictures(layer, {{"Common_ExpBonus.png", {175, 460}, 10}});
        // The whole 20 comes from the video setting, which makes the run without it the baseline.
        EXPECT_FLOAT_EQ(result->gf_expBonus, video ? 20.0f : 0.0f)
            << "the first hero has no bonus of its own";
        const gn::Label* bonus = labelAt(layer, {115, 430});
        EXPECT_EQ(bonus != nullptr, video) << "a bonus of 0 shows no figure";
        EXPECT_TRUE(engine.logged(video ? "BONUS +20%" : "BONUS +0%")) << "logged whatever its value";
        // With no bonus there is no label to look at, so the remaining checks are for the video
        // run alone.
        if (!bonus) continue;
        EXPECT_EQ(bonus->getString(), "BONUS +20%");
        EXPECT_EQ(bonus->getFontSize(), 13);
        // The pop-in is over by now and must leave the label at its natural size.
        at(0.42);
        EXPECT_FLOAT_EQ(bonus->getScale(), 1.0f);
    }
}

}  // namespace
}  // namespace gravenook::test
