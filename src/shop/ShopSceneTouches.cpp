// Touches on the shop's plain sprites: the tab switch, the entry columns, the slots and the cash
// shop's packs and exchanges. The buttons are menus and take their own touches before these
// reach the shop. Only a touch's beginning acts, and nothing while a popup that refuses touches
// is shown.
//
// The touches of one event are handled in turn, each through the tab switch, the columns and the
// slots; a few outcomes end the event and drop the touches after it. While the cash shop is open
// only the event's first touch is looked at, and only against the cash shop.
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/engine/Touch.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Sprite.h"
#include "shell/SaveStore.h"
#include "shop/ShopEntries.h"
#include "shop/ShopItems.h"
#include "shop/ShopNodes.h"
#include "shop/ShopScene.h"
#include "shop/ShopServants.h"
#include "shop/ShopSounds.h"
#include "shop/ShopUpgrades.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace gravenook {
namespace {

using S = ShopScene;

// A sprite is hit when its box in its parent's space holds the touch, shown or not: every sprite
// tested here sits on the scene or on a full-screen layer at the origin.
template <typename T>
bool hits(const gn::RefPtr<T>& node, gn::Vec2 location) {
    return node && node->getBoundingBox().containsPoint(location);
}

// Whether the event's later touches are still handled.
enum class Next { Go, EndEvent };

// ---- the detail buttons over a chosen column

// A button hidden, or shown over the column at one of two heights.
enum class Place : std::uint8_t { Hidden, Low, High };
constexpr float kLowButtonY = 292;
constexpr float kHighButtonY = 342;

// What a chosen column holds, as far as its buttons go.
enum class EntryKind {
    Upgrade,
    UpgradeAtTop,
    Roulette,  // the servant tab's first column, under the roulette
    ServantNotOwned,
    Servant,
    ServantAtTop,
    SetToBuy,
    SetBought,
    ItemNotHeld,
    ItemHeld,
};

// The four detail buttons, in the order of a row's places.
constexpr std::array<gn::RefPtr<gn::Menu> S::*, 4> kDetailButtons{&S::gp_upgradeMenu, &S::gp_buyMenu,
                                                                  &S::gp_equipMenu, &S::gp_lvUpMenu};

struct ColumnButtons {
    EntryKind kind;
    std::array<Place, 4> places;  // upgrade, buy, equip, level-up
};

using enum Place;
constexpr std::array<ColumnButtons, 10> kColumnButtons{{
    {EntryKind::Upgrade, {Low, Hidden, Hidden, Hidden}},
    {EntryKind::UpgradeAtTop, {Hidden, Hidden, Hidden, Hidden}},
    {EntryKind::Roulette, {Hidden, Hidden, Hidden, Hidden}},
    {EntryKind::ServantNotOwned, {Hidden, Hidden, Hidden, Hidden}},
    {EntryKind::Servant, {Hidden, Hidden, Low, High}},
    {EntryKind::ServantAtTop, {Hidden, Hidden, Low, Hidden}},
    {EntryKind::SetToBuy, {Hidden, Low, Hidden, Hidden}},
    {EntryKind::SetBought, {Hidden, Hidden, Hidden, Hidden}},
    {EntryKind::ItemNotHeld, {Hidden, Low, Hidden, Hidden}},
    {EntryKind::ItemHeld, {Hidden, High, Low, Hidden}},
}};

template <typename Array>
int cached(const Array& values, int number) {
    return number >= 1 && number <= static_cast<int>(values.size())
               ? values[static_cast<std::size_t>(number - 1)]
               : 0;
}

// An item entry's kind by how many the player holds (a set: 1 once bought).
EntryKind itemKind(int entry, int held) {
    if (entry <= kLimitedSetEntries) return held > 0 ? EntryKind::SetBought : EntryKind::SetToBuy;
    return held > 0 ? EntryKind::ItemHeld : EntryKind::ItemNotHeld;
}

// The kind of the chosen entry of the open tab, from the caches the refresh has just filled.
EntryKind kindOf(const S& shop) {
    const int entry = shop.gi_choice_SubMenu;
    switch (shop.gi_shopTab) {
        case kServantTab: {
            const int servant = servantOfEntry(entry);
            if (servant == 0) return EntryKind::Roulette;
            const int level = cached(shop.gi_unitLvCache, servant);
            if (level <= 0) return EntryKind::ServantNotOwned;
            return level >= kServantTopLevel ? EntryKind::ServantAtTop : EntryKind::Servant;
        }
        case kItemTab:
            return itemKind(entry, cached(shop.gi_itemCount, entry));
        default:
            return cached(shop.gi_upgrade, entry) >= kUpgradeTopLevel ? EntryKind::UpgradeAtTop
                                                                      : EntryKind::Upgrade;
    }
}

// Shows the buttons of `kind` and hides the others; over column x `columnX` when given, else
// each where it stands.
void placeButtons(S& shop, EntryKind kind, std::optional<float> columnX) {
    const auto row = std::ranges::find(kColumnButtons, kind, &ColumnButtons::kind);
    for (std::size_t b = 0; b < kDetailButtons.size(); ++b) {
        gn::Menu* button = (shop.*kDetailButtons[b]).get();
        if (!button) continue;
        const Place place = row->places[b];
        if (place != Hidden && columnX)
            button->setPosition({*columnX, place == High ? kHighButtonY : kLowButtonY});
        button->setVisible(place != Hidden);
    }
}

// ---- the slots

constexpr float kTakeOffSeconds = 0.3f;
constexpr gn::Vec2 kTakeOffRise{0, 100};

// The slot's icon rises and fades out together, then leaves its frame; `icon` is cleared then
// unless the slot has been given another icon meanwhile.
void takeOffIcon(S& shop, gn::RefPtr<gn::Sprite>& icon, gn::Sprite* frame) {
    if (!icon) return;
    gn::Sprite* leaving = icon.get();
    leaving->runAction(
        gn::Sequence::create(gn::Spawn::create(gn::MoveBy::create(kTakeOffSeconds, kTakeOffRise),
                                               gn::FadeOut::create(kTakeOffSeconds)),
                             gn::CallFunc::create([&shop, &icon, frame, leaving] {
                                 if (icon.get() == leaving) icon = nullptr;
                                 shop.SpriteremoveSprite(frame, leaving);
                             })));
}

// The battle item in slot `slot` (0 or 1) goes back to the player's items.
void takeOffItem(S& shop, std::size_t slot) {
    playShopSound(ShopSound::Close);
    const int entry = shop.gi_itemSlot[slot] + kLimitedSetEntries;
    shop.SaveData("DB_ItemList", saturatingAdd(shop.LoadData("DB_ItemList", entry), 1), entry);
    shop.gi_itemSlot[slot] = 0;
    shop.SaveData("DB_ItemSlot", 0, static_cast<int>(slot) + 1);
    takeOffIcon(shop, shop.gp_itemSlotIcon[slot], shop.gp_itemSlotFrame[slot].get());
    shop.fontChange();
    // The chosen item's buttons follow what the player now holds, placed as a touch on its
    // column places them: left where they stood, Buy and Equip could end up one over the other.
    const int chosen = shop.gi_choice_SubMenu;
    if (chosen < 1 || chosen > S::kItemEntries) return;
    const int column = (chosen - 1) % kShopColumns;
    const gn::Sprite* frame = shop.gp_entryFrame[static_cast<std::size_t>(column)].get();
    placeButtons(shop, itemKind(chosen, shop.LoadData("DB_ItemList", chosen)),
                 frame ? std::optional(frame->getPositionX()) : std::nullopt);
}

// ---- each touch in turn

Next touchTabSwitch(S& shop, gn::Vec2 at) {
    if (!hits(shop.gp_tabChange, at)) return Next::Go;
    shop.gi_shopTab = shop.gi_shopTab >= S::kTabs ? kUpgradeTab : shop.gi_shopTab + 1;
    setShown(shop.gp_pageDot[2], shop.gi_shopTab != kUpgradeTab);
    for (const auto button : kDetailButtons) setShown(shop.*button, false);
    if (shop.gp_upgradeMenu && shop.gp_entryFrame[0])
        shop.gp_upgradeMenu->setPosition({shop.gp_entryFrame[0]->getPositionX(), kLowButtonY});
    shop.gi_choice_SubMenu = 0;
    playShopSound(ShopSound::Click);
    shop.shopChange(shop.gi_shopTab);
    shop.menuCallback(S::tagFirstPage);
    return Next::Go;  // the same touch goes on to the columns
}

// The detail panel of the open tab for the chosen entry.
void showEntryDetail(S& shop) {
    const int entry = shop.gi_choice_SubMenu;
    switch (shop.gi_shopTab) {
        case kUpgradeTab:
            setShown(shop.gp_upgradeHint, false);
            setShown(shop.gp_upgradeDetail, true);
            for (const auto& part : shop.gp_upgradeText) setShown(part, true);
            break;
        case kServantTab: {
            setShown(shop.gp_unitHint, false);
            setShown(shop.gp_unitDetail, true);
            // "Unit0" over the roulette's column.
            setText(shop.gp_unitInfo, shop.shopText(shopTextSlotOf("Unit", servantOfEntry(entry))));
            break;
        }
        case kItemTab:
            setShown(shop.gp_itemHint, false);
            setText(shop.gp_itemInfo, shop.shopText(shopTextSlotOf("Item", entry)));
            setShown(shop.gp_itemDetail, true);
            break;
        default:
            break;
    }
}

Next touchColumns(S& shop, gn::Vec2 at) {
    for (int column = 1; column <= kShopColumns; ++column) {
        const gn::RefPtr<gn::Sprite>& frame = shop.gp_entryFrame[static_cast<std::size_t>(column - 1)];
        if (!hits(frame, at)) continue;
        const int lastPage = pagesOf(kServantTab);
        if (shop.gi_shopTab == kServantTab && shop.gi_SubMenu == lastPage && column == kShopColumns) {
            // The last servant page has no card in its last column.
            gn::engineLog("gi_choice_SubMenu = %d", shop.gi_choice_SubMenu);
            return Next::EndEvent;
        }
        playShopSound(ShopSound::Chosen);
        if (shop.gp_entrySelect) {
            shop.gp_entrySelect->setPosition(frame->getPosition());
            shop.gp_entrySelect->setVisible(true);
        }
        shop.gi_choice_SubMenu = entryOf(shop.gi_SubMenu, column);
        shop.fontChange();
        showEntryDetail(shop);
        placeButtons(shop, kindOf(shop), frame->getPositionX());
    }
    return Next::Go;
}

Next touchServantSlot(S& shop, gn::Vec2 at) {
    if (shop.gi_shopTab != kServantTab || !hits(shop.gp_unitSlotFrame, at) ||
        shop.gi_unitSlot == kNoServantSlot)
        return Next::Go;
    playShopSound(ShopSound::Close);
    shop.gi_unitSlot = kNoServantSlot;
    shop.SaveData("DB_UnitSlot", kNoServantSlot, 0);
    takeOffIcon(shop, shop.gp_unitSlotIcon, shop.gp_unitSlotFrame.get());
    return Next::Go;
}

Next touchItemSlots(S& shop, gn::Vec2 at) {
    if (shop.gi_shopTab != kItemTab) return Next::Go;
    if (hits(shop.gp_itemSlotFrame[0], at)) {
        // Nothing chosen, or a limited set: the first slot ends the event.
        if (shop.gi_choice_SubMenu <= kLimitedSetEntries) return Next::EndEvent;
        if (shop.gi_itemSlot[0] != 0) takeOffItem(shop, 0);
        return Next::Go;
    }
    const bool secondBought = !isShownNode(shop.gp_slotLock.get());
    if (hits(shop.gp_itemSlotFrame[1], at) && secondBought && shop.gi_itemSlot[1] != 0) takeOffItem(shop, 1);
    return Next::Go;
}

constexpr std::array<Next (*)(S&, gn::Vec2), 4> kTouchSteps{touchTabSwitch, touchColumns, touchServantSlot,
                                                            touchItemSlots};

}  // namespace

std::vector<S::CashShopHit> ShopScene::cashShopHits(gn::Vec2 location) const {
    std::vector<CashShopHit> met;
    for (int column = 0; column < kCashColumns; ++column) {
        const auto index = static_cast<std::size_t>(column);
        if (hits(gp_diamondPackage[index], location)) {
            met.push_back({.pack = true, .column = column});
            break;
        }
        if (hits(gp_soulPackage[index], location)) met.push_back({.pack = false, .column = column});
    }
    return met;
}

void ShopScene::onTouchesBegan(const std::vector<gn::Touch*>& touches, gn::Event* /*event*/) {
    if (refused(EntryPoint::Touches) || touches.empty()) return;
    if (isShown(Popup::CashShop)) {
        for (const CashShopHit& hit : cashShopHits(touches.front()->getLocation())) {
            if (hit.pack) {
                buyPack(hit.column);
            } else {
                chooseExchange(hit.column + 1);
            }
        }
        return;
    }
    for (const gn::Touch* touch : touches) {
        const gn::Vec2 at = touch->getLocation();
        for (const auto step : kTouchSteps) {
            if (step(*this, at) == Next::EndEvent) return;
        }
    }
}

void ShopScene::onTouchesMoved(const std::vector<gn::Touch*>& /*touches*/, gn::Event* /*event*/) {}

void ShopScene::onTouchesEnded(const std::vector<gn::Touch*>& /*touches*/, gn::Event* /*event*/) {}

}  // namespace gravenook
