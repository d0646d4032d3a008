// The tower's floor list on the screen: the bars of a fresh save, a middle open floor and every
// floor cleared; the screen's drawing order; the selection row's glow and arrow; the list easing to the open
// floor; drags inside the band and past the list's range; snaps at their bounds and at both ends; taps above
// the tap line and at it, on a locked and on a cleared floor; a tapped bar ending its event; play
// from a tapped bar; a choice while the last one still eases.
#include "StageTestSupport.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"

#include <algorithm>

namespace gravenook::test {
namespace {

constexpr gn::Vec2 kPlay{792, 103};
// Below the tap line and left of the drag band: it arms nothing and its release always snaps.
constexpr gn::Vec2 kBesideTheList{100, 100};

// A floor's reward on its bar, by the tower's rule: its place in its ten and its block.
std::string rewardIconOf(int floor) {
    const int place = (floor - 1) % 10 + 1;
    if (place == 4 || place == 9) return "Stage_Randombox.png";
    if (place == 10) return "Stage_Diamond.png";
    if (place == 2 || place == 5 || place == 7) {
        const int tier = floor <= 20 ? 1 : (floor <= 40 ? 2 : 3);
        return "Stage_UnitTicket0" + std::to_string(tier) + ".png";
    }
    return "Stage_Soul.png";
}

class TowerListTest : public StageTest {
protected:
    // The screen built on `storedFloor`, its list at rest and the chosen bar grown.
    StageScene2* open(int storedFloor) {
        save("DB_Stage2", storedFloor);
        StageScene2* scene = tower();
        settle();
        return scene;
    }
    void settle() { engine.advanceSeconds(0.2); }
    static float listY(const StageScene2* scene) { return scene->gp_scrollLayer->getPosition().y; }
    static const gn::Sprite* bar(const StageScene2* scene, int index) {
        return scene->gp_floorBar[static_cast<std::size_t>(index)].get();
    }
    static std::vector<std::string> labelsOf(const gn::Node* node) {
        std::vector<std::string> texts;
        for (const auto& child : node->getChildren()) {
            if (auto* label = dynamic_cast<const gn::Label*>(child.get()))
                texts.push_back(label->getString());
        }
        return texts;
    }
    static bool carries(const gn::Node* node, const std::string& name) {
        return std::ranges::any_of(node->getChildren(),
                                   [&](const auto& child) { return child->getName() == name; });
    }
    // Only bar `grown` at full size.
    static void expectGrown(const StageScene2* scene, int grown) {
        for (int index = 0; index < 50; ++index)
            EXPECT_FLOAT_EQ(bar(scene, index)->getScale(), index == grown ? 1.0f : 0.7f) << index;
    }
    std::string clearedCounter(const StageScene2* scene) const {
        for (const auto& child : scene->getChildren()) {
            auto* label = dynamic_cast<const gn::Label*>(child.get());
            if (label && label->getPosition() == gn::Vec2{1037, 222}) return label->getString();
        }
        return "<no counter>";
    }
};

TEST_F(TowerListTest, EachBarShowsItsFloorItsStateItsKeyPriceAndItsReward) {
    struct Case {
        int stored;
        int reached;  // bars 1 to this are open or cleared
        const char* counter;
    };
    const Case cases[] = {{0, 1, "0"}, {7, 7, "6"}, {51, 50, "50"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        restart();
        StageScene2* scene = open(c.stored);
        EXPECT_EQ(clearedCounter(scene), c.counter);
        for (int index = 0; index < 50; ++index) {
            SCOPED_TRACE(index);
            const int floor = index + 1;
            const gn::Sprite* shown = bar(scene, index);
            EXPECT_EQ(shown->getParent(), scene->gp_scrollLayer.get());
            EXPECT_EQ(shown->getName(), floor <= c.reached ? "Stage_Mapbar.png" : "Stage_Mapbarlock.png");
            EXPECT_EQ(shown->getPosition(), (gn::Vec2{428, 380.0f - 90.0f * static_cast<float>(index)}));
            EXPECT_EQ(labelsOf(shown),
                      (std::vector<std::string>{std::to_string(floor), std::to_string(index / 5 + 1)}));
            EXPECT_EQ(carries(shown, "Stage_Clear.png"), floor < c.reached || c.stored == 51);
            EXPECT_TRUE(carries(shown, rewardIconOf(floor)));
        }
    }
}

// The build's order is the drawing order: in the selection row the glow under the arrow, both
// under the list; the frame over the list's bars; the preview's icons over the frame; the
// counter and the preview's texts over them; the stamp and the two popups on top.
TEST_F(TowerListTest, TheScreenDrawsItsNodesInTheOrderItBuildsThem) {
    StageScene2* scene = open(7);
    const auto& drawn = scene->getChildren();
    const auto placeOf = [&](const gn::Node* node) {
        const auto found =
            std::ranges::find_if(drawn, [&](const auto& child) { return child.get() == node; });
        return found - drawn.begin();
    };
    // The frame is the one picture at (568, 320) over the list; the background of the same
    // size lies under everything.
    const auto frame = std::ranges::find_if(drawn, [&](const auto& child) {
        return child->getLocalZOrder() == 2 && child->getPosition() == gn::Vec2{568, 320};
    });
    ASSERT_NE(frame, drawn.end());
    const auto counter = std::ranges::find_if(drawn, [&](const auto& child) {
        return child->getPosition() == gn::Vec2{1037, 222};
    });
    ASSERT_NE(counter, drawn.end());
    const std::vector<const gn::Node*> inOrder{engine.findByName("Stage_Arrowbackground.png"),
                                               engine.findByName("Stage_Arrow.png"),
                                               scene->gp_scrollLayer.get(),
                                               frame->get(),
                                               scene->gp_floorRewardSoul.get(),
                                               scene->gp_floorRewardDiamond.get(),
                                               scene->gp_floorRewardTicket[0].get(),
                                               scene->gp_floorRewardTicket[1].get(),
                                               scene->gp_floorRewardTicket[2].get(),
                                               scene->gp_floorRewardBox.get(),
                                               counter->get(),
                                               scene->gp_titleLabel.get(),
                                               scene->gp_missionLabel.get(),
                                               scene->gp_floorClearMark.get(),
                                               scene->gp_keyShop.get(),
                                               scene->gp_buyConfirm.get()};
    for (std::size_t at = 1; at < inOrder.size(); ++at) {
        ASSERT_NE(inOrder[at], nullptr) << at;
        EXPECT_LT(placeOf(inOrder[at - 1]), placeOf(inOrder[at])) << at;
    }
    EXPECT_EQ(scene->gp_scrollLayer->getLocalZOrder(), 2);
    EXPECT_EQ(frame->get()->getScale(), 1.25f);
}

TEST_F(TowerListTest, TheSelectionRowsGlowPulsesAndItsArrowBobsForever) {
    open(1);
    const gn::Node* glow = engine.findByName("Stage_Arrowbackground.png");
    const gn::Node* arrow = engine.findByName("Stage_Arrow.png");
    ASSERT_NE(glow, nullptr);
    ASSERT_NE(arrow, nullptr);
    EXPECT_FLOAT_EQ(glow->getScale(), 2.0f);
    // Two cycles of 0.6 s, frame by frame: the glow between 150 and 255, the arrow between x 120
    // and 140, each frame like the one a cycle before.
    std::vector<int> opacity;
    std::vector<float> arrowX;
    for (int frame = 0; frame < 72; ++frame) {
        opacity.push_back(gn::testing::EngineHarness::opacityOf(glow));
        arrowX.push_back(arrow->getPosition().x);
        engine.stepFrames(1);
    }
    EXPECT_LE(*std::ranges::min_element(opacity), 152);
    EXPECT_EQ(*std::ranges::max_element(opacity), 255);
    EXPECT_NEAR(*std::ranges::min_element(arrowX), 120, 0.5);
    EXPECT_NEAR(*std::ranges::max_element(arrowX), 140, 0.5);
    for (std::size_t frame = 36; frame < opacity.size(); ++frame) {
        EXPECT_NEAR(opacity[frame], opacity[frame - 36], 1) << frame;
        EXPECT_NEAR(arrowX[frame], arrowX[frame - 36], 0.05) << frame;
    }
    EXPECT_EQ(arrow->getPosition().y, 380);
}

TEST_F(TowerListTest, TheListEasesToTheOpenFloorAtTheBuildAndItsBarGrows) {
    save("DB_Stage2", 7);
    StageScene2* scene = tower();
    EXPECT_LT(listY(scene), 540) << "still on its way";
    engine.advanceSeconds(0.1);
    EXPECT_FLOAT_EQ(listY(scene), 540);
    engine.advanceSeconds(0.1);
    expectGrown(scene, 6);
    EXPECT_EQ(text(scene->gp_missionLabel.get()), "Floor mission 7");

    restart();
    scene = open(0);
    EXPECT_FLOAT_EQ(listY(scene), 0);
    expectGrown(scene, 0);
}

// A choice made while the list still eases to the last one and its bar still grows: the list
// rests on the new floor's row (the two eases do not add up) and only its bar is grown.
TEST_F(TowerListTest, AChoiceWhileTheLastStillEasesLandsOnItsRowWithOneBarGrown) {
    StageScene2* scene = open(1);
    scene->stageZoomOut();
    scene->stageZoomIn(2);
    engine.stepFrames(3);
    scene->stageZoomOut();
    scene->stageZoomIn(5);
    settle();
    EXPECT_FLOAT_EQ(listY(scene), 450);
    expectGrown(scene, 5);
}

TEST_F(TowerListTest, OnlyTouchesInsideTheBandDragAndMovesOutsideTheListsRangeAreIgnored) {
    StageScene2* scene = open(1);
    for (const float x : {200.0f, 660.0f}) {
        engine.touchDown({x, 300});
        engine.touchMove({x, 400});
        EXPECT_FLOAT_EQ(listY(scene), 0) << "a touch that begins at x " << x << " does not drag";
        engine.touchUp({x, 400});
        settle();
    }
    engine.touchDown({201, 300});
    engine.touchMove({201, 350});
    EXPECT_FLOAT_EQ(listY(scene), 50);
    engine.touchMove({201, 250});
    EXPECT_FLOAT_EQ(listY(scene), 50) << "below 0 the list stays where it was";
    engine.touchMove({201, 303});
    EXPECT_FLOAT_EQ(listY(scene), 3) << "it may rest a few points above 0";
    engine.touchUp({201, 303});
    EXPECT_EQ(scene->gi_choiceStage, 0);

    settle();
    scene->gp_scrollLayer->setPosition({0, 4450});
    engine.touchDown({659, 300});
    engine.touchMove({659, 349});
    EXPECT_FLOAT_EQ(listY(scene), 4499);
    engine.touchMove({659, 350});
    EXPECT_FLOAT_EQ(listY(scene), 4499) << "4500 lies past the bottom of the list";
    engine.touchUp({659, 350});
    EXPECT_EQ(scene->gi_choiceStage, 49) << "moved 40 points or more: it snaps";
    settle();
    EXPECT_FLOAT_EQ(listY(scene), 4410);
    expectGrown(scene, 49);
}

TEST_F(TowerListTest, ASnapChoosesTheFloorInTheSelectionRowAtEachBoundAndAtBothEnds) {
    struct Case {
        float y;
        int index;
    };
    const Case cases[] = {{0, 0}, {3, 0}, {89, 0}, {90, 1}, {179, 1}, {180, 2}, {4410, 49}, {4499, 49}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        restart();
        StageScene2* scene = open(12);
        scene->gp_scrollLayer->setPosition({0, c.y});
        engine.tap(kBesideTheList);
        EXPECT_EQ(scene->gi_choiceStage, c.index);
        EXPECT_EQ(text(scene->gp_missionLabel.get()), "Floor mission " + std::to_string(c.index + 1));
        settle();
        EXPECT_FLOAT_EQ(listY(scene), 90.0f * static_cast<float>(c.index));
        expectGrown(scene, c.index);
    }
}

TEST_F(TowerListTest, ATapAboveTheTapLineChoosesTheBarUnderItAndOneAtTheLineSnaps) {
    StageScene2* scene = open(1);
    engine.tap({428, 200});  // bar 3, two rows below the selection row
    EXPECT_EQ(scene->gi_choiceStage, 2);
    EXPECT_EQ(text(scene->gp_missionLabel.get()), "Floor mission 3");
    settle();
    EXPECT_FLOAT_EQ(listY(scene), 180);
    expectGrown(scene, 2);

    // With the list at y 40 bar 4 stands on the tap line.
    scene->gp_scrollLayer->setPosition({0, 40});
    engine.tap({428, 150});
    EXPECT_EQ(scene->gi_choiceStage, 0) << "at the line: a snap";
    settle();
    scene->gp_scrollLayer->setPosition({0, 40});
    engine.tap({428, 151});
    EXPECT_EQ(scene->gi_choiceStage, 3);
    // Beside the bars a tap hits none and snaps.
    settle();
    engine.tap({250, 470});
    EXPECT_EQ(scene->gi_choiceStage, 3);
}

TEST_F(TowerListTest, ATappedBarEndsItsEventAndAMissedOneSnapsBeforeTheNextTouch) {
    StageScene2* scene = open(1);
    // Held here for the event, as the engine holds its touches.
    gn::Touch onBar3(1, {428, 200});
    gn::Touch onBar2(2, {428, 290});
    std::vector<gn::Touch*> both{&onBar3, &onBar2};
    scene->onTouchesBegan(both, nullptr);
    scene->onTouchesEnded(both, nullptr);
    EXPECT_EQ(scene->gi_choiceStage, 2) << "the second touch is not looked at";

    settle();
    // The list now holds floor 3 in the row. A touch released below the tap line snaps (to
    // floor 3 again) and the event goes on: the next touch is a tap on the bar at y 290.
    gn::Touch below(3, {428, 100});
    std::vector<gn::Touch*> belowThenBar{&below, &onBar2};
    scene->onTouchesBegan(belowThenBar, nullptr);
    scene->onTouchesEnded(belowThenBar, nullptr);
    EXPECT_EQ(scene->gi_choiceStage, 3);
}

TEST_F(TowerListTest, ALockedOrAClearedFloorIsChosenAndPreviewedAndOnlyPlayRefusesIt) {
    save("DB_KEY", 5);
    StageScene2* scene = open(7);  // floor 7 in the row at y 380, the list at 540
    struct Case {
        float y;  // the bar's height on the screen
        int index;
        bool stamp;
    };
    const Case refused[] = {{470, 5, true}, {290, 7, false}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.index);
        engine.tap({428, c.y});
        ASSERT_EQ(scene->gi_choiceStage, c.index);
        EXPECT_EQ(text(scene->gp_missionLabel.get()), "Floor mission " + std::to_string(c.index + 1));
        EXPECT_EQ(scene->gp_floorClearMark->isVisible(), c.stamp);
        settle();
        const gn::Vec2 rest = bar(scene, c.index)->getPosition();
        audio->clearCalls();
        engine.tap(kPlay);
        EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"IE15.wav"});
        engine.advanceSeconds(0.05);
        EXPECT_NE(bar(scene, c.index)->getPosition(), rest) << "the bar shakes";
        engine.advanceSeconds(0.3);
        EXPECT_NEAR(bar(scene, c.index)->getPosition().x, rest.x, 0.01);
        EXPECT_EQ(load("DB_KEY"), 5);
        // Back to the open floor's row for the next tap.
        scene->gp_scrollLayer->setPosition({0, 540});
        engine.tap(kBesideTheList);
        settle();
    }
    engine.tap({428, 380});
    EXPECT_EQ(scene->gi_choiceStage, 6);
    engine.tap(kPlay);
    EXPECT_TRUE(engine.logged("goStage = 106"));
    EXPECT_EQ(load("DB_KEY"), 3);
    EXPECT_EQ(gn::settings().getInt("Lmmwmk23ed"), 107);
}

}  // namespace
}  // namespace gravenook::test
