// The main mode's road (GameSceneProgress.cpp): sub-stages 1 to 4 with their icons, the boss
// wave's entrance, the stage change with its skip offer, freed textures and the bars' refill
// that starts the next stage, the end of the run after the fourth stage, the wave-judged
// missions, and the other modes' one phase.
#include "battle/BattleTestSupport.h"
#include "battle/enemies/Enemy.h"
#include "platform/scene/Label.h"
#include "platform/scene/Menu.h"
#include "platform/scene/ProgressTimer.h"
#include "results/GameResult.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

namespace gravenook::test {
namespace {

class ProgressTest : public BattleTest {
protected:
    // A main-mode battle in play whose monsters stand still and whose clock does not tick.
    GameScene* quietBattle() {
        GameScene* scene = enterAndStartStill();
        scene->unschedule(&GameScene::timeSum);
        return scene;
    }
    // Which of the x2, x3 and x4 icons show, as "234" with a dash for a hidden one.
    static std::string icons(const GameScene* scene) {
        std::string shown;
        for (std::size_t i = 0; i < 3; ++i) shown += scene->gp_bossX[i]->isVisible() ? char('2' + i) : '-';
        return shown;
    }
    static bool texturesCached(const char* file) {
        return gn::TextureCache::shared().textureForKey(file) != nullptr;
    }
};

TEST_F(ProgressTest, TheSubStagesCountDownToTheBossWave) {
    GameScene* scene = quietBattle();
    EXPECT_EQ(scene->gi_subStage, 1);
    EXPECT_EQ(scene->gp_waveLabel->getString(), "1 WAVE");
    EXPECT_EQ(icons(scene), "--4");
    const char* expected[] = {"-3-", "2--", "---"};
    for (int sub = 2; sub <= 4; ++sub) {
        scene->stageNext();
        EXPECT_EQ(scene->gi_subStage, sub);
        EXPECT_EQ(scene->gp_waveLabel->getString(), std::to_string(sub) + " WAVE");
        EXPECT_EQ(icons(scene), expected[sub - 2]);
        EXPECT_TRUE(gn::settings().getBool("cniussis")) << "every sub-stage change hands the run over";
        EXPECT_EQ(gn::settings().getInt("ShareSubStage"), sub);
    }

    audio->clearCalls();
    scene->stageNext();
    EXPECT_EQ(scene->gi_subStage, 5);
    EXPECT_EQ(scene->gp_waveLabel->getString(), "UI2");
    EXPECT_EQ(audio->calls().front().file, "BGM003.ogg");
    EXPECT_EQ(load("DB_GetStage"), 2) << "the boss wave of stage 1";
    EXPECT_TRUE(scene->gp_bgBoss[0]->isVisible());
    bool notice = false;
    for (const auto& child : scene->getChildren())
        notice = notice || skeletonFile(child.get()) == "Notice01.json";
    EXPECT_TRUE(notice) << "the boss-wave warning";
    engine.advanceSeconds(1.05);
    EXPECT_EQ(scene->gp_bossGauge[4]->getPercentage(), 100.0f);
    EXPECT_FALSE(scene->gp_bg[0]->isVisible()) << "the stage's backdrop is hidden behind the boss's";
}

TEST_F(ProgressTest, BeatingTheStageBossStartsTheNextSubStageAndHandsTheRunOver) {
    GameScene* scene = quietBattle();
    Enemy* boss = nullptr;
    for (const auto& enemy : scene->gv_enemies) {
        if (enemy->gb_active && enemy->gb_boss) boss = enemy.get();
    }
    ASSERT_NE(boss, nullptr) << "the first wave's boss";
    boss->damage(boss->gf_maxHp * 10);
    for (int i = 0; i < 100 && scene->gi_subStage == 1; ++i) engine.advanceSeconds(0.1);
    EXPECT_EQ(scene->gi_subStage, 2);
    EXPECT_EQ(scene->gi_profile[5], 1) << "a boss kill";
    EXPECT_TRUE(gn::settings().getBool("cniussis"));
    EXPECT_EQ(load("DB_GetScore"), trueCounter(scene->gi_score, kScoreOffset));
    EXPECT_EQ(gn::settings().getInt("ShareSubStage"), 2);
}

TEST_F(ProgressTest, TheFinalBossMovesTheRunToTheNextStageAfterTheBarsRefill) {
    cacheFrames({"Mo_M001.png"});
    GameScene* scene = quietBattle();
    scene->gi_subStage = 5;
    // A monster dying when the stage changes finishes its own death; the others vanish.
    scene->monster(1, 1, 900, 173, 1.0f);
    scene->monster(1, 1, 1000, 173, 1.0f);
    Enemy* dying = nullptr;
    for (const auto& enemy : scene->gv_enemies) {
        if (enemy->gb_active && !enemy->gb_boss) dying = enemy.get();
    }
    ASSERT_NE(dying, nullptr);
    dying->gb_dead = true;
    audio->clearCalls();

    scene->stageNext();
    EXPECT_EQ(scene->gi_stage, 2);
    EXPECT_EQ(scene->gi_subStage, 0);
    EXPECT_EQ(audio->calls().front().file, "BGM002.ogg");
    int active = 0;
    for (const auto& enemy : scene->gv_enemies) active += enemy->gb_active;
    EXPECT_EQ(active, 1);
    EXPECT_FALSE(texturesCached("Mo_M001.png")) << "stage 1's monsters are freed";
    EXPECT_EQ(icons(scene), "--4");
    EXPECT_EQ(scene->gp_bossGauge[4]->getPercentage(), 0.0f);

    // The bars refill one after the other, 0.4 s apart; the fourth's end starts sub-stage 1.
    engine.advanceSeconds(0.85);
    EXPECT_EQ(scene->gp_bossGauge[0]->getPercentage(), 100.0f);
    EXPECT_LT(scene->gp_bossGauge[1]->getPercentage(), 100.0f);
    EXPECT_EQ(scene->gi_subStage, 0);
    engine.advanceSeconds(1.2);
    EXPECT_EQ(scene->gp_bossGauge[3]->getPercentage(), 100.0f);
    EXPECT_EQ(scene->gi_subStage, 1);
    EXPECT_EQ(scene->gp_waveLabel->getString(), "1 WAVE");
    EXPECT_EQ(scene->gi_timeLeft, 60) << "the new stage's first wave";
    EXPECT_EQ(load("DB_GetStage"), 3) << "reaching stage 2 opens time-attack stage 3";
}

TEST_F(ProgressTest, TheLaterStagesOfferTheirSkipWhenAnEarlierRunWentFurther) {
    struct Case {
        int stageEntered;
        int earned;
        int gold;
        const char* price;  // empty: no offer
    };
    for (const Case& row : {Case{2, 5, 1200, "1200"}, Case{2, 4, 9000, ""}, Case{3, 7, 2000, "2000"},
                            Case{3, 7, 1999, ""}, Case{4, 8, 9000, ""}}) {
        SCOPED_TRACE(std::to_string(row.stageEntered) + " with " + std::to_string(row.gold));
        restart();
        GameScene* scene = quietBattle();
        save("DB_GetStage", row.earned);
        save("DB_GOLD", row.gold);
        scene->gi_stage = row.stageEntered - 1;
        scene->stageNext_init();
        engine.advanceSeconds(1.1);
        EXPECT_FALSE(scene->gp_stageSkip->isVisible()) << "no offer while the bars refill";
        engine.advanceSeconds(2.0);
        const bool offered = *row.price != '\0';
        EXPECT_EQ(scene->gp_stageSkip->isVisible(), offered) << "a second after the refill";
        if (offered) {
            EXPECT_EQ(scene->gp_stageSkipPrice->getString(), row.price);
        }
        engine.advanceSeconds(4.5);
        EXPECT_FALSE(scene->gp_stageSkip->isVisible()) << "the offer ends 5.5 s after the refill";
    }
}

TEST_F(ProgressTest, TheStageChangeLoadsTheNextBackdropAndFreesTheLastOneByName) {
    engine.registerImage("PlayBg02.png", {256, 256});
    GameScene* scene = quietBattle();
    ASSERT_TRUE(texturesCached("PlayBg01.png"));
    engine.clearLog();
    scene->gi_subStage = 5;
    scene->stageNext();
    engine.finishTextureLoads();
    EXPECT_TRUE(texturesCached("PlayBg02.png")) << "loaded during the refill";
    engine.advanceSeconds(0.5);
    EXPECT_FALSE(texturesCached("PlayBg01.png")) << "the last stage's sheet is freed";
    EXPECT_FALSE(engine.logged("%02d"));

    // The release step on its own frees the sheet of the stage left, by its name.
    (void)gn::TextureCache::shared().addImage("PlayBg02.png");
    scene->gi_stage = 3;
    scene->stageNext_remove();
    EXPECT_FALSE(texturesCached("PlayBg02.png"));
}

TEST_F(ProgressTest, TheFourthStagesFinalBossEndsTheRun) {
    GameScene* scene = quietBattle();
    scene->gi_stage = 4;
    scene->gi_subStage = 5;
    save("DB_GetStage", 8);
    const std::string before = icons(scene);
    scene->stageNext();
    EXPECT_EQ(scene->gi_stage, 5);
    EXPECT_EQ(load("DB_GetStage"), 8);
    EXPECT_EQ(icons(scene), before) << "no icon change after the last stage";
    engine.advanceSeconds(0.7);
    EXPECT_EQ(battle(), scene);
    engine.advanceSeconds(0.2);
    EXPECT_EQ(screenAfterSwitch(), typeid(GameResult).name());
}

TEST_F(ProgressTest, WaveJudgedMissionsAreDecidedWhenTheirSubStageIsLeft) {
    struct Case {
        const char* what;
        int missionNum;
        float hp;  // of 1000
        int allowance;
        const char* label;
    };
    const Case rows[] = {
        {"survived", 5, 1000, 0, "MISSION CLEAR!"},
        {"half health kept", 13, 500, 0, "MISSION CLEAR!"},
        {"half health lost", 13, 499, 0, "MISSION FAIL..."},
        {"allowance kept", 11 + 24, 1000, 1, "MISSION CLEAR!"},
        {"allowance spent", 23, 1000, 0, "MISSION FAIL..."},
        {"another kind", 8, 1000, 0, ""},
        {"past the last tier", 145, 1000, 0, ""},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.what);
        restart();
        GameScene* scene = quietBattle();
        scene->gp_missionLabel->setString("");
        scene->gb_missionClear = false;
        scene->gi_missionNum = row.missionNum;
        scene->gi_challengeStage = 1;
        scene->gi_challenge = 2;  // judged when sub-stage 3 begins
        scene->gi_challengeCount = row.allowance;
        scene->gf_maxHp = 1000;
        scene->gf_hp = row.hp;
        scene->startBoss();
        EXPECT_EQ(scene->gp_missionLabel->getString(), "") << "not yet at sub-stage 2";
        scene->startBoss();
        EXPECT_EQ(scene->gp_missionLabel->getString(), row.label);
        EXPECT_EQ(scene->gb_missionClear, std::string(row.label) == "MISSION CLEAR!");
    }
}

TEST_F(ProgressTest, TimeAttackAndTheTowerOnlyStartAtOne) {
    for (int mode : {5, 140}) {
        restart();
        setMode(mode);
        GameScene* scene = quietBattle();
        auto wave = [scene] {
            return scene->gp_waveLabel ? scene->gp_waveLabel->getString() : std::string();
        };
        const std::string label = wave();
        scene->gi_subStage = 3;
        scene->startBoss();
        EXPECT_EQ(scene->gi_subStage, 1) << mode;
        EXPECT_EQ(wave(), label) << mode;
    }
}

}  // namespace
}  // namespace gravenook::test
