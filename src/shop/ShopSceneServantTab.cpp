// The servant tab and what lies over it: the roulette choice with its ticket badges, the
// servant layer (cards, star badges, experience gauges, the ability panel, the servant slot,
// the level-up prices), the profile popup with the cards' profile and video buttons, the
// roulette show's result nodes, and the video view. Each is a table of the shell's rows, built
// in the order the rows are listed.
#include "platform/engine/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/WebView.h"
#include "shell/ScreenRows.h"
#include "shop/ShopBuild.h"
#include "shop/ShopEntries.h"
#include "shop/ShopNodes.h"
#include "shop/ShopPalette.h"
#include "shop/ShopScene.h"
#include "shop/ShopTexts.h"

#include <array>
#include <string>
#include <string_view>

namespace gravenook {
namespace {

using S = ShopScene;
namespace sp = shop_palette;

// Draw order on the shop itself: the servant tab lies at 3, the roulette popup and the profile
// popup over it at 5, the video view over them at 6. Rows added to a layer or a popup reuse these
// numbers, and there they rank a node among its siblings.
constexpr int kTabZ = 3;
constexpr int kPopupZ = 5;
constexpr int kVideoZ = 6;
// Rows give the first card's place and nth() moves them by this step, so the cards stand at x 474,
// 666 and 858. lvUpBuy aims the hop and the level-up mark with its own 474, 192 and 329; moving
// the cards means changing both files.
constexpr gn::Vec2 kCardStep{192, 0};
// The level-up prices and the levels step by 191, not by the cards' 192, so the third column
// stands two points left of a full card step: its price icon is at 436 + 382 = 818, not 820.
constexpr gn::Vec2 kCostStep{191, 0};

// ---- the roulette choice
constexpr ImageRow kRouletteBackdrop{
    .art = file("Stage_background_popup.png"), .position = {568, 320}, .z = 3};
// One roulette: its button, its price and its ticket badge stand in one column.
struct RouletteColumn {
    ButtonRow button;
    LabelRow price;
    // Text for the label alone, copied into a std::string when the label is made. It is fixed here
    // and not worked out from any number.
    std::string_view priceText;
    gn::Vec2 badge;
};
constexpr ButtonRow rouletteButton(int tag, std::string_view normal, std::string_view pressed,
                                   gn::Vec2 position) {
    return {.tag = tag, .normal = frame(normal), .pressed = frame(pressed), .position = position, .z = 3};
}
constexpr LabelRow roulettePrice(gn::Vec2 position) {
    return {Font::Number, 23, position, kCentreAnchor, 3, kShadow};
}
// The position in this table is the roulette's index everywhere: entry 0 fills
// gp_rouletteButton[0], reads ticket slot 0 and takes badge picture 1. Reordering the entries
// would pair a button with another roulette's tickets.
constexpr std::array<RouletteColumn, ShopScene::kRoulettes> kRouletteColumns{{
    {rouletteButton(S::tagRoulette1, "Shop02_Roulette01_Out.png", "Shop02_Roulette01_In.png", {293, 331}),
     roulettePrice({285, 224}),
     "4,000",
     {293, 232}},
    {rouletteButton(S::tagRoulette2, "Shop02_Roulette02_Out.png", "Shop02_Roulette02_In.png", {569, 331}),
     roulettePrice({561, 224}),
     "8,000",
     {569, 232}},
    {rouletteButton(S::tagRoulette3, "Shop02_Roulette03_Out.png", "Shop02_Roulette03_In.png", {844, 331}),
     roulettePrice({852, 224}),
     "40",
     {844, 232}},
}};
// No position is set here: initServantTab copies the row and fills in the badge place of each
// column.
constexpr ImageRow kTicketBadge{.art = frame("Shop02_Ticket%02d.png"), .z = 4};
// Measured inside the badge, because the label is the badge's child and not the popup's.
constexpr LabelRow kTicketCount{Font::Number, 20, {130, 20}, kLeftAnchor, 4, kBlackOutline};
constexpr ButtonRow kRouletteClose{.tag = S::tagCloseRoulette,
                                   .normal = frame("CashShop_Close_Out.png"),
                                   .pressed = frame("CashShop_Close_In.png"),
                                   .position = {975, 461},
                                   .z = kPopupZ};

// ---- the servant layer
constexpr LabelRow kUnitHint{.font = Font::Text,
                             .size = 65,
                             .position = {566, 547},
                             .z = 2,
                             .edge = outline(sp::kHeadingOutline, 2),
                             .align = gn::TextHAlignment::Center};
// A label in its own box, the text centred in it.
constexpr LabelRow boxedLine(float size, gn::Vec2 position, gn::Size box, Edge edge = {},
                             bool hidden = false) {
    return {.font = Font::Text,
            .size = size,
            .position = position,
            .z = 4,
            .edge = edge,
            .box = box,
            .align = gn::TextHAlignment::Center,
            .verticalAlign = gn::TextVAlignment::Center,
            .hidden = hidden};
}
constexpr LabelRow kUnitInfo = boxedLine(24, {567, 611}, {600, 70}, outline(sp::kBlueOutline));
constexpr ButtonRow kRouletteMenu{.tag = S::tagRoulettePopup,
                                  .normal = frame("Shop02_Roulette_Out.png"),
                                  .pressed = frame("Shop02_Roulette_In.png"),
                                  .position = {280, 315},
                                  .z = kTabZ};
// The three rows of star badges, one over each card: one to three stars on pages 1 to 3, four
// stars on page 4, five on page 5.
struct StarRow {
    ImageRow badge;
    // When false, the picture's name is already complete and the same badge is repeated over each
    // card.
    bool numberedByCard;  // the one-to-three row shows 1, 2 and 3 stars over its cards
};
// All three rows stand at the same places and the first alone starts visible, so showing another
// row means hiding this one. The order fixes the index in gp_star: row 0 takes 0 to 2, row 1 takes
// 3 to 5, row 2 takes 6 to 8.
constexpr std::array<StarRow, 3> kStarRows{{
    {{.art = frame("Shop02_Star%02d.png"), .position = {473, 436}, .z = 2}, true},
    {{.art = frame("Shop02_Star04.png"), .position = {473, 436}, .z = 2, .hidden = true}, false},
    {{.art = frame("Shop02_Star05.png"), .position = {473, 436}, .z = 2, .hidden = true}, false},
}};
constexpr LabelRow centredName(float size, gn::Vec2 position) {
    return {.font = Font::Text,
            .size = size,
            .position = position,
            .z = 4,
            .edge = outline(sp::kBlueOutline),
            .align = gn::TextHAlignment::Center};
}
// One card step left of the first name: 474 - 192 = 282, so the caption heads the column before
// the cards.
constexpr LabelRow kUnitCaption = centredName(22, {282, 415});
constexpr LabelRow kUnitName = centredName(20, {474, 410});
constexpr ImageRow kUnitCard{.art = frame("Shop02_Unit%02d.png"), .position = {474, 329}, .z = 2};
constexpr ImageRow kExpBar{.art = frame("Shop02_ExpBar.png"), .position = {474, 222}, .z = 2};
// Same place and same z as the bar, so the gauge depends on being added after it; initServantTab
// makes the bars in one loop and the gauges in the next.
constexpr ImageRow kExpGauge{.art = frame("Shop02_ExpGauge.png"), .position = {474, 222}, .z = 2};

// The ability panel, in the order it is made.
constexpr ImageRow kLifeBlank{
    .art = frame("Shop02_UpgradeBlank.png"), .position = {284, 119}, .z = 2, .hidden = true};
// Shares its place with kLifeLock below. Both start hidden, and they would overlap if both were
// shown.
constexpr ButtonRow kLifeMenu{.tag = S::tagLifeUpgrade,
                              .normal = frame("Shop02_Upgrade_Out.png"),
                              .pressed = frame("Shop02_Upgrade_In.png"),
                              .position = {284, 30},
                              .z = kTabZ,
                              .hidden = true};
constexpr ImageRow kLifeLock{
    .art = frame("Shop02_Upgrade_Lock.png"), .position = {284, 30}, .z = 2, .hidden = true};
// The empty edge is passed just to reach the last argument: this label starts hidden, unlike the
// title and the text of the panel.
constexpr LabelRow kUnitDetail = boxedLine(20, {567, 540}, {600, 200}, {}, true);
constexpr LabelRow kLifeTitle = boxedLine(24, {171, 149}, {600, 70}, outline(sp::kBlueOutline));
constexpr LabelRow kLifeText{.font = Font::Text,
                             .size = 18,
                             .position = {518, 149},
                             .z = 4,
                             .box = {500, 70},
                             .align = gn::TextHAlignment::Left,
                             .verticalAlign = gn::TextVAlignment::Center};
// Shared by the stat names and their values, which keeps each value 74 points right of its name:
// 156 and 230 in the first column, 344 and 418 in the second.
constexpr gn::Vec2 kLifeStep{188, 0};
constexpr LabelRow kLifeStat{Font::Text, 18, {156, 92}, kCentreAnchor, 4, kBlackOutline};
constexpr LabelRow kLifeValue{Font::Number, 14, {230, 92}, kCentreAnchor, 4, kBlackOutline};
// Anchored at its right end, so a longer price grows to the left and its last digit stays at x
// 412.
constexpr LabelRow kLifePrice{Font::Text, 20, {412, 30}, kRightAnchor, 4, kBlackOutline};
constexpr ImageRow kUnitSlotFrame{.art = frame("Common_ItemBox.png"), .position = {572, 104}, .z = 2};
// The equipped servant's icon in the slot frame's own space.
constexpr gn::Vec2 kSlotIconPlace{55, 55};
constexpr int kSlotIconZ = 2;
constexpr float kServantIconScale = 0.6f;

// The level-up prices and the levels over the page's cards.
constexpr ImageRow kLvUpCostIcon{.art = frame("CashShop_Money04.png"), .position = {436, 260}, .z = 4};
constexpr LabelRow kLvUpCost{Font::Number, 15, {456, 260}, kLeftAnchor, 4, kBlackOutline};
constexpr LabelRow kUnitLevel{Font::Number, 16, {477, 240}, kCentreAnchor, 4, kBlackOutline};

// ---- the profile popup and the cards' profile and video buttons
constexpr ImageRow kProfilePopup{
    .art = frame("Shop02_Profile_Blank.png"), .position = {572, 104}, .z = kPopupZ, .hidden = true};
constexpr ButtonRow kProfileButton{.tag = S::tagProfile1,
                                   .normal = frame("Shop02_Profile_Out.png"),
                                   .pressed = frame("Shop02_Profile_In.png"),
                                   .position = {550, 402},
                                   .z = kPopupZ};
constexpr ButtonRow kVideoButton{.tag = S::tagVideo1,
                                 .normal = frame("Shop02_VideoUnit_Out.png"),
                                 .pressed = frame("Shop02_VideoUnit_In.png"),
                                 .position = {550, 361},
                                 .z = kPopupZ};
// The popup's three lines: attack, speed and ability, 28 points apart downwards.
constexpr gn::Vec2 kProfileLineStep{0, -28};
// Measured inside the profile popup. With the step above, the three lines stand at y 94, 66 and
// 38.
constexpr LabelRow kProfileLine{Font::Text, 19, {51, 94}, kLeftAnchor, kPopupZ, kBlackOutline};
constexpr LabelRow kProfileName{Font::Text, 24, {120, 139}, kCentreAnchor, 4, outline(sp::kBlueOutline)};
constexpr ButtonRow kProfileClose{.tag = S::tagCloseProfile,
                                  .normal = frame("Shop02_Close_Out.png"),
                                  .pressed = frame("Shop02_Close_In.png"),
                                  .position = {224, 163},
                                  .z = kPopupZ};

// ---- the roulette show's result nodes, on the shop layer
constexpr const char* kRouletteSkeleton = "Roulette.json";
constexpr const char* kRouletteAtlas = "Roulette.atlas";
constexpr const char* kRouletteAnimation = "Mv";
constexpr gn::Vec2 kRoulettePlace{568, 310};
constexpr int kResultZ = 2;
// The drawn star, the new mark and the top-level label share this place, and the level-up mark
// starts here too.
constexpr gn::Vec2 kResultPlace{570, 398};
constexpr ImageRow kDrawStar{
    .art = frame("Shop02_Star%02d.png"), .position = kResultPlace, .z = kResultZ, .hidden = true};
constexpr ImageRow kDrawExpBar{
    .art = frame("Shop02_ExpBar.png"), .position = {570, 242}, .z = kResultZ, .hidden = true};
// Measured inside the experience bar, since the gauge is added as the bar's child. It needs no
// hidden flag of its own: while the bar is hidden, so is the gauge.
constexpr ImageRow kDrawExpGauge{.art = frame("Shop02_ExpGauge.png"), .position = {57, 8}, .z = kResultZ};
// Present but transparent, so their fades alone show them.
constexpr ImageRow kLvUpMark{.art = frame("Shop02_Lvup.png"), .position = kResultPlace, .z = 3, .opacity = 0};
constexpr ImageRow kNewMark{
    .art = frame("Shop02_New.png"), .position = kResultPlace, .z = kResultZ, .opacity = 0};
constexpr LabelRow kLvMaxLabel{Font::Text, 35, kResultPlace, kCentreAnchor, kResultZ, kShadow};

// ---- the video view
constexpr gn::Size kVideoSize{850, 550};
// Measured inside the video view, which is 850 wide, so the button's place at 865 is 15 points
// past the right edge.
constexpr ButtonRow kVideoClose{.tag = S::tagCloseVideo,
                                .normal = frame("CashShop_Close_Out.png"),
                                .pressed = frame("CashShop_Close_In.png"),
                                .position = {865, 540},
                                .z = kVideoZ};

}  // namespace

// Must run before initServantPopups, which hangs buttons, prices and levels on the tab layer made
// here. It also needs gi_choiceValtrix settled first, because every LoadData and SaveData call
// passes it on; initStart keeps both orders.
void ShopScene::initServantTab() {
    gn::Layer* tab = addLayer(this, kTabZ);
    gp_servantTab = tab;
    gn::Layer* popup = addLayer(this, kPopupZ, true);
    gp_roulettePopup = popup;

    (void)addImage(popup, kRouletteBackdrop);
    for (std::size_t roulette = 0; roulette < kRouletteColumns.size(); ++roulette)
        gp_rouletteButton[roulette] = addButton(popup, kRouletteColumns[roulette].button, subPress(*this));
    for (const RouletteColumn& column : kRouletteColumns)
        (void)addLabel(popup, column.price, std::string(column.priceText), gi_fontIndex);
    for (std::size_t roulette = 0; roulette < kRouletteColumns.size(); ++roulette) {
        // A copy, because the shared row is constant and has no place. The index 0 and the empty
        // step passed below leave the place as set, and the last argument alone picks the picture,
        // 1 to 3.
        ImageRow badge = kTicketBadge;
        badge.position = kRouletteColumns[roulette].badge;
        gp_ticketBadge[roulette] = addNumberedImage(popup, badge, 0, {}, static_cast<int>(roulette) + 1);
        gp_ticketLabel[roulette] = addLabel(gp_ticketBadge[roulette].get(), kTicketCount, "0", gi_fontIndex);
    }
    // The badges of the roulettes the player holds tickets for; the popup's opening writes the
    // counts.
    for (std::size_t roulette = 0; roulette < kRouletteColumns.size(); ++roulette) {
        // The ticket slots count from 0, while the badge pictures and the servants count from 1. A
        // stored count of zero or less hides the badge.
        gi_ticket[roulette] = LoadData("DB_Gotcha", static_cast<int>(roulette));
        setShown(gp_ticketBadge[roulette], gi_ticket[roulette] >= 1);
        setShown(gp_ticketLabel[roulette], gi_ticket[roulette] >= 1);
    }
    (void)addButton(popup, kRouletteClose, subPress(*this));

    gp_unitHint = addLabel(tab, kUnitHint, shopText(shopTextSlot("UnitName")), gi_fontIndex);
    gp_unitInfo = addLabel(tab, kUnitInfo, "", gi_fontIndex);
    gp_rouletteMenu = addButton(tab, kRouletteMenu, subPress(*this));
    for (std::size_t row = 0; row < kStarRows.size(); ++row) {
        for (int card = 0; card < kServantCards; ++card) {
            const StarRow& stars = kStarRows[row];
            // The numbered row gives card 0 the one-star picture and card 2 the three-star one;
            // the other rows have no number to fill in and are just moved along by nth().
            gn::Sprite* badge = stars.numberedByCard
                                    ? addNumberedImage(tab, stars.badge, card, kCardStep, card + 1)
                                    : addImage(tab, nth(stars.badge, card, kCardStep));
            gp_star[row * kServantCards + static_cast<std::size_t>(card)] = badge;
        }
    }
    gp_unitCaption = addLabel(tab, kUnitCaption, shopText(shopTextSlot("Unit", 0)), gi_fontIndex);
    // The page's names follow at once (subMenuChange).
    for (int card = 0; card < kServantCards; ++card) {
        gp_unitName[static_cast<std::size_t>(card)] = addLabel(
            tab, nth(kUnitName, card, kCardStep), shopText(shopTextSlotOf("Unit", card)), gi_fontIndex);
    }
    // The five pages share the three places.
    for (int servant = 1; servant <= kServants; ++servant) {
        // Servants count from 1, the array from 0. Servant 5 is kept at index 4, shows picture 5
        // and stands at place (5 - 1) % 3 = 1, the middle card. lvUpBuy finds the card to hop by
        // the same servant - 1.
        gp_unitCard[static_cast<std::size_t>(servant - 1)] =
            addNumberedImage(tab, kUnitCard, (servant - 1) % kServantCards, kCardStep, servant);
    }
    for (int card = 0; card < kServantCards; ++card)
        gp_unitExpBar[static_cast<std::size_t>(card)] = addImage(tab, nth(kExpBar, card, kCardStep));
    // One gauge for each place, not for each servant, so its percentage belongs to whichever
    // servant the open page puts there. lvUpBuy therefore picks the gauge by column and the card
    // by servant.
    for (int card = 0; card < kServantCards; ++card)
        gp_unitExpGauge[static_cast<std::size_t>(card)] = addGauge(tab, nth(kExpGauge, card, kCardStep));

    gp_lifeBlank = addImage(tab, kLifeBlank);
    gp_lifeMenu = addButton(tab, kLifeMenu, subPress(*this));
    gp_lifeLock = addImage(tab, kLifeLock);
    gp_unitDetail = addLabel(tab, kUnitDetail, "", gi_fontIndex);
    gp_lifeTitle = addLabel(tab, kLifeTitle, "", gi_fontIndex);
    gp_lifeText = addLabel(tab, kLifeText, "", gi_fontIndex);
    // The loop follows the member array's own size, so a further stat gets its label at the next
    // step without a change here.
    for (std::size_t k = 0; k < gp_lifeStat.size(); ++k)
        gp_lifeStat[k] = addLabel(tab, nth(kLifeStat, static_cast<int>(k), kLifeStep), "", gi_fontIndex);
    for (std::size_t k = 0; k < gp_lifeValue.size(); ++k)
        gp_lifeValue[k] = addLabel(tab, nth(kLifeValue, static_cast<int>(k), kLifeStep), "", gi_fontIndex);
    gp_lifePrice = addLabel(tab, kLifePrice, "", gi_fontIndex);
    gp_unitSlotFrame = addImage(tab, kUnitSlotFrame);

    // A stored slot that is no servant is put right in the store; the frame then stays empty.
    gi_unitSlot = LoadData("DB_UnitSlot", 0);
    // Two kinds of value pass: the mark for an empty slot and a real servant number. Anything else
    // is reset before unitIconSet below could be asked for its icon.
    if (gi_unitSlot != kNoServantSlot && !isServantSlot(gi_unitSlot)) {
        gi_unitSlot = kNoServantSlot;
        SaveData("DB_UnitSlot", kNoServantSlot, 0);
    }
    if (gi_unitSlot != kNoServantSlot) {
        // The icon becomes a child of the frame, so it moves and hides with it. With an empty slot
        // gp_unitSlotIcon is not set at all, and code that uses it has to allow for that.
        gp_unitSlotIcon = unitIconSet(nullptr, gi_unitSlot);
        gp_unitSlotIcon->setPosition(kSlotIconPlace);
        gp_unitSlotIcon->setScale(kServantIconScale);
        gp_unitSlotFrame->addChild(gp_unitSlotIcon.get(), kSlotIconZ);
    }
}

// Adds to three parents: the card buttons, prices and levels go on the servant tab, the profile
// lines inside their popup, and the result nodes and the video view on the shop itself, where
// hiding the tab does not hide them.
void ShopScene::initServantPopups() {
    gp_profilePopup = addImage(this, kProfilePopup);
    for (int card = 0; card < kServantCards; ++card) {
        ButtonRow profile = nth(kProfileButton, card, kCardStep);
        // The card is told by the tag alone, so the tags after tagProfile1 must follow on by one
        // for the other cards; the video tags below work the same way.
        profile.tag += card;
        (void)addButton(gp_servantTab.get(), profile, subPress(*this));
        ButtonRow video = nth(kVideoButton, card, kCardStep);
        video.tag += card;
        (void)addButton(gp_servantTab.get(), video, subPress(*this));
    }
    // Pointers to the members let one loop make all three labels. Their order here is the order on
    // the popup from top to bottom.
    const std::array<gn::RefPtr<gn::Label>*, 3> lines{&gp_profileAttack, &gp_profileSpeed, &gp_profileStatus};
    for (std::size_t line = 0; line < lines.size(); ++line) {
        *lines[line] =
            addLabel(gp_profilePopup.get(), nth(kProfileLine, static_cast<int>(line), kProfileLineStep), "",
                     gi_fontIndex);
    }
    gp_profileName = addLabel(gp_profilePopup.get(), kProfileName, "", gi_fontIndex);
    (void)addButton(gp_profilePopup.get(), kProfileClose, closePress(*this));

    gp_roulette = gn::SkeletonNode::createWithFile(kRouletteSkeleton, kRouletteAtlas, 1.0f);
    // Played on track 0 without looping. The node is hidden before it joins the shop, so building
    // the screen does not show the roulette.
    gp_roulette->setAnimation(0, kRouletteAnimation, false);
    gp_roulette->setPosition(kRoulettePlace);
    gp_roulette->setVisible(false);
    addChild(gp_roulette.get(), kResultZ);
    // All the stars lie on one place and start hidden; index 0 holds the one-star picture, so a
    // draw of n stars is found at n - 1.
    for (int star = 0; star < kDrawStars; ++star)
        gp_drawStar[static_cast<std::size_t>(star)] = addNumberedImage(this, kDrawStar, 0, {}, star + 1);
    gp_drawExpBar = addImage(this, kDrawExpBar);
    gp_drawExpGauge = addGauge(gp_drawExpBar.get(), kDrawExpGauge);
    // Also used outside the roulette show: lvUpBuy moves it over the servant's card and fades it
    // in and out. It ends transparent but stays over that card, so kResultPlace holds only until
    // the first level bought.
    gp_lvUpMark = addImage(this, kLvUpMark);
    gp_newMark = addImage(this, kNewMark);
    gp_lvMaxLabel = addLabel(this, kLvMaxLabel, shopText(shopTextSlot("UnitLvMax", 3)), gi_fontIndex);
    // The label's row sets no opacity, so it is made transparent here to start unseen like the two
    // marks above.
    if (gp_lvMaxLabel) gp_lvMaxLabel->setOpacity(0);

    for (int card = 0; card < kServantCards; ++card) {
        const auto index = static_cast<std::size_t>(card);
        gp_lvUpCostIcon[index] = addImage(gp_servantTab.get(), nth(kLvUpCostIcon, card, kCostStep));
        // The price and level texts given here are starting texts. What lvUpBuy charges comes from
        // the servant's star class, never from this label.
        gp_lvUpCostLabel[index] =
            addLabel(gp_servantTab.get(), nth(kLvUpCost, card, kCostStep), "30", gi_fontIndex);
        gp_unitLvLabel[index] =
            addLabel(gp_servantTab.get(), nth(kUnitLevel, card, kCostStep), "LV 20", gi_fontIndex);
    }

    gp_videoView = gn::WebView::create(kVideoSize);
    const gn::Size window = gn::Director::shared().getWinSize();
    // Half the window's size, read when the shop is built, and not the fixed centre the background
    // uses. The close button is the view's child and is hidden along with it.
    gp_videoView->setPosition({window.width / 2, window.height / 2});
    gp_videoView->setVisible(false);
    addChild(gp_videoView.get(), kVideoZ);
    (void)addButton(gp_videoView.get(), kVideoClose, menuPress(*this));
}

}  // namespace gravenook
