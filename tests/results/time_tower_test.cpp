// The builds of time attack (the stage's title and picture, the clear box) and of the tower
// (the floor label and leaderboard, the floor reward paid at build, the box floors).
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"
#include "results/ResultTestSupport.h"
#include "shell/GameServiceIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gravenook::test {
namespace {

using TimeTowerTest = ResultTest;
using Call = gn::RecordingGameServices::Call;

// The box is animated by the build itself, so its scale is sampled at fixed times: nearly nothing
// at first, then full size, then the first swing of the pulse.
TEST_F(TimeTowerTest, TimeAttackShowsItsBoardAndAClearBoxThatGrowsInAndPulses) {
    setMode(3);
    GameResult* result = enterAndBuild();
    const gn::Layer* layer = result->gp_resultLayer.get();
    expectPictures(layer, {{"Result_Sbar.png", {808, 220}, 10},
                           {"Result_DataBlank.png", {568, 339}, 0, 1.25f},
                           {"Result_Nut01.png", {103, 484}, 0},
                           {"Result_Nut02.png", {1036, 537}, 0},
                           {"Result_TitleTimeAttackReward.png", {810, 458}, 7},
                           {"Result_MissionReward.png", {807, 251}, 8},
                           {"Result_Bar2.png", {285, 245}, 8},
                           {"Result_StageBar.png", {202, 603}, 8}});
    EXPECT_EQ(result->gp_rewardLabel->getString(), "0");
    EXPECT_EQ(result->gp_rewardLabel->getPosition(), (gn::Vec2{870, 220}));
    // Touch has to be on by now, since the player must open the box before the quit menu comes in.
    EXPECT_TRUE(result->isTouchEnabled()) << "the build starts the sequence, which lets the box be touched";

    gn::Sprite* box = result->gp_rewardBox.get();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), layer);
    EXPECT_EQ(box->getPosition(), (gn::Vec2{807, 346}));
    EXPECT_TRUE(box->isVisible());
    // The box starts almost at zero scale, reaches 1.0 after 0.3 s, swells to 1.2 by 0.6 s and is
    // back at 1.0 by 0.9 s, so half a pulse takes 0.3 s.
    EXPECT_LT(box->getScale(), 0.1f);
    engine.advanceSeconds(0.3);
    EXPECT_NEAR(box->getScale(), 1.0f, 0.01f);
    engine.advanceSeconds(0.3);
    EXPECT_NEAR(box->getScale(), 1.2f, 0.01f);
    engine.advanceSeconds(0.3);
    EXPECT_NEAR(box->getScale(), 1.0f, 0.01f);
}

// Covers both pictures and the mode past the last stage. Mode 9 is still time attack, yet it has
// no stage of its own, so the build has to leave out both title and picture.
TEST_F(TimeTowerTest, TheStageTitleAndPictureFollowTheMode) {
    struct Case {
        int mode;
        const char* picture;  // null: neither is built
        const char* title;
    };
    for (const Case& row : {Case{1, "Result__Mode_N.png", "Stage 1"}, Case{4, "Result__Mode_C.png", ""},
                            Case{7, "Result__Mode_N.png", "Stage 7"},
                            Case{8, "Result__Mode_C.png", "Stage 8"}, Case{9, nullptr, nullptr}}) {
        SCOPED_TRACE(row.mode);
        restart();
        setMode(row.mode);
        GameResult* result = enterAndBuild();
        const gn::Layer* layer = result->gp_resultLayer.get();
        // The title is looked up by its position, so moving the label makes this null and fails
        // the check further down.
        const gn::Label* title = labelAt(layer, {35, 603});
        if (!row.picture) {
            EXPECT_EQ(title, nullptr);
            EXPECT_EQ(childNamed(layer, "Result__Mode_N.png"), nullptr);
            EXPECT_EQ(childNamed(layer, "Result__Mode_C.png"), nullptr);
            continue;
        }
        const gn::Node* picture = childNamed(layer, row.picture);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getPosition(), (gn::Vec2{95, 560}));
        ASSERT_NE(title, nullptr);
        // The title comes from the text slot one below the mode: mode 1 reads slot 0 and mode 8
        // reads slot 7.
        EXPECT_EQ(title->getString(), row.title) << "mode 4 reads the text the file lacks as empty";
        EXPECT_EQ(title->getFontSize(), 22);
        EXPECT_EQ(title->getAnchorPoint(), (gn::Vec2{0, 0.5f}));
        EXPECT_TRUE(title->isShadowEnabled());
    }
}

// Each row gives a floor's balance before and after, the prize picture and the label. Floor 3, for
// example, adds 16000 to 500 and stores 16500. The reward must be in the store without any touch
// or further frames, so leaving early costs the player nothing.
TEST_F(TimeTowerTest, AWonFloorPaysItsRewardWhileTheScreenIsBuilt) {
    // The order must match the list of sprites built below, because the value serves as an index
    // into it.
    enum class Prize { Soul, Diamond, Ticket1, Ticket2, Ticket3 };
    struct Case {
        int floor;
        const char* key;  // as stored
        int before, after;
        Prize prize;
        const char* label;
    };
    for (const Case& row : {Case{1, "DB_GOLD", 0, 8000, Prize::Soul, "x 8000"},
                            Case{3, "DB_GOLD", 500, 16'500, Prize::Soul, "x 16000"},
                            Case{48, "DB_GOLD", 0, 160'000, Prize::Soul, "x 160000"},
                            Case{2, "DB_Gotcha", 1, 3, Prize::Ticket1, "x 2"},
                            Case{10, "DB_CASH", 5, 35, Prize::Diamond, "x 30"},
                            Case{22, "DB_Gotcha1", 0, 9, Prize::Ticket2, "x 9"},
                            Case{47, "DB_Gotcha2", 2, 7, Prize::Ticket3, "x 5"},
                            Case{50, "DB_CASH", 0, 150, Prize::Diamond, "x 150"}}) {
        SCOPED_TRACE(row.floor);
        restart();
        setMode(100 + row.floor);
        // Key and value both pass through dataByKeyValue before they reach the settings. The list
        // of writes expected below has no entry for this starting balance.
        gn::settings().setString(dataByKeyValue(row.key), dataByKeyValue(std::to_string(row.before)));
        GameResult* result = enterAndBuild();
        // The set-up's one batch (the reward, the flag, the paid mark, the counters), then the
        // sequence's counters again with the same values.
        EXPECT_EQ(writes(), followedBy(followedBy({std::string(row.key) + "=" + std::to_string(row.after),
                                                   "MISSION=false", "ResultPaid=true"},
                                                  counterWrites(result)),
                                       counterWrites(result)));
        const std::vector<gn::Sprite*> prizes{
            result->gp_floorSoul.get(), result->gp_floorDiamond.get(), result->gp_floorTicket[0].get(),
            result->gp_floorTicket[1].get(), result->gp_floorTicket[2].get()};
        for (std::size_t i = 0; i < prizes.size(); ++i) {
            ASSERT_NE(prizes[i], nullptr);
            EXPECT_EQ(prizes[i]->getParent(), result);
            EXPECT_EQ(prizes[i]->getPosition(), (gn::Vec2{815, 355}));
            // All five prizes are built at the same spot, so exactly one may be visible or the
            // pictures would overlap.
            EXPECT_EQ(prizes[i]->isVisible(), i == static_cast<std::size_t>(row.prize)) << i;
        }
        EXPECT_EQ(result->gp_rewardLabel->getString(), row.label);
        EXPECT_FALSE(result->gp_floorBox->isVisible());
        // A floor without a box has nothing to tap, so touch stays off.
        EXPECT_FALSE(result->isTouchEnabled());
    }
}

// Runs through all fifty floors, as the rule is a pattern: 4, 9, 14 and so on up to 49 have a box,
// ten in all. On those floors the reward waits for the box, so the label stays empty and touch is
// on.
TEST_F(TimeTowerTest, TheBoxFloorsOfferTheirBoxAndPayNothingYet) {
    for (int floor = 1; floor <= 50; ++floor) {
        restart();
        setMode(100 + floor);
        GameResult* result = enterAndBuild();
        const bool boxFloor = floor % 5 == 4;
        EXPECT_EQ(result->gp_floorBox->isVisible(), boxFloor) << floor;
        EXPECT_EQ(result->isTouchEnabled(), boxFloor) << floor;
        if (!boxFloor) continue;
        // The same writes as on a paying floor, less the reward entry. The paid mark is still set,
        // so it cannot be taken as a sign that the box was opened.
        EXPECT_EQ(writes(),
                  followedBy(followedBy({"MISSION=false", "ResultPaid=true"}, counterWrites(result)),
                             counterWrites(result)))
            << floor;
        EXPECT_EQ(result->gp_rewardLabel->getString(), "");
        // Unlike the time-attack box, this one is not checked for a start near zero; it passes 1.0
        // at 0.3 s and 1.2 at 0.6 s.
        engine.advanceSeconds(0.3);
        EXPECT_NEAR(result->gp_floorBox->getScale(), 1.0f, 0.01f) << "the box pulses";
        engine.advanceSeconds(0.3);
        EXPECT_NEAR(result->gp_floorBox->getScale(), 1.2f, 0.01f);
    }
}

// The floor is the mode less 100 and counts from 1 to 50. Modes 100 and 151 give 0 and 51, just
// outside at each end, and -1 is far below. They get the tower layout but no prize, no box and no
// label.
TEST_F(TimeTowerTest, ModesThatAreNoFloorPayNothing) {
    for (const int mode : {100, 151, -1}) {
        restart();
        setMode(mode);
        GameResult* result = enterAndBuild();
        // The flag, the paid mark and the counters are still written, so an unknown mode closes
        // its hand-over like any other.
        EXPECT_EQ(writes(),
                  followedBy(followedBy({"MISSION=false", "ResultPaid=true"}, counterWrites(result)),
                             counterWrites(result)))
            << mode;
        EXPECT_EQ(result->gp_rewardLabel->getString(), "") << mode;
        EXPECT_FALSE(result->gp_floorSoul->isVisible());
        EXPECT_FALSE(result->gp_floorBox->isVisible());
    }
}

TEST_F(TimeTowerTest, TheTowerNamesAndSubmitsTheFloorWonAndCheersIt) {
    signIn();
    setMode(150);
    // The stored stage is one above the floor just won. Mode 150 means floor 50, and both the
    // label and the leaderboard must say 50, not 51.
    save("DB_Stage2", 51);
    GameResult* result = enterAndBuild();
    const gn::Layer* layer = result->gp_resultLayer.get();
    const gn::Label* floor = labelAt(layer, {87, 603});
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->getString(), "50 F");
    EXPECT_EQ(floor->getFontSize(), 30);
    EXPECT_TRUE(floor->isShadowEnabled());
    // One score is expected, sent to the floor board, although both the set-up and the build have
    // run by now.
    EXPECT_EQ(scores(), (std::vector<Call>{{Call::Kind::Score, gameServiceIds::boardFloors, 50}}));
    expectPictures(layer, {{"Result_Nut01.png", {103, 484}, 0},
                           {"Result_Nut02.png", {1036, 537}, 0},
                           {"Result_ClearReward.png", {810, 457}, 7},
                           {"Result_Gameclear.png", {285, 282}, 8},
                           {"Result_Floor.png", {87, 603}, 8}});
    EXPECT_EQ(result->gp_rewardLabel->getPosition(), (gn::Vec2{814, 290}));
    EXPECT_EQ(audio->effectsPlayed(), std::vector<std::string>{"IE09.wav"});

    // The tower hangs its comment on the screen itself, whereas time attack puts it in the result
    // layer, so a search in the layer would miss it.
    const gn::Node* comment = childNamed(result, "Result_Comment01.png");
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(comment->getPosition(), (gn::Vec2{285, 356}));
    EXPECT_EQ(comment->getOpacity(), 0);
    EXPECT_FLOAT_EQ(comment->getScaleX(), 3.5f);
    EXPECT_FLOAT_EQ(comment->getScaleY(), 2.8f);
    // The samples fall at 1.4, 2.0 and 2.2 s. The comment is still hidden at the first, has shrunk
    // past its resting size to 0.55 by 0.8 at the second, and has settled at 0.65 by 1.0 at the
    // third.
    engine.advanceSeconds(1.4);
    EXPECT_EQ(comment->getOpacity(), 0) << "it waits 1.5 s";
    engine.advanceSeconds(0.6);
    EXPECT_EQ(comment->getOpacity(), 255);
    EXPECT_NEAR(comment->getScaleX(), 0.55f, 0.01f);
    EXPECT_NEAR(comment->getScaleY(), 0.8f, 0.01f);
    engine.advanceSeconds(0.2);
    EXPECT_FLOAT_EQ(comment->getScaleX(), 0.65f);
    EXPECT_FLOAT_EQ(comment->getScaleY(), 1.0f);

    // The sign-in does not outlast the restart, so the same win now has to leave the service
    // without a single call.
    restart();
    setMode(150);
    save("DB_Stage2", 51);
    enterAndBuild();
    EXPECT_TRUE(gameServices->calls().empty()) << "nothing is sent while signed out";
}

}  // namespace
}  // namespace gravenook::test
