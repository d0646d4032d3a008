// The build once both textures are in: the frame every mode shares (the results layer, the
// day, the hero, the two buttons waiting off screen), the main mode's layout and its hero panel.
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"
#include "results/ResultTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace gravenook::test {
namespace {

using BuildTest = ResultTest;

// Formats a figure the way the labels are expected to show it, rounded by printf: 12.34 with one
// place gives "12.3". Text beyond 31 characters would be cut.
std::string fixed(float value, int places) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", places, value);
    return text;
}

// Looks among the direct children only and returns the first match, or null. It finds labels by
// text where labelAt() finds them by place.
const gn::Label* labelShowing(const gn::Node* parent, const std::string& text) {
    for (const auto& child : parent->getChildren()) {
        if (auto* label = dynamic_cast<const gn::Label*>(child.get()); label && label->getString() == text)
            return label;
    }
    return nullptr;
}

TEST_F(BuildTest, EveryModeSharesTheFrameAndLeavesTheButtonsOffScreen) {
    struct Case {
        int mode, day, wday, hero;
        gn::Vec2 heroAt;
    };
    // One main result, one map, one tower floor and one negative mode. Only the map moves the
    // hero, to x = 180. The days show the rule for gi_Wday: an even day gives 1, an odd day 2.
    for (const Case& row : {Case{0, 4, 1, 1, {380, 299}}, Case{5, 7, 2, 6, {180, 299}},
                            Case{112, 0, 1, 3, {380, 299}}, Case{-1, 3, 2, 5, {380, 299}}}) {
        SCOPED_TRACE(row.mode);
        restart();
        setMode(row.mode);
        save("DB_Day", row.day, 2);
        save("DB_Choice", row.hero);
        GameResult* result = enterAndBuild();
        EXPECT_EQ(result->gi_Wday, row.wday);
        EXPECT_TRUE(engine.logged("gi_Wday = " + std::to_string(row.wday)));

        gn::Layer* layer = result->gp_resultLayer.get();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getParent(), result);
        EXPECT_EQ(layer->getLocalZOrder(), 8);
        EXPECT_EQ(layer->getPosition(), (gn::Vec2{0, 0}));

        // A cast of null stays null, so the check below catches both a missing hero and a node of
        // another type.
        auto* hero = dynamic_cast<const gn::SkeletonNode*>(childNamed(layer, "hero"));
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->getPosition(), row.heroAt);
        EXPECT_EQ(hero->getLocalZOrder(), 7);
        EXPECT_EQ(hero->getCurrentAnimation(0), "01");
        EXPECT_TRUE(hero->isLooping(0));
        char file[32];
        // The number is padded to two digits, so hero 6 asks for CHILU06.json.
        std::snprintf(file, sizeof file, "CHILU%02d.json", row.hero);
        EXPECT_TRUE(engine.logged(file)) << "the skeleton of the chosen hero is asked for";

        ASSERT_NE(result->gp_quitMenu, nullptr);
        ASSERT_NE(result->gp_retryMenu, nullptr);
        EXPECT_EQ(result->gp_quitMenu->getParent(), layer);
        // The buttons wait on opposite sides, quit left of the screen and retry right of it, until
        // the end of the result brings them in.
        EXPECT_EQ(result->gp_quitMenu->getPosition(), (gn::Vec2{-210, 85}));
        EXPECT_EQ(result->gp_retryMenu->getPosition(), (gn::Vec2{1347, 85}));
        EXPECT_EQ(result->gp_quitMenu->getLocalZOrder(), 12);
        EXPECT_EQ(result->gp_quitMenu->getChildren().front()->getTag(), GameResult::kQuitTag);
        EXPECT_EQ(result->gp_retryMenu->getChildren().front()->getTag(), GameResult::kRetryTag);
        // This is the spot where the quit button will stand later; pressing it now must find no
        // item.
        EXPECT_EQ(result->gp_quitMenu->itemForTouch({190, 85}), nullptr) << "nothing to press on screen";
    }
}

TEST_F(BuildTest, TheMainModeLaysOutItsBoardHeroPanelAndMissionPanel) {
    GameResult* result = enterAndBuild();
    const gn::Layer* layer = result->gp_resultLayer.get();
    expectPictures(layer, {{"Result_Sbar.png", {808, 220}, 10},
                           {"Result_DataBlank.png", {568, 339}, 0, 1.25f},
                           {"Result_TitleMissionReward.png", {810, 458}, 7},
                           {"Result_Exp.png", {116, 375}, 10},
                           {"Result_Lvup.png", {116, 506}, 11},
                           {"Result_Mission.png", {808, 346}, 7},
                           {"Result_MissionLight.png", {808, 346}, 7}});
    // The level-up sign and the mission light exist from the start but are transparent, so later
    // steps need only fade them in.
    EXPECT_EQ(result->gp_levelUp->getOpacity(), 0);
    EXPECT_EQ(result->gp_missionLight->getOpacity(), 0);
    EXPECT_EQ(result->gp_missionPanel->getParent(), layer);
    ASSERT_NE(result->gp_rewardBox, nullptr);
    EXPECT_EQ(result->gp_rewardBox->getPosition(), (gn::Vec2{807, 346}));
    // The box is both hidden and shrunk to nothing, so showing it takes a change of visibility and
    // of scale.
    EXPECT_EQ(result->gp_rewardBox->getScale(), 0.0f);
    EXPECT_FALSE(result->gp_rewardBox->isVisible());
    ASSERT_NE(result->gp_rewardLabel, nullptr);
    EXPECT_EQ(result->gp_rewardLabel->getString(), "0");
    EXPECT_EQ(result->gp_rewardLabel->getPosition(), (gn::Vec2{870, 220}));
    EXPECT_EQ(result->gp_rewardLabel->getAnchorPoint(), (gn::Vec2{1, 0.5f}));

    const std::vector<std::string> captions{"Attack", "Health", "Fire rate", "Speed"};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const gn::Label* caption = labelShowing(layer, captions[i]);
        ASSERT_NE(caption, nullptr) << captions[i];
        // The captions end at x = 122 and step down by 22, giving 364, 342, 320 and 298. The
        // figures start their own column at 126 with slightly different heights, so the two lists
        // cannot share a formula.
        EXPECT_EQ(caption->getPosition(), (gn::Vec2{122, 364 - 22.0f * static_cast<float>(i)}));
        EXPECT_EQ(caption->getAnchorPoint(), (gn::Vec2{1, 0.5f}));
        EXPECT_EQ(caption->getFontSize(), 17);
        EXPECT_EQ(caption->getFontFile(), "fonts/SeoulNamsanEB.otf");
    }

    const gn::ProgressTimer* gauge = result->gp_expGauge.get();
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->getPosition(), (gn::Vec2{116, 396.5f}));
    EXPECT_EQ(gauge->getType(), gn::ProgressTimer::Type::Bar);
    // A midpoint at the left edge and a change rate along x alone make the bar fill from left to
    // right at full height.
    EXPECT_EQ(gauge->getMidpoint(), (gn::Vec2{0, 0.5f}));
    EXPECT_EQ(gauge->getBarChangeRate(), (gn::Vec2{1, 0}));
}

TEST_F(BuildTest, TheHeroPanelShowsTheLevelTheExperienceAndTheStats) {
    save("DB_Choice", 4);
    // Level and experience are stored under the hero's number as index, so they must match the
    // hero chosen above.
    save("DB_Lv", 10, 4);
    save("DB_Exp", 82'400, 4);  // a level needs 164,800: half of it
    // The experience just won, shown as the second figure: 16,480 of 164,800 is 10%. The gauge
    // shows only the 50% held before it.
    save("DB_GetExp", 16'480);
    GameResult* result = enterAndBuild();
    EXPECT_EQ(result->gp_levelLabel->getString(), "10");
    EXPECT_EQ(result->gp_levelLabel->getPosition(), (gn::Vec2{106, 446}));
    EXPECT_EQ(result->gp_expLabel->getString(), "50.0%+10.0%");
    EXPECT_EQ(result->gp_expLabel->getPosition(), (gn::Vec2{79, 415}));
    EXPECT_FLOAT_EQ(result->gp_expGauge->getPercentage(), 50.0f);

    // The expected texts come from the screen's own fields, so this pins their format, order and
    // place but not the figures themselves.
    const std::vector<std::string> stats{fixed(result->gf_attack, 0), fixed(result->gf_maxHp, 0),
                                         fixed(result->gf_fireTime, 1), fixed(result->gf_runSpeed, 2)};
    const std::vector<gn::Vec2> places{{126, 364}, {126, 341}, {126, 318}, {126, 296}};
    for (std::size_t i = 0; i < stats.size(); ++i) {
        ASSERT_NE(result->gp_statLabel[i], nullptr);
        EXPECT_EQ(result->gp_statLabel[i]->getString(), stats[i]) << i;
        EXPECT_EQ(result->gp_statLabel[i]->getPosition(), places[i]);
        EXPECT_EQ(result->gp_statLabel[i]->getFontFile(), "fonts/terminator_real_nfi.ttf");
    }
    // Needed because the comparison above would also hold if the field had stayed at zero.
    EXPECT_NE(stats[1], "0") << "the health figure is the hero's";
    // One decimal means the point is the last character but one, as in "1.5", where it is at index
    // 1 of 3.
    EXPECT_EQ(stats[2].find('.'), stats[2].size() - 2) << "the fire figure with one decimal";

    // An edited level reads the table at its end: the gauge divides by a real figure.
    restart();
    // The label keeps the stored 400; only the lookup of the experience needed is held to the
    // table. With 1000 stored, 0.0% means that figure is above 2,000,000, and a zero there would
    // not print as a percentage.
    save("DB_Lv", 400, 1);
    save("DB_Exp", 1000, 1);
    result = enterAndBuild();
    EXPECT_EQ(result->gp_levelLabel->getString(), "400");
    EXPECT_EQ(result->gp_expLabel->getString(), "0.0%+0.0%");
}

TEST_F(BuildTest, TheOtherModesBuildNoHeroPanel) {
    // One map and one tower floor stand for the modes without a panel.
    for (const int mode : {2, 130}) {
        restart();
        setMode(mode);
        GameResult* result = enterAndBuild();
        // These pointers stay null outside the main mode, so code shared by the modes has to check
        // them before use.
        EXPECT_EQ(result->gp_expGauge, nullptr) << mode;
        EXPECT_EQ(result->gp_levelLabel, nullptr);
        EXPECT_EQ(result->gp_missionPanel, nullptr);
    }
}

}  // namespace
}  // namespace gravenook::test
