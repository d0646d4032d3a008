// The shop: one layer that is also the purchase service's listener, holding the whole shop as
// plain members. It sells the chosen hero's upgrades on its first tab, servants (roulettes,
// level-ups, ability levels, the servant slot) on its second, battle items, the item slots and
// two limited sets on its third, and diamond packs and gold exchanges in the cash shop over
// them. The shop keeps no model of the player's progress: every handler that changes something
// ends in fontChange, which re-reads the save store and rewrites what the open tab shows.
//
// Every member starts at its zero state here. The method groups below name the file that
// implements them; the other shop files read and write the members directly by name.
#pragma once

#include "data/ServantSlots.h"
#include "data/ServantStats.h"
#include "platform/base/Ref.h"
#include "platform/scene/Layer.h"
#include "platform/services/Purchases.h"
#include "shell/SettingsKeys.h"
#include "shell/TextureBatch.h"
#include "shop/ShopCashShop.h"
#include "shop/ShopRoulettes.h"
#include "shop/ShopTexts.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace gn {
class Label;
class Menu;
class ProgressTimer;
class Scene;
class SkeletonNode;
class Sprite;
class WebView;
}  // namespace gn

namespace gravenook {

class ShopScene : public gn::Layer, public gn::PurchaseListener, public ServantStatBlock {
public:
    // ---- the shop's counts
    static constexpr int kTabs = 3;                        // 1 upgrades, 2 servants, 3 items
    static constexpr int kCashShopTab = kShopCashShopTab;  // the item tab with the cash shop open
    static constexpr int kColumns = 4;                     // entry columns of every tab's page
    static constexpr int kMaxPages = 5;                    // the servant tab's; page dots
    static constexpr int kUpgrades = 8;
    static constexpr int kServants = kLastServantSlot;  // servant slots 1 to 15; 1 to 14 have a card
    static constexpr int kServantCards = 3;             // per servant page, in columns 2 to 4
    static constexpr int kItemEntries = 12;             // the two limited sets, then battle items 1 to 10
    static constexpr int kItemSlots = 2;
    static constexpr int kRoulettes = 3;
    static constexpr int kStarBadges = 9;  // three rows of three: one to three stars, four, five
    static constexpr int kDrawStars = 5;
    static constexpr int kCashColumns = 5;    // diamond packs over gold exchanges
    static constexpr int kAchvCounters = 18;  // "ACHV_Num" 1 to 18, cached while the shop is open

    // The tags of the frame's buttons (menuCallback).
    enum MenuTag : int {
        tagFirstPage = 0,
        tagPreviousPage = 1,
        tagNextPage = 2,
        tagLeave = 99,
        tagCashShop = 100,
        tagCloseVideo = 444,
    };
    // The tags of the detail and popup buttons (subCallback).
    enum SubTag : int {
        tagUpgrade = 1,
        tagBuy = 2,
        tagEquip = 3,
        tagLvUp = 4,
        tagRoulettePopup = 10,
        tagLifeUpgrade = 11,
        tagRoulette1 = 15,
        tagRoulette2 = 16,
        tagRoulette3 = 17,
        tagCloseRoulette = 18,
        tagProfile1 = 20,  // the profile of card 1 to 3 of the page
        tagProfile2 = 21,
        tagProfile3 = 22,
        tagVideo1 = 23,  // the video of card 1 to 3 of the page
        tagVideo2 = 24,
        tagVideo3 = 25,
        tagSlotOpen = 31,
    };
    // The confirmation's buttons (buyMenuCallback) and the popups' close buttons
    // (ClosemenuCallback).
    enum ConfirmTag : int { tagYes = 200, tagNo = 201 };
    enum CloseTag : int { tagCloseCashShop = 10, tagCloseProfile = 25 };

    // What a pending confirmation on the servant and item tabs is for (gi_buyKind).
    enum BuyKind : int {
        buyNothing = 0,
        buySlotOpen = 1,
        buyRoulette1 = 10,
        buyLife = 11,
        buyLvUp = 13,
        buyRoulette2 = 15,
        buyRoulette3 = 16,
    };

    // The popups and layers over the tabs whose visibility refuses input.
    enum class Popup { WaitLayer, CashShop, Profile, Confirmation, RouletteShow };
    // The shop's entry points, each refused while any of its popups is shown (ShopSceneFlow.cpp).
    enum class EntryPoint { Menu, Sub, Confirm, Close, ShopChange, SubMenuChange, Touches, BackKey };
    struct Precedence {
        EntryPoint entry;
        std::span<const Popup> refusedUnder;
    };

    // ---- ShopSceneSetup.cpp: creation, loading, the build's order, the store
    // A new scene whose only child is a fresh shop.
    static gn::Scene* createScene();
    // The new shop, autoreleased; null when the engine's layer initialisation fails.
    static ShopScene* create();
    // The four textures, asked for 0.1 s after the shop is made; the third to come in builds
    // the screen (with the four sheets and the text table), the fourth finds nothing to do.
    void loadImages(float elapsed);
    // The whole screen, once: the opening steps, the frame, the three tabs, the cash shop, the
    // wait layer and the confirmation, the detail buttons, then the tab the lobby asked for.
    void initStart();
    void SaveData(const std::string& name, int value, int index);
    [[nodiscard]] int LoadData(const std::string& name, int index);
    void GameCenterAct(const char* id, int amount);
    void GameCenterScore(const char* id, int value);
    // The servant table on the shop's own block: gf_unitAttack and the display figure
    // gf_unitAttackTime of servant number `servantNum` (1, 2, 3, 11 ... 43) at `level`.
    void loadServantData(int servantNum, int level);
    // Raises cached achievement counter `counter` (1 to 18) by `amount` and stores it at once,
    // so nothing a purchase counts is lost if the game is killed in the shop.
    void addAchvNum(int counter, int amount);

    // ---- ShopSceneText.cpp: the text table
    void TransiationString();
    // The text of a slot; the empty text for a slot outside the table (-1 from shopTextSlotOf).
    [[nodiscard]] const std::string& shopText(int slot) const;

    // ---- ShopSceneFrame.cpp: the frame every tab shares, the upgrade tab, the detail buttons
    void initFrame();
    void initUpgradeTab();
    void initDetailButtons();

    // ---- ShopSceneServantTab.cpp: the servant tab and what lies over it
    void initServantTab();     // the roulette popup, the servant layer and the servant slot
    void initServantPopups();  // the profile popup, the roulette's result nodes, the video view

    // ---- ShopSceneItemTab.cpp: the item tab, the cash shop, the wait layer, the confirmation
    void initItemTab();
    void initCashShop();
    void initWaitLayer();
    void initBuyConfirm();

    // ---- ShopSceneIcons.cpp: the slots' icons
    // A new sprite of "Shop03_ItemEquip%02d.png" with the battle item; `sprite` is not used.
    gn::Sprite* itemIconSet(gn::Sprite* sprite, int item);
    // A new sprite of "Shop02_Unit%02d.png" with the servant slot; `sprite` is not used.
    gn::Sprite* unitIconSet(gn::Sprite* sprite, int slot);
    // Removes `child` from `parent` with clean-up; nothing when `child` is null.
    void SpriteremoveSprite(gn::Sprite* parent, gn::Sprite* child);

    // ---- ShopLabels.cpp: the label refresh, one section per tab
    // Re-reads the store and rewrites the gold and diamonds and the open tab's labels. Only
    // after the build.
    void fontChange();
    void fontChangeUpgrades();  // ShopLabelsUpgrade.cpp
    void fontChangeServants();
    void fontChangeItems();

    // ---- ShopScenePages.cpp: tabs and pages
    // Tab 1, 2 or 3; 4 opens the item tab with the cash shop over it.
    void shopChange(int tab);
    // Shows the cards, names and marks of the open page of the open tab.
    void subMenuChange();
    // menuCallback's page moves: back to page 1 (tag 0), the arrows (tags 1 and 2).
    void firstPage();
    void turnPage(int step);
    // The star badges of the open servant page.
    void showPageStars();

    // ---- ShopSceneFlow.cpp: the handlers, the popups' precedence, leaving
    // One row of a button handler's dispatch: a tag and what a press does (a tag of no row does
    // nothing).
    struct HandlerRow {
        int tag;
        void (*press)(ShopScene& shop, int tag);
    };
    // One row of what "yes" confirms: the first row whose test holds acts, then the labels are
    // refreshed unless the row refreshes them itself.
    struct ConfirmRow {
        bool (*applies)(const ShopScene& shop);
        void (*confirm)(ShopScene& shop);
        bool refreshAfter;
    };
    // The purchases that shake something when the player cannot pay.
    enum class Shortage { Upgrade, Item, SlotOpen, LvUp, Life, Roulette1, Roulette2, Roulette3 };
    void menuCallback(int tag);
    void subCallback(int tag);
    void buyMenuCallback(int tag);
    void ClosemenuCallback(int tag);
    [[nodiscard]] static std::span<const HandlerRow> menuRows();
    [[nodiscard]] static std::span<const HandlerRow> subRows();
    [[nodiscard]] static std::span<const HandlerRow> closeRows();
    [[nodiscard]] static std::span<const ConfirmRow> confirmRows();
    void onKeyPressed(gn::KeyCode key, gn::Event* event) override;
    void onKeyReleased(gn::KeyCode key, gn::Event* event) override;
    // Stops listening to the purchase service, turns the keys off and purges the engine's
    // cached data.
    void onExit() override;
    // Writes every cached counter and goes back to the lobby.
    void leaveShop();
    void openCashShop();
    // The cash shop's close button: the cash shop hidden, and a purchase code that is waiting
    // granted.
    void closeCashShop();
    // The cash shop hidden as its close button hides it, without a grant.
    void hideCashShop();
    void closeProfile();
    // The lack-of-money feedback: three relative moves that end where the node started, and
    // "IE15.wav".
    void shortageShake(gn::Node* node);
    void shortageShake(Shortage purchase);
    // The node a shortage of that purchase shakes; null when there is none (nothing chosen).
    [[nodiscard]] gn::Node* shortageTarget(Shortage purchase) const;
    [[nodiscard]] bool isShown(Popup popup) const;
    // Whether `entry` must ignore its input now (the popup precedence).
    [[nodiscard]] bool refused(EntryPoint entry) const;
    [[nodiscard]] static std::span<const Precedence> precedence();

    // ---- ShopSceneTouches.cpp: touches on the plain sprites (tab switch, columns, slots, the
    // cash shop's packs)
    void onTouchesBegan(const std::vector<gn::Touch*>& touches, gn::Event* event) override;
    void onTouchesMoved(const std::vector<gn::Touch*>& touches, gn::Event* event) override;
    void onTouchesEnded(const std::vector<gn::Touch*>& touches, gn::Event* event) override;
    // What a touch at `location` meets on the open cash shop, in the order it acts: column by
    // column the pack (the event ends there) before the exchange (the test goes on).
    struct CashShopHit {
        bool pack;   // else the gold exchange
        int column;  // 0 to 4
    };
    [[nodiscard]] std::vector<CashShopHit> cashShopHits(gn::Vec2 location) const;

    // ---- ShopSceneUpgrades.cpp: hero upgrades
    void upgradeCheck();  // the Upgrade button
    void UpgradeBuy();    // "yes" on the upgrade tab
    // ---- ShopSceneItems.cpp: items and slots
    void buyCheck();       // the Buy button
    void equipPressed();   // the Equip button, on the servant and the item tab
    void slotOpenCheck();  // the second slot's open button
    void slotOpenBuy();    // "yes" on the item tab after the open button
    void ItemBuy();        // "yes" on the item tab after Buy
    void SlotEquip();
    // ---- ShopSceneRoulette.cpp: the servant roulette
    void openRoulettePopup();
    void chooseRoulette(int roulette);  // 1 to 3
    void closeRoulettePopup();
    void roulettePay();  // "yes" on a roulette: the payment and the show
    // The draw of roulette `row` and all it changes in the store, kept in servantDraw for the
    // show; inside the payment's batch.
    void storeDraw(const RouletteRow& row);
    void UnitBuy();
    void UnitBuyEnd();
    // ---- ShopSceneServantLevels.cpp: servant level-ups and ability levels
    void lvUpCheck();
    void lvUpBuy();
    void lifeCheck();
    void lifeBuy();
    // ---- ShopSceneProfiles.cpp: the servants' profiles and videos
    void openProfile(int card);  // 1 to 3
    void openVideo(int card);
    void closeVideo();
    // ---- ShopSceneExchange.cpp: gold for diamonds in the cash shop
    void exchangeBuy();
    void chooseExchange(int exchange);  // a touch on exchange 1 to 5

    // ---- ShopScenePurchases.cpp: store purchases and the purchase listener
    // Asks the purchase service for the product of `index` (0 to 4 the packs, 10 set B, 20 set A).
    void CashBuy(int index);
    // Grants what the purchase mailbox holds and ends the purchase wait.
    void CashBuyEnd();
    // The purchase start on the wait layer: a pause, CashBuy, the wait, CashBuyEnd.
    void purchaseWait(int index);
    void buyPack(int pack);  // a touch on pack 0 to 4
    void onInitialized(bool ok) override;
    void onSuccess(const gn::Product& product) override;
    void onFailure(const gn::Product& product, const std::string& message) override;
    void onCanceled(const gn::Product& product) override;
    void onRestored(const gn::Product& product) override;
    void onProductRequestSuccess(const std::vector<gn::Product>& products) override;
    void onProductRequestFailure(const std::string& message) override;
    void onRestoreComplete(bool ok, const std::string& message) override;

    ShopScene();

    // ---- loading and texts
    TextureBatch textureBatch;  // the shop's four textures, built at the third completion
    int gi_fontIndex = 0;       // into fontList for every translated label
    int gi_languageCode = 0;    // 1 English, 2 Korean, 3 Japanese: money marks, prices, videos
    std::array<std::string, kShopTextSlots> gs_text;

    // ---- the player, as the shop read it
    bool gb_signIn = false;    // signed in to the game services, taken once when the shop is made
    int gi_Wday = 0;           // today's daily-mission set, 1 or 2
    int gi_choiceValtrix = 0;  // the chosen hero 1 to 6, whose "DB_Upgrade" keys the shop uses
    std::array<int, kItemEntries> gi_itemPrice{};  // by item entry - 1
    std::array<int, kAchvCounters> gi_achvNum{};   // "ACHV_Num" 1 to 18 at index - 1
    int gi_gold = 0;                               // "DB_GOLD" as the last refresh read it
    int gi_cash = 0;                               // "DB_CASH" as the last refresh read it
    std::array<int, kUpgrades> gi_upgrade{};       // the chosen hero's upgrade levels, last read
    std::array<int, kServants> gi_unitLvCache{};   // servant levels, last read (0 not owned)
    std::array<int, kServants> gi_unitExpCache{};  // servant experience, last read
    std::array<int, kServants> gi_unitLife{};      // servant ability levels, last read
    std::array<int, kItemEntries> gi_itemCount{};  // "DB_ItemList" 1 to 12, last read
    std::array<int, kRoulettes> gi_ticket{};       // "DB_Gotcha" 0 to 2
    int gi_unitSlot = 0;                           // "DB_UnitSlot": the equipped servant, 0 none
    std::array<int, kItemSlots> gi_itemSlot{};     // the battle item in each slot, 0 empty
    int gi_slotOpen = 0;                           // "DB_ItemSlot" 5: above 0 once slot 2 is bought
    int gi_profileGold = 0;                        // "DB_Profile" 9, the lifetime gold

    // ---- the screen's state
    int gi_shopTab = 0;           // the open tab 1 to 3
    int gi_SubMenu = 0;           // its page, from 1
    int gi_choice_SubMenu = 0;    // the chosen entry, column + 4 x (page - 1); 0 none
    int gi_buyKind = buyNothing;  // what a pending confirmation is for
    int gi_exchangeNum = 0;       // the chosen gold exchange 1 to 5
    // The store product under way, by its index for CashBuy; none until one is started.
    int gi_cashBuyNum = kNoStoreProduct;

    // ---- the frame
    gn::RefPtr<gn::Sprite> gp_tabChange;                         // the animated tab switch
    std::array<gn::RefPtr<gn::Sprite>, kTabs> gp_tabTitle;       // the lit tab marks
    std::array<gn::RefPtr<gn::Sprite>, kMaxPages> gp_pageDot;    // page dots
    std::array<gn::RefPtr<gn::Sprite>, kMaxPages> gp_pageDotOn;  // lit page dots
    gn::RefPtr<gn::Label> gp_goldLabel;
    gn::RefPtr<gn::Label> gp_cashLabel;
    std::array<gn::RefPtr<gn::Sprite>, kColumns> gp_entryFrame;  // the column frames: touch targets
    std::array<gn::RefPtr<gn::Sprite>, kColumns> gp_goldMark;    // price marks: gold ...
    std::array<gn::RefPtr<gn::Sprite>, kColumns> gp_moneyMark;   // ... or money, by language
    gn::RefPtr<gn::Sprite> gp_entrySelect;                       // over the chosen column
    gn::RefPtr<gn::Menu> gp_upgradeMenu;                         // the four detail buttons
    gn::RefPtr<gn::Menu> gp_buyMenu;
    gn::RefPtr<gn::Menu> gp_equipMenu;
    gn::RefPtr<gn::Menu> gp_lvUpMenu;

    // ---- upgrade tab
    gn::RefPtr<gn::Layer> gp_upgradeTab;
    gn::RefPtr<gn::Label> gp_upgradeHint;  // the chosen hero's heading, while nothing is chosen
    // The chosen upgrade's detail: [0] description, [1] name, [2] effect now, [3] effect next,
    // the last two either side of the arrow gp_upgradeDetail.
    std::array<gn::RefPtr<gn::Label>, 4> gp_upgradeText;
    gn::RefPtr<gn::Sprite> gp_upgradeDetail;
    std::array<gn::RefPtr<gn::Label>, kColumns> gp_upgradeName;
    std::array<gn::RefPtr<gn::Sprite>, kUpgrades> gp_entryCard;  // the upgrade cards
    std::array<gn::Vec2, kUpgrades> gv_entryCardPlace{};         // where each card rests
    std::array<gn::RefPtr<gn::Label>, kColumns> gp_upgradeLvLabel;
    std::array<gn::RefPtr<gn::Label>, kColumns> gp_upgradePriceLabel;

    // ---- servant tab
    gn::RefPtr<gn::Layer> gp_servantTab;
    gn::RefPtr<gn::Layer> gp_roulettePopup;                          // the roulette choice
    std::array<gn::RefPtr<gn::Menu>, kRoulettes> gp_rouletteButton;  // its three roulettes
    std::array<gn::RefPtr<gn::Sprite>, kRoulettes> gp_ticketBadge;
    std::array<gn::RefPtr<gn::Label>, kRoulettes> gp_ticketLabel;
    gn::RefPtr<gn::Label> gp_unitHint;     // the tab's heading
    gn::RefPtr<gn::Label> gp_unitInfo;     // the chosen servant's line
    gn::RefPtr<gn::Menu> gp_rouletteMenu;  // opens the roulette choice; off under the cash shop
    std::array<gn::RefPtr<gn::Sprite>, kStarBadges> gp_star;
    gn::RefPtr<gn::Label> gp_unitCaption;  // over the roulette's column
    std::array<gn::RefPtr<gn::Label>, kServantCards> gp_unitName;
    std::array<gn::RefPtr<gn::Sprite>, kServants> gp_unitCard;
    std::array<gn::RefPtr<gn::Sprite>, kServantCards> gp_unitExpBar;
    std::array<gn::RefPtr<gn::ProgressTimer>, kServantCards> gp_unitExpGauge;
    gn::RefPtr<gn::Sprite> gp_lifeBlank;  // the ability panel's plate
    gn::RefPtr<gn::Menu> gp_lifeMenu;     // raises the ability level
    gn::RefPtr<gn::Sprite> gp_lifeLock;
    gn::RefPtr<gn::Label> gp_unitDetail;  // the chosen servant's description
    gn::RefPtr<gn::Label> gp_lifeTitle;
    gn::RefPtr<gn::Label> gp_lifeText;
    std::array<gn::RefPtr<gn::Label>, 2> gp_lifeStat;   // ability level now and next
    std::array<gn::RefPtr<gn::Label>, 2> gp_lifeValue;  // what it gives now and next
    gn::RefPtr<gn::Label> gp_lifePrice;
    gn::RefPtr<gn::Sprite> gp_unitSlotFrame;
    gn::RefPtr<gn::Sprite> gp_unitSlotIcon;  // null while the slot is empty
    std::array<gn::RefPtr<gn::Label>, kServantCards> gp_lvUpCostLabel;
    std::array<gn::RefPtr<gn::Sprite>, kServantCards> gp_lvUpCostIcon;
    std::array<gn::RefPtr<gn::Label>, kServantCards> gp_unitLvLabel;

    // ---- the servant's profile, the roulette show, the video
    gn::RefPtr<gn::Sprite> gp_profilePopup;
    gn::RefPtr<gn::Label> gp_profileName;
    gn::RefPtr<gn::Label> gp_profileAttack;
    gn::RefPtr<gn::Label> gp_profileSpeed;
    gn::RefPtr<gn::Label> gp_profileStatus;
    gn::RefPtr<gn::SkeletonNode> gp_roulette;  // the show; holds the drawn servant's card
    gn::RefPtr<gn::Sprite> gp_drawIcon;        // made for each draw
    std::array<gn::RefPtr<gn::Sprite>, kDrawStars> gp_drawStar;
    gn::RefPtr<gn::Sprite> gp_drawExpBar;
    gn::RefPtr<gn::ProgressTimer> gp_drawExpGauge;
    gn::RefPtr<gn::Sprite> gp_lvUpMark;   // transparent until faded in
    gn::RefPtr<gn::Sprite> gp_newMark;    // transparent until faded in
    gn::RefPtr<gn::Label> gp_lvMaxLabel;  // the refund message, transparent until faded in
    ServantDraw servantDraw;              // paid and stored, shown by the show's UnitBuy
    gn::RefPtr<gn::WebView> gp_videoView;

    // ---- item tab
    gn::RefPtr<gn::Layer> gp_itemTab;
    gn::RefPtr<gn::Label> gp_itemHint;  // the tab's heading
    gn::RefPtr<gn::Label> gp_itemInfo;  // the chosen item's line
    std::array<gn::RefPtr<gn::Label>, kColumns> gp_itemName;
    std::array<gn::RefPtr<gn::Sprite>, kItemEntries> gp_itemCard;
    std::array<gn::Vec2, kItemEntries> gv_itemCardPlace{};  // where each card rests
    std::array<gn::RefPtr<gn::Sprite>, kItemSlots> gp_itemSlotFrame;
    gn::RefPtr<gn::Sprite> gp_slotLock;                              // over slot 2 until it is bought
    gn::RefPtr<gn::Menu> gp_slotOpenMenu;                            // made only while slot 2 is not bought
    std::array<gn::RefPtr<gn::Sprite>, kItemSlots> gp_itemSlotIcon;  // null while empty
    gn::RefPtr<gn::Label> gp_itemDetail;                             // the chosen item's description
    std::array<gn::RefPtr<gn::Label>, kColumns> gp_itemOwnLabel;
    std::array<gn::RefPtr<gn::Label>, kColumns> gp_itemPriceLabel;

    // ---- cash shop, wait layer, confirmation
    gn::RefPtr<gn::Layer> gp_cashShop;
    std::array<gn::RefPtr<gn::Sprite>, kCashColumns> gp_diamondPackage;  // packs: touch targets
    std::array<gn::RefPtr<gn::Sprite>, kCashColumns> gp_soulPackage;     // gold exchanges
    std::array<gn::Vec2, kCashColumns> gv_soulPackagePlace{};            // where each exchange rests
    gn::RefPtr<gn::Sprite> gp_packageFrame;                              // over the chosen pack or exchange
    gn::RefPtr<gn::Sprite> gp_waitLayer;  // over everything while a store purchase waits
    gn::RefPtr<gn::Label> gp_waitLabel;
    gn::RefPtr<gn::Layer> gp_buyConfirm;

protected:
    ~ShopScene() override;
    bool init();
};

}  // namespace gravenook
