// The battle's head-up display as each kind of battle shows it, read back from the built
// nodes: what is built, where, in which state, and the labels' texts and formats.
#include "battle/BattleTestSupport.h"
#include "platform/scene/Label.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Sprite.h"
#include "shell/TextTable.h"

#include <gtest/gtest.h>

#include <string>

namespace gravenook::test {
namespace {

using HudTest = BattleTest;

// Looks for a progress timer first and takes the image of the sprite inside it, then tries a plain
// sprite. Any other node gives an empty string, and so does a null pointer, because dynamic_cast
// of null is null: comparing a missing member with a file name fails the expectation instead of
// crashing.
std::string imageOf(const gn::Node* node) {
    if (auto* bar = dynamic_cast<const gn::ProgressTimer*>(node)) return bar->getSprite()->getResourceName();
    if (auto* sprite = dynamic_cast<const gn::Sprite*>(node)) return sprite->getResourceName();
    return {};
}

// Finds a menu by the tag of its first item, not by a tag of its own, and looks at direct children
// only. The result is null when no menu matches.
const gn::Menu* menuWithTag(const gn::Node* parent, int tag) {
    for (const auto& child : parent->getChildren()) {
        auto* menu = dynamic_cast<const gn::Menu*>(child.get());
        // The emptiness check has to stand before front(), which is undefined on an empty
        // container.
        if (menu && !menu->getChildren().empty() && menu->getChildren().front()->getTag() == tag) return menu;
    }
    return nullptr;
}

// Looks at direct children only and ignores visibility, so a true result proves that the image was
// built, not that it can be seen.
bool hasChildImage(const gn::Node* parent, const std::string& image) {
    for (const auto& child : parent->getChildren()) {
        if (imageOf(child.get()) == image) return true;
    }
    return false;
}

TEST_F(HudTest, TheMainModeShowsFiveBossBarsKeysAndTheCountdown) {
    // Stored before the scene is entered so that the build finds it; it comes back as the text of
    // gp_bestLabel below.
    save("DB_Rank", 12345, 1);
    GameScene* scene = enterAndLoad();
    for (int i = 0; i < 5; ++i) {
        // An assertion, not an expectation, because the next lines dereference the gauge.
        ASSERT_TRUE(scene->gp_bossGauge[i]);
        EXPECT_EQ(imageOf(scene->gp_bossGauge[i].get()), "Play_BossGauge0" + std::to_string(i + 1) + ".png");
        // The last of the five bars starts empty and the other four full.
        EXPECT_EQ(scene->gp_bossGauge[i]->getPercentage(), i == 4 ? 0.0f : 100.0f);
        // All five bars lie on the same spot, so their drawing order decides which one covers the
        // others. The extra parentheses keep the macro from splitting its arguments at the comma
        // inside the braces.
        EXPECT_EQ(scene->gp_bossGauge[i]->getPosition(), (gn::Vec2{568, 608}));
    }
    // Entry 0 is drawn on top: added last among equals.
    const auto& children = scene->getChildren();
    // Gives the position in the child list, or -1 for a node that is not a child, so a detached
    // gauge 0 fails the comparison below.
    auto indexOf = [&](const gn::Node* node) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (children[i].get() == node) return static_cast<int>(i);
        }
        return -1;
    };
    EXPECT_GT(indexOf(scene->gp_bossGauge[0].get()), indexOf(scene->gp_bossGauge[4].get()));
    EXPECT_FALSE(scene->gp_bossX[0]->isVisible());
    EXPECT_FALSE(scene->gp_bossX[1]->isVisible());
    // Of the three marks only this one shows at the start; in time attack the same entry is not
    // built at all.
    EXPECT_TRUE(scene->gp_bossX[2]->isVisible());
    EXPECT_EQ(imageOf(scene->gp_bossX[2].get()), "Play_X4.png");
    ASSERT_TRUE(scene->gp_keyIcon);
    ASSERT_TRUE(scene->gp_keyLabel);
    EXPECT_TRUE(hasChildImage(scene, "Main_Timer.png"));
    EXPECT_TRUE(hasChildImage(scene, "Play_NowBest.png"));
    EXPECT_TRUE(hasChildImage(scene, "Play_Essence01.png"));
    // Two labels serve the countdown, a normal one and a red one, and the battle starts with only
    // the normal one showing.
    EXPECT_TRUE(scene->gp_timeLabel->isVisible());
    EXPECT_EQ(scene->gp_timeLabel->getString(), "60");
    EXPECT_FALSE(scene->gp_timeLabelRed->isVisible());

    EXPECT_EQ(scene->gp_scoreLabel->getString(), "0");
    EXPECT_EQ(scene->gp_scoreLabel->getPosition(), (gn::Vec2{540, 572}));
    // An x anchor of 1 pins the right edge at 540, so a longer score grows to the left.
    EXPECT_EQ(scene->gp_scoreLabel->getAnchorPoint(), (gn::Vec2{1, 0.5f}));
    EXPECT_EQ(scene->gp_bestLabel->getString(), "12345");
    EXPECT_EQ(scene->gp_waveLabel->getString(), "1 WAVE");
    // The wave text uses the font chosen by gi_fontIndex, while the score keeps the number font
    // whatever that index is.
    EXPECT_EQ(scene->gp_waveLabel->getFontFile(), std::string(fontList[scene->gi_fontIndex]));
    EXPECT_EQ(scene->gp_scoreLabel->getFontFile(), std::string(fontList[kNumberFontIndex]));
    ASSERT_TRUE(scene->gp_essenceLabel);
    EXPECT_EQ(scene->gp_essenceLabel->getString(), "0");
    EXPECT_TRUE(scene->gp_autoButton->isVisible());
    EXPECT_TRUE(scene->gp_soulIcon->isVisible());

    // The retry menu is recognised by tag 5 on its first item. Here it is enabled and has no lock
    // image; time attack expects the reverse of both.
    const gn::Menu* retry = menuWithTag(scene->gp_pauseLayer.get(), 5);
    ASSERT_NE(retry, nullptr);
    EXPECT_TRUE(retry->isEnabled());
    EXPECT_FALSE(hasChildImage(scene->gp_pauseLayer.get(), "Play_Lock.png"));
    EXPECT_FALSE(scene->gp_pauseLayer->isVisible());
}

TEST_F(HudTest, TimeAttackShowsOneBarByVariantAndTheStopwatch) {
    struct Case {
        int mode;
        const char* bar;
    };
    // The bar does not follow the size of the mode number: 1 and 7 share one image, 2 and 8 the
    // other. The mode streamed after the checks tells which row failed.
    for (const Case& row : {Case{1, "Play_BossGauge04.png"}, Case{7, "Play_BossGauge04.png"},
                            Case{2, "Play_BossGauge05.png"}, Case{8, "Play_BossGauge05.png"}}) {
        setMode(row.mode);
        GameScene* scene = enterAndLoad();
        EXPECT_EQ(imageOf(scene->gp_bossGauge[0].get()), row.bar) << row.mode;
        // Time attack puts its single bar in entry 0 and leaves the other four null, so code that
        // walks the array must test each entry.
        for (int i = 1; i < 5; ++i) EXPECT_FALSE(scene->gp_bossGauge[i]) << row.mode;
        EXPECT_FALSE(scene->gp_bossX[2]);
        EXPECT_FALSE(scene->gp_keyIcon);
        EXPECT_FALSE(scene->gp_keyLabel);
        EXPECT_FALSE(scene->gp_waveLabel);
        // The countdown label exists here and is only hidden, unlike the key and wave labels
        // above, which are null.
        EXPECT_FALSE(scene->gp_timeLabel->isVisible());
        EXPECT_FALSE(hasChildImage(scene, "Main_Timer.png"));
        EXPECT_TRUE(hasChildImage(scene, "Play_Essence02.png"));
        EXPECT_EQ(scene->gp_scoreLabel->getString(), "00:00:00");
        // Anchored by its left edge, where the main mode anchors the same label by its right edge
        // at x 540.
        EXPECT_EQ(scene->gp_scoreLabel->getPosition(), (gn::Vec2{400, 572}));
        EXPECT_EQ(scene->gp_scoreLabel->getAnchorPoint(), (gn::Vec2{0, 0.5f}));
        EXPECT_FALSE(menuWithTag(scene->gp_pauseLayer.get(), 5)->isEnabled());
        EXPECT_TRUE(hasChildImage(scene->gp_pauseLayer.get(), "Play_Lock.png"));
    }
}

// Fractions are cut off, not rounded, and minutes run past 59 because there is no hour field.
// 83456 ms is 1 minute, 23 seconds and 456 ms, shown as 45 hundredths; 3725990 ms is 62 minutes, 5
// seconds and 99 hundredths. A stored time of zero or less shows 59:59:99.
TEST_F(HudTest, TheBestTimeShowsMinutesSecondsAndHundredths) {
    struct Case {
        int milliseconds;
        const char* text;
    };
    for (const Case& row : {Case{0, "59:59:99"}, Case{-5, "59:59:99"}, Case{83456, "01:23:45"},
                            Case{9, "00:00:00"}, Case{3600000, "60:00:00"}, Case{3725990, "62:05:99"}}) {
        setMode(4);
        save("DB_RankTime", row.milliseconds, 4);
        // If the label read this slot instead of the one for mode 4, it would show 00:00:11, which
        // no row expects.
        save("DB_RankTime", 111, 3);  // another mode's best time
        GameScene* scene = enterAndLoad();
        EXPECT_EQ(scene->gp_bestLabel->getString(), row.text) << row.milliseconds;
    }
}

TEST_F(HudTest, TheTowerShowsItsFloorAndNoScoreLine) {
    // Tower modes are 100 plus the floor, so 137 has to read as 37F below.
    setMode(137);
    GameScene* scene = enterAndLoad();
    EXPECT_EQ(scene->gp_waveLabel->getString(), "37F");
    // The score label is built but hidden, while the best label stays visible to the code with an
    // empty text; neither may be taken for null.
    EXPECT_FALSE(scene->gp_scoreLabel->isVisible());
    EXPECT_EQ(scene->gp_bestLabel->getString(), "");
    EXPECT_EQ(imageOf(scene->gp_bossGauge[0].get()), "Play_BossGauge05.png");
    // Souls are counted without their icon; no auto fire, no items, no essences.
    ASSERT_TRUE(scene->gp_soulIcon);
    EXPECT_FALSE(scene->gp_soulIcon->isVisible());
    EXPECT_TRUE(scene->gp_soulLabel);
    EXPECT_FALSE(scene->gp_autoButton->isVisible());
    EXPECT_FALSE(scene->gp_itemIcon[0]);
    EXPECT_FALSE(hasChildImage(scene, "Play_ItemBox.png"));
    EXPECT_FALSE(hasChildImage(scene, "Play_NowBest.png"));
    EXPECT_FALSE(scene->gp_essenceLabel);
    EXPECT_FALSE(scene->gp_keyIcon);
}

TEST_F(HudTest, TheSkillButtonIsTheHerosOwnAndTheBoosterIsShared) {
    // The image name is a fixed "Play_Skill0" plus one digit, so hero 3 gives Play_Skill03.png.
    // The booster image must stay the same through all six passes.
    for (int hero = 1; hero <= 6; ++hero) {
        save("DB_Choice", hero);
        GameScene* scene = enterAndLoad();
        EXPECT_EQ(imageOf(scene->gp_skillButton.get()), "Play_Skill0" + std::to_string(hero) + ".png");
        EXPECT_EQ(imageOf(scene->gp_boosterButton.get()), "Play_Skill11.png");
        EXPECT_EQ(scene->gp_skillButton->getPosition(), (gn::Vec2{334, 62}));
    }
}

// Save slots count from 1 and the icon array from 0: the empty slot 1 leaves entry 0 null, and
// item 6 in slot 2 fills entry 1.
TEST_F(HudTest, ItemIconsFollowTheSlotsEvenOverALockedBox) {
    save("DB_ItemSlot", 0, 1);
    save("DB_ItemSlot", 6, 2);
    GameScene* scene = enterAndLoad();
    // Precondition of the test: below 2 the second box is still locked, and that is the case in
    // which the icon must appear all the same.
    ASSERT_LT(scene->gf_itemBox, 2.0f) << "one item box only";
    EXPECT_FALSE(scene->gp_itemIcon[0]);
    ASSERT_TRUE(scene->gp_itemIcon[1]);
    EXPECT_EQ(imageOf(scene->gp_itemIcon[1].get()), "Play_ItemEquip06.png");
    EXPECT_EQ(scene->gp_itemIcon[1]->getPosition(), (gn::Vec2{785, 62}));
    EXPECT_TRUE(hasChildImage(scene, "Play_ItemBoxLock.png"));
}

TEST_F(HudTest, StartStateOfTheCountersAndMarks) {
    GameScene* scene = enterAndLoad();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(scene->gp_lockOn[i]->getPosition(), (gn::Vec2{0, 0}));
        // The lock-on marks are hidden by zero opacity, while the status icons below are hidden by
        // their visible flag. Code that shows either has to change the matching property.
        EXPECT_EQ(scene->gp_lockOn[i]->getOpacity(), 0);
    }
    for (int i = 0; i < 4; ++i) {
        // The icons stand 40 points apart, at x 115, 155, 195 and 235.
        EXPECT_EQ(scene->gp_status[i]->getPosition(), (gn::Vec2{115.0f + 40.0f * i, 155}));
        EXPECT_FALSE(scene->gp_status[i]->isVisible());
    }
    // As a child of the icon the label moves, scales and hides with it.
    EXPECT_EQ(scene->gp_killLabel->getParent(), scene->gp_killIcon.get());
    EXPECT_EQ(scene->gp_combo->getScale(), 0.0f);
    EXPECT_EQ(scene->gp_ammoLow->getColor(), (gn::Color3B{255, 0, 0}));
    EXPECT_FALSE(scene->gp_ammoLow->isVisible());
    EXPECT_EQ(scene->gp_bossBarLight->getAnchorPoint(), (gn::Vec2{0, 0.5f}));
    EXPECT_EQ(scene->gp_bossBarLight->getOpacity(), 0);
    EXPECT_EQ(scene->gp_hpGauge->getPercentage(), 100.0f);
    EXPECT_EQ(scene->gp_mpGauge->getPercentage(), 100.0f);
    EXPECT_EQ(scene->gp_blackBg->getOpacity(), 180);
    EXPECT_EQ(scene->gp_spawner[4]->getParent(), scene);
    EXPECT_EQ(scene->gp_missionLabel->getAnchorPoint(), (gn::Vec2{0, 1}));
    EXPECT_EQ(scene->gp_missionLabel->getString(), "");
    // The red countdown shakes: after one pass it sits five points above where it was built.
    engine.advanceSeconds(0.21);  // four hops of 0.06 s; the last holds from 0.19 s to 0.24 s
    // The label is thus built at y 515, and the shake has lifted it to 520.
    EXPECT_EQ(scene->gp_timeLabelRed->getPosition(), (gn::Vec2{568, 520}));
}

struct SkipCase {
    // Becomes the last part of the test's name, so it must be unique and hold only characters that
    // GoogleTest allows in a name.
    const char* name;
    int mode;
    int choiceStory;
    // Three opened stages are enough for the offer, two are not.
    int openedStages;
    int gold;
    bool built;    // the button exists: main mode, outside the tutorial (later stages offer it too)
    bool offered;  // and it shows at the start
};

// Adds the row parameter to the battle fixture; GetParam works only in a fixture with this
// interface.
class StageSkipTest : public BattleTest, public ::testing::WithParamInterface<SkipCase> {};

// Follows the button over time: hidden when built, shown by 1.1 s if offered, still there at 5.4 s
// and gone at 5.6 s. A player without the offer must see it at none of these moments.
TEST_P(StageSkipTest, IsOfferedOnlyToAMainModePlayerWhoCanPay) {
    const SkipCase& row = GetParam();
    setMode(row.mode);
    gn::settings().setInt("DB_choiceStory", row.choiceStory);
    save("DB_GetStage", row.openedStages);
    save("DB_GOLD", row.gold);
    GameScene* scene = enterAndLoad();
    ASSERT_EQ(static_cast<bool>(scene->gp_stageSkip), row.built);
    // Rows without the button end here, since all that follows dereferences it.
    if (!row.built) return;
    EXPECT_EQ(scene->gp_stageSkipPrice->getString(), "400");
    EXPECT_EQ(scene->gp_stageSkipPrice->getParent()->getTag(), 777) << "the price moves with its button";
    EXPECT_FALSE(scene->gp_stageSkip->isVisible());
    engine.advanceSeconds(1.1);
    EXPECT_EQ(scene->gp_stageSkip->isVisible(), row.offered);
    engine.advanceSeconds(4.3);
    EXPECT_EQ(scene->gp_stageSkip->isVisible(), row.offered);
    engine.advanceSeconds(0.2);
    EXPECT_FALSE(scene->gp_stageSkip->isVisible());
}

// The two refused main-mode rows each change one value of the offered row, 399 gold for 400 or 2
// stages for 3, so the failing condition is plain. The last three rows have gold and stages to
// spare, which leaves the kind of battle as the only reason for the missing button.
INSTANTIATE_TEST_SUITE_P(Offer, StageSkipTest,
                         ::testing::Values(SkipCase{"Offered", 0, 0, 3, 400, true, true},
                                           SkipCase{"TooLittleGold", 0, 0, 3, 399, true, false},
                                           SkipCase{"TooFewStagesOpened", 0, 0, 2, 5000, true, false},
                                           SkipCase{"Tutorial", 0, 1, 8, 5000, false, false},
                                           SkipCase{"TimeAttack", 3, 0, 8, 5000, false, false},
                                           SkipCase{"Tower", 110, 0, 8, 5000, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Stages and gold would suffice for the skip button, so only the tutorial can keep it away. The
// fifth boss bar and the key icon tell this screen from the time-attack one, which has neither.
TEST_F(HudTest, TheTutorialBuildsTheMainModeHud) {
    gn::settings().setInt("DB_choiceStory", 1);
    save("DB_GetStage", 8);
    save("DB_GOLD", 9000);
    GameScene* scene = enterAndLoad();
    EXPECT_TRUE(scene->gp_bossGauge[4]);
    EXPECT_TRUE(scene->gp_keyIcon);
    EXPECT_FALSE(scene->gp_stageSkip);
}

}  // namespace
}  // namespace gravenook::test
