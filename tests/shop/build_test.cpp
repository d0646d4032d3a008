// The built shop read back from its nodes, one table of cases per part of the screen: the frame,
// the upgrade tab, the servant tab with the roulette choice, the servant slot, the profile,
// the roulette's result nodes and the video view, the item tab with its slots, the cash shop
// in each language, the wait layer and the confirmation. Each case gives what the player
// would see at the opening: the image or text, the place, the depth and whether it shows.
#include "ShopTestSupport.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/WebView.h"
#include "shell/TextTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace gravenook::test {
namespace {

using S = ShopScene;

// The text font expected for Korean and English. The fixture presets English, so words() can use
// it as the default; a test that switches to Japanese has to compare with fontList[0] instead.
constexpr const char* kTextFont = "fonts/SeoulNamsanEB.otf";
constexpr const char* kNumberFont = "fonts/terminator_real_nfi.ttf";
constexpr gn::Color4B kBlack{0, 0, 0, 255};
constexpr gn::Color4B kBlue{0, 84, 255, 255};
constexpr gn::Color4B kCyan{0, 186, 255, 255};
constexpr gn::Color4B kPurple{226, 0, 255, 255};
// An anchor at the right edge keeps the end of a text in place while it grows to the left, as
// prices and balances do; kLeft is the reverse. Both are centred vertically.
constexpr gn::Vec2 kRight{1, 0.5f};
constexpr gn::Vec2 kLeft{0, 0.5f};

// "Shop02_Unit%02d.png" with 7: "Shop02_Unit07.png".
std::string nth(const char* pattern, int number) {
    // The pattern must hold exactly one integer conversion. A result longer than 63 characters
    // would be cut by snprintf, not overflow the buffer.
    char name[64];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

// One expected sprite. The position is relative to the node's parent, and the visible flag is the
// node's own, so a shown sprite may sit on a hidden layer.
struct Image {
    const gn::Node* node;
    std::string image;
    gn::Vec2 position;
    int z;
    bool visible = true;
};

// The ASSERT on a null node leaves just this helper, so the caller goes on with its next case.
// Positions are compared exactly, and a node that is not a sprite yields an empty image name and
// fails there.
void expectImage(const Image& c) {
    SCOPED_TRACE(c.image);
    ASSERT_NE(c.node, nullptr);
    EXPECT_EQ(imageOfNode(c.node), c.image);
    EXPECT_EQ(c.node->getPosition(), c.position);
    EXPECT_EQ(c.node->getLocalZOrder(), c.z);
    EXPECT_EQ(c.node->isVisible(), c.visible);
}

// What a label must show: made by number() or words(), then refined.
struct Text {
    // The first five fields are filled by position in number() and words(), so a new field belongs
    // after them. A null label is allowed while a Text serves as a template, but expectText()
    // fails on it.
    const gn::Label* label = nullptr;
    std::string text;
    const char* font = kTextFont;
    float size = 0;
    gn::Vec2 position{};
    int z = 4;
    gn::Color4B outline{};
    int outlineWidth = 0;  // 0: none
    bool shadow = false;
    bool visible = true;
    gn::Vec2 anchor{0.5f, 0.5f};
    // A zero size stands for a label without a fixed text box; boxed() sets one.
    gn::Size box{};

    // Like the other refiners, works on a copy and returns it, so calls can be chained and a
    // shared Text stays as it was.
    Text outlined(gn::Color4B colour, int width = 1) const {
        Text t = *this;
        t.outline = colour;
        t.outlineWidth = width;
        return t;
    }
    Text shadowed() const {
        Text t = *this;
        t.shadow = true;
        return t;
    }
    // The flag lets a loop decide per entry: hidden(i == 0) hides the first and leaves the others
    // shown.
    Text hidden(bool yes = true) const {
        Text t = *this;
        t.visible = !yes;
        return t;
    }
    Text anchored(gn::Vec2 a) const {
        Text t = *this;
        t.anchor = a;
        return t;
    }
    Text boxed(gn::Size b) const {
        Text t = *this;
        t.box = b;
        return t;
    }
    // Replaces the default depth of 4 for labels that sit elsewhere, such as the tab hints at 2.
    Text depth(int d) const {
        Text t = *this;
        t.z = d;
        return t;
    }
};
// A label in the number font with the black outline, at depth 4.
Text number(const gn::Label* label, std::string text, float size, gn::Vec2 position) {
    // The outline is part of the result, so callers of number() don't add it. The font is the same
    // in every language.
    return Text{label, std::move(text), kNumberFont, size, position}.outlined(kBlack);
}
// A label in the language's font, at depth 4.
Text words(const gn::Label* label, std::string text, float size, gn::Vec2 position) {
    // Starts without an outline; callers add the colour their part of the screen uses.
    return Text{label, std::move(text), kTextFont, size, position};
}

void expectText(const Text& c) {
    SCOPED_TRACE(c.text);
    ASSERT_NE(c.label, nullptr);
    EXPECT_EQ(c.label->getString(), c.text);
    EXPECT_EQ(c.label->getFontFile(), c.font);
    EXPECT_EQ(c.label->getFontSize(), c.size);
    EXPECT_EQ(c.label->getPosition(), c.position);
    EXPECT_EQ(c.label->getLocalZOrder(), c.z);
    EXPECT_EQ(c.label->getOutlineWidth(), c.outlineWidth);
    // The width is compared for every label, so an unexpected outline fails above. The colour
    // matters just when an outline is expected, and is skipped for width 0.
    if (c.outlineWidth > 0) {
        EXPECT_EQ(c.label->getOutlineColor(), c.outline);
    }
    EXPECT_EQ(c.label->isShadowEnabled(), c.shadow);
    EXPECT_EQ(c.label->isVisible(), c.visible);
    EXPECT_EQ(c.label->getAnchorPoint(), c.anchor);
    EXPECT_EQ(c.label->getDimensions(), c.box);
}

// A button by the stem of its two images ("Common_Back": "_Out" and "_In").
struct Button {
    // The tag belongs to the button, while position, depth and visibility are those of the menu
    // that wraps it.
    int tag;
    const gn::Node* parent;
    std::string stem;
    gn::Vec2 position;
    int z;
    bool visible = true;
};

// Adds button and drawing-order checks to the shop fixture. The tests enter the shop first and
// then read its nodes through the scene's members, falling back on a search by image, tag or place
// for nodes without one.
class ShopBuildTest : public ShopTest {
protected:
    void expectButton(const Button& c) const {
        SCOPED_TRACE(c.stem);
        ASSERT_NE(c.parent, nullptr);
        // The search needs both the image and the tag: the three profile buttons share one image
        // and differ by tag. It descends the whole subtree, so the menu's parent is checked
        // separately below. The const_cast is there because the search takes a non-const node;
        // nothing is changed through it.
        const gn::MenuItemSprite* item =
            buttonShowing(c.stem + "_Out.png", const_cast<gn::Node*>(c.parent), c.tag);
        ASSERT_NE(item, nullptr) << "tag " << c.tag;
        const gn::Node* menu = item->getParent();
        EXPECT_EQ(menu->getParent(), c.parent);
        EXPECT_EQ(imageOf(item->getSelectedImage()), c.stem + "_In.png");
        // The button is placed through its menu, so a button moved inside its menu would not be
        // noticed here.
        EXPECT_EQ(menu->getPosition(), c.position);
        EXPECT_EQ(menu->getLocalZOrder(), c.z);
        EXPECT_EQ(menu->isVisible(), c.visible);
    }
    void expectButtons(std::initializer_list<Button> cases) const {
        for (const Button& c : cases) expectButton(c);
    }

    // The place of `node` among its parent's children in drawing order.
    static long drawIndex(const gn::Node* node) {
        // Indexes can be compared just between nodes of one parent, and the node must have a
        // parent. It settles the order where the depths are equal and the depth check alone says
        // nothing.
        const auto& siblings = node->getParent()->getChildren();
        const auto found = std::find_if(siblings.begin(), siblings.end(),
                                        [node](const auto& child) { return child.get() == node; });
        return found - siblings.begin();
    }
};

TEST_F(ShopBuildTest, TheFrame) {
    ShopScene* s = enterShop();
    expectButtons({
        {S::tagLeave, s, "Common_Back", {101, 587}, 2},
        {S::tagPreviousPage, s, "Common_ArrowLeft", {101, 329}, 2},
        {S::tagNextPage, s, "Common_ArrowRight", {1036, 329}, 2},
        {S::tagCashShop, s, "Common_Cash", {728, 96}, 2},
    });
    std::vector<Image> images{
        {s->gp_tabChange.get(), "Common_ShopChange_01.png", {1048, 568}, 2},
        {s->gp_entrySelect.get(), "Common_BlankSelect.png", {281, 321}, 2, false},
    };
    // The first tab is open: its mark alone is lit.
    for (int j = 0; j < 3; ++j)
        images.push_back({s->gp_tabTitle[j].get(),
                          nth("Common_NumberS%02d_In.png", j + 1),
                          {1021.0f + 27 * j, 493},
                          2,
                          j == 0});
    // The upgrade tab's two pages: their dots shown and centred at x 537 + 61k, the rest hidden.
    for (int k = 0; k < 5; ++k) {
        // Two dots stand at 537 and 598. The three unused ones keep the five-dot layout that
        // starts at 507, which puts them at 629, 690 and 751.
        const gn::Vec2 place{k < 2 ? 537.0f + 61 * k : 507.0f + 61 * k, 177};
        images.push_back({s->gp_pageDot[k].get(), nth("Common_NumberB%02d_Out.png", k + 1), place, 2, k < 2});
        // The lit dot lies exactly over the unlit one and is shown for the open page alone, so
        // both images of page 1 are visible at once.
        images.push_back(
            {s->gp_pageDotOn[k].get(), nth("Common_NumberB%02d_In.png", k + 1), place, 2, k == 0});
    }
    for (int l = 0; l < 4; ++l) {
        // Columns are 191 apart: 281, 472, 663 and 854, with the marks 67 to the right. Gold and
        // money marks share one place, and on this tab the gold one is shown.
        images.push_back({s->gp_entryFrame[l].get(), "Common_Blank.png", {281.0f + 191 * l, 321}, 2});
        images.push_back({s->gp_goldMark[l].get(), "Common_S.png", {348.0f + 191 * l, 222}, 2});
        images.push_back(
            {s->gp_moneyMark[l].get(), "CashShop_Money02.png", {348.0f + 191 * l, 222}, 2, false});
    }
    for (const Image& c : images) expectImage(c);
    expectText(number(s->gp_goldLabel.get(), "0", 25, {1071, 65}).anchored(kRight));
    expectText(number(s->gp_cashLabel.get(), "0", 25, {1071, 124}).anchored(kRight));
    // Of equal depth, the unlit mark draws under its lit one, the column frame under its marks.
    EXPECT_LT(drawIndex(s->gp_pageDot[2].get()), drawIndex(s->gp_pageDotOn[2].get()));
    EXPECT_LT(drawIndex(s->gp_entryFrame[0].get()), drawIndex(s->gp_goldMark[0].get()));
    EXPECT_LT(drawIndex(s->gp_goldMark[3].get()), drawIndex(s->gp_entrySelect.get()));
    EXPECT_EQ(s->gp_tabChange->getNumberOfRunningActions(), 0u) << "none of its frames is in a sheet here";
}

TEST_F(ShopBuildTest, TheMoneyMarksFollowTheLanguage) {
    struct Case {
        int language;
        const char* mark;
    };
    for (const Case& c : {Case{1, "CashShop_Money01.png"}, Case{3, "CashShop_Money05.png"},
                          Case{2, "CashShop_Money02.png"}}) {
        // The setting has to be written before the shop is entered, because the texts and marks
        // are chosen while it is built. Each round enters a new shop.
        gn::settings().setInt("Language", c.language);
        ShopScene* s = enterShop(3);
        for (const auto& mark : s->gp_moneyMark)
            EXPECT_EQ(imageOf(mark.get()), c.mark) << "Language " << c.language;
        // The limited sets' columns show the money mark on the item tab's first page.
        EXPECT_TRUE(s->gp_moneyMark[0]->isVisible());
        // Same place as the money mark, so the two must not show together.
        EXPECT_FALSE(s->gp_goldMark[0]->isVisible());
    }
}

TEST_F(ShopBuildTest, TheUpgradeTabAndTheDetailButtons) {
    // The hint is chosen by this value: 4 leads to "UpgradeName4" below. It must be stored before
    // the shop is entered.
    save("DB_Choice", 4);
    ShopScene* s = enterShop();
    const gn::Layer* tab = s->gp_upgradeTab.get();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getParent(), s);
    EXPECT_EQ(tab->getLocalZOrder(), 3);
    EXPECT_EQ(tab->getPosition(), (gn::Vec2{0, 0}));
    const gn::Size detailBox{600, 70};
    std::vector<Text> texts{
        words(s->gp_upgradeHint.get(), "UpgradeName4", 65, {566, 547}).outlined(kCyan, 2).depth(2),
        // The first upgrade's detail, filled and hidden: no upgrade is marked yet.
        words(s->gp_upgradeText[1].get(), "Upgrade1", 24, {567, 575})
            .outlined(kPurple)
            .hidden()
            .boxed(detailBox),
        words(s->gp_upgradeText[0].get(), "Upgrade9", 20, {567, 535}).hidden().boxed(detailBox),
        words(s->gp_upgradeText[2].get(), "0%", 20, {517, 500}).hidden().boxed(detailBox),
        words(s->gp_upgradeText[3].get(), "10%", 20, {617, 500}).hidden().boxed(detailBox),
    };
    for (int i = 0; i < 4; ++i) {
        // Names and cards step by 192, levels and prices by 191, so the columns drift slightly:
        // the last name is at 856 and the last level at 859. The numbers are written out
        // separately for that reason.
        texts.push_back(
            words(s->gp_upgradeName[i].get(), nth("Upgrade%d", i + 1), 20, {280.0f + 192 * i, 410})
                .outlined(kPurple));
        texts.push_back(number(s->gp_upgradeLvLabel[i].get(), "LV 0", 16, {286.0f + 191 * i, 252}));
        texts.push_back(
            number(s->gp_upgradePriceLabel[i].get(), "900", 20, {330.0f + 191 * i, 222}).anchored(kRight));
    }
    for (const Text& c : texts) expectText(c);
    // Alignment is not part of Text, so it is checked here on its own.
    EXPECT_EQ(s->gp_upgradeHint->getHorizontalAlignment(), gn::TextHAlignment::Center);
    EXPECT_EQ(s->gp_upgradeText[0]->getVerticalAlignment(), gn::TextVAlignment::Center);

    expectImage({s->gp_upgradeDetail.get(), "Shop01_Arrow.png", {569, 500}, 2, false});
    // Page 1 shows upgrades 1 to 4; 5 to 8 share their places on page 2.
    for (int i = 0; i < 8; ++i)
        expectImage({s->gp_entryCard[i].get(),
                     nth("Shop01_Skill%02d.png", i + 1),
                     {280.0f + 192 * (i % 4), 328},
                     2,
                     i < 4});

    // The detail buttons wait hidden at one place, on the shop layer above the tabs.
    expectButtons({
        {S::tagUpgrade, s, "Common_Upgrade", {280, 292}, 3, false},
        {S::tagBuy, s, "Common_Buy", {280, 292}, 3, false},
        {S::tagLvUp, s, "Common_LvUp", {280, 292}, 3, false},
        {S::tagEquip, s, "Common_Equip", {280, 292}, 3, false},
    });
    // The member holds the menu, not the button in it, hence the comparison with the button's
    // parent. Hiding the menu hides the button.
    EXPECT_EQ(s->gp_upgradeMenu.get(), buttonShowing("Common_Upgrade_Out.png")->getParent());
    EXPECT_EQ(s->gp_equipMenu.get(), buttonShowing("Common_Equip_Out.png")->getParent());
}

TEST_F(ShopBuildTest, TheServantTabAndTheRouletteChoice) {
    // Tickets are stored under the index of their roulette, counted from 0: none is saved at index
    // 0, one at 1 and three at 2. They are written before entry, since the badges are set up
    // during the build.
    save("DB_Gotcha", 1, 1);
    save("DB_Gotcha", 3, 2);
    ShopScene* s = enterShop(2);
    const gn::Layer* tab = s->gp_servantTab.get();
    const gn::Layer* popup = s->gp_roulettePopup.get();
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(tab->getLocalZOrder(), 3);
    // At depth 5 the choice draws over the servant tab at 3. Its buttons and badges keep their own
    // visible flags while the layer as a whole is hidden.
    EXPECT_EQ(popup->getLocalZOrder(), 5);
    EXPECT_FALSE(popup->isVisible());

    // The roulette choice: no ticket for the first roulette hides its badge; one and three show.
    expectButtons({
        {S::tagRoulette1, popup, "Shop02_Roulette01", {293, 331}, 3},
        {S::tagRoulette2, popup, "Shop02_Roulette02", {569, 331}, 3},
        {S::tagRoulette3, popup, "Shop02_Roulette03", {844, 331}, 3},
        {S::tagCloseRoulette, popup, "CashShop_Close", {975, 461}, 5},
    });
    EXPECT_EQ(s->gp_rouletteButton[2].get(), buttonShowing("Shop02_Roulette03_Out.png")->getParent());
    // The same x as the three roulette buttons, so each badge sits below its button.
    const float badgeX[3] = {293, 569, 844};
    for (int i = 0; i < 3; ++i) {
        expectImage(
            {s->gp_ticketBadge[i].get(), nth("Shop02_Ticket%02d.png", i + 1), {badgeX[i], 232}, 4, i > 0});
        ASSERT_EQ(s->gp_ticketLabel[i]->getParent(), s->gp_ticketBadge[i].get());
        // The label hangs on the badge, so its place is relative to it. The labels read "0" at the
        // opening for all three roulettes; the stored counts are in gi_ticket, checked next.
        expectText(number(s->gp_ticketLabel[i].get(), "0", 20, {130, 20}).anchored(kLeft).hidden(i == 0));
    }
    EXPECT_EQ(s->gi_ticket, (std::array<int, 3>{0, 1, 3}));

    // The servant layer.
    for (const Text& c : {
             // An empty expected text still proves that the label exists with its font, size,
             // place and outline, since a null label fails in expectText(). These labels wait to
             // be filled.
             words(s->gp_unitHint.get(), "UnitName", 65, {566, 547}).outlined(kCyan, 2).depth(2),
             // Written by the tab switch, emptied by the refresh that follows it.
             words(s->gp_unitInfo.get(), "", 24, {567, 611}).outlined(kBlue).boxed({600, 70}),
             words(s->gp_unitCaption.get(), "Unit0", 22, {282, 415}).outlined(kBlue),
             words(s->gp_unitDetail.get(), "", 20, {567, 540}).hidden().boxed({600, 200}),
             words(s->gp_lifeTitle.get(), "", 24, {171, 149}).outlined(kBlue).boxed({600, 70}),
             words(s->gp_lifeText.get(), "", 18, {518, 149}).boxed({500, 70}),
             words(s->gp_lifeStat[0].get(), "", 18, {156, 92}).outlined(kBlack),
             words(s->gp_lifeStat[1].get(), "", 18, {344, 92}).outlined(kBlack),
             number(s->gp_lifeValue[0].get(), "", 14, {230, 92}),
             number(s->gp_lifeValue[1].get(), "", 14, {418, 92}),
             words(s->gp_lifePrice.get(), "", 20, {412, 30}).outlined(kBlack).anchored(kRight),
         }) {
        expectText(c);
    }
    EXPECT_EQ(s->gp_lifeText->getHorizontalAlignment(), gn::TextHAlignment::Left);
    EXPECT_EQ(s->gp_lifeText->getVerticalAlignment(), gn::TextVAlignment::Center);
    expectButtons({
        {S::tagRoulettePopup, tab, "Shop02_Roulette", {280, 315}, 3},
        {S::tagLifeUpgrade, tab, "Shop02_Upgrade", {284, 30}, 3, false},
    });
    EXPECT_EQ(s->gp_rouletteMenu.get(), buttonShowing("Shop02_Roulette_Out.png")->getParent());

    std::vector<Image> images{
        {s->gp_lifeBlank.get(), "Shop02_UpgradeBlank.png", {284, 119}, 2, false},
        {s->gp_lifeLock.get(), "Shop02_Upgrade_Lock.png", {284, 30}, 2, false},
        {s->gp_unitSlotFrame.get(), "Common_ItemBox.png", {572, 104}, 2},
    };
    for (int i = 0; i < 3; ++i) {
        // The stars are centred at 473, 665 and 857, one point left of the names, bars and cards.
        const float x = 473.0f + 192 * i;
        // Page 1 shows one, two and three stars over its cards.
        images.push_back({s->gp_star[i].get(), nth("Shop02_Star%02d.png", i + 1), {x, 436}, 2});
        // The nine star marks are three groups sharing the same three places: 0 to 2 for the open
        // page, 3 to 5 with four stars, 6 to 8 with five. One group shows at a time, so these two
        // start hidden.
        images.push_back({s->gp_star[3 + i].get(), "Shop02_Star04.png", {x, 436}, 2, false});
        images.push_back({s->gp_star[6 + i].get(), "Shop02_Star05.png", {x, 436}, 2, false});
        images.push_back({s->gp_unitExpBar[i].get(), "Shop02_ExpBar.png", {474.0f + 192 * i, 222}, 2});
        expectText(words(s->gp_unitName[i].get(), nth("Unit%d", i + 1), 20, {474.0f + 192 * i, 410})
                       .outlined(kBlue));
        const gn::ProgressTimer* gauge = s->gp_unitExpGauge[i].get();
        ASSERT_NE(gauge, nullptr);
        EXPECT_EQ(gauge->getType(), gn::ProgressTimer::Type::Bar);
        // A midpoint on the left edge and a change rate of (1, 0) make the bar grow from left to
        // right at full height. With other values the percentage would be right but the picture
        // wrong.
        EXPECT_EQ(gauge->getMidpoint(), (gn::Vec2{0, 0.5f}));
        EXPECT_EQ(gauge->getBarChangeRate(), (gn::Vec2{1, 0}));
        EXPECT_EQ(gauge->getPercentage(), 0);
        EXPECT_EQ(gauge->getPosition(), (gn::Vec2{474.0f + 192 * i, 222}));
        EXPECT_EQ(imageOf(gauge->getSprite()), "Shop02_ExpGauge.png");
        // The gauge fills over its bar.
        EXPECT_LT(drawIndex(s->gp_unitExpBar[i].get()), drawIndex(gauge));
    }
    // Fifteen cards make five pages of three. The fourth card (i = 3) returns to x 474, under the
    // first, and stays hidden until its page is turned to.
    for (int i = 0; i < 15; ++i)
        images.push_back({s->gp_unitCard[i].get(),
                          nth("Shop02_Unit%02d.png", i + 1),
                          {474.0f + 192 * (i % 3), 329},
                          2,
                          i < 3});
    for (const Image& c : images) expectImage(c);
}

TEST_F(ShopBuildTest, TheServantSlotIsRepairedAndHoldsTheEquippedServant) {
    struct Case {
        int stored;
        int slot;  // as the shop reads it, and as the store holds it afterwards
    };
    // Values 0 to 15 are kept, with 0 for an empty slot. One past the end (16) and a negative one
    // both become 0.
    for (const Case& c : {Case{7, 7}, Case{0, 0}, Case{15, 15}, Case{16, 0}, Case{-1, 0}}) {
        save("DB_UnitSlot", c.stored);
        ShopScene* s = enterShop(2);
        EXPECT_EQ(s->gi_unitSlot, c.slot) << "stored " << c.stored;
        // Read back after the entry: the shop also stores the repaired value, so 16 is no longer
        // in the store once the shop has opened.
        EXPECT_EQ(load("DB_UnitSlot"), c.slot) << "stored " << c.stored;
        if (c.slot == 0) {
            EXPECT_EQ(s->gp_unitSlotIcon.get(), nullptr);
            // The icon is a child of the frame, so an empty slot must leave the frame without
            // children, not with a hidden icon.
            EXPECT_TRUE(s->gp_unitSlotFrame->getChildren().empty()) << "stored " << c.stored;
            continue;
        }
        ASSERT_NE(s->gp_unitSlotIcon.get(), nullptr);
        EXPECT_EQ(s->gp_unitSlotIcon->getParent(), s->gp_unitSlotFrame.get());
        // (55, 55) is measured inside the frame, not on the tab.
        expectImage({s->gp_unitSlotIcon.get(), nth("Shop02_Unit%02d.png", c.slot), {55, 55}, 2});
        EXPECT_FLOAT_EQ(s->gp_unitSlotIcon->getScale(), 0.6f);
    }
}

TEST_F(ShopBuildTest, TheProfileTheRouletteResultsAndTheVideoView) {
    // On the first tab, so the level-up prices keep the build's texts (the servant tab's refresh
    // rewrites them).
    ShopScene* s = enterShop(1);
    const gn::Node* popup = s->gp_profilePopup.get();
    expectImage({popup, "Shop02_Profile_Blank.png", {572, 104}, 5, false});
    EXPECT_EQ(popup->getParent(), s);
    for (int card = 0; card < 3; ++card) {
        const float x = 550.0f + 192 * card;
        // Relies on the profile and video tags being consecutive numbers, one for each card of the
        // page.
        expectButtons({
            {S::tagProfile1 + card, s->gp_servantTab.get(), "Shop02_Profile", {x, 402}, 5},
            {S::tagVideo1 + card, s->gp_servantTab.get(), "Shop02_VideoUnit", {x, 361}, 5},
        });
    }
    // Attack, speed and ability, 28 points apart downwards.
    int line = 0;
    // The counter advances once per label, which gives y 94, 66 and 38. The order of this list is
    // therefore part of the check.
    for (const gn::Label* label :
         {s->gp_profileAttack.get(), s->gp_profileSpeed.get(), s->gp_profileStatus.get()}) {
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getParent(), popup);
        expectText(
            words(label, "", 19, {51.0f, 94.0f - 28 * line++}).outlined(kBlack).anchored(kLeft).depth(5));
    }
    expectText(words(s->gp_profileName.get(), "", 24, {120, 139}).outlined(kBlue));
    expectButton({S::tagCloseProfile, popup, "Shop02_Close", {224, 163}, 5});

    // The roulette show: its skeleton and marks wait on the shop layer.
    const gn::SkeletonNode* roulette = s->gp_roulette.get();
    ASSERT_NE(roulette, nullptr);
    EXPECT_EQ(roulette->getPosition(), (gn::Vec2{568, 310}));
    EXPECT_EQ(roulette->getLocalZOrder(), 2);
    EXPECT_FALSE(roulette->isVisible());
    // Track 0 already holds the animation, without looping, while the skeleton is hidden.
    EXPECT_EQ(roulette->getCurrentAnimation(0), "Mv");
    EXPECT_FALSE(roulette->isLooping(0));
    // The two marks are expected visible, unlike the bar above them; what keeps them unseen is
    // their opacity, checked below.
    std::vector<Image> images{
        {s->gp_drawExpBar.get(), "Shop02_ExpBar.png", {570, 242}, 2, false},
        {s->gp_lvUpMark.get(), "Shop02_Lvup.png", {570, 398}, 3},
        {s->gp_newMark.get(), "Shop02_New.png", {570, 398}, 2},
    };
    // All five star images share one place, so a result can show one of them by its flag alone.
    for (int star = 0; star < 5; ++star)
        images.push_back(
            {s->gp_drawStar[star].get(), nth("Shop02_Star%02d.png", star + 1), {570, 398}, 2, false});
    for (const Image& c : images) expectImage(c);
    // The marks and the refund message are present but transparent, so a fade alone shows them.
    EXPECT_EQ(s->gp_lvUpMark->getOpacity(), 0);
    EXPECT_EQ(s->gp_newMark->getOpacity(), 0);
    expectText(words(s->gp_lvMaxLabel.get(), "UnitLvMax3", 35, {570, 398}).shadowed().depth(2));
    EXPECT_EQ(s->gp_lvMaxLabel->getOpacity(), 0);
    EXPECT_EQ(s->gp_lvMaxLabel->getShadowOffset(), (gn::Vec2{2, -2}));
    ASSERT_NE(s->gp_drawExpGauge.get(), nullptr);
    // As a child of the bar the gauge is hidden and shown with it, and (57, 8) is a place inside
    // the bar.
    EXPECT_EQ(s->gp_drawExpGauge->getParent(), s->gp_drawExpBar.get());
    EXPECT_EQ(s->gp_drawExpGauge->getPosition(), (gn::Vec2{57, 8}));
    EXPECT_EQ(s->gp_drawExpGauge->getMidpoint(), (gn::Vec2{0, 0.5f}));

    // The level-up prices and levels over the page's cards.
    for (int i = 0; i < 3; ++i) {
        expectImage({s->gp_lvUpCostIcon[i].get(), "CashShop_Money04.png", {436.0f + 191 * i, 260}, 4});
        // Anchored on the left, 20 points right of its icon, so a longer price grows away from the
        // icon.
        expectText(number(s->gp_lvUpCostLabel[i].get(), "30", 15, {456.0f + 191 * i, 260}).anchored(kLeft));
        expectText(number(s->gp_unitLvLabel[i].get(), "LV 20", 16, {477.0f + 191 * i, 240}));
    }

    const gn::WebView* video = s->gp_videoView.get();
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->getContentSize(), (gn::Size{850, 550}));
    EXPECT_EQ(video->getPosition(), (gn::Vec2{568, 320}));
    // Depth 6 puts the video above the popups and veils at 5.
    EXPECT_EQ(video->getLocalZOrder(), 6);
    EXPECT_FALSE(video->isVisible());
    // The button belongs to the view and appears with it. At (865, 540) in a view of 850 by 550 it
    // straddles the upper right corner.
    expectButton({S::tagCloseVideo, video, "CashShop_Close", {865, 540}, 6});
}

TEST_F(ShopBuildTest, TheItemTabAndItsSlots) {
    // The equipped items are stored from index 1, while the shop's arrays count from 0: item 3 at
    // index 1 appears as gp_itemSlotIcon[0].
    save("DB_ItemSlot", 3, 1);
    ShopScene* s = enterShop(3);
    const gn::Layer* tab = s->gp_itemTab.get();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->getLocalZOrder(), 3);
    // Outline colours of the four names on the first page, by column. The first two differ from
    // the blue used for the others.
    const gn::Color4B outlines[4] = {{136, 136, 136, 255}, {255, 151, 0, 255}, kBlue, kBlue};
    std::vector<Text> texts{
        words(s->gp_itemHint.get(), "ItemName", 65, {566, 547}).outlined(kCyan, 2).depth(2),
        words(s->gp_itemInfo.get(), "", 24, {567, 571}).outlined(kBlue).boxed({600, 70}),
        // The opening chooses entry 1 without marking it; its description waits hidden.
        words(s->gp_itemDetail.get(), "ItemInfo1", 20, {567, 515}).hidden().boxed({500, 90}),
    };
    // The refresh at the end of the build has written the page's counts and prices.
    const char* prices[4] = {"3.29", "5.49", "300", "500"};
    for (int i = 0; i < 4; ++i) {
        texts.push_back(words(s->gp_itemName[i].get(), nth("Item%d", i + 1), 20, {281.0f + 192 * i, 410})
                            .outlined(outlines[i]));
        texts.push_back(number(s->gp_itemOwnLabel[i].get(), "OWN : 0", 16, {286.0f + 191 * i, 252}));
        texts.push_back(
            number(s->gp_itemPriceLabel[i].get(), prices[i], 20, {330.0f + 191 * i, 222}).anchored(kRight));
    }
    for (const Text& c : texts) expectText(c);
    std::vector<Image> images{
        {s->gp_itemSlotFrame[0].get(), "Common_ItemBox.png", {515, 104}, 2},
        {s->gp_itemSlotFrame[1].get(), "Common_ItemBox.png", {621, 104}, 2},
        {s->gp_slotLock.get(), "Common_ItemBoxLock.png", {621, 104}, 2},
        {s->gp_itemSlotIcon[0].get(), "Shop03_ItemEquip03.png", {55, 55}, 2},
    };
    // Twelve cards make three pages of four; cards 5 and 9 return to the first column and stay
    // hidden at the opening.
    for (int i = 0; i < 12; ++i)
        images.push_back({s->gp_itemCard[i].get(),
                          nth("Shop03_Item%02d.png", i + 1),
                          {281.0f + 192 * (i % 4), 335},
                          2,
                          i < 4});
    for (const Image& c : images) expectImage(c);
    EXPECT_EQ(s->gp_itemSlotIcon[0]->getParent(), s->gp_itemSlotFrame[0].get());
    // An empty slot has a null icon pointer, so code that uses the icon must test it first.
    EXPECT_EQ(s->gp_itemSlotIcon[1].get(), nullptr);
    // The second slot is not bought: locked, with its open button; the lock covers its frame.
    expectButton({S::tagSlotOpen, tab, "Shop03_SlotOpen", {622, 52}, 2});
    EXPECT_EQ(s->gp_slotOpenMenu.get(), buttonShowing("Shop03_SlotOpen_Out.png")->getParent());
    EXPECT_LT(drawIndex(s->gp_itemSlotFrame[1].get()), drawIndex(s->gp_slotLock.get()));
}

TEST_F(ShopBuildTest, TheSecondSlotOnceBoughtAndSlotsThatHoldNoItem) {
    // Index 5 of the same setting does not hold an item but whether the second slot is open;
    // indexes 1 and 2 hold the items.
    save("DB_ItemSlot", 1, 5);
    save("DB_ItemSlot", 11, 1);  // no battle item
    save("DB_ItemSlot", 10, 2);
    ShopScene* s = enterShop(3);
    // The lock is still created and merely hidden, whereas the open button is not made at all, so
    // its member is null.
    EXPECT_FALSE(s->gp_slotLock->isVisible());
    EXPECT_EQ(s->gp_slotOpenMenu.get(), nullptr);
    EXPECT_EQ(buttonShowing("Shop03_SlotOpen_Out.png"), nullptr);
    EXPECT_EQ(s->gi_slotOpen, 1);
    // 10 is accepted and 11 is read as an empty slot, which marks the upper end of the items that
    // can be equipped.
    EXPECT_EQ(s->gi_itemSlot, (std::array<int, 2>{0, 10}));
    EXPECT_EQ(s->gp_itemSlotIcon[0].get(), nullptr);
    EXPECT_EQ(imageOf(s->gp_itemSlotIcon[1].get()), "Shop03_ItemEquip10.png");
}

TEST_F(ShopBuildTest, TheCashShopInEachLanguage) {
    struct Case {
        // Mark and prices change with the language. The amounts and the diamond costs are the same
        // in all three and stand in the arrays below.
        int language;
        const char* mark;
        std::array<const char*, 5> prices;
    };
    for (const Case& c : {
             Case{1, "CashShop_Money01.png", {"3,300", "11,000", "33,000", "55,000", "110,000"}},
             Case{3, "CashShop_Money05.png", {"360", "1,200", "3,600", "6,000", "12,000"}},
             Case{2, "CashShop_Money02.png", {"3.29", "10.99", "32.99", "54.99", "109.99"}},
         }) {
        SCOPED_TRACE(c.language);
        gn::settings().setInt("Language", c.language);
        ShopScene* s = enterShop(4);
        const gn::Layer* cash = s->gp_cashShop.get();
        ASSERT_NE(cash, nullptr);
        EXPECT_EQ(cash->getLocalZOrder(), 5);
        EXPECT_TRUE(cash->isVisible()) << "opened for tab 4";
        const auto& children = cash->getChildren();
        // Stops here if there are too few children, before the fixed indexes below are used.
        ASSERT_GE(children.size(), 4u);
        // In the order they are made, first the two halves and the title, then the close button.
        expectImage({children[0].get(), "CashShop_Background.png", {310, 325}, 2});
        expectImage({children[1].get(), "CashShop_Background.png", {826, 325}, 2});
        // Both halves use one image; the right one is mirrored.
        EXPECT_TRUE(children[1]->isFlippedX());
        EXPECT_FLOAT_EQ(children[0]->getScale(), 1.02f);
        expectImage({children[2].get(), "CashShop_Title.png", {568, 591}, 2});
        expectButton({S::tagCloseCashShop, cash, "CashShop_Close", {1070, 581}, 3});

        const std::array<const char*, 5> diamonds{"30", "110", "345", "600", "1250"};
        const std::array<const char*, 5> gold{"5,000", "22,000", "57,500", "120,000", "250,000"};
        const std::array<const char*, 5> costs{"5", "20", "50", "100", "200"};
        for (int i = 0; i < 5; ++i) {
            // Columns are centred at 187, 379, 571, 763 and 955. Packs for money stand in the
            // upper row, at y 449, and the exchanges in the lower one, at 202.
            const float x = 187.0f + 192 * i;
            expectImage({s->gp_diamondPackage[i].get(), nth("CashShop_Diamond%02d.png", i + 1), {x, 449}, 2});
            expectImage({s->gp_soulPackage[i].get(), nth("CashShop_Soul%02d.png", i + 1), {x, 202}, 2});
            // Every other image and text of the column, found by what it shows and where.
            std::vector<std::pair<std::string, gn::Vec2>> images{
                {c.mark, {254.0f + 192 * i, 350}},
                {"CashShop_Money03.png", {257.0f + 192 * i, 136}},
                {"CashShop_Money04.png", {142.0f + 192 * i, 105}}};
            if (i > 0) {
                // The number in the file name follows the column: 5 * i + 5 gives 10, 15, 20 and
                // 25 for columns 1 to 4.
                images.push_back({nth("CashShop_Bonus%d.png", 5 * i + 5), {x, 449}});
                images.push_back({nth("CashShop_Bonus%d.png", 5 * i + 5), {x, 202}});
            }
            for (const auto& [image, place] : images) {
                // These sprites have no member in the scene, so they are looked up among the
                // layer's children by image and exact place. Adding a level of nesting would make
                // the search miss them.
                EXPECT_TRUE(std::any_of(children.begin(), children.end(),
                                        [&](const auto& child) {
                                            return imageOf(child.get()) == image &&
                                                   child->getPosition() == place;
                                        }))
                    << image << " in column " << i;
            }
            // Templates without a label: the text and place serve to find the node, and the rest
            // is compared once it is found. They use the number font, so they hold in Japanese
            // too.
            for (const Text& label :
                 {number(nullptr, diamonds[i], 18, {186.0f + 192 * i, 382}),
                  number(nullptr, c.prices[i], 18, {244.0f + 192 * i, 349}).anchored(kRight),
                  number(nullptr, gold[i], 18, {244.0f + 192 * i, 135}).anchored(kRight),
                  number(nullptr, costs[i], 22, {168.0f + 192 * i, 105}).anchored(kLeft)}) {
                const auto found = std::find_if(children.begin(), children.end(), [&](const auto& child) {
                    auto* text = dynamic_cast<gn::Label*>(child.get());
                    // The cast gives null for sprites and menus, which the test of the pointer
                    // skips.
                    return text && text->getString() == label.text && text->getPosition() == label.position;
                });
                ASSERT_NE(found, children.end()) << label.text << " in column " << i;
                // The loop variable is const, so a copy takes the label that was found and goes
                // through the full comparison of font, size, outline and anchor.
                Text seen = label;
                seen.label = dynamic_cast<const gn::Label*>(found->get());
                expectText(seen);
            }
        }
        // The first column has no badge: four badges over packs and four over exchanges.
        EXPECT_EQ(std::count_if(
                      children.begin(), children.end(),
                      [](const auto& child) { return imageOf(child.get()).starts_with("CashShop_Bonus"); }),
                  8);
        // The frame over the chosen pack comes last, hidden.
        EXPECT_EQ(children.back().get(), s->gp_packageFrame.get());
        expectImage({s->gp_packageFrame.get(), "Common_BlankSelect.png", {281, 321}, 5, false});
    }
}

TEST_F(ShopBuildTest, TheWaitLayerAndTheConfirmation) {
    ShopScene* s = enterShop();
    expectImage({s->gp_waitLayer.get(), "Common_CheckBackground.png", {568, 319}, 5, false});
    // The veil is one image enlarged ten times. gp_waitLayer is that sprite itself, whereas the
    // confirmation is a layer with the veil as its first child.
    EXPECT_FLOAT_EQ(s->gp_waitLayer->getScale(), 10);
    EXPECT_EQ(s->gp_waitLayer->getParent(), s);
    expectText(
        words(s->gp_waitLabel.get(), "BuyCashTitle", 50, {568, 319}).outlined(kBlue).hidden().depth(5));

    const gn::Layer* confirm = s->gp_buyConfirm.get();
    ASSERT_NE(confirm, nullptr);
    // Just the layer is hidden. Its children are expected visible, so showing the layer brings up
    // the veil, question and buttons together.
    EXPECT_FALSE(confirm->isVisible());
    EXPECT_EQ(confirm->getLocalZOrder(), 5);
    const auto& children = confirm->getChildren();
    // The exact count protects the indexes below: a node added to the confirmation has to be
    // reflected here.
    ASSERT_EQ(children.size(), 4u);
    // The veil first, under the question and the two buttons.
    expectImage({children[0].get(), "Common_CheckBackground.png", {568, 319}, 5});
    EXPECT_FLOAT_EQ(children[0]->getScale(), 10);
    expectText(words(dynamic_cast<const gn::Label*>(children[1].get()), "BuyTitle", 45, {568, 388})
                   .shadowed()
                   .depth(5));
    expectButtons({
        {S::tagYes, confirm, "Common_CheckYes", {403, 236}, 5},
        {S::tagNo, confirm, "Common_CheckNo", {775, 236}, 5},
    });
    // The wait layer and the confirmation share a veil but are apart: one shows without the other.
    EXPECT_NE(s->gp_waitLayer.get(), children[0].get());
}

TEST_F(ShopBuildTest, EveryLabelIsInTheLanguagesFont) {
    // Overrides the fixture's English preset before the shop reads it.
    gn::settings().setInt("Language", 3);
    ShopScene* s = enterShop();
    EXPECT_EQ(s->gp_upgradeHint->getFontFile(), fontList[0]);
    EXPECT_EQ(s->gp_goldLabel->getFontFile(), fontList[1]) << "numbers keep the number font";
    // The prefix shows that the Japanese file was read, and the 1 comes from the preset
    // "DB_Choice".
    EXPECT_EQ(s->gp_upgradeHint->getString(), "ja UpgradeName1");
}

}  // namespace
}  // namespace gravenook::test
