// The item tab with its two slots, the cash shop's five columns of diamond packs over gold
// exchanges, the wait layer of a store purchase and the yes-or-no confirmation. Each is a table
// of the shell's rows, built in the order the rows are listed.
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Sprite.h"
#include "shell/Confirmation.h"
#include "shell/ScreenRows.h"
#include "shop/ShopBuild.h"
#include "shop/ShopCashShop.h"
#include "shop/ShopItems.h"
#include "shop/ShopNodes.h"
#include "shop/ShopPalette.h"
#include "shop/ShopScene.h"
#include "shop/ShopTexts.h"

#include <array>
#include <string>

namespace gravenook {
namespace {

using S = ShopScene;
namespace sp = shop_palette;

constexpr int kTabZ = 3;
// The cash shop, the wait layer and the confirmation all hang on the scene at this depth, so the
// order they are added decides which covers which: initCashShop, then initWaitLayer, then
// initBuyConfirm puts the confirmation on top.
constexpr int kPopupZ = 5;
// Cards and names step by 192 while the number labels step by 191, so the two drift slightly:
// column 3 has its card at 281 + 3 * 192 = 857 and its price edge at 330 + 3 * 191 = 903.
constexpr gn::Vec2 kCardStep{192, 0};
constexpr gn::Vec2 kColumnStep{191, 0};

// ---- the item tab
constexpr LabelRow kItemHint{.font = Font::Text,
                             .size = 65,
                             .position = {566, 547},
                             .z = 2,
                             .edge = outline(sp::kHeadingOutline, 2),
                             .align = gn::TextHAlignment::Center};
constexpr LabelRow kItemInfo{.font = Font::Text,
                             .size = 24,
                             .position = {567, 571},
                             .z = 4,
                             .edge = outline(sp::kBlueOutline),
                             .box = {600, 70},
                             .align = gn::TextHAlignment::Center,
                             .verticalAlign = gn::TextVAlignment::Center};
// The row is the same for each column except for the outline. The position is column 0's, and
// initItemTab shifts it with nth.
constexpr LabelRow itemName(gn::Color4B outlineColour) {
    return {.font = Font::Text,
            .size = 20,
            .position = {281, 410},
            .z = 4,
            .edge = outline(outlineColour),
            .align = gn::TextHAlignment::Center};
}
// Page 1's first two names are the limited sets'.
constexpr std::array<LabelRow, ShopScene::kColumns> kItemNames{
    itemName(sp::kSetBOutline), itemName(sp::kSetAOutline), itemName(sp::kBlueOutline),
    itemName(sp::kBlueOutline)};
// The three pages share the four places.
constexpr ImageRow kItemCard{.art = frame("Shop03_Item%02d.png"), .position = {281, 335}, .z = 2};
// These rows hold final positions and are not stepped. The index is the slot number used by
// gi_itemSlot and gp_itemSlotIcon.
constexpr std::array<ImageRow, ShopScene::kItemSlots> kItemSlotFrames{{
    {.art = frame("Common_ItemBox.png"), .position = {515, 104}, .z = 2},
    {.art = frame("Common_ItemBox.png"), .position = {621, 104}, .z = 2},
}};
// Same place and depth as the second slot frame, so it covers that frame only because it is added
// after it.
constexpr ImageRow kSlotLock{.art = frame("Common_ItemBoxLock.png"), .position = {621, 104}, .z = 2};
constexpr ButtonRow kSlotOpen{.tag = S::tagSlotOpen,
                              .normal = frame("Shop03_SlotOpen_Out.png"),
                              .pressed = frame("Shop03_SlotOpen_In.png"),
                              .position = {622, 52},
                              .z = 2};
// An equipped item's icon in its slot frame's own space.
constexpr gn::Vec2 kSlotIconPlace{55, 55};
// This depth orders the icon among the slot frame's children; it does not compare with the depths
// of the tab's own rows.
constexpr int kSlotIconZ = 2;
constexpr LabelRow kItemDetail{.font = Font::Text,
                               .size = 20,
                               .position = {567, 515},
                               .z = 4,
                               .box = {500, 90},
                               .align = gn::TextHAlignment::Center,
                               .verticalAlign = gn::TextVAlignment::Center,
                               .hidden = true};
constexpr LabelRow kItemOwn{Font::Number, 16, {286, 252}, kCentreAnchor, 4, kBlackOutline};
// Anchored at its right edge, so a longer price grows to the left, away from the gold mark that
// the shared frame puts at x 348 on the same line.
constexpr LabelRow kItemPrice{Font::Number, 20, {330, 222}, kRightAnchor, 4, kBlackOutline};

// ---- the cash shop
constexpr std::array<ImageRow, 3> kCashFrame{{
    {.art = frame("CashShop_Background.png"), .position = {310, 325}, .z = 2, .scale = 1.02f},
    {.art = frame("CashShop_Background.png"), .position = {826, 325}, .z = 2, .scale = 1.02f, .flipX = true},
    {.art = frame("CashShop_Title.png"), .position = {568, 591}, .z = 2},
}};
constexpr ButtonRow kCashClose{.tag = S::tagCloseCashShop,
                               .normal = frame("CashShop_Close_Out.png"),
                               .pressed = frame("CashShop_Close_In.png"),
                               .position = {1070, 581},
                               .z = 3};
// A column's images 192 points apart: the pack over the exchange, the bonus badge over both,
// the money mark of the pack's price, the gold mark and the diamond mark of the exchange.
constexpr gn::Vec2 kCashStep{192, 0};
constexpr ImageRow kPack{.art = frame("CashShop_Diamond%02d.png"), .position = {187, 449}, .z = 2};
constexpr ImageRow kExchange{.art = frame("CashShop_Soul%02d.png"), .position = {187, 202}, .z = 2};
// Has no position of its own: initCashShop copies the row and gives it the place of the pack or of
// the exchange.
constexpr ImageRow kBonusBadge{.art = frame("CashShop_Bonus%02d.png"), .z = 2};
constexpr ImageRow kPackMoney{.art = {}, .position = {254, 350}, .z = 2};  // art by language
constexpr ImageRow kExchangeGoldMark{.art = frame("CashShop_Money03.png"), .position = {257, 136}, .z = 2};
constexpr ImageRow kExchangeCostMark{.art = frame("CashShop_Money04.png"), .position = {142, 105}, .z = 2};
// A column's four texts.
constexpr LabelRow kPackDiamonds{Font::Number, 18, {186, 382}, kCentreAnchor, 4, kBlackOutline};
// The right edge at 244 stops short of the money mark centred at 254, so longer prices spread to
// the left.
constexpr LabelRow kPackPrice{Font::Number, 18, {244, 349}, kRightAnchor, 4, kBlackOutline};
constexpr LabelRow kExchangeGold{Font::Number, 18, {244, 135}, kRightAnchor, 4, kBlackOutline};
// Anchored on the left, unlike the two labels above, because the diamond mark stands before the
// number at 142 and the digits run away from it.
constexpr LabelRow kExchangeCost{Font::Number, 22, {168, 105}, kLeftAnchor, 4, kBlackOutline};
constexpr ImageRow kPackageFrame{
    .art = frame("Common_BlankSelect.png"), .position = {281, 321}, .z = kPopupZ, .hidden = true};

// ---- the wait layer and the confirmation
constexpr gn::Vec2 kVeilPlace{568, 319};
constexpr float kVeilScale = 10;
constexpr ImageRow kWaitLayer{.art = frame("Common_CheckBackground.png"),
                              .position = kVeilPlace,
                              .z = kPopupZ,
                              .scale = kVeilScale,
                              .hidden = true};
// Shares place and depth with the wait picture, so it has to be added after it to be readable.
// Both start hidden and have to be shown together.
constexpr LabelRow kWaitLabel{.font = Font::Text,
                              .size = 50,
                              .position = kVeilPlace,
                              .z = kPopupZ,
                              .edge = outline(sp::kBlueOutline),
                              .align = gn::TextHAlignment::Center,
                              .hidden = true};
// The title carries a text slot instead of a string; initBuyConfirm hands addRows the text table
// that the slot indexes.
constexpr auto kBuyConfirm = confirmationRows(S::tagYes, S::tagNo, kPopupZ,
                                              LabelRow{.font = Font::Text,
                                                       .size = 45,
                                                       .edge = kShadow,
                                                       .align = gn::TextHAlignment::Center,
                                                       .slot = shopTextSlot("BuyTitle")});

// An equipped item's icon in its slot frame; nothing for an empty slot.
gn::Sprite* equip(ShopScene& shop, gn::Sprite* slotFrame, int item) {
    // Item 0 means an empty slot, and the null returned for it is what gp_itemSlotIcon then holds,
    // so users of that array must expect null.
    if (item == 0 || !slotFrame) return nullptr;
    // itemIconSet ignores its first argument, so null is fine here. A missing frame gives an empty
    // sprite, so the result is used without a check.
    gn::Sprite* icon = shop.itemIconSet(nullptr, item);
    icon->setPosition(kSlotIconPlace);
    // The icon becomes a child of the slot frame, so it follows the frame's position and
    // visibility. To take it out, SpriteremoveSprite needs that same frame as the parent.
    slotFrame->addChild(icon, kSlotIconZ);
    return icon;
}

}  // namespace

// Builds the tab's nodes and loads the stored slots into gi_itemSlot. The font index and the shop
// texts must be ready before the call, since the labels are made with them.
void ShopScene::initItemTab() {
    gn::Layer* tab = addLayer(this, kTabZ);
    gp_itemTab = tab;
    gp_itemHint = addLabel(tab, kItemHint, shopText(shopTextSlot("ItemName")), gi_fontIndex);
    // Info and detail share the strip the large hint occupies (heights 571 and 515 around 547), so
    // this one starts empty and the detail starts hidden.
    gp_itemInfo = addLabel(tab, kItemInfo, "", gi_fontIndex);
    // The page's names follow at once (subMenuChange).
    for (int column = 0; column < kColumns; ++column) {
        const auto index = static_cast<std::size_t>(column);
        // The text given here is filler. The outline comes from the column's own row, so it stays
        // with the column when the page's names replace the text.
        gp_itemName[index] = addLabel(tab, nth(kItemNames[index], column, kCardStep),
                                      shopText(shopTextSlotOf("Unit", column)), gi_fontIndex);
    }
    // Entries count from 1 as the art does, while the arrays count from 0. Entry 6 goes to index 5
    // and column (6 - 1) % 4 = 1, at x 281 + 192 = 473. Cards of different pages lie on top of
    // each other here, and this loop hides none of them.
    for (int entry = 1; entry <= kItemEntries; ++entry) {
        gp_itemCard[static_cast<std::size_t>(entry - 1)] =
            addNumberedImage(tab, kItemCard, (entry - 1) % kColumns, kCardStep, entry);
        // Read back from the node, so the stored place already includes the column step.
        gv_itemCardPlace[static_cast<std::size_t>(entry - 1)] =
            gp_itemCard[static_cast<std::size_t>(entry - 1)]->getPosition();
    }
    // The frames come first: the lock must draw over the second one, and equip needs them as
    // parents for the icons.
    for (std::size_t slot = 0; slot < kItemSlotFrames.size(); ++slot)
        gp_itemSlotFrame[slot] = addImage(tab, kItemSlotFrames[slot]);
    gp_slotLock = addImage(tab, kSlotLock);

    // The open button exists only while the second slot is not bought.
    gi_slotOpen = LoadData("DB_ItemSlot", 5);
    // Key 5 of DB_ItemSlot tells whether the second slot is bought; zero or less counts as locked.
    // The lock picture exists in both cases and is merely hidden once the slot is open.
    if (gi_slotOpen > 0) {
        setShown(gp_slotLock, false);
    } else {
        // gp_slotOpenMenu is assigned on this branch alone, so code that uses it must allow for a
        // slot that was already open at start.
        gp_slotOpenMenu = addButton(tab, kSlotOpen, subPress(*this));
    }
    // A stored value that is no battle item is an empty slot.
    for (std::size_t slot = 0; slot < gi_itemSlot.size(); ++slot) {
        // Items are stored under keys counted from 1: slot 0 reads key 1 and slot 1 reads key 2. A
        // rejected value is replaced in memory here, while the stored one is left as it was.
        gi_itemSlot[slot] = slotItem(LoadData("DB_ItemSlot", static_cast<int>(slot) + 1));
        gp_itemSlotIcon[slot] = equip(*this, gp_itemSlotFrame[slot].get(), gi_itemSlot[slot]);
    }

    gp_itemDetail = addLabel(tab, kItemDetail, "", gi_fontIndex);
    for (int column = 0; column < kColumns; ++column) {
        const auto index = static_cast<std::size_t>(column);
        // The owned count and the price are sample texts that do not come from the player's data.
        gp_itemOwnLabel[index] = addLabel(tab, nth(kItemOwn, column, kColumnStep), "OWN : 20", gi_fontIndex);
        gp_itemPriceLabel[index] =
            addLabel(tab, nth(kItemPrice, column, kColumnStep), "10,200", gi_fontIndex);
    }
}

// Must run before initWaitLayer, which hides the layer made here. Images are added first and texts
// second, though the texts' depth of 4 already keeps them above the images at 2.
void ShopScene::initCashShop() {
    gn::Layer* cash = addLayer(this, kPopupZ);
    gp_cashShop = cash;
    addImages(cash, kCashFrame);
    (void)addButton(cash, kCashClose, closePress(*this));
    // A copy, because the constant row has no art until the language is known. The mark and
    // packPrice both go by gi_languageCode, so currency sign and amount agree.
    ImageRow packMoney = kPackMoney;
    packMoney.art = frame(moneyOf(gi_languageCode).mark);
    for (int column = 0; column < kCashColumns; ++column) {
        const auto index = static_cast<std::size_t>(column);
        gp_diamondPackage[index] = addNumberedImage(cash, kPack, column, kCashStep, column + 1);
        gp_soulPackage[index] = addNumberedImage(cash, kExchange, column, kCashStep, column + 1);
        gv_soulPackagePlace[index] = gp_soulPackage[index]->getPosition();
        // Badge 0 means no bonus; another value picks the badge art by number, independent of the
        // column. In column 2 a badge is drawn twice, at x 187 + 2 * 192 = 571, at heights 449 and
        // 202.
        if (const int badge = kCashShopColumns[index].bonusBadge; badge != 0) {
            // The badges have the same depth as the pack and the exchange, so they must be added
            // after both to lie over them. The price marks follow later and draw over the badges.
            for (const ImageRow& under : {kPack, kExchange}) {
                ImageRow row = kBonusBadge;
                row.position = under.position;
                (void)addNumberedImage(cash, row, column, kCashStep, badge);
            }
        }
        (void)addImage(cash, nth(packMoney, column, kCashStep));
        (void)addImage(cash, nth(kExchangeGoldMark, column, kCashStep));
        (void)addImage(cash, nth(kExchangeCostMark, column, kCashStep));
    }
    for (int column = 0; column < kCashColumns; ++column) {
        const CashColumn& texts = kCashShopColumns[static_cast<std::size_t>(column)];
        (void)addLabel(cash, nth(kPackDiamonds, column, kCashStep), std::string(texts.diamondsLabel),
                       gi_fontIndex);
        (void)addLabel(cash, nth(kPackPrice, column, kCashStep),
                       std::string(packPrice(texts, gi_languageCode)), gi_fontIndex);
        (void)addLabel(cash, nth(kExchangeGold, column, kCashStep), std::string(texts.goldLabel),
                       gi_fontIndex);
        (void)addLabel(cash, nth(kExchangeCost, column, kCashStep), std::string(texts.costLabel),
                       gi_fontIndex);
    }
    // Its depth of 5 within the layer puts it above the texts at 4. One frame serves the whole
    // cash shop and starts hidden.
    gp_packageFrame = addImage(cash, kPackageFrame);
}

// Needs gp_cashShop to exist already, so initCashShop comes first.
void ShopScene::initWaitLayer() {
    gp_waitLayer = addImage(this, kWaitLayer);
    gp_waitLabel = addLabel(this, kWaitLabel, shopText(shopTextSlot("BuyCashTitle")), gi_fontIndex);
    // The cash shop waits hidden from here on, for its button or the lobby's tab 4.
    setShown(gp_cashShop, false);
}

void ShopScene::initBuyConfirm() {
    gn::Layer* confirm = addLayer(this, kPopupZ);
    gp_buyConfirm = confirm;
    // The rows share one press handler and are told apart by the tags tagYes and tagNo. Hiding the
    // layer afterwards hides them all at once, so showing the layer is enough to bring the
    // question up.
    addRows(confirm, kBuyConfirm,
            {.fontIndex = gi_fontIndex, .texts = gs_text, .pressed = confirmPress(*this)});
    setShown(gp_buyConfirm, false);
}

}  // namespace gravenook
