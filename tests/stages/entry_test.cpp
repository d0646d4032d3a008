// Entering a battle from either screen: every time-attack stage at its price and one key below,
// opened in the store or not yet; the tower's open floor at each group's bounds, a cleared and a
// locked floor, and every floor once all are cleared; the mode written and flushed before the
// switch, the keys stored, the battle reached; back, the back key, and play under the key shop.
#include "StageTestSupport.h"
#include "battle/GameScene.h"
#include "lobby/HelloWorld.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"
#include "stages/StageTables.h"

namespace gravenook::test {
namespace {

class EntryTest : public StageTest {
protected:
    void tapPlay() { engine.tap({792, 103}); }
    // The mode was written and flushed before the screen asked for the battle.
    void expectEntered(int mode, int keysLeft, int loggedStage) {
        EXPECT_EQ(gn::settings().getInt("Lmmwmk23ed"), mode);
        EXPECT_EQ(load("DB_KEY"), keysLeft);
        EXPECT_GE(store->flushCount(), 1);
        EXPECT_TRUE(engine.logged("goStage = " + std::to_string(loggedStage)));
        EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"IE01.wav"});
    }
    void expectRefused(int keys, int mode = 0) {
        EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"IE15.wav"});
        EXPECT_EQ(load("DB_KEY"), keys);
        EXPECT_EQ(gn::settings().getInt("Lmmwmk23ed"), mode);
        EXPECT_FALSE(engine.logged("goStage"));
    }
};

TEST_F(EntryTest, EveryStageInBothVariantsAtItsPriceAndOneKeyBelowOpenOrNot) {
    for (const stages::StageCard& card : stages::kStageCards) {
        for (const bool opened : {true, false}) {
            if (!opened && card.stage == 1) continue;  // the screen repairs the open stage to 1
            for (const int keys : {card.keyPrice, card.keyPrice - 1}) {
                SCOPED_TRACE(card.stage * 100 + keys * 2 + opened);
                restart();
                save("DB_KEY", keys);
                save("DB_Stage", opened ? card.stage : card.stage - 1);
                StageScene* scene = timeAttack();
                // The toggle's release snaps back to the page under the strip: choose after it.
                if (card.variant == TimeAttackVariant::Ultimate) engine.tap({1048, 568});
                scene->gi_choiceStage = card.page;
                ASSERT_EQ(scene->chosenStage(), card.stage);
                audio->clearCalls();
                store->clearWrites();
                const gn::Vec2 before =
                    scene->gp_stageCard[static_cast<std::size_t>(card.stage - 1)]->getPosition();
                tapPlay();
                if (opened && keys >= card.keyPrice) {
                    expectEntered(card.stage, keys - card.keyPrice, card.stage);
                } else {
                    expectRefused(keys);
                    engine.advanceSeconds(0.15);
                    EXPECT_NE(scene->gp_stageCard[static_cast<std::size_t>(card.stage - 1)]->getPosition(),
                              before)
                        << "the card shakes";
                    engine.advanceSeconds(0.3);
                    EXPECT_EQ(scene->gp_stageCard[static_cast<std::size_t>(card.stage - 1)]->getPosition(),
                              before);
                }
            }
        }
    }
}

TEST_F(EntryTest, PlayReachesTheBattleThroughTheRegistryInTheChosenMode) {
    save("DB_KEY", 5);
    save("DB_Stage", 2);
    timeAttack();
    engine.tap({1048, 568});
    tapPlay();
    engine.stepFrames(3);
    EXPECT_NE(dynamic_cast<GameScene*>(runningLayer()), nullptr);
    EXPECT_EQ(load("DB_KEY"), 2);
    EXPECT_EQ(gn::settings().getInt("Lmmwmk23ed"), 2);
}

TEST_F(EntryTest, TheTowerEntersItsOpenFloorForItsGroupsPriceAtEachBound) {
    for (const stages::FloorGroupPrice& group : stages::kTowerFloorPrices) {
        for (const int floor : {group.firstFloor, group.lastFloor}) {
            for (const int keys : {group.keys, group.keys - 1}) {
                SCOPED_TRACE(floor * 100 + keys);
                restart();
                save("DB_KEY", keys);
                save("DB_Stage2", floor);
                tower();
                tapPlay();
                if (keys >= group.keys)
                    expectEntered(100 + floor, keys - group.keys, 99 + floor);
                else
                    expectRefused(keys);
            }
        }
    }
}

TEST_F(EntryTest, TheTowerRefusesAClearedOrALockedFloorAndEveryFloorOnceAllAreCleared) {
    save("DB_KEY", 20);
    save("DB_Stage2", 12);
    StageScene2* scene = tower();
    scene->gi_choiceStage = 10;  // floor 11, cleared
    tapPlay();
    expectRefused(20);
    audio->clearCalls();
    scene->gi_choiceStage = 12;  // floor 13, locked
    tapPlay();
    expectRefused(20);

    for (const int stored : {51, 52, 999}) {
        SCOPED_TRACE(stored);
        restart();
        save("DB_KEY", 1000);
        save("DB_Stage2", stored);
        scene = tower();
        EXPECT_EQ(scene->gi_choiceStage, 49);
        tapPlay();
        expectRefused(1000);
        engine.stepFrames(3);
        EXPECT_EQ(runningLayer(), scene);
    }
}

TEST_F(EntryTest, BackAndTheBackKeyReturnToTheLobbyOnceAndPlayDoesNothingUnderTheKeyShop) {
    save("DB_KEY", 9);
    StageScene* scene = timeAttack();
    scene->menuCallback(StageSelect::kKeyShopTag);
    audio->clearCalls();
    tapPlay();
    EXPECT_EQ(load("DB_KEY"), 9);
    EXPECT_TRUE(audio->effectsPlayed().empty());
    EXPECT_EQ(gn::settings().getInt("Lmmwmk23ed"), 0);
    // The back button, then the back key within the same frame: one press leaves.
    engine.touchDown({101, 587});
    engine.touchUp({101, 587});
    engine.pressKey(gn::KeyCode::Back);
    engine.releaseKey(gn::KeyCode::Back);
    EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"IE02.wav"});
    engine.stepFrames(3);
    EXPECT_NE(dynamic_cast<HelloWorld*>(runningLayer()), nullptr);
    EXPECT_EQ(engine.countLogged("LOADING...."), 1);

    restart();
    tower();
    engine.tapKey(gn::KeyCode::Back);
    EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"IE02.wav"});
    engine.stepFrames(3);
    EXPECT_NE(dynamic_cast<HelloWorld*>(runningLayer()), nullptr);
}

}  // namespace
}  // namespace gravenook::test
