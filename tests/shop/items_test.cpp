// Battle items and the slots: "Buy" for each item with the gold at its price and one below, and
// "yes" after the gold went down since; a limited set's purchase start behind the wait layer; the
// second slot at its bound and one above, "yes" after the gold went down and "no" followed by an
// item bought; and Equip in every branch of the item slots and for the servants of every page.
#include "ShopTestSupport.h"
#include "shell/GameServiceIds.h"
#include "shop/ShopEntries.h"
#include "shop/ShopItems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace gravenook::test {
namespace {

using S = ShopScene;
using Call = gn::RecordingGameServices::Call;

// Fixture for the item tab's buying and equipping. The tests put gold, counts and slots into the
// store, enter the shop, and call the button callbacks directly with a tag instead of sending
// touches. They then compare three things that must agree: the stored values, the scene's cached
// fields, and the visible nodes with their running actions.
class ShopItemsTest : public ShopTest {
protected:
    // The item tab with entry `entry` chosen on its page.
    ShopScene* choose(ShopScene* s, int entry) {
        // Entries count from 1 across the pages, so with four cards to a page entry 7 gives 6 / 4
        // + 1 = page 2. The page and the choice are both set before the refresh, which draws the
        // labels from them.
        s->gi_SubMenu = (entry - 1) / kShopColumns + 1;
        s->gi_choice_SubMenu = entry;
        s->fontChange();
        // Drops the sounds of entering the shop, so that the effect counts in a test start from
        // the chosen card.
        audio->clearCalls();
        return s;
    }
    bool unlocked(const char* id) const {
        // Exactly one matching call is required, so an achievement reported twice fails just like
        // one that is missing.
        return std::ranges::count(gameServices->calls(), Call{Call::Kind::Unlock, id, 0}) == 1;
    }
    // A node that was never created counts as hidden, which lets one check cover both states.
    static bool shown(const gn::Node* node) { return node && node->isVisible(); }
    // The column repeats on each page: entry 7 has (7 - 1) % 4 = 2, so x is 281 + 2 * 192 = 665,
    // the same as for entry 3.
    static float cardX(int entry) { return 281.0f + 192.0f * static_cast<float>((entry - 1) % 4); }
    static std::string frameName(const char* pattern, int number) {
        char name[64];
        std::snprintf(name, sizeof name, pattern, number);
        return name;
    }
};

// Entries 1 and 2 are left out because they are limited sets, which go through a store purchase
// and not through gold.
TEST_F(ShopItemsTest, BuyEachItemWithTheGoldAtItsPriceAndOneBelow) {
    for (int entry = 3; entry <= 12; ++entry) {
        const ItemRow& row = kItemRows[static_cast<std::size_t>(entry - 1)];
        for (const bool enough : {true, false}) {
            SCOPED_TRACE(std::to_string(entry) + (enough ? " at its price" : " one below"));
            // Gold equal to the price is enough for an item. For entry 9 at 500 the two passes
            // hold 500 and 499.
            const int gold = enough ? row.price : row.price - 1;
            save("DB_GOLD", gold);
            // The count and the counter start above zero, so that adding one (4 to 5, 20 to 21)
            // can be told from simply storing 1.
            save("DB_ItemList", 4, entry);
            save("ACHV_Num", 20, 15);
            ShopScene* s = choose(enterShop(kItemTab), entry);
            // The recorded events are compared by growth, so those of earlier passes do not
            // disturb the check.
            const std::size_t eventsBefore = analytics->events().size();
            // Buy only checks the gold and opens the confirmation; nothing is paid until "yes". A
            // refusal plays IE15.wav and shakes the card instead.
            s->subCallback(S::tagBuy);
            EXPECT_EQ(effectCount("IE01.wav"), 1);
            EXPECT_EQ(shown(s->gp_buyConfirm.get()), enough);
            EXPECT_EQ(effectCount("IE15.wav"), enough ? 0 : 1);
            EXPECT_EQ(s->gp_itemCard[static_cast<std::size_t>(entry - 1)]->getNumberOfRunningActions(),
                      enough ? 0u : 1u)
                << "the card shakes";
            // A refused purchase ends here, with the gold untouched and no confirmation to answer.
            if (!enough) {
                EXPECT_EQ(load("DB_GOLD"), gold);
                continue;
            }
            // "Yes" pays and grants in one step: the gold falls to 0, the item's count and
            // achievement counter 15 each go up by one, and the labels are refreshed.
            s->buyMenuCallback(S::tagYes);
            EXPECT_EQ(load("DB_GOLD"), 0);
            EXPECT_EQ(load("DB_ItemList", entry), 5);
            EXPECT_EQ(load("ACHV_Num", 15), 21);
            // The cached counters are indexed from 0, so stored counter 15 is element 14. Both
            // must move together, or a later save of the cached value would undo the stored one.
            EXPECT_EQ(s->gi_achvNum[14], 21);
            EXPECT_EQ(s->gi_itemCount[static_cast<std::size_t>(entry - 1)], 5) << "refreshed";
            EXPECT_EQ(effectCount("IE14.wav"), 1);
            ASSERT_EQ(analytics->events().size(), eventsBefore + 1);
            EXPECT_EQ(analytics->events().back(),
                      (gn::RecordingAnalytics::Event{"ItemBuy", std::string(row.analyticsName), "", 1}));
            EXPECT_TRUE(shown(s->gp_buyMenu.get()));
            // The Buy button comes back over the bought card's own column, so the same item can be
            // bought again at once.
            EXPECT_EQ(s->gp_buyMenu->getPosition(), gn::Vec2(cardX(entry), 342));
            EXPECT_TRUE(shown(s->gp_equipMenu.get()));
            EXPECT_GT(s->gp_itemCard[static_cast<std::size_t>(entry - 1)]->getNumberOfRunningActions(), 0u)
                << "the card hops";
        }
    }
}

// The purchase itself does not depend on being signed in; only the achievement call does. The
// second half changes the gold while the confirmation is open.
TEST_F(ShopItemsTest, TheItemAchievementOnlyWhenSignedInAndNothingBoughtWhenTheGoldWentDown) {
    for (const bool signedIn : {true, false}) {
        SCOPED_TRACE(signedIn);
        gameServices->setSignedInAnswer(signedIn);
        // Without this, the unlock of an earlier pass would still be in the record and would break
        // the exact count of one.
        gameServices->clearCalls();
        // Exactly the price of entry 10, so each pass can pay for a single piece.
        save("DB_GOLD", 800);
        save("DB_ItemList", 0, 10);
        ShopScene* s = choose(enterShop(kItemTab), 10);
        s->subCallback(S::tagBuy);
        s->buyMenuCallback(S::tagYes);
        EXPECT_EQ(unlocked(gameServiceIds::achvItemPurchase), signedIn);
        EXPECT_EQ(load("DB_ItemList", 10), 1);
    }
    // Gold spent elsewhere between the check and "yes": nothing is bought or counted.
    save("DB_GOLD", 500);
    save("ACHV_Num", 0, 15);
    ShopScene* s = choose(enterShop(kItemTab), 9);
    s->subCallback(S::tagBuy);
    // Written straight to the store after Buy has passed its check. "Yes" therefore has to look at
    // the gold again: 499 is below 500, and trusting the first check would leave -1.
    save("DB_GOLD", 499);
    const std::size_t eventsBefore = analytics->events().size();
    s->buyMenuCallback(S::tagYes);
    EXPECT_EQ(load("DB_GOLD"), 499);
    EXPECT_EQ(load("DB_ItemList", 9), 0);
    EXPECT_EQ(load("ACHV_Num", 15), 0);
    EXPECT_EQ(analytics->events().size(), eventsBefore);
    // The confirmation closes even though nothing was bought.
    EXPECT_FALSE(shown(s->gp_buyConfirm.get()));
}

// Each new hop interrupts the one before. If a hop took the card's current position as its base,
// every interruption would leave the card a little further off.
TEST_F(ShopItemsTest, ItemsBoughtInQuickSuccessionHopTheCardFromItsRestingPlace) {
    save("DB_GOLD", 2'000);
    ShopScene* s = choose(enterShop(kItemTab), 7);
    gn::Sprite* card = s->gp_itemCard[6].get();
    // Taken before the first purchase, while the card is still at rest.
    const gn::Vec2 rest = card->getPosition();
    for (int i = 0; i < 3; ++i) {
        s->subCallback(S::tagBuy);
        s->buyMenuCallback(S::tagYes);
        engine.advanceSeconds(0.1);  // cut short by the next
    }
    // Long enough for the last hop to finish. Three pieces at 200 each also stay well within the
    // 2000 gold.
    engine.advanceSeconds(0.6);
    EXPECT_EQ(card->getPosition(), rest);
    EXPECT_EQ(load("DB_ItemList", 7), 3);
}

// A set's Buy skips the gold confirmation. It shows the wait layer, turns touch off, starts the
// store purchase after a short delay, and later takes the layer away and turns touch on again.
TEST_F(ShopItemsTest, ASetsBuyStartsItsStorePurchaseBehindTheWaitLayer) {
    struct Case {
        int entry;
        const char* product;
    };
    // The product names run against the entry order: entry 1 is "item_b" and entry 2 is "item_a".
    for (const Case& c : {Case{1, "item_b"}, Case{2, "item_a"}}) {
        SCOPED_TRACE(c.product);
        // More than enough gold, so a set wrongly sold for gold would show up in the balance
        // checked at the end.
        save("DB_GOLD", 100'000);
        ShopScene* s = choose(enterShop(kItemTab), c.entry);
        const std::size_t callsBefore = purchases->calls().size();
        // Shown by hand first, so that finding it hidden afterwards is the work of the Buy
        // callback.
        s->gp_buyMenu->setVisible(true);
        s->subCallback(S::tagBuy);
        EXPECT_EQ(effectCount("IE01.wav"), 1);
        EXPECT_TRUE(shown(s->gp_waitLayer.get()));
        EXPECT_TRUE(shown(s->gp_waitLabel.get()));
        // With touch off, a second tap cannot start another purchase during the wait.
        EXPECT_FALSE(s->isTouchEnabled());
        EXPECT_FALSE(shown(s->gp_buyMenu.get()));
        EXPECT_FALSE(shown(s->gp_buyConfirm.get())) << "no confirmation for a store purchase";
        // The steps add up from the tap: no purchase at 0.4 s, one at 0.6 s, the layer still up at
        // 2.4 s and gone at 2.6 s. Changing either delay means changing these steps.
        engine.advanceSeconds(0.4);
        EXPECT_EQ(purchases->calls().size(), callsBefore) << "not yet";
        engine.advanceSeconds(0.2);
        ASSERT_EQ(purchases->calls().size(), callsBefore + 1);
        EXPECT_EQ(purchases->calls().back().productId, c.product);
        EXPECT_TRUE(engine.logged("Dia In"));
        EXPECT_TRUE(engine.logged(std::string("Dia In ") + c.product));
        engine.advanceSeconds(1.8);
        EXPECT_TRUE(shown(s->gp_waitLayer.get())) << "the wait lasts 2.5 s";
        engine.advanceSeconds(0.2);
        EXPECT_FALSE(shown(s->gp_waitLayer.get()));
        EXPECT_FALSE(shown(s->gp_waitLabel.get()));
        EXPECT_TRUE(s->isTouchEnabled());
        EXPECT_EQ(load("DB_GOLD"), 100'000) << "never bought for gold";
        EXPECT_EQ(load("DB_ItemList", c.entry), 0) << "nothing reported, nothing granted";
    }
}

// Unlike an item, the second slot needs more gold than it costs: exactly 30000 is refused, while
// 30001 opens it and leaves 1.
TEST_F(ShopItemsTest, TheSecondSlotAtItsBoundAndOneAbove) {
    struct Case {
        int gold;
        bool opens;
    };
    for (const Case& c : {Case{30'000, false}, Case{30'001, true}}) {
        SCOPED_TRACE(c.gold);
        gameServices->setSignedInAnswer(true);
        gameServices->clearCalls();
        save("DB_GOLD", c.gold);
        ShopScene* s = freshShop(kItemTab);
        s->subCallback(S::tagSlotOpen);
        EXPECT_EQ(effectCount("IE01.wav"), 0) << "no click of its own";
        EXPECT_EQ(shown(s->gp_buyConfirm.get()), c.opens);
        EXPECT_EQ(effectCount("IE15.wav"), c.opens ? 0 : 1);
        EXPECT_EQ(s->gp_slotOpenMenu->getNumberOfRunningActions(), c.opens ? 0u : 1u);
        if (!c.opens) continue;
        // Made visible so that the check below proves "yes" hides it.
        s->gp_buyMenu->setVisible(true);
        s->buyMenuCallback(S::tagYes);
        EXPECT_EQ(effectCount("IE14.wav"), 1);
        EXPECT_EQ(load("DB_GOLD"), 1);
        // Key 5 of DB_ItemSlot is the flag for the open second slot; keys 1 and 2 hold the items
        // in the slots.
        EXPECT_EQ(load("DB_ItemSlot", 5), 1);
        EXPECT_EQ(s->gi_slotOpen, 1);
        EXPECT_EQ(s->gi_buyKind, S::buyNothing);
        EXPECT_FALSE(shown(s->gp_slotLock.get()));
        EXPECT_FALSE(shown(s->gp_slotOpenMenu.get()));
        EXPECT_FALSE(shown(s->gp_buyMenu.get()));
        EXPECT_TRUE(unlocked(gameServiceIds::achvItemSlot));
    }
}

TEST_F(ShopItemsTest, TheSecondSlotsYesAfterTheGoldWentDownAndNoThenAnItem) {
    save("DB_GOLD", 40'000);
    ShopScene* s = freshShop(kItemTab);
    s->subCallback(S::tagSlotOpen);
    // Exactly the bound, which is no longer enough, so "yes" must test the gold again and leave
    // the lock in place.
    save("DB_GOLD", 30'000);
    s->gp_buyMenu->setVisible(true);
    s->buyMenuCallback(S::tagYes);
    EXPECT_EQ(load("DB_GOLD"), 30'000);
    EXPECT_EQ(load("DB_ItemSlot", 5), 0);
    EXPECT_TRUE(shown(s->gp_slotLock.get()));
    EXPECT_FALSE(shown(s->gp_buyMenu.get())) << "Buy is hidden all the same";

    // "No" on the slot, then an item: the item is bought, not the slot.
    save("DB_GOLD", 40'000);
    s->subCallback(S::tagSlotOpen);
    // gi_buyKind tells "yes" what is being paid for, since the slot and the items share one
    // confirmation.
    EXPECT_EQ(s->gi_buyKind, S::buySlotOpen);
    s->buyMenuCallback(S::tagNo);
    choose(s, 4);
    s->subCallback(S::tagBuy);
    // The item's Buy must leave no slot purchase pending. Otherwise "yes" would take 30000 for the
    // slot instead of 500 for the item.
    EXPECT_EQ(s->gi_buyKind, S::buyNothing);
    s->buyMenuCallback(S::tagYes);
    EXPECT_EQ(load("DB_GOLD"), 39'500);
    EXPECT_EQ(load("DB_ItemList", 4), 1);
    EXPECT_EQ(load("DB_ItemSlot", 5), 0);
}

// An item goes into slot 1 if that is empty, otherwise into slot 2 if it is open, otherwise over
// the item in slot 1. Whatever it replaces goes back to the player's counts.
TEST_F(ShopItemsTest, EquipInEveryBranchOfTheItemSlots) {
    struct Case {
        const char* what;
        std::array<int, 2> slots;  // battle items in the slots before
        bool secondSlot;
        int entry, count;               // the chosen entry and how many the player holds
        std::array<int, 2> after;       // the slots after
        std::size_t taken;              // the slot whose icon is new
        int givenBackEntry, givenBack;  // the entry that came back and its count after (0: none)
        int countAfter;
    };
    // Slots hold battle item numbers, which are the entry less 2: entry 3 is stored as 1 and entry
    // 12 as 10. In "second slot open and full", entry 3 replaces item 7 in slot 2, so entry 9 gets
    // one piece back and entry 3 drops from 2 to 1.
    const Case cases[] = {
        {"slot 1 empty", {0, 0}, false, 3, 2, {1, 0}, 0, 0, 0, 1},
        {"slot 1 empty, slot 2 full", {0, 4}, true, 5, 1, {3, 4}, 0, 0, 0, 0},
        {"second slot open and empty", {5, 0}, true, 3, 2, {5, 1}, 1, 0, 0, 1},
        {"second slot open and full", {5, 7}, true, 3, 2, {5, 1}, 1, 9, 1, 1},
        {"one slot only and full", {5, 0}, false, 3, 2, {1, 0}, 0, 7, 1, 1},
        {"the item the slot holds already", {1, 0}, false, 3, 1, {1, 0}, 0, 3, 1, 1},
        {"the last piece over another item", {5, 0}, false, 12, 1, {10, 0}, 0, 7, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The store carries over between the cases, so all counts are cleared first. The chosen
        // entry's count has to be written after this loop.
        for (int e = 3; e <= 12; ++e) save("DB_ItemList", 0, e);
        save("DB_ItemSlot", c.slots[0], 1);
        save("DB_ItemSlot", c.slots[1], 2);
        save("DB_ItemSlot", c.secondSlot ? 1 : 0, 5);
        save("DB_ItemList", c.count, c.entry);
        ShopScene* s = choose(enterShop(kItemTab), c.entry);
        // Holding a reference keeps the replaced icon alive, so its parent can still be asked for
        // and the new icon cannot reuse its address.
        const gn::RefPtr<gn::Sprite> oldIcon = s->gp_itemSlotIcon[c.taken];
        gn::Sprite* otherIcon = s->gp_itemSlotIcon[1 - c.taken].get();
        engine.clearLog();
        s->subCallback(S::tagEquip);
        EXPECT_EQ(effectCount("IE01.wav"), 2) << "the button's and the equip's";
        EXPECT_EQ(load("DB_ItemSlot", 1), c.after[0]);
        EXPECT_EQ(load("DB_ItemSlot", 2), c.after[1]);
        EXPECT_EQ((std::array<int, 2>{s->gi_itemSlot[0], s->gi_itemSlot[1]}), c.after);
        EXPECT_EQ(load("DB_ItemList", c.entry), c.countAfter);
        // When the slot already holds the chosen item, one piece leaves and one returns (1 to 0 to
        // 1). That sum is countAfter, checked above, so the returned entry is not checked again.
        if (c.givenBackEntry != 0 && c.givenBackEntry != c.entry) {
            EXPECT_EQ(load("DB_ItemList", c.givenBackEntry), c.givenBack);
        }
        EXPECT_TRUE(shown(s->gp_buyMenu.get()));
        // Equip stays available only while a piece is left to put in.
        EXPECT_EQ(shown(s->gp_equipMenu.get()), c.countAfter > 0);
        EXPECT_TRUE(engine.logged("fontChange OK"));

        gn::Sprite* icon = s->gp_itemSlotIcon[c.taken].get();
        ASSERT_NE(icon, nullptr);
        EXPECT_NE(icon, oldIcon.get());
        if (oldIcon) {
            EXPECT_EQ(oldIcon->getParent(), nullptr) << "the old icon is gone";
        }
        EXPECT_EQ(s->gp_itemSlotIcon[1 - c.taken].get(), otherIcon) << "the other slot keeps its icon";
        EXPECT_EQ(icon->getParent(), s->gp_itemSlotFrame[c.taken].get());
        EXPECT_EQ(imageOf(icon), frameName("Shop03_ItemEquip%02d.png", c.after[c.taken]));
        EXPECT_EQ(icon->getLocalZOrder(), 2);
        // The new icon starts 100 above its place and fully transparent, then drops and fades in
        // within 0.35 s.
        EXPECT_EQ(icon->getPosition(), gn::Vec2(55, 155));
        EXPECT_EQ(icon->getOpacity(), 0);
        engine.advanceSeconds(0.35);
        EXPECT_EQ(icon->getPosition(), gn::Vec2(55, 55));
        EXPECT_EQ(icon->getOpacity(), 255);
        EXPECT_FLOAT_EQ(icon->getScaleX(), 1.0f);
    }
}

// Calls SlotEquip directly, so the cases with no piece left are reached even though the Equip
// button is hidden by then.
TEST_F(ShopItemsTest, TheSameItemTwiceFillsBothSlotsAndNoneHeldEquipsNothing) {
    save("DB_ItemSlot", 1, 5);
    save("DB_ItemList", 2, 6);
    ShopScene* s = choose(enterShop(kItemTab), 6);
    s->SlotEquip();
    s->SlotEquip();
    EXPECT_EQ(load("DB_ItemSlot", 1), 4);
    EXPECT_EQ(load("DB_ItemSlot", 2), 4);
    EXPECT_EQ(load("DB_ItemList", 6), 0);
    EXPECT_FALSE(shown(s->gp_equipMenu.get()));
    // With none left the store keeps what it holds.
    s->SlotEquip();
    // A third call must neither take the count below zero nor hand back the item in the slot.
    EXPECT_EQ(load("DB_ItemList", 6), 0);
    EXPECT_EQ(load("DB_ItemSlot", 1), 4);
    // A limited set is no battle item: nothing goes into a slot.
    choose(s, 1);
    // One set is held, so the refusal comes from the kind of entry and not from an empty count.
    save("DB_ItemList", 1, 1);
    s->SlotEquip();
    EXPECT_EQ(load("DB_ItemSlot", 1), 4);
    EXPECT_EQ(load("DB_ItemList", 1), 1);
}

TEST_F(ShopItemsTest, EquipPutsTheServantOfEveryPagesCardsIntoTheServantSlot) {
    // A servant is equipped beforehand so that there is an icon to replace from the first card on.
    save("DB_UnitSlot", 2);
    ShopScene* s = enterShop(kServantTab);
    ASSERT_NE(s->gp_unitSlotIcon, nullptr);
    for (int page = 1; page <= 5; ++page) {
        for (int column = 1; column <= 4; ++column) {
            SCOPED_TRACE(std::to_string(page) + "/" + std::to_string(column));
            const int entry = entryOf(page, column);
            s->gi_SubMenu = page;
            s->gi_choice_SubMenu = entry;
            // Read anew for each card, because the cards before it have changed the slot.
            const int before = load("DB_UnitSlot");
            const gn::RefPtr<gn::Sprite> oldIcon = s->gp_unitSlotIcon;
            s->SlotEquip();
            // Column 1 belongs to the roulette, so the servants start at column 2 and
            // servantOfCard counts from 0: column 4 asks for index 2.
            const int servant = column == 1 ? 0 : servantOfCard(page, column - 2);
            // The last pages can have places with no servant card. Equipping there must leave both
            // the stored slot and the icon alone.
            if (servant == 0 || servant > kServantsWithCards) {
                EXPECT_EQ(load("DB_UnitSlot"), before) << "the roulette's column and no card equip nothing";
                EXPECT_EQ(s->gp_unitSlotIcon, oldIcon);
                continue;
            }
            EXPECT_EQ(load("DB_UnitSlot"), servant);
            EXPECT_EQ(s->gi_unitSlot, servant);
            gn::Sprite* icon = s->gp_unitSlotIcon.get();
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(oldIcon->getParent(), nullptr);
            EXPECT_EQ(icon->getParent(), s->gp_unitSlotFrame.get());
            EXPECT_EQ(imageOf(icon), frameName("Shop02_Unit%02d.png", servant));
            // Servant icons rest at 0.6 of their size, while item icons rest at full size; the
            // drop into the slot is the same.
            EXPECT_FLOAT_EQ(icon->getScaleX(), 0.6f);
            EXPECT_EQ(icon->getPosition(), gn::Vec2(55, 155));
            engine.advanceSeconds(0.35);
            EXPECT_EQ(icon->getPosition(), gn::Vec2(55, 55));
            EXPECT_EQ(icon->getOpacity(), 255);
        }
    }
}

}  // namespace
}  // namespace gravenook::test
