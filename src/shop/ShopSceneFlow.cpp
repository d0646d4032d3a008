// The shop's four button handlers, its back key and its leaving. Each handler first asks the
// popup precedence whether the popups now shown let it act: a refused press does nothing at
// all, not even a sound. Then one table per handler says, tag by tag, what a press does.
//
// While the confirmation is open only its own two buttons act, so a pending purchase cannot be
// changed under it (the cash shop closed under an exchange, another entry chosen) and "yes"
// always pays for what the popup asked.
#include "platform/base/Log.h"
#include "platform/engine/Director.h"
#include "platform/scene/Menu.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/Sprite.h"
#include "platform/services/Purchases.h"
#include "platform/store/SettingsStore.h"
#include "shell/PlatformEntryPoints.h"
#include "shell/RefusalShake.h"
#include "shell/ScreenRegistry.h"
#include "shop/ShopEntries.h"
#include "shop/ShopNodes.h"
#include "shop/ShopScene.h"
#include "shop/ShopSounds.h"

#include <algorithm>
#include <array>

namespace gravenook {
namespace {

using S = ShopScene;
using P = ShopScene::Popup;
using E = ShopScene::EntryPoint;

// ---- which popups refuse which entry point
// A paid roulette show runs to its end: no button and no key can cut it between the payment
// and the draw's display.
constexpr std::array kMenuRefusers{P::WaitLayer, P::CashShop, P::Profile, P::Confirmation, P::RouletteShow};
constexpr std::array kSubRefusers{P::WaitLayer, P::CashShop, P::Profile, P::Confirmation, P::RouletteShow};
constexpr std::array kConfirmRefusers{P::WaitLayer, P::RouletteShow};
constexpr std::array kCloseRefusers{P::WaitLayer, P::Confirmation, P::RouletteShow};
constexpr std::array kShopChangeRefusers{P::WaitLayer, P::CashShop, P::Confirmation};
constexpr std::array kSubMenuChangeRefusers{P::WaitLayer, P::Profile};
constexpr std::array kTouchRefusers{P::WaitLayer, P::Profile, P::Confirmation, P::RouletteShow};
constexpr std::array kBackKeyRefusers{P::WaitLayer, P::Confirmation, P::RouletteShow};

constexpr std::array<S::Precedence, 8> kPrecedence{{
    {E::Menu, kMenuRefusers},
    {E::Sub, kSubRefusers},
    {E::Confirm, kConfirmRefusers},
    {E::Close, kCloseRefusers},
    {E::ShopChange, kShopChangeRefusers},
    {E::SubMenuChange, kSubMenuChangeRefusers},
    {E::Touches, kTouchRefusers},
    {E::BackKey, kBackKeyRefusers},
}};

// ---- menuCallback: the frame's buttons
constexpr std::array<S::HandlerRow, 6> kMenuRows{{
    {S::tagFirstPage, [](S& shop, int) { shop.firstPage(); }},
    {S::tagPreviousPage, [](S& shop, int) { shop.turnPage(-1); }},
    {S::tagNextPage, [](S& shop, int) { shop.turnPage(1); }},
    {S::tagLeave, [](S& shop, int) { shop.leaveShop(); }},
    {S::tagCashShop, [](S& shop, int) { shop.openCashShop(); }},
    {S::tagCloseVideo, [](S& shop, int) { shop.closeVideo(); }},
}};

// ---- subCallback: the detail buttons and the servant tab's popups
constexpr int kFirstRouletteTag = S::tagRoulette1;
constexpr int kFirstProfileTag = S::tagProfile1;
constexpr int kFirstVideoTag = S::tagVideo1;

constexpr std::array<S::HandlerRow, 17> kSubRows{{
    {S::tagUpgrade, [](S& shop, int) { shop.upgradeCheck(); }},
    {S::tagBuy, [](S& shop, int) { shop.buyCheck(); }},
    {S::tagEquip, [](S& shop, int) { shop.equipPressed(); }},
    {S::tagLvUp, [](S& shop, int) { shop.lvUpCheck(); }},
    {S::tagRoulettePopup, [](S& shop, int) { shop.openRoulettePopup(); }},
    {S::tagLifeUpgrade, [](S& shop, int) { shop.lifeCheck(); }},
    {S::tagRoulette1, [](S& shop, int tag) { shop.chooseRoulette(tag - kFirstRouletteTag + 1); }},
    {S::tagRoulette2, [](S& shop, int tag) { shop.chooseRoulette(tag - kFirstRouletteTag + 1); }},
    {S::tagRoulette3, [](S& shop, int tag) { shop.chooseRoulette(tag - kFirstRouletteTag + 1); }},
    {S::tagCloseRoulette, [](S& shop, int) { shop.closeRoulettePopup(); }},
    {S::tagProfile1, [](S& shop, int tag) { shop.openProfile(tag - kFirstProfileTag + 1); }},
    {S::tagProfile2, [](S& shop, int tag) { shop.openProfile(tag - kFirstProfileTag + 1); }},
    {S::tagProfile3, [](S& shop, int tag) { shop.openProfile(tag - kFirstProfileTag + 1); }},
    {S::tagVideo1, [](S& shop, int tag) { shop.openVideo(tag - kFirstVideoTag + 1); }},
    {S::tagVideo2, [](S& shop, int tag) { shop.openVideo(tag - kFirstVideoTag + 1); }},
    {S::tagVideo3, [](S& shop, int tag) { shop.openVideo(tag - kFirstVideoTag + 1); }},
    {S::tagSlotOpen, [](S& shop, int) { shop.slotOpenCheck(); }},
}};

// ---- ClosemenuCallback: the popups' close buttons
constexpr std::array<S::HandlerRow, 2> kCloseRows{{
    {S::tagCloseCashShop, [](S& shop, int) { shop.closeCashShop(); }},
    {S::tagCloseProfile, [](S& shop, int) { shop.closeProfile(); }},
}};

// ---- buyMenuCallback(200): what "yes" confirms, the first row that applies
bool confirmsExchange(const S& shop) {
    return shop.isShown(P::CashShop);
}
bool onTab(const S& shop, int tab) {
    return shop.gi_shopTab == tab;
}
bool confirmsRoulette(const S& shop) {
    const int kind = shop.gi_buyKind;
    return onTab(shop, kServantTab) &&
           (kind == S::buyRoulette1 || kind == S::buyRoulette2 || kind == S::buyRoulette3);
}

void confirmOnItemTab(S& shop) {
    playShopSound(ShopSound::Paid);
    if (shop.gi_buyKind == S::buySlotOpen) {
        shop.slotOpenBuy();
    } else {
        shop.ItemBuy();
    }
}

constexpr std::array<S::ConfirmRow, 7> kConfirmRows{{
    // The exchange refreshes the labels itself.
    {confirmsExchange, [](S& shop) { shop.exchangeBuy(); }, false},
    {[](const S& shop) { return onTab(shop, kUpgradeTab); }, [](S& shop) { shop.UpgradeBuy(); }, true},
    {confirmsRoulette, [](S& shop) { shop.roulettePay(); }, true},
    {[](const S& shop) { return onTab(shop, kServantTab) && shop.gi_buyKind == S::buyLife; },
     [](S& shop) { shop.lifeBuy(); }, true},
    // A level-up that finds the diamonds gone leaves the labels as they were; it refreshes them
    // itself when it pays.
    {[](const S& shop) { return onTab(shop, kServantTab) && shop.gi_buyKind == S::buyLvUp; },
     [](S& shop) { shop.lvUpBuy(); }, false},
    {[](const S& shop) { return onTab(shop, kServantTab); }, [](S&) {}, true},
    {[](const S& shop) { return onTab(shop, kItemTab); }, confirmOnItemTab, true},
}};

void press(S& shop, std::span<const S::HandlerRow> rows, int tag) {
    const auto row = std::ranges::find(rows, tag, &S::HandlerRow::tag);
    if (row != rows.end()) row->press(shop, tag);
}

// ---- the shortage shake
// An entry of a member array by a number counted from 1; null outside it.
template <typename Array>
gn::Node* entryOf(const Array& nodes, int number) {
    if (number < 1 || number > static_cast<int>(nodes.size())) return nullptr;
    return nodes[static_cast<std::size_t>(number - 1)].get();
}

struct ShortageTarget {
    S::Shortage purchase;
    gn::Node* (*node)(const S& shop);
};

constexpr std::array<ShortageTarget, 8> kShortageTargets{{
    {S::Shortage::Upgrade, [](const S& shop) { return entryOf(shop.gp_entryCard, shop.gi_choice_SubMenu); }},
    {S::Shortage::Item, [](const S& shop) { return entryOf(shop.gp_itemCard, shop.gi_choice_SubMenu); }},
    {S::Shortage::SlotOpen, [](const S& shop) -> gn::Node* { return shop.gp_slotOpenMenu.get(); }},
    // The chosen servant: entry minus page on the servant tab.
    {S::Shortage::LvUp,
     [](const S& shop) { return entryOf(shop.gp_unitCard, shop.gi_choice_SubMenu - shop.gi_SubMenu); }},
    {S::Shortage::Life, [](const S& shop) -> gn::Node* { return shop.gp_lifeMenu.get(); }},
    {S::Shortage::Roulette1, [](const S& shop) { return entryOf(shop.gp_rouletteButton, 1); }},
    {S::Shortage::Roulette2, [](const S& shop) { return entryOf(shop.gp_rouletteButton, 2); }},
    {S::Shortage::Roulette3, [](const S& shop) { return entryOf(shop.gp_rouletteButton, 3); }},
}};

}  // namespace

std::span<const S::Precedence> ShopScene::precedence() {
    return kPrecedence;
}
std::span<const S::HandlerRow> ShopScene::menuRows() {
    return kMenuRows;
}
std::span<const S::HandlerRow> ShopScene::subRows() {
    return kSubRows;
}
std::span<const S::HandlerRow> ShopScene::closeRows() {
    return kCloseRows;
}
std::span<const S::ConfirmRow> ShopScene::confirmRows() {
    return kConfirmRows;
}

bool ShopScene::isShown(Popup popup) const {
    switch (popup) {
        case Popup::WaitLayer:
            return isShownNode(gp_waitLayer.get());
        case Popup::CashShop:
            return isShownNode(gp_cashShop.get());
        case Popup::Profile:
            return isShownNode(gp_profilePopup.get());
        case Popup::Confirmation:
            return isShownNode(gp_buyConfirm.get());
        case Popup::RouletteShow:
            return isShownNode(gp_roulette.get());
    }
    return false;
}

bool ShopScene::refused(EntryPoint entry) const {
    const auto row = std::ranges::find(kPrecedence, entry, &Precedence::entry);
    if (row == kPrecedence.end()) return false;
    return std::ranges::any_of(row->refusedUnder, [this](Popup popup) { return isShown(popup); });
}

void ShopScene::menuCallback(int tag) {
    if (refused(EntryPoint::Menu)) return;
    press(*this, kMenuRows, tag);
}

void ShopScene::subCallback(int tag) {
    if (refused(EntryPoint::Sub)) return;
    press(*this, kSubRows, tag);
}

void ShopScene::buyMenuCallback(int tag) {
    if (refused(EntryPoint::Confirm)) return;
    if (tag == tagNo) {
        setShown(gp_buyConfirm, false);
        playShopSound(ShopSound::Close);
        return;
    }
    if (tag != tagYes) return;
    setShown(gp_buyConfirm, false);
    const auto row =
        std::ranges::find_if(kConfirmRows, [this](const ConfirmRow& r) { return r.applies(*this); });
    if (row == kConfirmRows.end()) return;
    row->confirm(*this);
    if (row->refreshAfter) fontChange();
}

void ShopScene::ClosemenuCallback(int tag) {
    if (refused(EntryPoint::Close)) return;
    playShopSound(ShopSound::Close);
    press(*this, kCloseRows, tag);
}

void ShopScene::onKeyPressed(gn::KeyCode /*key*/, gn::Event* /*event*/) {}

void ShopScene::onKeyReleased(gn::KeyCode key, gn::Event* /*event*/) {
    if (refused(EntryPoint::BackKey) || key != gn::KeyCode::Back) return;
    menuCallback(tagLeave);
    // The back key closes the cash shop as its button does, without the sound and leaving a
    // waiting purchase code for the next reader.
    if (isShown(Popup::CashShop)) hideCashShop();
}

void ShopScene::onExit() {
    // Purchase reports must not reach a shop that is going.
    if (gn::purchases().listener() == this) gn::purchases().removeListener();
    setKeyboardEnabled(false);
    gn::Director::shared().purgeCachedData();
    gn::Layer::onExit();
}

void ShopScene::leaveShop() {
    for (int counter = 1; counter <= kAchvCounters; ++counter)
        SaveData("ACHV_Num", gi_achvNum[static_cast<std::size_t>(counter - 1)], counter);
    goTo(Screen::Lobby);
    // Plays on the shop that is leaving; the switch happens at the engine's next scene change.
    playShopSound(ShopSound::Close);
}

void ShopScene::openCashShop() {
    setShown(gp_cashShop, true);
    playShopSound(ShopSound::Click);
    if (gp_rouletteMenu) gp_rouletteMenu->setEnabled(false);
}

void ShopScene::hideCashShop() {
    setShown(gp_cashShop, false);
    setShown(gp_packageFrame, false);
    if (gp_rouletteMenu) gp_rouletteMenu->setEnabled(true);
}

void ShopScene::closeCashShop() {
    if (!isShown(Popup::CashShop)) return;
    hideCashShop();
    if (gn::settings().getInt(kPurchaseMailboxKey, 0) != 0) CashBuyEnd();
}

void ShopScene::closeProfile() {
    setShown(gp_profilePopup, false);
}

gn::Node* ShopScene::shortageTarget(Shortage purchase) const {
    const auto row = std::ranges::find(kShortageTargets, purchase, &ShortageTarget::purchase);
    return row == kShortageTargets.end() ? nullptr : row->node(*this);
}

void ShopScene::shortageShake(Shortage purchase) {
    shortageShake(shortageTarget(purchase));
}

void ShopScene::shortageShake(gn::Node* node) {
    shakeRefused(node);
    playShopSound(ShopSound::Refused);
}

}  // namespace gravenook
