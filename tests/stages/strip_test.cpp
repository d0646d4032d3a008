// The time-attack strip on the screen: the cards with their names and lock look, the toggle (also
// under a popup), drags inside the band and past the limits, taps and snaps, the slide rule, the
// first release after the screen opens, a re-selected page that stays enlarged, and a release
// while the strip still slides.
#include "StageTestSupport.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"

namespace gravenook::test {
namespace {

class StripTest : public StageTest {
protected:
    StageScene* open(int openStage = 1) {
        save("DB_Stage", openStage);
        return timeAttack();
    }
    float stripX(const StageScene* scene) const { return scene->gp_scrollLayer->getPosition().x; }
    // A tap inside the band, under the cards' bottom edge: it hits no card.
    void tapBesideTheCards() { engine.tap({568, 210}); }
};

TEST_F(StripTest, TheCardsCarryTheirNamesAndTheStagesNotOpenYetLookLocked) {
    for (const int openStage : {1, 4, 8}) {
        SCOPED_TRACE(openStage);
        restart();
        StageScene* scene = open(openStage);
        for (int stage = 1; stage <= 8; ++stage) {
            const gn::Sprite* card = scene->gp_stageCard[static_cast<std::size_t>(stage - 1)].get();
            EXPECT_EQ(card->getParent(), scene->gp_scrollLayer.get());
            EXPECT_EQ(card->isVisible(), stage % 2 == 1);
            EXPECT_EQ(card->getPosition().y, 219);
            const bool locked = stage > openStage;
            EXPECT_EQ(card->getColor(), locked ? (gn::Color3B{120, 120, 120}) : gn::colors::kWhite) << stage;
            bool named = false;
            bool lockMark = false;
            for (const auto& child : card->getChildren()) {
                if (auto* label = dynamic_cast<const gn::Label*>(child.get())) {
                    named = label->getString() == (stage == 5 ? "" : "Map " + std::to_string(stage));
                    EXPECT_EQ(label->getPosition(), (gn::Vec2{200, -13}));
                }
                if (child->getName() == "Stage_Lock.png") lockMark = true;
            }
            EXPECT_TRUE(named) << stage;
            EXPECT_EQ(lockMark, locked) << stage;
        }
    }
}

TEST_F(StripTest, TheToggleSwitchesEveryPageWhenTheTouchBeginsAlsoUnderAPopup) {
    StageScene* scene = open(8);
    engine.touchDown({1048, 568});
    EXPECT_FALSE(scene->showsNormalCards()) << "on the touch's start";
    engine.touchUp({1048, 568});
    EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"IE01.wav"});
    for (int stage = 1; stage <= 8; ++stage)
        EXPECT_EQ(scene->gp_stageCard[static_cast<std::size_t>(stage - 1)]->isVisible(), stage % 2 == 0);
    EXPECT_TRUE(scene->gp_modeC->isVisible());
    EXPECT_EQ(scene->chosenStage(), 2);
    EXPECT_EQ(stripX(scene), 0);
    EXPECT_EQ(scene->gi_choiceStage, 0);
    scene->menuCallback(StageSelect::kKeyShopTag);
    engine.tap({1048, 568});
    EXPECT_TRUE(scene->showsNormalCards()) << "under the key shop";
    EXPECT_EQ(scene->chosenStage(), 1);
}

TEST_F(StripTest, TheDragBandAndTheLimitsOfTheStrip) {
    StageScene* scene = open();
    for (const float y : {200.0f, 455.0f}) {
        engine.touchDown({600, y});
        engine.touchMove({500, y});
        EXPECT_EQ(stripX(scene), 0) << "a touch that begins at y " << y << " does not drag";
        engine.touchUp({500, y});
        engine.advanceSeconds(0.3);
    }
    engine.touchDown({600, 201});
    engine.touchMove({500, 201});
    EXPECT_EQ(stripX(scene), -100);
    engine.touchMove({700, 201});
    EXPECT_EQ(stripX(scene), -100) << "past 0 the strip stays where it was";
    engine.touchMove({590, 201});
    EXPECT_EQ(stripX(scene), -10);
    engine.touchMove({-1300, 201});
    EXPECT_EQ(stripX(scene), -10) << "-1890 lies past the far limit";
    engine.touchMove({-1150, 201});
    EXPECT_EQ(stripX(scene), -1750);
    engine.touchUp({-1150, 201});
    EXPECT_EQ(scene->gi_choiceStage, 3) << "moved 40 points or more: it snaps";
    engine.advanceSeconds(0.3);
    EXPECT_FLOAT_EQ(stripX(scene), -1347);
}

TEST_F(StripTest, ATapBesideTheCardsSnapsAtEachBound) {
    struct Case {
        float x;
        int page;
    };
    const Case cases[] = {{-200, 0}, {-200.5f, 1}, {-670, 1}, {-1140, 2}, {-1141, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        restart();
        StageScene* scene = open(8);
        scene->gp_scrollLayer->setPosition({c.x, 0});
        tapBesideTheCards();
        EXPECT_EQ(scene->gi_choiceStage, c.page);
        engine.advanceSeconds(0.3);
        EXPECT_FLOAT_EQ(stripX(scene), -449.0f * static_cast<float>(c.page));
        for (int stage = 1; stage <= 8; ++stage) {
            const bool chosen = (stage - 1) / 2 == c.page;
            EXPECT_FLOAT_EQ(scene->gp_stageCard[static_cast<std::size_t>(stage - 1)]->getScale(),
                            chosen ? 1.15f : 1.0f)
                << stage;
        }
    }
}

TEST_F(StripTest, ATapOnACardSelectsItsPageUnlessTheFingerSlidOnALaterPage) {
    StageScene* scene = open(8);
    // Page 1's card at x 709: a tap selects it.
    engine.tap({709, 300});
    EXPECT_EQ(scene->gi_choiceStage, 1);
    engine.advanceSeconds(0.3);
    ASSERT_FLOAT_EQ(stripX(scene), -449);
    // A slide of 15 points on page 1's card (now at x 260): no selection, no snap.
    engine.drag({300, 300}, {285, 300}, 3);
    EXPECT_EQ(scene->gi_choiceStage, 1);
    engine.advanceSeconds(0.3);
    EXPECT_FLOAT_EQ(stripX(scene), -464) << "left where the drag put it";
    // Page 0's card is chosen however far the finger slid within a tap: from page 1, 35 points
    // to the right ends over page 0's card, which the strip brings to x -354 .. 46.
    engine.tap({568, 210});
    engine.advanceSeconds(0.3);
    ASSERT_FLOAT_EQ(stripX(scene), -449);
    engine.drag({5, 300}, {40, 300}, 3);
    EXPECT_EQ(scene->gi_choiceStage, 0);
    engine.advanceSeconds(0.3);
    EXPECT_FLOAT_EQ(stripX(scene), 0);
}

TEST_F(StripTest, TheFirstReleaseMeasuresFromZeroAndAReSelectedPageStaysEnlarged) {
    StageScene* scene = open(8);
    scene->gp_scrollLayer->setPosition({-300, 0});
    engine.tap({600, 150});  // outside the band: arms no drag, measured against the start x 0
    EXPECT_EQ(scene->gi_choiceStage, 1);
    engine.advanceSeconds(0.3);
    engine.tap({260, 300});  // page 1's card, the page already chosen
    engine.advanceSeconds(0.3);
    EXPECT_FLOAT_EQ(scene->gp_stageCard[2]->getScale(), 1.15f);
    EXPECT_FLOAT_EQ(scene->gp_stageCard[3]->getScale(), 1.15f);
    EXPECT_FLOAT_EQ(scene->gp_stageCard[0]->getScale(), 1.0f);
}

// A release while the strip still slides to a page slides it there anew: the two slides do not
// add up, and the strip rests on the page.
TEST_F(StripTest, AReleaseWhileTheStripSlidesLandsItOnThePage) {
    StageScene* scene = open(8);
    engine.tap({709, 300});
    engine.stepFrames(5);
    tapBesideTheCards();
    EXPECT_EQ(scene->gi_choiceStage, 1);
    engine.advanceSeconds(0.3);
    EXPECT_FLOAT_EQ(stripX(scene), -449);
}

}  // namespace
}  // namespace gravenook::test
