// Battle items and the slots: Buy (a battle item for gold after the confirmation, a limited set
// through the store behind the wait layer), the second slot's purchase, and Equip, which puts
// the chosen servant into the servant slot or the chosen item into an item slot. Each purchase
// checks the gold again at "yes" and is stored with its charge in one batch, so a kill never
// keeps the gold without the item or the item without the gold.
#include "platform/actions/Actions.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Sprite.h"
#include "platform/services/Analytics.h"
#include "platform/store/SettingsStore.h"
#include "shell/GameCenter.h"
#include "shell/GameServiceIds.h"
#include "shell/SaveStore.h"
#include "shop/ShopCashShop.h"
#include "shop/ShopEntries.h"
#include "shop/ShopItems.h"
#include "shop/ShopNodes.h"
#include "shop/ShopScene.h"
#include "shop/ShopSounds.h"

#include <cstddef>

namespace gravenook {
namespace {

constexpr const char* kScreen = "ShopScene";
constexpr int kSecondSlotPrice = 30'000;  // the gold must be above it
constexpr int kSecondSlotOpenIndex = 5;   // "DB_ItemSlot" 5: the second slot is bought
constexpr int kItemsBoughtCounter = 15;   // "ACHV_Num" 15
constexpr float kBuyButtonY = 342;        // Buy over Equip once the player holds the item

// An equipped icon starts above its place in the slot frame, transparent, and slides down into
// it as it fades in.
constexpr gn::Vec2 kIconStart{55, 155};
constexpr gn::Vec2 kIconSlide{0, -100};
constexpr float kIconSlideSeconds = 0.3f;
constexpr int kIconZ = 2;
constexpr float kServantIconScale = 0.6f;

gn::Sprite* slideIntoSlot(gn::Sprite* frame, gn::Sprite* icon, float scale) {
    icon->setPosition(kIconStart);
    icon->setOpacity(0);
    icon->setScale(scale);
    if (frame) frame->addChild(icon, kIconZ);
    icon->runAction(gn::Spawn::create(gn::MoveBy::create(kIconSlideSeconds, kIconSlide),
                                      gn::FadeIn::create(kIconSlideSeconds)));
    return icon;
}

}  // namespace

void ShopScene::buyCheck() {
    playShopSound(ShopSound::Click);
    const int entry = gi_choice_SubMenu;
    if (const StoreProduct* set = limitedSetProductOf(entry)) {
        setShown(gp_waitLayer, true);
        setShown(gp_waitLabel, true);
        // Touches come back at the end of the purchase wait.
        setTouchEnabled(false);
        purchaseWait(set->index);
        setShown(gp_buyMenu, false);
        return;
    }
    const ItemRow* item = battleItemRow(entry);
    if (!item) return;
    gi_itemPrice = itemPriceTable();
    if (gi_itemPrice[static_cast<std::size_t>(entry - 1)] <= LoadData("DB_GOLD", 0)) {
        gi_buyKind = buyNothing;
        setShown(gp_buyConfirm, true);
    } else {
        shortageShake(Shortage::Item);
    }
}

void ShopScene::equipPressed() {
    playShopSound(ShopSound::Click);
    SlotEquip();
}

void ShopScene::slotOpenCheck() {
    if (LoadData("DB_GOLD", 0) > kSecondSlotPrice) {
        gi_buyKind = buySlotOpen;
        setShown(gp_buyConfirm, true);
    } else {
        shortageShake(Shortage::SlotOpen);
    }
}

void ShopScene::slotOpenBuy() {
    setShown(gp_buyMenu, false);
    const int gold = LoadData("DB_GOLD", 0);
    // A slot bought already is not paid for again.
    if (gold <= kSecondSlotPrice || gi_slotOpen > 0) return;
    gi_buyKind = buyNothing;
    gi_slotOpen += 1;
    writeInOneBatch(gn::settings(), kScreen, [&] {
        SaveData("DB_GOLD", gold - kSecondSlotPrice, 0);
        SaveData("DB_ItemSlot", gi_slotOpen, kSecondSlotOpenIndex);
    });
    setShown(gp_slotLock, false);
    setShown(gp_slotOpenMenu, false);
    GameCenterAct(gameServiceIds::achvItemSlot, kUnlockAchievement);
}

void ShopScene::ItemBuy() {
    const int entry = gi_choice_SubMenu;
    const ItemRow* item = battleItemRow(entry);
    // The sets' prices in the table are display only: a set is never bought for gold.
    if (!item) return;
    const auto index = static_cast<std::size_t>(entry - 1);
    const int gold = LoadData("DB_GOLD", 0);
    gi_itemPrice = itemPriceTable();
    const int price = gi_itemPrice[index];
    if (price > gold) return;

    playShopSound(ShopSound::Click);
    int count = 0;
    writeInOneBatch(gn::settings(), kScreen, [&] {
        SaveData("DB_GOLD", gold - price, 0);
        count = saturatingAdd(LoadData("DB_ItemList", entry), 1);
        SaveData("DB_ItemList", count, entry);
        addAchvNum(kItemsBoughtCounter, 1);
    });

    hopInPlace(gp_itemCard[index].get(), gv_itemCardPlace[index]);
    gn::analytics().sendEvent("ItemBuy", std::string(item->analyticsName), "", 1);
    if (gp_buyMenu) gp_buyMenu->setPosition({gv_itemCardPlace[index].x, kBuyButtonY});
    setShown(gp_buyMenu, true);
    if (count > 0) setShown(gp_equipMenu, true);
    GameCenterAct(gameServiceIds::achvItemPurchase, kUnlockAchievement);
}

void ShopScene::SlotEquip() {
    if (gi_shopTab == kServantTab) {
        playShopSound(ShopSound::Click);
        // The entry minus its page: the servant of the card in column 2 to 4.
        const int entry = gi_choice_SubMenu;
        const int slot = entry - (entry + kShopColumns - 1) / kShopColumns;
        if (entry < 1 || slot < 1 || slot > kServantsWithCards || (entry - 1) % kShopColumns == 0) return;
        gi_unitSlot = slot;
        SaveData("DB_UnitSlot", slot, 0);
        SpriteremoveSprite(gp_unitSlotFrame.get(), gp_unitSlotIcon.get());
        gp_unitSlotIcon =
            slideIntoSlot(gp_unitSlotFrame.get(), unitIconSet(nullptr, slot), kServantIconScale);
        return;
    }
    if (gi_shopTab != kItemTab) return;

    const int entry = gi_choice_SubMenu;
    const ItemRow* item = battleItemRow(entry);
    // Equip shows only for an item the player holds; one the store says is gone stays out.
    if (!item || LoadData("DB_ItemList", entry) < 1) return;
    for (std::size_t slot = 0; slot < gi_itemSlot.size(); ++slot)
        gi_itemSlot[slot] = slotItem(LoadData("DB_ItemSlot", static_cast<int>(slot) + 1));
    playShopSound(ShopSound::Click);

    // Slot 1 while it is empty; else slot 2 when it is bought, else slot 1 again. A full slot
    // gives its item back to the list.
    std::size_t taken = 0;
    if (gi_itemSlot[0] != 0) taken = LoadData("DB_ItemSlot", kSecondSlotOpenIndex) > 0 ? 1 : 0;
    const int givenBack = gi_itemSlot[taken];
    gi_itemSlot[taken] = item->battleItem;

    int count = 0;
    writeInOneBatch(gn::settings(), kScreen, [&] {
        if (givenBack != 0) {
            const int back = entryOfBattleItem(givenBack);
            SaveData("DB_ItemList", saturatingAdd(LoadData("DB_ItemList", back), 1), back);
        }
        // After the give-back: the item the slot held already comes back and goes in again.
        count = LoadData("DB_ItemList", entry) - 1;
        SaveData("DB_ItemList", count, entry);
        for (std::size_t slot = 0; slot < gi_itemSlot.size(); ++slot)
            SaveData("DB_ItemSlot", gi_itemSlot[slot], static_cast<int>(slot) + 1);
    });

    gn::Sprite* frame = gp_itemSlotFrame[taken].get();
    SpriteremoveSprite(frame, gp_itemSlotIcon[taken].get());
    gp_itemSlotIcon[taken] = slideIntoSlot(frame, itemIconSet(nullptr, item->battleItem), 1.0f);
    setShown(gp_buyMenu, true);
    setShown(gp_equipMenu, count > 0);
    fontChange();
}

}  // namespace gravenook
