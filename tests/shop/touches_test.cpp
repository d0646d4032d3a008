// The shop's touches: the guard, the tab switch from each tab, every kind of column on every tab
// with its detail and buttons, the servant tab's missing last card, the slots' take-off with the
// icon's animation, and the cash shop's packs and exchanges. Events carry several touches where
// the order or an early end of the event matters.
#include "ShopTestSupport.h"
#include "platform/engine/InputDispatcher.h"
#include "platform/scene/SkeletonNode.h"
#include "shop/ShopEntries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gravenook::test {
namespace {

using S = ShopScene;

constexpr gn::Vec2 kTabSwitch{1048, 568};
constexpr gn::Vec2 kServantSlot{572, 104};
constexpr std::array<gn::Vec2, 2> kItemSlots{{{515, 104}, {621, 104}}};
constexpr gn::Vec2 kNowhere{568, 620};

gn::Vec2 columnAt(int column) {
    return {281 + 191 * static_cast<float>(column - 1), 321};
}

class ShopTouchTest : public ShopTest {
protected:
    // One event of touches that all begin together, as the engine hands them over.
    void touchTogether(const std::vector<gn::Vec2>& points) {
        std::vector<gn::TouchPoint> event;
        for (std::size_t i = 0; i < points.size(); ++i) event.push_back({static_cast<int>(i), points[i]});
        gn::Director::shared().getInput().touchesBegan(event);
        gn::Director::shared().getInput().touchesEnded(event);
        engine.stepFrames(1);
    }

    // A shop on `tab` and `page`, nothing recorded yet.
    ShopScene* shopOn(int tab, int page = 1) {
        ShopScene* s = enterShop(tab);
        for (int p = 1; p < page; ++p) s->menuCallback(S::tagNextPage);
        audio->clearCalls();
        engine.clearLog();
        return s;
    }

    // Which detail buttons show, and where, written as "upgrade@x,y buy@x,y ...".
    static std::string buttons(const ShopScene& s) {
        std::string shown;
        const std::pair<const char*, const gn::Menu*> all[] = {{"upgrade", s.gp_upgradeMenu.get()},
                                                               {"buy", s.gp_buyMenu.get()},
                                                               {"equip", s.gp_equipMenu.get()},
                                                               {"lvup", s.gp_lvUpMenu.get()}};
        for (const auto& [name, menu] : all) {
            if (!menu->isVisible()) continue;
            if (!shown.empty()) shown += ' ';
            shown += std::string(name) + "@" + std::to_string(static_cast<int>(menu->getPositionX())) + "," +
                     std::to_string(static_cast<int>(menu->getPositionY()));
        }
        return shown;
    }

    // All four shown, clear of the columns so a touch on a column stays the shop's.
    static void showAllButtons(ShopScene& s) {
        for (gn::Menu* menu :
             {s.gp_upgradeMenu.get(), s.gp_buyMenu.get(), s.gp_equipMenu.get(), s.gp_lvUpMenu.get()}) {
            menu->setPosition({568, 40});
            menu->setVisible(true);
        }
    }

    // A servant owned at `level` and an item entry held `count` times, in the store and in the
    // caches the refresh fills.
    static void ownServant(ShopScene& s, int servant, int level) {
        save("DB_UnitLv", level, servant);
        s.gi_unitLvCache[static_cast<std::size_t>(servant - 1)] = level;
    }
    static void holdItem(ShopScene& s, int entry, int count) {
        save("DB_ItemList", count, entry);
        s.gi_itemCount[static_cast<std::size_t>(entry - 1)] = count;
    }
};

TEST_F(ShopTouchTest, NothingAnswersUnderAPopupThatRefusesTouches) {
    for (int popup = 0; popup < 4; ++popup) {
        SCOPED_TRACE(popup);
        ShopScene* s = shopOn(kItemTab);
        save("DB_ItemSlot", 4, 1);
        s->gi_itemSlot[0] = 4;
        s->gi_choice_SubMenu = 3;
        gn::Node* const popups[] = {s->gp_waitLayer.get(), s->gp_profilePopup.get(), s->gp_buyConfirm.get(),
                                    s->gp_roulette.get()};
        popups[popup]->setVisible(true);
        touchTogether({columnAt(2), kItemSlots[0], kTabSwitch});
        EXPECT_EQ(s->gi_shopTab, kItemTab);
        EXPECT_EQ(s->gi_choice_SubMenu, 3);
        EXPECT_EQ(s->gi_itemSlot[0], 4);
        EXPECT_EQ(load("DB_ItemSlot", 1), 4);
        EXPECT_TRUE(audio->effectsPlayed().empty());
        EXPECT_FALSE(engine.logged("fontChange OK"));
    }
}

TEST_F(ShopTouchTest, TheTabSwitchGoesRoundTheTabsAndShowsTheFirstPageWithNothingMarked) {
    ShopScene* s = shopOn(kUpgradeTab);
    struct Step {
        int to;
        bool thirdDot;
        float firstDotX;
    };
    for (const Step& step :
         {Step{kServantTab, true, 447}, Step{kItemTab, true, 507}, Step{kUpgradeTab, false, 537}}) {
        SCOPED_TRACE(step.to);
        s->menuCallback(S::tagNextPage);  // a page away from the first
        engine.tap(columnAt(2));
        showAllButtons(*s);
        audio->clearCalls();
        engine.tap(kTabSwitch);
        EXPECT_EQ(s->gi_shopTab, step.to);
        EXPECT_EQ(s->gi_SubMenu, 1);
        EXPECT_EQ(s->gi_choice_SubMenu, 1) << "the switch leaves entry 1 chosen";
        EXPECT_FALSE(s->gp_entrySelect->isVisible()) << "though no column is marked";
        EXPECT_EQ(buttons(*s), "");
        EXPECT_EQ(s->gp_upgradeMenu->getPositionX(), 281);
        EXPECT_EQ(s->gp_upgradeMenu->getPositionY(), 292);
        EXPECT_EQ(s->gp_pageDot[2]->isVisible(), step.thirdDot);
        EXPECT_EQ(s->gp_pageDot[0]->getPositionX(), step.firstDotX);
        EXPECT_TRUE(s->gp_pageDotOn[0]->isVisible());
        for (int tab = 1; tab <= S::kTabs; ++tab)
            EXPECT_EQ(s->gp_tabTitle[static_cast<std::size_t>(tab - 1)]->isVisible(), tab == step.to) << tab;
        const std::vector<std::string> click{"IE01.wav"};
        EXPECT_EQ(audio->effectsPlayed(), click);
    }
}

TEST_F(ShopTouchTest, TheTouchThatSwitchesTheTabGoesOnToTheColumns) {
    ShopScene* s = shopOn(kUpgradeTab);
    s->gp_tabChange->setPosition(columnAt(2));  // over the second column
    touchTogether({columnAt(2)});
    EXPECT_EQ(s->gi_shopTab, kServantTab);
    EXPECT_EQ(s->gi_choice_SubMenu, 2) << "the servant tab's second column is chosen by the same touch";
    EXPECT_EQ(s->gp_unitInfo->getString(), "Unit1");
    const std::vector<std::string> sounds{"IE01.wav", "IE13.wav"};
    EXPECT_EQ(audio->effectsPlayed(), sounds);
}

TEST_F(ShopTouchTest, EachKindOfColumnShowsItsDetailAndItsButtons) {
    struct Case {
        const char* what;
        int tab, page, column;
        int level;  // the upgrade's or servant's level; an item's count
        int entry;
        std::string info;  // the detail's line: the upgrade's name, the servant's or item's text
        std::string buttons;
    };
    const Case cases[] = {
        {"upgrade at 0", kUpgradeTab, 1, 1, 0, 1, "Upgrade1", "upgrade@281,292"},
        {"upgrade at 29", kUpgradeTab, 2, 4, 29, 8, "Upgrade8", "upgrade@854,292"},
        {"upgrade at the cap", kUpgradeTab, 2, 3, 30, 7, "Upgrade7", ""},
        {"upgrade above the cap", kUpgradeTab, 1, 2, 31, 2, "Upgrade2", ""},
        {"roulette, page 1", kServantTab, 1, 1, 5, 1, "Unit0", ""},
        {"roulette, page 4", kServantTab, 4, 1, 5, 13, "Unit0", ""},
        {"servant owned", kServantTab, 1, 2, 5, 2, "Unit1", "equip@472,292 lvup@472,342"},
        {"servant at the cap", kServantTab, 2, 4, 30, 8, "Unit6", "equip@854,292"},
        {"servant not owned", kServantTab, 5, 3, 0, 19, "Unit14", ""},
        {"set to buy", kItemTab, 1, 1, 0, 1, "Item1", "buy@281,292"},
        {"set bought", kItemTab, 1, 2, 1, 2, "Item2", ""},
        {"item not held", kItemTab, 2, 1, 0, 5, "Item5", "buy@281,292"},
        {"item held", kItemTab, 3, 4, 3, 12, "Item12", "buy@854,342 equip@854,292"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShopScene* s = shopOn(c.tab, c.page);
        const int servant = c.entry - c.page;
        if (c.tab == kUpgradeTab) save("DB_Upgrade", c.level, c.entry);
        if (c.tab == kServantTab && c.column > 1) ownServant(*s, servant, c.level);
        if (c.tab == kItemTab) holdItem(*s, c.entry, c.level);
        showAllButtons(*s);
        // The roulette's button lies over the servant tab's first column: its frame's top edge.
        const bool underRoulette = c.tab == kServantTab && c.column == 1;
        engine.tap(underRoulette ? gn::Vec2{281, 350} : columnAt(c.column));
        EXPECT_EQ(s->gi_choice_SubMenu, c.entry);
        EXPECT_EQ(buttons(*s), c.buttons);
        EXPECT_TRUE(s->gp_entrySelect->isVisible());
        EXPECT_EQ(s->gp_entrySelect->getPosition(), columnAt(c.column));
        EXPECT_EQ(effectCount("IE13.wav"), 1);
        EXPECT_TRUE(engine.logged("fontChange OK"));
        switch (c.tab) {
            case kUpgradeTab:
                EXPECT_FALSE(s->gp_upgradeHint->isVisible());
                EXPECT_TRUE(s->gp_upgradeDetail->isVisible());
                for (const auto& part : s->gp_upgradeText) EXPECT_TRUE(part->isVisible());
                EXPECT_EQ(s->gp_upgradeText[1]->getString(), c.info);
                break;
            case kServantTab:
                EXPECT_FALSE(s->gp_unitHint->isVisible());
                EXPECT_TRUE(s->gp_unitDetail->isVisible());
                EXPECT_EQ(s->gp_unitInfo->getString(), c.info);
                break;
            default:
                EXPECT_FALSE(s->gp_itemHint->isVisible());
                EXPECT_TRUE(s->gp_itemDetail->isVisible());
                EXPECT_EQ(s->gp_itemInfo->getString(), c.info);
                break;
        }
    }
}

TEST_F(ShopTouchTest, TheLastColumnOfTheLastServantPageEndsTheEventSilently) {
    ShopScene* s = shopOn(kServantTab, 5);
    ownServant(*s, 13, 4);
    touchTogether({columnAt(4), columnAt(2)});
    EXPECT_EQ(s->gi_choice_SubMenu, 0) << "nothing chosen, not even by the second touch";
    EXPECT_FALSE(s->gp_entrySelect->isVisible());
    EXPECT_EQ(buttons(*s), "");
    EXPECT_TRUE(audio->effectsPlayed().empty());
    EXPECT_TRUE(engine.logged("gi_choice_SubMenu = 0"));
    EXPECT_FALSE(engine.logged("fontChange OK"));

    // The same column on another page chooses its servant.
    s->menuCallback(S::tagPreviousPage);
    touchTogether({columnAt(4)});
    EXPECT_EQ(s->gi_choice_SubMenu, 16);
    EXPECT_EQ(s->gp_unitInfo->getString(), "Unit12");
}

TEST_F(ShopTouchTest, EachTouchOfAnEventActsInTurn) {
    ShopScene* s = shopOn(kItemTab);
    holdItem(*s, 3, 2);
    // The first touch chooses entry 3, so the slot under the second no longer ends the event
    // and the third chooses entry 4.
    save("DB_ItemSlot", 2, 1);
    s->gi_itemSlot[0] = 2;
    touchTogether({columnAt(3), kItemSlots[0], columnAt(4)});
    EXPECT_EQ(s->gi_choice_SubMenu, 4);
    EXPECT_EQ(s->gi_itemSlot[0], 0);
    EXPECT_EQ(load("DB_ItemList", 4), 1);
    EXPECT_EQ(effectCount("IE13.wav"), 2);
    EXPECT_EQ(effectCount("IE02.wav"), 1);
}

TEST_F(ShopTouchTest, TakingTheServantOutOfItsSlot) {
    save("DB_UnitSlot", 5);
    ShopScene* s = shopOn(kServantTab);
    gn::RefPtr<gn::Sprite> icon = s->gp_unitSlotIcon;
    ASSERT_TRUE(icon);
    const gn::Vec2 rest = icon->getPosition();

    engine.tap(kServantSlot);
    EXPECT_EQ(s->gi_unitSlot, 0);
    EXPECT_EQ(load("DB_UnitSlot"), 0);
    EXPECT_EQ(effectCount("IE02.wav"), 1);
    engine.advanceSeconds(0.15);
    EXPECT_GT(icon->getPositionY(), rest.y + 30);
    EXPECT_LT(icon->getPositionY(), rest.y + 70);
    EXPECT_LT(icon->getOpacity(), 200);
    EXPECT_GT(icon->getOpacity(), 50);
    EXPECT_EQ(icon->getParent(), s->gp_unitSlotFrame.get()) << "still in its frame while it rises";
    engine.advanceSeconds(0.2);
    EXPECT_EQ(icon->getParent(), nullptr) << "removed once risen and faded";
    EXPECT_EQ(s->gp_unitSlotIcon, nullptr);

    // An empty slot is silent, and the slot answers on the servant tab only.
    audio->clearCalls();
    engine.tap(kServantSlot);
    EXPECT_TRUE(audio->effectsPlayed().empty());
    save("DB_UnitSlot", 5);
    ShopScene* other = shopOn(kUpgradeTab);
    engine.tap(kServantSlot);
    EXPECT_EQ(other->gi_unitSlot, 5);
    EXPECT_EQ(load("DB_UnitSlot"), 5);
}

TEST_F(ShopTouchTest, TheFirstItemSlotWithNothingOrASetChosenEndsTheEvent) {
    for (int chosen : {0, 1, 2}) {
        SCOPED_TRACE(chosen);
        save("DB_ItemSlot", 6, 1);
        ShopScene* s = shopOn(kItemTab);
        if (chosen > 0) {
            engine.tap(columnAt(chosen));
        } else {
            s->menuCallback(S::tagNextPage);  // an arrow leaves nothing chosen
            s->menuCallback(S::tagPreviousPage);
        }
        ASSERT_EQ(s->gi_choice_SubMenu, chosen);
        audio->clearCalls();
        touchTogether({kItemSlots[0], columnAt(3)});
        EXPECT_EQ(s->gi_itemSlot[0], 6);
        EXPECT_EQ(load("DB_ItemSlot", 1), 6);
        EXPECT_TRUE(s->gp_itemSlotIcon[0]);
        EXPECT_EQ(s->gi_choice_SubMenu, chosen) << "the column under the second touch was dropped";
        EXPECT_TRUE(audio->effectsPlayed().empty());
    }
}

TEST_F(ShopTouchTest, TakingAnItemOutOfTheFirstSlotGivesItBackAndSetsTheChosenItemsButtons) {
    struct Case {
        int slotItem;    // the battle item in slot 1
        int chosen;      // the entry chosen before
        int heldChosen;  // how many of the chosen entry the player holds before
        std::string buttons;
    };
    const Case cases[] = {
        // The item taken off is the chosen one: Buy moves up, Equip comes back.
        {1, 3, 0, "buy@663,342 equip@663,292"},
        // Another item: the chosen one's buttons stay as they were.
        {8, 4, 2, "buy@854,342 equip@854,292"},
        {8, 4, 0, "buy@854,292"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slotItem * 100 + c.chosen * 10 + c.heldChosen);
        const bool same = c.slotItem + 2 == c.chosen;
        save("DB_ItemSlot", c.slotItem, 1);
        save("DB_ItemList", same ? c.heldChosen : 7, c.slotItem + 2);
        ShopScene* s = shopOn(kItemTab);
        holdItem(*s, c.chosen, c.heldChosen);
        engine.tap(columnAt(c.chosen));
        gn::RefPtr<gn::Sprite> icon = s->gp_itemSlotIcon[0];
        ASSERT_TRUE(icon);
        audio->clearCalls();
        engine.clearLog();

        engine.tap(kItemSlots[0]);
        EXPECT_EQ(load("DB_ItemList", c.slotItem + 2), same ? 1 : 8) << "back by exactly one";
        EXPECT_EQ(s->gi_itemSlot[0], 0);
        EXPECT_EQ(load("DB_ItemSlot", 1), 0);
        EXPECT_TRUE(engine.logged("fontChange OK"));
        EXPECT_EQ(buttons(*s), c.buttons);
        EXPECT_EQ(effectCount("IE02.wav"), 1);
        engine.advanceSeconds(0.4);
        EXPECT_EQ(icon->getParent(), nullptr);
        EXPECT_EQ(s->gp_itemSlotIcon[0], nullptr);

        // Empty now: silent.
        audio->clearCalls();
        engine.tap(kItemSlots[0]);
        EXPECT_TRUE(audio->effectsPlayed().empty());
    }
}

TEST_F(ShopTouchTest, TheSecondItemSlotOnlyOnceBoughtAndAlsoWithNothingChosen) {
    // Locked: nothing.
    save("DB_ItemSlot", 9, 2);
    ShopScene* locked = shopOn(kItemTab);
    engine.tap(kItemSlots[1]);
    EXPECT_EQ(locked->gi_itemSlot[1], 9);
    EXPECT_EQ(load("DB_ItemSlot", 2), 9);
    EXPECT_TRUE(audio->effectsPlayed().empty());

    // Bought, nothing chosen after a page arrow: the item comes off and no button shows.
    save("DB_ItemSlot", 1, 5);
    ShopScene* s = shopOn(kItemTab);
    s->menuCallback(S::tagNextPage);
    ASSERT_EQ(s->gi_choice_SubMenu, 0);
    engine.tap(kItemSlots[1]);
    EXPECT_EQ(s->gi_itemSlot[1], 0);
    EXPECT_EQ(load("DB_ItemSlot", 2), 0);
    EXPECT_EQ(load("DB_ItemList", 11), 1);
    EXPECT_EQ(buttons(*s), "");

    // With a set chosen the second slot still answers.
    save("DB_ItemSlot", 9, 2);
    s = shopOn(kItemTab);
    engine.tap(columnAt(2));
    engine.tap(kItemSlots[1]);
    EXPECT_EQ(s->gi_itemSlot[1], 0);
    EXPECT_EQ(load("DB_ItemList", 11), 2);
    EXPECT_EQ(buttons(*s), "buy@472,292") << "set A not bought: its Buy button";
}

TEST_F(ShopTouchTest, TheOpenCashShopMeetsEachColumnsPackBeforeItsExchange) {
    ShopScene* s = shopOn(S::kCashShopTab);
    using Hits = std::vector<std::pair<bool, int>>;
    const auto met = [s](gn::Vec2 at) {
        Hits hits;
        for (const S::CashShopHit& hit : s->cashShopHits(at)) hits.emplace_back(hit.pack, hit.column);
        return hits;
    };
    EXPECT_EQ(met({187 + 192 * 2, 449}), (Hits{{true, 2}}));
    EXPECT_EQ(met({187 + 192 * 4, 202}), (Hits{{false, 4}}));
    EXPECT_EQ(met(kNowhere), Hits{});
    // Laid over each other: exchange 1 over pack 2, exchange 4 over pack 4. The touch meets
    // exchange 1, then pack 2 and ends: exchange 2 and beyond are never tested.
    const gn::Vec2 at{187 + 192, 449};
    s->gp_soulPackage[0]->setPosition(at);
    s->gp_soulPackage[1]->setPosition(at);
    EXPECT_EQ(met(at), (Hits{{false, 0}, {true, 1}}));
    s->gp_soulPackage[3]->setPosition({187 + 192 * 3, 449});
    EXPECT_EQ(met({187 + 192 * 3, 449}), (Hits{{true, 3}})) << "a column's pack before its exchange";
}

TEST_F(ShopTouchTest, NothingElseAnswersWhileTheCashShopIsOpen) {
    save("DB_ItemSlot", 3, 1);
    save("DB_ItemSlot", 1, 5);
    save("DB_ItemSlot", 4, 2);
    ShopScene* s = shopOn(S::kCashShopTab);
    s->gi_choice_SubMenu = 5;
    // The tab switch lies under the cash shop's close button: moved clear of it and of the packs.
    const gn::Vec2 tabSwitch{40, 40};
    s->gp_tabChange->setPosition(tabSwitch);
    // Each first in its event (the later touches of an event are not looked at), then all at once.
    for (const std::vector<gn::Vec2>& event :
         std::vector<std::vector<gn::Vec2>>{{tabSwitch},
                                            {columnAt(3)},
                                            {kItemSlots[0]},
                                            {kItemSlots[1]},
                                            {kNowhere, tabSwitch, columnAt(2)}}) {
        touchTogether(event);
        EXPECT_EQ(s->gi_shopTab, kItemTab);
        EXPECT_EQ(s->gi_choice_SubMenu, 5);
        EXPECT_EQ(s->gi_itemSlot[0], 3);
        EXPECT_EQ(s->gi_itemSlot[1], 4);
        EXPECT_TRUE(audio->effectsPlayed().empty());
        EXPECT_FALSE(engine.logged("fontChange OK"));
    }

    // Closed, the same event acts.
    s->ClosemenuCallback(S::tagCloseCashShop);
    touchTogether({columnAt(3)});
    EXPECT_EQ(s->gi_choice_SubMenu, 3);
}

}  // namespace
}  // namespace gravenook::test
