// The hero display and its info panel: the heroes' skeletons and name images per text
// language, the shown hero's layer, name and card, the cards' texts, the info labels that
// changFont writes with and without a servant, the experience gauge and percentage from the
// locked level to the top, and the info button's touch.
#include "LobbyTestSupport.h"
#include "data/HeroStats.h"
#include "data/ServantStats.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/SkeletonNode.h"
#include "shell/SafeFormat.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace gravenook::test {
namespace {

using HeroTest = LobbyTest;

// The pattern must hold a single int conversion: "CHILU%02d.json" with 3 gives "CHILU03.json".
// snprintf cuts a name longer than 63 characters short instead of writing past the buffer.
std::string numberedName(const char* pattern, int n) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

void unlockAll() {
    // Each hero's level is its own number, so hero 3 gets level 3. For these tests it matters only
    // that every level is above 0.
    for (int hero = 1; hero <= 6; ++hero) SaveStore().save("DB_Lv", hero, hero, 0);
}

TEST_F(HeroTest, EachHeroHasItsSkeletonAndTheNameImageOfTheTextLanguage) {
    struct Case {
        int language;
        const char* namePattern;
    };
    // The heroes do not share one x: the second stands at 300 and the sixth at 275, the others at
    // 315.
    const std::array<float, 6> skeletonX{315, 300, 315, 315, 315, 275};
    // Language 1 takes the "_Ko" images, 3 the "_Ja" ones, and 2 the names without a suffix.
    for (const Case& c : {Case{1, "Main_ChName%02d_Ko.png"}, Case{2, "Main_ChName%02d.png"},
                          Case{3, "Main_ChName%02d_Ja.png"}}) {
        SCOPED_TRACE(c.namePattern);
        // Set before the lobby is entered, since the name images are chosen as the scene is built.
        gn::settings().setInt("Language", c.language);
        HelloWorld* scene = enterFromTitle();
        for (int i = 0; i < 6; ++i) {
            gn::Layer* layer = scene->gp_valtrixLayer[i].get();
            // The pointer checks are ASSERTs because the lines after them dereference the node.
            ASSERT_NE(layer, nullptr);
            EXPECT_EQ(layer->getParent(), scene);
            EXPECT_EQ(layer->getLocalZOrder(), 1);
            gn::SkeletonNode* skeleton = scene->gp_valtrixSpine[i].get();
            ASSERT_NE(skeleton, nullptr);
            // The skeleton hangs in the hero's layer and moves with it as the layer slides. The
            // name hangs in the scene itself, so a switch fades it in place.
            EXPECT_EQ(skeleton->getParent(), layer);
            // The index counts from 0 and the files from 01, hence i + 1. The skeleton and atlas
            // of a hero carry the same number.
            EXPECT_EQ(skeleton->getData()->jsonFile(), numberedName("CHILU%02d.json", i + 1));
            EXPECT_EQ(skeleton->getData()->atlasFile(), numberedName("CHILU%02d.atlas", i + 1));
            EXPECT_EQ(skeleton->getCurrentAnimation(0), "01");
            EXPECT_TRUE(skeleton->isLooping(0));
            EXPECT_EQ(skeleton->getPosition(), gn::Vec2(skeletonX[i], 295));
            gn::Sprite* name = scene->gp_valtrixName[i].get();
            EXPECT_EQ(imageOf(name), numberedName(c.namePattern, i + 1));
            EXPECT_EQ(name->getPosition(), gn::Vec2(620, 496));
            EXPECT_EQ(name->getParent(), scene);
        }
    }
}

TEST_F(HeroTest, OnlyTheChosenHeroIsOnScreenWithItsNameAndCard) {
    // The panel and price checks below are for an unlocked hero, and hero 3 would count as locked
    // at level 0.
    unlockAll();
    save("DB_Choice", 3);
    HelloWorld* scene = enterFromTitle();
    for (int i = 0; i < 6; ++i) {
        // A stored choice of 3 is index 2 in the scene's arrays.
        const bool shown = i == 2;
        EXPECT_EQ(scene->gp_valtrixLayer[i]->getPosition(), shown ? gn::Vec2(0, 0) : gn::Vec2(-830, 0)) << i;
        EXPECT_EQ(scene->gp_valtrixName[i]->getOpacity(), shown ? 255 : 0) << i;
        EXPECT_EQ(scene->gp_valtrixInfo[i]->isVisible(), shown) << i;
    }
    EXPECT_FALSE(scene->gp_infoOn->isVisible()) << "the panel starts closed";
    EXPECT_TRUE(scene->gp_infoOff->isVisible());
    EXPECT_EQ(scene->gp_infoOn->getPosition(), gn::Vec2(60, 547));
    // x 650 is the panel's closed place, and 0 is the open one.
    EXPECT_EQ(scene->gp_infoLayer->getPosition(), gn::Vec2(650, 0));
    EXPECT_EQ(scene->gp_infoLayer->getLocalZOrder(), 3);
    EXPECT_FALSE(scene->gp_lockPrice->isVisible());
    EXPECT_EQ(scene->gp_lockPrice->getPosition(), gn::Vec2(1084, 50));
    // Anchored at its right edge, the price grows to the left as it gets longer, so "500/119" ends
    // at the same x as "0/119".
    EXPECT_EQ(scene->gp_lockPrice->getAnchorPoint(), gn::Vec2(1, 0.5f));
    EXPECT_FALSE(scene->gb_valtrixChange);
}

TEST_F(HeroTest, EachCardShowsItsHerosSixTextsAndSkill) {
    HelloWorld* scene = enterFromTitle();
    // A block name and a row number make the expected text: "ZizereInfo" and 1 give "ZizereInfo1".
    // The labels are thus compared with keys and not with translated wording.
    const std::array<const char*, 6> blocks{"ZizereInfo", "VeronicaInfo", "KarminaInfo",
                                            "ZionInfo",   "Cavalis",      "Asharan"};
    struct Row {
        int number;
        float size;
        gn::Vec2 position, anchor;
        gn::Color4B colour;
    };
    const gn::Color4B white{255, 255, 255, 255};
    const gn::Color4B blue{0, 186, 255, 255};
    // The rows stand in the order of the card's children, which is why number 6 comes before 5.
    // The last row is anchored at its top left, so a longer text grows downwards from y 329.
    const std::array<Row, 6> rows{{{1, 22, {256, 593}, {0, 0.5f}, white},
                                   {2, 22, {227, 524}, {0, 0.5f}, white},
                                   {3, 22, {300, 430}, {0, 0.5f}, white},
                                   {4, 18, {300, 405}, {0, 0.5f}, blue},
                                   {6, 18, {300, 385}, {0, 0.5f}, blue},
                                   {5, 22, {130, 329}, {0, 1}, white}}};
    for (int i = 0; i < 6; ++i) {
        gn::Sprite* card = scene->gp_valtrixInfo[i].get();
        // The six heroes share one card background; the skill title and the texts are what set
        // them apart.
        EXPECT_EQ(imageOf(card), "Main_ChInfo01.png");
        EXPECT_EQ(card->getParent(), scene->gp_infoLayer.get());
        EXPECT_EQ(card->getPosition(), gn::Vec2(812, 320));
        const auto& children = card->getChildren();
        // One skill image and six texts. Being an ASSERT, it also keeps the children[k + 1] access
        // below within range.
        ASSERT_EQ(children.size(), 7u);
        EXPECT_EQ(imageOf(children[0].get()), numberedName("Title_Skill%02d.png", i + 1));
        EXPECT_EQ(children[0]->getPosition(), gn::Vec2(153, 521));
        for (std::size_t k = 0; k < rows.size(); ++k) {
            // The cast gives null for a child that is not a label, and the ASSERT then stops
            // before it is used.
            const auto* text = dynamic_cast<const gn::Label*>(children[k + 1].get());
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->getString(), blocks[i] + std::to_string(rows[k].number));
            EXPECT_FLOAT_EQ(text->getFontSize(), rows[k].size);
            EXPECT_EQ(text->getPosition(), rows[k].position);
            EXPECT_EQ(text->getAnchorPoint(), rows[k].anchor);
            EXPECT_EQ(text->getTextColor(), rows[k].colour);
        }
    }
}

// What the panel should read, from the data tables on their own.
std::array<std::string, 6> expectedStats(int hero, int level, float upgrade1, float upgrade2, int servant,
                                         int servantLevel, int abilityLevel) {
    // The servant's block is filled first because loadValtrixDataDisplay takes it as input.
    // Servant 0 stands for none.
    ServantStatBlock servantBlock;
    (void)loadServantData(servantBlock, servant, servantLevel, abilityLevel);
    HeroStatBlock heroBlock;
    HeroUpgradeInputs upgrades;
    // Array places 0 and 1 hold the upgrades that the save numbers 1 and 2.
    upgrades.gf_upgrade[0] = upgrade1;
    upgrades.gf_upgrade[1] = upgrade2;
    loadValtrixDataDisplay(heroBlock, hero, level, upgrades, servantBlock);
    // The second entry stays empty because that label shows the experience percentage, which has a
    // test of its own. Callers therefore compare entries 0, 2, 3, 4 and 5.
    return {std::to_string(level),
            "",
            safeFormat("%.0f", {static_cast<double>(heroBlock.gf_attack)}),
            safeFormat("%.0f", {static_cast<double>(heroBlock.gf_hp)}),
            safeFormat("%.1f", {static_cast<double>(heroBlock.gf_fireTime)}),
            safeFormat("%.2f", {static_cast<double>(heroBlock.gf_runSpeed)})};
}

TEST_F(HeroTest, TheInfoLabelsShowTheShownHerosStatsWithAndWithoutAServant) {
    HelloWorld* scene = enterFromTitle();
    const std::array<float, 6> sizes{20, 12, 14, 14, 14, 14};
    const std::array<gn::Vec2, 6> places{
        {{930, 522}, {903, 491}, {950, 440}, {950, 417}, {950, 394}, {950, 372}}};
    // Font, place and outline are checked for all six labels, including the percentage label that
    // the value checks leave out.
    for (int k = 0; k < 6; ++k) {
        const gn::Label* label = scene->gp_infoLabel[k].get();
        EXPECT_EQ(label->getFontFile(), "fonts/terminator_real_nfi.ttf");
        EXPECT_FLOAT_EQ(label->getFontSize(), sizes[k]);
        EXPECT_EQ(label->getPosition(), places[k]);
        EXPECT_EQ(label->getAnchorPoint(), gn::Vec2(0, 0.5f));
        EXPECT_EQ(label->getOutlineWidth(), 1);
    }
    // The first hero at level 1, no servant, no upgrade: it fires every 0.09 s.
    std::array<std::string, 6> expected = expectedStats(1, 1, 0, 0, 0, 0, 0);
    for (int k : {0, 2, 3, 4, 5}) EXPECT_EQ(scene->gp_infoLabel[k]->getString(), expected[k]) << k;
    // A literal beside the computed values: expectedStats reads the same data tables as the panel,
    // so a wrong table could make both sides agree.
    EXPECT_EQ(scene->gp_infoLabel[4]->getString(), "99.1");

    // Hero 3 at level 12 with both upgrades and the servant of slot 9 (servant 23, an attack bonus).
    save("DB_Choice", 3);
    save("DB_Lv", 12, 3);
    save("DB_Upgrade", 5, 1, 3);
    save("DB_Upgrade", 7, 2, 3);
    save("DB_Upgrade", 9, 1, 1);  // another hero's upgrades do not count
    save("DB_UnitSlot", 9);
    save("DB_UnitLv", 20, 9);
    save("DB_UnitLife", 6, servantStoreIndex(23));
    scene = enterFromTitle();
    // The arguments repeat the saves above: hero 3, level 12, upgrades 5 and 7, servant 23 at
    // level 20 with ability level 6.
    expected = expectedStats(3, 12, 5, 7, 23, 20, 6);
    const std::array<std::string, 6> alone = expectedStats(3, 12, 5, 7, 0, 0, 0);
    // If the servant changed nothing on the panel, the comparison below would also pass for a
    // lobby that ignored the servant.
    EXPECT_NE(expected, alone) << "the servant lends the hero something the panel shows";
    for (int k : {0, 2, 3, 4, 5}) EXPECT_EQ(scene->gp_infoLabel[k]->getString(), expected[k]) << k;
}

TEST_F(HeroTest, TheGaugeAndPercentageFromTheLockedLevelToTheTop) {
    struct Case {
        int level, experience;
        float gauge;
        const char* percent;
    };
    // The gauge takes the whole percent, cut off, while the label rounds to one decimal. Level 1
    // needs 6400, so 32 is 0.5% with the gauge at 0, and 6399 is 99.98%, giving gauge 99 but
    // "100.0%". At level 10, 82400 of 164800 is half; at level 49, 961600 of 3846400 is a quarter.
    for (const Case& c : {Case{0, 500, 0, "0.0%"},  // locked: 99,999,999 needed
                          Case{1, 3200, 50, "50.0%"}, Case{1, 32, 0, "0.5%"}, Case{1, 6399, 99, "100.0%"},
                          Case{10, 82400, 50, "50.0%"}, Case{49, 3846400 / 4, 25, "25.0%"},
                          Case{50, 100000, 0, "0.0%"},  // the top level is never left
                          Case{77, 100000, 0, "0.0%"},  // an edited level reads as the top
                          Case{-4, 500, 0, "0.0%"}}) {  // and one below 0 as locked
        SCOPED_TRACE("level " + std::to_string(c.level) + ", experience " + std::to_string(c.experience));
        save("DB_Lv", c.level, 1);
        save("DB_Exp", c.experience, 1);
        HelloWorld* scene = enterFromTitle();
        EXPECT_FLOAT_EQ(scene->gp_expGauge->getPercentage(), c.gauge);
        EXPECT_EQ(scene->gp_infoLabel[1]->getString(), c.percent);
        // The level label shows the saved number as it is: 77 and -4 are limited for the
        // experience lookup but still printed unchanged.
        EXPECT_EQ(scene->gp_infoLabel[0]->getString(), std::to_string(c.level));
    }
}

TEST_F(HeroTest, TheExperienceBarAndItsCaptions) {
    HelloWorld* scene = enterFromTitle();
    gn::ProgressTimer* gauge = scene->gp_expGauge.get();
    EXPECT_EQ(imageOf(gauge->getSprite()), "Common_ExpGuage.png");
    EXPECT_EQ(gauge->getType(), gn::ProgressTimer::Type::Bar);
    // With the midpoint at the left edge and change along x alone, the bar grows from left to
    // right at full height.
    EXPECT_EQ(gauge->getMidpoint(), gn::Vec2(0, 0.5f));
    EXPECT_EQ(gauge->getBarChangeRate(), gn::Vec2(1, 0));
    EXPECT_EQ(gauge->getPosition(), gn::Vec2(940, 472.5f));
    // The captions sit 22 points apart, and their right edges at x 946 face the values, which
    // begin at x 950.
    const std::array<float, 4> captionY{440, 418, 396, 374};
    for (int k = 0; k < 4; ++k) {
        const gn::Label* caption = labelWithText("LvInfo" + std::to_string(k + 1));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getPosition(), gn::Vec2(946, captionY[k]));
        EXPECT_EQ(caption->getAnchorPoint(), gn::Vec2(1, 0.5f));
        EXPECT_FLOAT_EQ(caption->getFontSize(), 17);
        EXPECT_EQ(caption->getOutlineWidth(), 1);
    }
    // The position of this caption is left open; that it is on screen is enough here.
    EXPECT_NE(labelWithText("Menu7"), nullptr);
}

TEST_F(HeroTest, TheInfoButtonOpensAndClosesTheUnlockedHerosPanel) {
    HelloWorld* scene = enterFromTitle();
    const gn::Vec2 infoButton{60, 547};
    // The preset first hero is unlocked, which this needs, since the button does not close a
    // locked hero's panel.
    engine.tap(infoButton);
    EXPECT_EQ(effectCount("IE02.wav"), 1);
    // The button's look changes at the tap, while the panel still has to slide. Its place is
    // therefore checked only after 0.35 s.
    EXPECT_TRUE(scene->gp_infoOn->isVisible());
    engine.advanceSeconds(0.35);
    EXPECT_EQ(scene->gp_infoLayer->getPosition(), gn::Vec2(0, 0));

    engine.tap(infoButton);
    EXPECT_EQ(effectCount("IE02.wav"), 2);
    EXPECT_FALSE(scene->gp_infoOn->isVisible());
    // Closing is given 0.25 s, less than the 0.35 s allowed for opening.
    engine.advanceSeconds(0.25);
    EXPECT_EQ(scene->gp_infoLayer->getPosition(), gn::Vec2(650, 0));
}

}  // namespace
}  // namespace gravenook::test
