// From the loading screen to play: how many loads the battle waits for, the map it builds,
// the start animation's timing, and what the start of play starts in each kind of battle.
#include "battle/BattleTestSupport.h"
#include "battle/enemies/Enemy.h"
#include "battle/hero/Bullet.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/Label.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace gravenook::test {
namespace {

using LoadingTest = BattleTest;

// Keeps only the music calls, in the order they were made, so comparing with a one-element list
// also proves that no second track was started.
std::vector<std::string> musicPlayed(const gn::RecordingAudioEngine& audio) {
    std::vector<std::string> files;
    for (const auto& call : audio.calls()) {
        if (call.kind == gn::AudioCall::Kind::PlayMusic) files.push_back(call.file);
    }
    return files;
}

// The enemy pool has a fixed size and its entries are reused, so its length says nothing about the
// fight; only the gb_active flags do.
int activeEnemies(const GameScene* scene) {
    return static_cast<int>(std::count_if(scene->gv_enemies.begin(), scene->gv_enemies.end(),
                                          [](const auto& enemy) { return enemy->gb_active; }));
}

// Every row starts from 6 loads. A filled item slot adds one, even when both hold the same item,
// the tutorial adds one, and a servant adds one except in slots 10, 11, 14 and 15. Slot 12 with
// item 8 twice in the tutorial is therefore 6 + 1 + 2 + 1 = 10.
TEST_F(LoadingTest, WaitsForOneLoadPerTextureTheLoadoutNeeds) {
    struct Case {
        int unitSlot, item1, item2, choiceStory, target;
    };
    for (const Case& row : {Case{0, 0, 0, 0, 6}, Case{4, 3, 5, 0, 9}, Case{1, 1, 0, 1, 9},
                            Case{12, 8, 8, 1, 10}, Case{10, 0, 0, 0, 6}, Case{11, 2, 0, 0, 7},
                            Case{14, 0, 0, 0, 6}, Case{15, 0, 9, 0, 7}, Case{13, 0, 0, 0, 7}}) {
        save("DB_UnitSlot", row.unitSlot);
        save("DB_ItemSlot", row.item1, 1);
        save("DB_ItemSlot", row.item2, 2);
        // Written for each row, zero included, so that a tutorial row does not carry over into the
        // next one.
        gn::settings().setInt("DB_choiceStory", row.choiceStory);
        GameScene* scene = enter();
        // Nothing is counted on entry; the target is set only once the battle has run for a
        // moment, so it must not be read earlier.
        EXPECT_EQ(scene->textureBatch.target(), 0);
        engine.advanceSeconds(0.1);
        EXPECT_EQ(scene->textureBatch.target(), row.target) << "servant slot " << row.unitSlot;
        engine.finishTextureLoads();
        EXPECT_EQ(scene->textureBatch.completed(), row.target) << "servant slot " << row.unitSlot;
        EXPECT_TRUE(scene->gp_hpGauge) << "the screen is built once the last load is in";
    }
}

// The mode without the first boss goes first. In the other order its texture could already be in
// the shared cache from the main mode, and the null check would mean nothing.
TEST_F(LoadingTest, RequestsTheServantsAndTheModesTextures) {
    save("DB_UnitSlot", 12);
    setMode(6);
    enterAndLoad();
    gn::TextureCache& cache = gn::TextureCache::shared();
    EXPECT_NE(cache.textureForKey("Item_AdrenalineValve.png"), nullptr);
    EXPECT_NE(cache.textureForKey("PlayBg03.png"), nullptr);
    EXPECT_NE(cache.textureForKey("PlayCharacter01.png"), nullptr);
    EXPECT_EQ(cache.textureForKey("Mo_DM001.png"), nullptr)
        << "the first boss is preloaded in the main mode only";

    restart();
    save("DB_UnitSlot", 10);
    setMode(0);
    enterAndLoad();
    // Slot 10 brings no texture of its own, which agrees with its count of 6 in the test above.
    EXPECT_EQ(cache.textureForKey("Unit010.png"), nullptr);
    EXPECT_NE(cache.textureForKey("PlayBg01.png"), nullptr);
    EXPECT_NE(cache.textureForKey("Mo_DM001.png"), nullptr);
    EXPECT_NE(cache.textureForKey("Mo_SDM001.png"), nullptr);
}

// The time-attack rows fit two modes to a map: 2 gives map 1, 4 gives map 2 and 7 gives map 4,
// each with the background of that number. The tower rows have maps from 1 to 4 but share
// PlayBg00.png, so the background cannot be worked out from gi_stage alone.
TEST_F(LoadingTest, BuildsTheMapOfTheModeAndItsBackground) {
    struct Case {
        int mode, map;
        const char* background;
    };
    for (const Case& row :
         {Case{0, 1, "PlayBg01.png"}, Case{2, 1, "PlayBg01.png"}, Case{4, 2, "PlayBg02.png"},
          Case{7, 4, "PlayBg04.png"}, Case{103, 1, "PlayBg00.png"}, Case{137, 3, "PlayBg00.png"},
          Case{150, 4, "PlayBg00.png"}, Case{112, 3, "PlayBg00.png"}}) {
        restart();
        setMode(row.mode);
        GameScene* scene = enterAndLoad();
        EXPECT_EQ(scene->gi_stage, row.map) << row.mode;
        EXPECT_NE(gn::TextureCache::shared().textureForKey(row.background), nullptr) << row.mode;
    }
}

TEST_F(LoadingTest, TheScreenBuildFillsThePoolsAndFadesTheLoadingScreen) {
    // The three entries lie ten apart and get different values, so a mix-up in the order of
    // gi_gameCenter would show.
    save("DB_GameCenter", 5, 11);
    save("DB_GameCenter", 6, 21);
    save("DB_GameCenter", 7, 31);
    GameScene* scene = enterAndLoad();
    EXPECT_EQ(scene->gv_enemies.size(), 41u);
    EXPECT_EQ(scene->gv_bullets.size(), 100u);
    // Each pooled enemy and bullet points back to the scene that owns the pool.
    for (const auto& enemy : scene->gv_enemies) EXPECT_EQ(enemy->gp_scene, scene);
    for (const auto& bullet : scene->gv_bullets) {
        EXPECT_EQ(bullet->gp_scene, scene);
        EXPECT_FALSE(bullet->gb_active);
    }
    EXPECT_EQ(scene->gi_gameCenter, (std::array<int, 3>{5, 6, 7}));
    EXPECT_EQ(scene->gf_scrollSpeed, scene->gf_runSpeed);
    // The magazine is a float and the ammunition a whole number, so the start value is the
    // magazine with its fraction cut off.
    EXPECT_EQ(scene->gi_ammo, static_cast<int>(scene->gf_magazine));
    EXPECT_TRUE(scene->isScheduled(&GameScene::bgLoop));
    ASSERT_TRUE(scene->gp_ghost);
    EXPECT_FALSE(scene->gp_ghost->isVisible());
    EXPECT_EQ(scene->gp_ghost->getCurrentAnimation(0), "Mv");

    // A weak reference does not keep the sprite alive, so its expiry below shows that the sprite
    // was really released and not just taken off the scene.
    const gn::WeakRef<gn::Sprite> loading(scene->gp_loadingScreen.get());
    ASSERT_EQ(loading.get()->getParent(), scene);
    engine.advanceSeconds(0.3);
    // Checked before the pointer is used again: an expired reference would have no parent to ask
    // for.
    ASSERT_FALSE(loading.expired());
    EXPECT_EQ(loading.get()->getParent(), scene) << "still fading";
    engine.advanceSeconds(0.3);
    EXPECT_FALSE(scene->gp_loadingScreen);
    EXPECT_TRUE(loading.expired()) << "faded, removed and released";
}

// Brackets the start between 0.9 s and 1.1 s after the build. Until then touches are off, so a
// player cannot act during the start animation.
TEST_F(LoadingTest, PlayStartsOneSecondAfterTheScreenIsBuilt) {
    setMode(0);
    GameScene* scene = enterAndLoad();
    ASSERT_TRUE(scene->gp_startSpine);
    EXPECT_EQ(scene->gp_startSpine->getCurrentAnimation(0), "animation");
    EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"IE03.wav"});
    EXPECT_EQ(scene->gi_achvNum[11], 1) << "counted when the start animation begins";
    engine.advanceSeconds(0.9);
    EXPECT_FALSE(playing(scene));
    EXPECT_FALSE(scene->isTouchEnabled());
    engine.advanceSeconds(0.2);
    EXPECT_TRUE(playing(scene));
    EXPECT_TRUE(scene->isTouchEnabled());
    EXPECT_TRUE(scene->isKeyboardEnabled());
    EXPECT_EQ(musicPlayed(*audio), std::vector<std::string>{"BGM002.ogg"});
    // The main mode runs timeSum and leaves gameTime off; gameTime is the stopwatch of time
    // attack.
    EXPECT_TRUE(scene->isScheduled(&GameScene::timeSum));
    EXPECT_FALSE(scene->isScheduled(&GameScene::gameTime));
    EXPECT_EQ(scene->gi_profile[1], 1);
    EXPECT_EQ(scene->gi_subStage, 1) << "the first wave";
    EXPECT_EQ(engine.textOf(scene->gp_waveLabel.get()), "1 WAVE");
    EXPECT_TRUE(engine.logged("gi_stage = 1"));
    EXPECT_EQ(activeEnemies(scene), 1) << "the first wave's stage boss comes at once";
    // The first reload fills the magazine and shows it.
    EXPECT_EQ(engine.textOf(scene->gp_ammoNumber.get()),
              std::to_string(static_cast<int>(scene->gf_magazine)));
    EXPECT_EQ(audio->effectsPlayed().back(), "CE02.wav");
}

TEST_F(LoadingTest, TimeAttackAndTowerStartWithTheirOwnMusicAndClocks) {
    struct Case {
        int mode;
        bool stopwatch;
    };
    for (const Case& row : {Case{3, true}, Case{8, true}, Case{101, false}}) {
        setMode(row.mode);
        // The recorder gathers calls across battles; without clearing, the second row would also
        // see the music of the first.
        audio->clearCalls();
        GameScene* scene = enterAndStart();
        ASSERT_TRUE(playing(scene)) << row.mode;
        EXPECT_EQ(musicPlayed(*audio), std::vector<std::string>{"BGM005.ogg"}) << row.mode;
        // The tower shares the music of time attack but has no stopwatch.
        EXPECT_EQ(scene->isScheduled(&GameScene::gameTime), row.stopwatch) << row.mode;
        EXPECT_EQ(scene->gi_subStage, 1) << row.mode;
    }
    // The stopwatch counts 16 ms a frame into the score and shows it.
    setMode(1);
    GameScene* scene = enterAndStart();
    // Entering and starting the battle has already run some frames, so the test measures a
    // difference. The counter is read through trueCounter with its offset and not as the raw
    // member.
    const int before = trueCounter(scene->gi_score, kScoreOffset);
    engine.stepFrames(63);
    // 63 frames of 16 ms make 1008 ms, just over one second.
    EXPECT_EQ(trueCounter(scene->gi_score, kScoreOffset), before + 63 * 16);
    // Eight characters is the length of a time such as 00:00:00.
    EXPECT_EQ(engine.textOf(scene->gp_scoreLabel.get()).size(), 8u);
}

// Brackets the start between 1.4 s and 1.6 s. The tutorial skips what a normal start does: no
// start animation, music, wave or servant attack, and the counters that a normal battle raises
// stay at 0.
TEST_F(LoadingTest, TheTutorialStartsAfterOneAndAHalfSecondsWithASingleBoss) {
    gn::settings().setInt("DB_choiceStory", 1);
    GameScene* scene = enterAndLoad();
    EXPECT_FALSE(scene->gp_startSpine);
    engine.advanceSeconds(1.4);
    EXPECT_FALSE(playing(scene));
    engine.advanceSeconds(0.2);
    ASSERT_TRUE(playing(scene));
    EXPECT_TRUE(musicPlayed(*audio).empty());
    EXPECT_EQ(scene->gi_tutorialStep, 1);
    EXPECT_EQ(scene->gi_subStage, 0) << "no wave";
    EXPECT_EQ(scene->gi_profile[1], 0);
    EXPECT_EQ(scene->gi_achvNum[11], 0);
    EXPECT_FALSE(scene->isScheduled(&GameScene::UnitAttack)) << "the servant stays idle";

    // Exactly one enemy may be active, and it must be the first of the pool, since the next line
    // reads that entry.
    ASSERT_EQ(activeEnemies(scene), 1);
    const Enemy& boss = *scene->gv_enemies.front();
    EXPECT_TRUE(boss.gb_active);
    EXPECT_EQ(boss.gi_kind, 101);
    EXPECT_TRUE(boss.gb_boss);
    EXPECT_EQ(boss.gt_spawn, (gn::Vec2{1400, 173}));
    EXPECT_FLOAT_EQ(boss.gf_scale, 1.8f);

    // The overlay: the first panel and the finger show, the later panels wait.
    ASSERT_FALSE(scene->gp_tutorial.empty());
    // Looks an overlay node up by name. A missing name is reported as a failure of its own,
    // because the returned false alone would satisfy the checks that expect a panel to be hidden.
    auto shown = [&](const std::string& name) {
        for (const auto& node : scene->gp_tutorial) {
            if (node->getName() == name) return engine.isShown(node.get());
        }
        ADD_FAILURE() << name << " missing";
        return false;
    };
    EXPECT_TRUE(shown("Tutorial_Background01.png"));
    EXPECT_TRUE(shown("Tutorial_Text01.png"));
    EXPECT_TRUE(shown("Tutorial_Finger.png"));
    EXPECT_FALSE(shown("Tutorial_Text02.png"));
    EXPECT_FALSE(shown("Tutorial_Background05.png"));
    int labels = 0;
    for (const auto& node : scene->gp_tutorial) {
        // The overlay list mixes images and labels; the cast picks out the labels, each of which
        // needs its shadow.
        if (auto* label = dynamic_cast<gn::Label*>(node.get())) {
            ++labels;
            EXPECT_TRUE(label->isShadowEnabled());
        }
    }
    EXPECT_EQ(labels, 12);
    EXPECT_EQ(engine.textOf(scene->gp_tutorial.back().get()), "Tutorial13");
    // The last label is already built with its text and is held back by zero opacity.
    EXPECT_EQ(engine.opacityOf(scene->gp_tutorial.back().get()), 0);
}

TEST_F(LoadingTest, ABattleWithoutAnyOfItsArtStillReachesPlay) {
    // Every load fails and every image is missing: the count still reaches the target.
    restart();
    gn::TextureCache::shared().setMissingImagePolicy(gn::MissingImagePolicy::Strict);
    // One mode each for the main mode, time attack and the tower.
    for (int mode : {0, 3, 112}) {
        setMode(mode);
        engine.clearLog();
        GameScene* scene = enterAndStart();
        // A failed load counts as completed too. If it did not, the count would stay below the
        // target and the battle would never leave the loading screen.
        EXPECT_EQ(scene->textureBatch.completed(), scene->textureBatch.target()) << mode;
        EXPECT_TRUE(playing(scene)) << mode;
        EXPECT_TRUE(engine.logged("DB_UnitSlot = ")) << mode;
    }
}

TEST_F(LoadingTest, TheServantsTimerStartsByItsSlot) {
    struct Case {
        int slot;
        bool timer;
    };
    // Slot 0 stands for no servant and is the only row without a timer. Slot 15 has one although
    // it adds no texture to the loads counted above.
    for (const Case& row : {Case{0, false}, Case{1, true}, Case{3, true}, Case{13, true}, Case{15, true}}) {
        save("DB_UnitSlot", row.slot);
        save("DB_UnitLv", 1, row.slot);
        GameScene* scene = enterAndStart();
        ASSERT_TRUE(playing(scene));
        EXPECT_EQ(scene->isScheduled(&GameScene::UnitAttack), row.timer) << row.slot;
        EXPECT_TRUE(engine.logged("DB_UnitSlot = " + std::to_string(row.slot)));
    }
}

// Takes the expected result from the recovery rates of the built scene instead of a table, so
// changing a servant's values does not break it. Either rate above zero is enough to start the
// timer, and both at zero must leave it off.
TEST_F(LoadingTest, RegenerationRunsOnlyForAHeroThatRegenerates) {
    for (int slot = 0; slot <= 15; ++slot) {
        save("DB_UnitSlot", slot);
        save("DB_UnitLv", 1, slot);
        GameScene* scene = enterAndStart();
        const bool regenerates = scene->gf_hpRecover > 0 || scene->gf_mpRecover > 0;
        EXPECT_EQ(scene->isScheduled(&GameScene::abilityRecover), regenerates) << slot;
    }
}

}  // namespace
}  // namespace gravenook::test
