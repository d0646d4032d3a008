// The frame every tab shares (back, page arrows, the tab switch, the tab and page marks, the
// money panel, the cash-shop button, the four column frames with their price marks and the
// selection frame), the upgrade tab, and the four detail buttons. Each is a table of the shell's
// rows, built in the order the rows are listed: nodes of equal depth draw in that order.
#include "platform/actions/Actions.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Sprite.h"
#include "shell/FrameAnimation.h"
#include "shell/ScreenRows.h"
#include "shop/ShopBuild.h"
#include "shop/ShopCashShop.h"
#include "shop/ShopPalette.h"
#include "shop/ShopScene.h"
#include "shop/ShopTexts.h"

#include <array>
#include <string>
#include <vector>

namespace gravenook {
namespace {

using S = ShopScene;
namespace sp = shop_palette;

constexpr int kFrameZ = 2;
constexpr int kLabelZ = 4;
constexpr int kTabZ = 3;  // the tabs' layers and the detail buttons

// ---- the frame
constexpr std::array<ButtonRow, 3> kNavigation{{
    {.tag = S::tagLeave,
     .normal = frame("Common_Back_Out.png"),
     .pressed = frame("Common_Back_In.png"),
     .position = {101, 587},
     .z = kFrameZ},
    {.tag = S::tagPreviousPage,
     .normal = frame("Common_ArrowLeft_Out.png"),
     .pressed = frame("Common_ArrowLeft_In.png"),
     .position = {101, 329},
     .z = kFrameZ},
    {.tag = S::tagNextPage,
     .normal = frame("Common_ArrowRight_Out.png"),
     .pressed = frame("Common_ArrowRight_In.png"),
     .position = {1036, 329},
     .z = kFrameZ},
}};

constexpr ImageRow kTabChange{
    .art = frame("Common_ShopChange_01.png"), .position = {1048, 568}, .z = kFrameZ};
// The switch's animation: ten steps of 0.15 s, frames 1 to 4 and then frame 1 for the rest.
constexpr float kTabChangeStepSeconds = 0.15f;
constexpr std::array<int, 10> kTabChangeFrames{1, 2, 3, 4, 1, 1, 1, 1, 1, 1};
constexpr const char* kTabChangeFrame = "Common_ShopChange_%02d.png";

// The tab marks and the page marks: an unlit mark with its lit one over it, hidden.
constexpr gn::Vec2 kTabMarkStep{27, 0};
constexpr ImageRow kTabMarkOff{
    .art = frame("Common_NumberS%02d_Out.png"), .position = {1021, 493}, .z = kFrameZ};
constexpr ImageRow kTabMarkOn{
    .art = frame("Common_NumberS%02d_In.png"), .position = {1021, 493}, .z = kFrameZ, .hidden = true};
constexpr gn::Vec2 kPageMarkStep{61, 0};
constexpr ImageRow kPageMarkOff{
    .art = frame("Common_NumberB%02d_Out.png"), .position = {507, 177}, .z = kFrameZ};
constexpr ImageRow kPageMarkOn{
    .art = frame("Common_NumberB%02d_In.png"), .position = {507, 177}, .z = kFrameZ, .hidden = true};

constexpr ImageRow kMoneyPanel{.art = frame("Shop01_Money.png"), .position = {946, 96}, .z = kFrameZ};
constexpr LabelRow kGoldLabel{Font::Number, 25, {1071, 65}, kRightAnchor, kLabelZ, kBlackOutline};
constexpr LabelRow kCashLabel{Font::Number, 25, {1071, 124}, kRightAnchor, kLabelZ, kBlackOutline};
constexpr ButtonRow kCashButton{.tag = S::tagCashShop,
                                .normal = frame("Common_Cash_Out.png"),
                                .pressed = frame("Common_Cash_In.png"),
                                .position = {728, 96},
                                .z = kFrameZ};

// The four columns, 191 points apart: the frame, and the gold or money mark under the price.
constexpr gn::Vec2 kColumnStep{191, 0};
constexpr ImageRow kColumnFrame{.art = frame("Common_Blank.png"), .position = {281, 321}, .z = kFrameZ};
constexpr ImageRow kGoldMark{.art = frame("Common_S.png"), .position = {348, 222}, .z = kFrameZ};
constexpr ImageRow kMoneyMark{
    .art = {}, .position = {348, 222}, .z = kFrameZ, .hidden = true};  // art by language
constexpr ImageRow kEntrySelect{
    .art = frame("Common_BlankSelect.png"), .position = {281, 321}, .z = kFrameZ, .hidden = true};

// ---- the upgrade tab, on its own layer
constexpr LabelRow kUpgradeHint{.font = Font::Text,
                                .size = 65,
                                .position = {566, 547},
                                .z = kFrameZ,
                                .edge = outline(sp::kHeadingOutline, 2),
                                .align = gn::TextHAlignment::Center};
constexpr gn::Size kDetailBox{600, 70};
// A detail line: a box of its own, the text centred in it, hidden until an upgrade is chosen.
constexpr LabelRow detailLine(float size, gn::Vec2 position, Edge edge = {}) {
    return {.font = Font::Text,
            .size = size,
            .position = position,
            .z = kLabelZ,
            .edge = edge,
            .box = kDetailBox,
            .align = gn::TextHAlignment::Center,
            .verticalAlign = gn::TextVAlignment::Center,
            .hidden = true};
}
// In the order they are made: the name, the description, the effect now and next.
struct DetailLine {
    std::size_t text;  // into gp_upgradeText
    LabelRow row;
};
constexpr std::array<DetailLine, 4> kUpgradeDetailLines{{
    {1, detailLine(24, {567, 575}, outline(sp::kUpgradeOutline))},
    {0, detailLine(20, {567, 535})},
    {2, detailLine(20, {517, 500})},
    {3, detailLine(20, {617, 500})},
}};
constexpr ImageRow kUpgradeArrow{
    .art = frame("Shop01_Arrow.png"), .position = {569, 500}, .z = kFrameZ, .hidden = true};
constexpr gn::Vec2 kCardStep{192, 0};
constexpr LabelRow kUpgradeName{.font = Font::Text,
                                .size = 20,
                                .position = {280, 410},
                                .z = kLabelZ,
                                .edge = outline(sp::kUpgradeOutline),
                                .align = gn::TextHAlignment::Center};
constexpr ImageRow kUpgradeCard{.art = frame("Shop01_Skill%02d.png"), .position = {280, 328}, .z = kFrameZ};
constexpr LabelRow kUpgradeLevel{Font::Number, 16, {286, 252}, kCentreAnchor, kLabelZ, kBlackOutline};
constexpr LabelRow kUpgradePrice{Font::Number, 20, {330, 222}, kRightAnchor, kLabelZ, kBlackOutline};
constexpr const char* kLevelPlaceholder = "LV 20";
constexpr const char* kPricePlaceholder = "10,200";

// ---- the detail buttons: hidden at one place until an entry is chosen
constexpr ButtonRow detailButton(int tag, std::string_view normal, std::string_view pressed) {
    return {.tag = tag,
            .normal = frame(normal),
            .pressed = frame(pressed),
            .position = {280, 292},
            .z = kTabZ,
            .hidden = true};
}
struct DetailButton {
    gn::RefPtr<gn::Menu> S::*member;
    ButtonRow row;
};
constexpr std::array<DetailButton, 4> kDetailButtons{{
    {&S::gp_upgradeMenu, detailButton(S::tagUpgrade, "Common_Upgrade_Out.png", "Common_Upgrade_In.png")},
    {&S::gp_buyMenu, detailButton(S::tagBuy, "Common_Buy_Out.png", "Common_Buy_In.png")},
    {&S::gp_lvUpMenu, detailButton(S::tagLvUp, "Common_LvUp_Out.png", "Common_LvUp_In.png")},
    {&S::gp_equipMenu, detailButton(S::tagEquip, "Common_Equip_Out.png", "Common_Equip_In.png")},
}};

// The tab switch's endless animation; null when none of its frames is loaded.
gn::Action* tabChangeAnimation() {
    std::vector<std::string> names;
    for (int number : kTabChangeFrames) names.push_back(numbered(kTabChangeFrame, number));
    gn::Animation* animation = gn::Animation::createWithFrameNames(names, kTabChangeStepSeconds);
    return animation ? gn::RepeatForever::create(gn::Animate::create(animation)) : nullptr;
}

}  // namespace

void ShopScene::initFrame() {
    addButtons(this, kNavigation, menuPress(*this));
    gp_tabChange = addImage(this, kTabChange);
    if (gn::Action* animation = tabChangeAnimation()) gp_tabChange->runAction(animation);
    for (int mark = 0; mark < kTabs; ++mark) {
        (void)addNumberedImage(this, kTabMarkOff, mark, kTabMarkStep, mark + 1);
        gp_tabTitle[static_cast<std::size_t>(mark)] =
            addNumberedImage(this, kTabMarkOn, mark, kTabMarkStep, mark + 1);
    }
    for (int page = 0; page < kMaxPages; ++page) {
        const auto index = static_cast<std::size_t>(page);
        gp_pageDot[index] = addNumberedImage(this, kPageMarkOff, page, kPageMarkStep, page + 1);
        gp_pageDotOn[index] = addNumberedImage(this, kPageMarkOn, page, kPageMarkStep, page + 1);
    }
    (void)addImage(this, kMoneyPanel);
    gp_goldLabel = addLabel(this, kGoldLabel, "0", gi_fontIndex);
    gp_cashLabel = addLabel(this, kCashLabel, "0", gi_fontIndex);
    (void)addButton(this, kCashButton, menuPress(*this));
    ImageRow moneyMark = kMoneyMark;
    moneyMark.art = frame(moneyOf(gi_languageCode).mark);
    for (int column = 0; column < kColumns; ++column) {
        const auto index = static_cast<std::size_t>(column);
        gp_entryFrame[index] = addImage(this, nth(kColumnFrame, column, kColumnStep));
        gp_goldMark[index] = addImage(this, nth(kGoldMark, column, kColumnStep));
        gp_moneyMark[index] = addImage(this, nth(moneyMark, column, kColumnStep));
    }
    gp_entrySelect = addImage(this, kEntrySelect);
}

void ShopScene::initUpgradeTab() {
    gn::Layer* tab = addLayer(this, kTabZ);
    gp_upgradeTab = tab;
    const int heading = shopTextSlot("UpgradeName", 1) + gi_choiceValtrix - 1;
    gp_upgradeHint = addLabel(tab, kUpgradeHint, shopText(heading), gi_fontIndex);
    for (const DetailLine& line : kUpgradeDetailLines)
        gp_upgradeText[line.text] = addLabel(tab, line.row, "", gi_fontIndex);
    gp_upgradeDetail = addImage(tab, kUpgradeArrow);
    // The page's names follow at once (subMenuChange); until then the slot after the heading.
    for (int column = 0; column < kColumns; ++column) {
        gp_upgradeName[static_cast<std::size_t>(column)] =
            addLabel(tab, nth(kUpgradeName, column, kCardStep), shopText(heading + 1), gi_fontIndex);
    }
    // Upgrades 1 to 4 and 5 to 8 share the four places of the two pages.
    for (int upgrade = 1; upgrade <= kUpgrades; ++upgrade) {
        const auto index = static_cast<std::size_t>(upgrade - 1);
        gp_entryCard[index] =
            addNumberedImage(tab, kUpgradeCard, (upgrade - 1) % kColumns, kCardStep, upgrade);
        gv_entryCardPlace[index] = gp_entryCard[index]->getPosition();
    }
    for (int column = 0; column < kColumns; ++column) {
        const auto index = static_cast<std::size_t>(column);
        gp_upgradeLvLabel[index] =
            addLabel(tab, nth(kUpgradeLevel, column, kColumnStep), kLevelPlaceholder, gi_fontIndex);
        gp_upgradePriceLabel[index] =
            addLabel(tab, nth(kUpgradePrice, column, kColumnStep), kPricePlaceholder, gi_fontIndex);
    }
}

void ShopScene::initDetailButtons() {
    for (const DetailButton& button : kDetailButtons)
        this->*button.member = addButton(this, button.row, subPress(*this));
}

}  // namespace gravenook
