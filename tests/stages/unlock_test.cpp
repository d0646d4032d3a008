// The unlock of earned time-attack stages, stepped frame by frame: a sound, the stage stored
// before its animation and the card of each step, no step when none is due, and the chain
// stopped by leaving and resumed on the next visit.
#include "StageTestSupport.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"

#include <algorithm>

namespace gravenook::test {
namespace {

class UnlockTest : public StageTest {
protected:
    // Built, with the sounds of the build kept.
    StageScene* build(int open, int earned) {
        if (open >= 0) save("DB_Stage", open);
        save("DB_GetStage", earned);
        StageScene* scene = enterAndRequest<StageScene>();
        audio->clearCalls();
        for (int i = 0; i < 3; ++i) scene->textureBatch.complete(nullptr);
        return scene;
    }
    int unlockSounds() const {
        const auto played = audio->effectsPlayed();
        return static_cast<int>(std::count(played.begin(), played.end(), "IE07.wav"));
    }
};

TEST_F(UnlockTest, TwoEarnedStagesOpenOneStepAtATimeEachStoredBeforeItsAnimation) {
    StageScene* scene = build(1, 3);
    // The first step: its sound, its stage stored, its card on the overlay; the strip already
    // draws stage 3 open.
    EXPECT_EQ(unlockSounds(), 1);
    EXPECT_EQ(load("DB_Stage"), 2);
    ASSERT_NE(scene->gp_unlockCard, nullptr);
    EXPECT_EQ(scene->gp_unlockCard->getResourceName(), "Stage_Map01_C.png");
    EXPECT_EQ(scene->gp_unlockCard->getPosition(), (gn::Vec2{570, 366}));
    EXPECT_EQ(scene->gi_openStage, 3);
    EXPECT_EQ(engine.findByName("Stage_Map02_N.png")->getChildrenCount(), 1u) << "the name, no lock mark";
    engine.stepFrames(1);
    EXPECT_TRUE(scene->gp_unlockLayer->isVisible());
    engine.advanceSeconds(0.45);
    EXPECT_FLOAT_EQ(scene->gp_unlockCard->getScale(), 1.0f) << "popped past its size and settled";

    // Shown 2 s, then hidden for 0.5 s with the card gone.
    engine.advanceSeconds(1.6);
    EXPECT_FALSE(scene->gp_unlockLayer->isVisible());
    EXPECT_EQ(scene->gp_unlockCard, nullptr);
    EXPECT_EQ(unlockSounds(), 1);
    engine.advanceSeconds(0.5);
    EXPECT_EQ(unlockSounds(), 2);
    EXPECT_EQ(load("DB_Stage"), 3);
    ASSERT_NE(scene->gp_unlockCard, nullptr);
    EXPECT_EQ(scene->gp_unlockCard->getResourceName(), "Stage_Map02_N.png");

    // Caught up: no third step.
    engine.advanceSeconds(5);
    EXPECT_EQ(unlockSounds(), 2);
    EXPECT_EQ(load("DB_Stage"), 3);
    EXPECT_FALSE(scene->gp_unlockLayer->isVisible());
}

TEST_F(UnlockTest, NoStepWhenNoneIsDueAtTheLastStageOrForAnEarnedValueOutOfRange) {
    struct Case {
        int open;  // -1: never stored
        int earned;
        int storedAfter;
    };
    const Case cases[] = {{3, 3, 3}, {-1, 0, 1}, {1, 0, 1},  {8, 8, 8},
                          {8, 3, 8}, {1, 9, 1},  {2, -4, 2}, {5, 2, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open * 100 + c.earned);
        restart();
        StageScene* scene = build(c.open, c.earned);
        engine.advanceSeconds(3);
        EXPECT_EQ(unlockSounds(), 0);
        EXPECT_FALSE(scene->gp_unlockLayer->isVisible());
        EXPECT_EQ(load("DB_Stage"), c.storedAfter);
    }
}

TEST_F(UnlockTest, TheOverlayHoldsTheVeilTheGlowAndTheCaptionUnderTheVeil) {
    StageScene* scene = build(1, 1);
    const gn::Layer* overlay = scene->gp_unlockLayer.get();
    EXPECT_EQ(overlay->getLocalZOrder(), 2);
    EXPECT_EQ(scene->gp_unlockVeil->getLocalZOrder(), 5);
    EXPECT_EQ(scene->gp_unlockVeil->getScale(), 10);
    ASSERT_NE(scene->gp_unlockLight, nullptr);
    EXPECT_EQ(scene->gp_unlockLight->getPosition(), (gn::Vec2{568, 320}));
    bool captioned = false;
    for (const auto& child : overlay->getChildren()) {
        if (auto* label = dynamic_cast<const gn::Label*>(child.get())) {
            EXPECT_EQ(label->getString(), "Unlocked!");
            EXPECT_EQ(label->getLocalZOrder(), 4);
            captioned = true;
        }
    }
    EXPECT_TRUE(captioned);
}

TEST_F(UnlockTest, LeavingMidStepStopsTheChainAndTheNextVisitResumesIt) {
    build(1, 4);
    engine.advanceSeconds(0.5);
    EXPECT_EQ(load("DB_Stage"), 2);
    engine.tapKey(gn::KeyCode::Back);
    engine.advanceSeconds(5);
    EXPECT_EQ(load("DB_Stage"), 2) << "the chain left with the screen";
    StageScene* again = enterAndRequest<StageScene>();
    audio->clearCalls();
    for (int i = 0; i < 3; ++i) again->textureBatch.complete(nullptr);
    EXPECT_EQ(load("DB_Stage"), 3);
    EXPECT_EQ(again->gp_unlockCard->getResourceName(), "Stage_Map02_N.png");
    engine.advanceSeconds(2.6);
    EXPECT_EQ(load("DB_Stage"), 4);
    EXPECT_EQ(unlockSounds(), 2);
}

TEST_F(UnlockTest, AStageDrawnOpenIsNotEnteredBeforeItsStepHasStoredIt) {
    save("DB_KEY", 10);
    StageScene* scene = build(1, 3);
    scene->gi_choiceStage = 1;  // map 2, normal: stage 3, drawn open, stored at the second step
    audio->clearCalls();
    engine.tap({792, 103});
    EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"IE15.wav"});
    EXPECT_EQ(load("DB_KEY"), 10);
    engine.advanceSeconds(2.6);
    ASSERT_EQ(load("DB_Stage"), 3);
    engine.tap({792, 103});
    EXPECT_EQ(load("DB_KEY"), 8);
    EXPECT_EQ(gn::settings().getInt("Lmmwmk23ed"), 3);
}

}  // namespace
}  // namespace gravenook::test
