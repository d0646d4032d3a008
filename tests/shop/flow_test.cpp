// The shop's flow: the handlers' tables tag by tag, every entry point under every popup that
// refuses it, the tab switch per tab, the page's cards per tab and page, the page arrows,
// leaving for the lobby, the back key, the exit clean-up, the confirmation's two buttons, the
// close buttons and the shortage shake.
#include "ShopTestSupport.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/SkeletonNode.h"
#include "platform/scene/WebView.h"
#include "shell/PlatformEntryPoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <string>
#include <thread>
#include <vector>

namespace gravenook::test {
namespace {

using S = ShopScene;

// The tests build a shop with freshShop, call a handler or send a key or tap through the engine,
// and read the outcome from node visibility, label text, the scene's members, the store, the
// sounds and the log. The log line "fontChange OK" marks a label refresh, so its absence shows
// that a path ended before refreshing. Popups are often opened with setVisible alone, because the
// scene's refusals go by visibility. The current page is gi_SubMenu, counted from 1;
// gi_choice_SubMenu is the chosen entry, with 0 for none. Leaving the shop takes effect only after
// frames are stepped.
class ShopFlowTest : public ShopTest {
protected:
    static bool shown(const gn::Node* node) { return node && node->isVisible(); }

    // The node whose visibility shows `popup`.
    static gn::Node* popupNode(ShopScene& s, S::Popup popup) {
        switch (popup) {
            case S::Popup::WaitLayer:
                return s.gp_waitLayer.get();
            case S::Popup::CashShop:
                return s.gp_cashShop.get();
            case S::Popup::Profile:
                return s.gp_profilePopup.get();
            case S::Popup::Confirmation:
                return s.gp_buyConfirm.get();
            case S::Popup::RouletteShow:
                return s.gp_roulette.get();
        }
        // A popup without a case ends here, and the refusal test dereferences the result at once,
        // so a new enumerator needs its own case above.
        return nullptr;
    }

    // What a refused input must leave as it was.
    struct Snapshot {
        // The defaulted comparison covers whatever fields are declared here, so a field added to
        // the struct is compared without further work.
        int tab, page, entry, kind;
        bool cash, confirm, profile, video, wait;
        std::vector<std::string> effects;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot(const ShopScene& s) const {
        // The values fill Snapshot by position. Several neighbours share a type, so a swapped pair
        // would compile; keep this list in the order of the declarations. The sounds are part of
        // it because a refused input must be silent too.
        return {s.gi_shopTab,
                s.gi_SubMenu,
                s.gi_choice_SubMenu,
                s.gi_buyKind,
                shown(s.gp_cashShop.get()),
                shown(s.gp_buyConfirm.get()),
                shown(s.gp_profilePopup.get()),
                shown(s.gp_videoView.get()),
                shown(s.gp_waitLayer.get()),
                audio->effectsPlayed()};
    }
};

TEST_F(ShopFlowTest, EachEntryPointDoesNothingUnderEachPopupThatRefusesIt) {
    // What each entry point is made to do, one input each.
    struct Entry {
        S::EntryPoint entry;
        // A plain function pointer is enough because the inputs below capture nothing; what they
        // act on comes in as arguments.
        void (*input)(gn::testing::EngineHarness& engine, ShopScene& s);
    };
    const Entry entries[] = {
        {S::EntryPoint::Menu,
         [](gn::testing::EngineHarness&, ShopScene& s) { s.menuCallback(S::tagNextPage); }},
        {S::EntryPoint::Sub,
         [](gn::testing::EngineHarness&, ShopScene& s) { s.subCallback(S::tagRoulettePopup); }},
        {S::EntryPoint::Confirm,
         [](gn::testing::EngineHarness&, ShopScene& s) { s.buyMenuCallback(S::tagNo); }},
        {S::EntryPoint::Close,
         [](gn::testing::EngineHarness&, ShopScene& s) { s.ClosemenuCallback(S::tagCloseProfile); }},
        {S::EntryPoint::ShopChange, [](gn::testing::EngineHarness&, ShopScene& s) { s.shopChange(2); }},
        {S::EntryPoint::SubMenuChange,
         [](gn::testing::EngineHarness&, ShopScene& s) {
             // subMenuChange draws the page that gi_SubMenu names, so page 2 is set by hand first.
             // It is put back afterwards, or the snapshot would differ through the test's own
             // write; the card name then tells whether page 2 was drawn.
             s.gi_SubMenu = 2;
             s.subMenuChange();
             s.gi_SubMenu = 1;
         }},
        {S::EntryPoint::Touches,
         [](gn::testing::EngineHarness& engine, ShopScene&) {
             // The tap goes through the engine, as the back key below does, so the way from the
             // input to the scene is exercised along with the refusal.
             engine.tap({1048, 568});
         }},
        {S::EntryPoint::BackKey,
         [](gn::testing::EngineHarness& engine, ShopScene&) { engine.tapKey(gn::KeyCode::Back); }},
    };
    // Written out apart from the shop's own table: while the confirmation is open only its own
    // two buttons act, and while a roulette show runs no button and no key does.
    const std::vector<std::pair<S::EntryPoint, std::vector<S::Popup>>> refusals{
        {S::EntryPoint::Menu,
         {S::Popup::WaitLayer, S::Popup::CashShop, S::Popup::Profile, S::Popup::Confirmation,
          S::Popup::RouletteShow}},
        {S::EntryPoint::Sub,
         {S::Popup::WaitLayer, S::Popup::CashShop, S::Popup::Profile, S::Popup::Confirmation,
          S::Popup::RouletteShow}},
        {S::EntryPoint::Confirm, {S::Popup::WaitLayer, S::Popup::RouletteShow}},
        {S::EntryPoint::Close, {S::Popup::WaitLayer, S::Popup::Confirmation, S::Popup::RouletteShow}},
        {S::EntryPoint::ShopChange, {S::Popup::WaitLayer, S::Popup::CashShop, S::Popup::Confirmation}},
        {S::EntryPoint::SubMenuChange, {S::Popup::WaitLayer, S::Popup::Profile}},
        {S::EntryPoint::Touches,
         {S::Popup::WaitLayer, S::Popup::Profile, S::Popup::Confirmation, S::Popup::RouletteShow}},
        {S::EntryPoint::BackKey, {S::Popup::WaitLayer, S::Popup::Confirmation, S::Popup::RouletteShow}},
    };
    for (const auto& [entry, popups] : refusals) {
        // The row is looked up by its entry field, so the order of rows in the shop's table is
        // free. The order of popups within a row is not: the comparison below goes element by
        // element.
        const auto row = std::ranges::find(S::precedence(), entry, &S::Precedence::entry);
        ASSERT_NE(row, S::precedence().end());
        EXPECT_TRUE(std::ranges::equal(row->refusedUnder, popups)) << static_cast<int>(entry);
        const auto input = std::ranges::find(entries, entry, &Entry::entry);
        for (S::Popup popup : popups) {
            // The trace packs both numbers into one: entry 2 under popup 3 reads as 23.
            SCOPED_TRACE(static_cast<int>(entry) * 10 + static_cast<int>(popup));
            // A new shop for each pair keeps one popup from hiding behind another that was left
            // open.
            ShopScene* s = freshShop();
            popupNode(*s, popup)->setVisible(true);
            // The snapshot is taken with the popup already showing, so the popup itself must also
            // still be open after the refused input.
            const Snapshot before = snapshot(*s);
            const std::string page1 = s->gp_upgradeName[0]->getString();
            EXPECT_TRUE(s->refused(entry));
            input->input(engine, *s);
            EXPECT_EQ(snapshot(*s), before);
            EXPECT_EQ(s->gp_upgradeName[0]->getString(), page1) << "the page's cards are as they were";
            EXPECT_EQ(shop(), s) << "the shop is still on screen";
            EXPECT_FALSE(engine.logged("fontChange OK")) << "nothing refreshed";
        }
    }
}

TEST_F(ShopFlowTest, TheFrameButtonsTagByTag) {
    ShopScene* s = freshShop();
    // An arrow, then back to page 1.
    s->menuCallback(S::tagNextPage);
    EXPECT_EQ(s->gi_SubMenu, 2);
    s->menuCallback(S::tagFirstPage);
    EXPECT_EQ(s->gi_SubMenu, 1);
    EXPECT_EQ(s->gp_upgradeName[0]->getString(), "Upgrade1");
    // Two handler calls and one sound: the arrow plays it, the return to page 1 does not.
    EXPECT_EQ(effectCount("IE02.wav"), 1) << "the arrow's sound; page 1 again is silent";

    s->menuCallback(S::tagCashShop);
    EXPECT_TRUE(shown(s->gp_cashShop.get()));
    // The roulette button is switched off under the cash shop and has to come back with the close,
    // or it would stay dead for the rest of the visit.
    EXPECT_FALSE(s->gp_rouletteMenu->isEnabled());
    EXPECT_EQ(effectCount("IE01.wav"), 1);
    s->ClosemenuCallback(S::tagCloseCashShop);
    EXPECT_FALSE(shown(s->gp_cashShop.get()));
    EXPECT_TRUE(s->gp_rouletteMenu->isEnabled());

    s->gp_videoView->setVisible(true);
    s->menuCallback(S::tagCloseVideo);
    EXPECT_FALSE(shown(s->gp_videoView.get()));

    // A tag of no row does nothing.
    audio->clearCalls();
    // These tags belong to no row of the frame buttons' table, so the lookup must end without a
    // sound and without a change of scene.
    for (int tag : {3, 98, 101, 445, -1}) s->menuCallback(tag);
    EXPECT_TRUE(audio->effectsPlayed().empty());
    EXPECT_EQ(shop(), s);
    // This guards the other direction: a row added to the table with a tag outside these six fails
    // here until the test is extended.
    for (const S::HandlerRow& row : S::menuRows()) {
        EXPECT_TRUE(row.tag == S::tagFirstPage || row.tag == S::tagPreviousPage ||
                    row.tag == S::tagNextPage || row.tag == S::tagLeave || row.tag == S::tagCashShop ||
                    row.tag == S::tagCloseVideo)
            << row.tag;
    }
}

TEST_F(ShopFlowTest, TheDetailButtonsHaveARowEachAndNoOtherTagActs) {
    const std::vector<int> tags{1, 2, 3, 4, 10, 11, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 31};
    std::vector<int> rows;
    for (const S::HandlerRow& row : S::subRows()) rows.push_back(row.tag);
    // The vectors are compared in order, so the table has to keep its tags ascending as listed.
    EXPECT_EQ(rows, tags);
    ShopScene* s = freshShop();
    // The tags are taken from the gaps and from both ends: 5 lies between 4 and 10, 12 between 11
    // and 15, 19 between 18 and 20, 26 and 30 between 25 and 31, while 0 and 99 lie outside.
    for (int tag : {0, 5, 12, 19, 26, 30, 99}) s->subCallback(tag);
    EXPECT_TRUE(audio->effectsPlayed().empty());
    std::vector<int> closes;
    for (const S::HandlerRow& row : S::closeRows()) closes.push_back(row.tag);
    // Tags 10 and 25 are rows of the detail buttons as well. Which row acts depends on the handler
    // a button calls, so a tag has a meaning only together with its handler.
    EXPECT_EQ(closes, (std::vector<int>{10, 25}));
}

TEST_F(ShopFlowTest, TheConfirmationsButtons) {
    ShopScene* s = freshShop();
    s->gp_buyConfirm->setVisible(true);
    s->buyMenuCallback(S::tagNo);
    EXPECT_FALSE(shown(s->gp_buyConfirm.get()));
    EXPECT_EQ(effectCount("IE02.wav"), 1);
    EXPECT_FALSE(engine.logged("fontChange OK"));

    // "Yes" on each tab refreshes the labels; over the cash shop the exchange does it itself.
    struct Case {
        int tab;
        bool cashShop;
        // Counted from the log rather than tested for presence, so a path that refreshes twice
        // fails as well.
        int refreshes;
        int paidSound;
    };
    // Tab 3 appears twice because the cash shop lies over it: the same "yes" goes to the item
    // purchase when the cash shop is hidden and to the exchange when it is shown. With no exchange
    // chosen, the latter neither refreshes nor sounds.
    for (const Case& c :
         {Case{1, false, 1, 0}, Case{2, false, 1, 0}, Case{3, false, 1, 1}, Case{3, true, 0, 0}}) {
        ShopScene* shop = freshShop(c.tab);
        shop->gp_cashShop->setVisible(c.cashShop);
        shop->gp_buyConfirm->setVisible(true);
        shop->buyMenuCallback(S::tagYes);
        EXPECT_FALSE(shown(shop->gp_buyConfirm.get())) << c.tab;
        EXPECT_EQ(engine.countLogged("fontChange OK"), c.refreshes) << c.tab << c.cashShop;
        EXPECT_EQ(effectCount("IE14.wav"), c.paidSound) << c.tab << c.cashShop;
    }
    // Another tag does nothing; a tab that is none of the three refreshes nothing.
    ShopScene* other = freshShop();
    other->gp_buyConfirm->setVisible(true);
    // An unknown tag must leave the confirmation open; hiding it would drop the player's pending
    // choice.
    other->buyMenuCallback(202);
    EXPECT_TRUE(shown(other->gp_buyConfirm.get()));
    other->gi_shopTab = 7;
    other->buyMenuCallback(S::tagYes);
    // The confirmation is hidden whatever the tab, so even a tab number without a purchase cannot
    // leave it covering the shop.
    EXPECT_FALSE(shown(other->gp_buyConfirm.get()));
    EXPECT_FALSE(engine.logged("fontChange OK"));
}

TEST_F(ShopFlowTest, TheCloseButtons) {
    ShopScene* s = freshShop();
    // The cash shop's close while it is hidden only sounds.
    s->ClosemenuCallback(S::tagCloseCashShop);
    // The sound does not depend on whether there was anything to close.
    EXPECT_EQ(effectCount("IE02.wav"), 1);
    EXPECT_FALSE(engine.logged("fontChange OK"));
    // Open, with no purchase code waiting: closed, nothing granted.
    s->menuCallback(S::tagCashShop);
    // The frame of a chosen exchange belongs to the cash shop and has to go with it, or it would
    // still be showing at the next opening.
    s->gp_packageFrame->setVisible(true);
    s->ClosemenuCallback(S::tagCloseCashShop);
    EXPECT_FALSE(shown(s->gp_cashShop.get()));
    EXPECT_FALSE(shown(s->gp_packageFrame.get()));
    EXPECT_FALSE(engine.logged("fontChange OK"));
    // With a code waiting, the purchase's end runs and grants it.
    gn::settings().setInt("dm23kkdfl", 9999);
    s->menuCallback(S::tagCashShop);
    s->ClosemenuCallback(S::tagCloseCashShop);
    EXPECT_TRUE(engine.logged("fontChange OK"));
    // The key is removed once the code is handled, so closing the cash shop again cannot grant the
    // same purchase twice.
    EXPECT_FALSE(gn::settings().contains("dm23kkdfl"));
    EXPECT_EQ(load("DB_ItemList", 2), 1) << "set A";
    // The profile's close hides it; another tag only sounds.
    s->gp_profilePopup->setVisible(true);
    s->ClosemenuCallback(S::tagCloseProfile);
    EXPECT_FALSE(shown(s->gp_profilePopup.get()));
    // Earlier closes have sounded as well; clearing leaves the count of 1 below to the unknown tag
    // alone.
    audio->clearCalls();
    s->ClosemenuCallback(11);
    EXPECT_EQ(effectCount("IE02.wav"), 1);
}

TEST_F(ShopFlowTest, EachTabSwitchShowsItsContentMarksAndDots) {
    struct Case {
        int tab;
        // The tab that ends up open. Tab 4 has no content of its own: it opens tab 3 with the cash
        // shop over it.
        int opened;
        std::array<bool, 4> gold;
        std::array<bool, 2> money;
        int dots;
        // Dots stand 61 apart and the row stays roughly centred on x 568: two at 537 and 598,
        // three at 507, 568 and 629, five from 447 to 691.
        float firstDotX;
        std::string info;
    };
    for (const Case& c : {
             Case{1, 1, {true, true, true, true}, {false, false}, 2, 537, ""},
             // The servant section of the refresh empties the line the switch wrote.
             Case{2, 2, {false, false, false, false}, {false, false}, 5, 447, ""},
             Case{3, 3, {false, false, true, true}, {true, true}, 3, 507, ""},
             Case{4, 3, {false, false, true, true}, {true, true}, 3, 507, ""},
         }) {
        SCOPED_TRACE(c.tab);
        // The start is a different tab from the target, so the switch has something to change: tab
        // 1 is entered from 2, the others from 1.
        ShopScene* s = freshShop(c.tab == 1 ? 2 : 1);
        // From here to the switch the shop is filled with leftovers: a pending purchase, open
        // detail panels and page 2. The switch has to clear what would otherwise act on the new
        // tab.
        s->gi_buyKind = S::buyLife;
        s->gp_profilePopup->setVisible(true);
        s->gp_roulettePopup->setVisible(true);
        s->gp_upgradeDetail->setVisible(true);
        s->gp_itemDetail->setVisible(true);
        s->gp_unitDetail->setVisible(true);
        s->gi_SubMenu = 2;
        s->gp_profilePopup->setVisible(false);  // a shown profile would refuse the page's cards
        s->shopChange(c.tab);
        EXPECT_EQ(s->gi_shopTab, c.opened);
        EXPECT_EQ(s->gi_SubMenu, 1);
        // A tab switch chooses the first entry, whereas the page arrows leave 0.
        EXPECT_EQ(s->gi_choice_SubMenu, 1);
        EXPECT_EQ(s->gi_buyKind, 0);
        EXPECT_FALSE(shown(s->gp_roulettePopup.get()));
        EXPECT_EQ(shown(s->gp_upgradeTab.get()), c.opened == 1);
        EXPECT_EQ(shown(s->gp_servantTab.get()), c.opened == 2);
        EXPECT_EQ(shown(s->gp_itemTab.get()), c.opened == 3);
        // Only the opened tab's own detail panel is held to being hidden; for the other two the
        // second half of the condition is false, so their state is left open.
        EXPECT_FALSE(shown(s->gp_upgradeDetail.get()) && c.opened == 1);
        EXPECT_FALSE(shown(s->gp_unitDetail.get()) && c.opened == 2);
        EXPECT_FALSE(shown(s->gp_itemDetail.get()) && c.opened == 3);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(shown(s->gp_goldMark[k].get()), c.gold[k]) << "gold mark " << k;
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(shown(s->gp_moneyMark[k].get()), c.money[k]) << "money mark " << k;
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(shown(s->gp_pageDot[k].get()), k < c.dots) << "dot " << k;
            if (k < c.dots) {
                EXPECT_EQ(s->gp_pageDot[k]->getPosition(), (gn::Vec2{c.firstDotX + 61 * k, 177}));
                EXPECT_EQ(s->gp_pageDotOn[k]->getPosition(), (gn::Vec2{c.firstDotX + 61 * k, 177}));
            }
        }
        // Tab 1 has no info line to compare, so its expected text stays unused.
        if (c.opened != 1) {
            const auto& info = c.opened == 2 ? s->gp_unitInfo : s->gp_itemInfo;
            EXPECT_EQ(info->getString(), c.info);
        }
        EXPECT_EQ(shown(s->gp_cashShop.get()), c.tab == 4);
        // Only tab 4 shows the cash shop, and only there is the roulette button off.
        EXPECT_EQ(s->gp_rouletteMenu->isEnabled(), c.tab != 4);
        EXPECT_TRUE(engine.logged("fontChange OK"));
    }
}

TEST_F(ShopFlowTest, EachPageShowsItsCardsNamesAndMarks) {
    // Upgrades: four cards a page.
    ShopScene* s = freshShop(1);
    for (int page = 1; page <= 2; ++page) {
        // Setting the page and calling subMenuChange skips the arrows, so this checks the drawing
        // alone.
        s->gi_SubMenu = page;
        s->subMenuChange();
        for (int upgrade = 1; upgrade <= 8; ++upgrade)
            EXPECT_EQ(shown(s->gp_entryCard[upgrade - 1].get()), (upgrade - 1) / 4 == page - 1) << upgrade;
        // The four labels are shared by both pages and rewritten: column 0 reads Upgrade1 on page
        // 1 and 4 * 1 + 0 + 1 = Upgrade5 on page 2.
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(s->gp_upgradeName[column]->getString(),
                      "Upgrade" + std::to_string(4 * (page - 1) + column + 1));
    }

    // Servants: three cards a page, page 5 two; the star rows by page.
    s = freshShop(2);
    // A 0 stands for a card without a servant; its label must be emptied, or page 5 would keep a
    // name from the page before.
    const std::array<std::array<int, 3>, 5> names{
        {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}, {13, 14, 0}}};
    // The nine star nodes form three groups of three: pages 1 to 3 share the first, page 4 uses
    // the second, and page 5 uses two of the third because it has two servants.
    const std::array<std::array<bool, 9>, 5> stars{
        {{true, true, true, false, false, false, false, false, false},
         {true, true, true, false, false, false, false, false, false},
         {true, true, true, false, false, false, false, false, false},
         {false, false, false, true, true, true, false, false, false},
         {false, false, false, false, false, false, true, true, false}}};
    for (int page = 1; page <= 5; ++page) {
        SCOPED_TRACE(page);
        s->gi_SubMenu = page;
        s->subMenuChange();
        for (int servant = 1; servant <= 15; ++servant) {
            // There are 15 card nodes but 14 servants. The division alone would put card 15 on
            // page 5, since 14 / 3 = 4, so the bound on the servant keeps it hidden.
            const bool onPage = servant <= 14 && (servant - 1) / 3 == page - 1;
            EXPECT_EQ(shown(s->gp_unitCard[servant - 1].get()), onPage) << servant;
        }
        for (int card = 0; card < 3; ++card) {
            const int servant = names[page - 1][card];
            EXPECT_EQ(s->gp_unitName[card]->getString(), servant ? "Unit" + std::to_string(servant) : "");
        }
        for (int badge = 0; badge < 9; ++badge)
            EXPECT_EQ(shown(s->gp_star[badge].get()), stars[page - 1][badge]) << badge;
    }

    // Items: four cards a page; the limited sets' names and money marks on page 1 only.
    s = freshShop(3);
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        s->gi_SubMenu = page;
        s->subMenuChange();
        for (int entry = 1; entry <= 12; ++entry)
            EXPECT_EQ(shown(s->gp_itemCard[entry - 1].get()), (entry - 1) / 4 == page - 1) << entry;
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(s->gp_itemName[column]->getString(),
                      "Item" + std::to_string(4 * (page - 1) + column + 1));
        const gn::Color4B blue{0, 84, 255, 255};
        const gn::Color4B setB{136, 136, 136, 255};
        const gn::Color4B setA{255, 151, 0, 255};
        // The colours must also be set back: the same two labels carry the sets' outlines on page
        // 1 and the common blue on the later pages.
        EXPECT_EQ(s->gp_itemName[0]->getOutlineColor(), page == 1 ? setB : blue);
        EXPECT_EQ(s->gp_itemName[1]->getOutlineColor(), page == 1 ? setA : blue);
        // In the first two columns the money mark and the gold mark exclude each other; which one
        // shows follows from the page. The last two columns keep their gold marks throughout.
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(shown(s->gp_moneyMark[k].get()), page == 1);
            EXPECT_EQ(shown(s->gp_goldMark[k].get()), page != 1);
        }
        EXPECT_TRUE(shown(s->gp_goldMark[2].get()));
        EXPECT_TRUE(shown(s->gp_goldMark[3].get()));
    }
}

TEST_F(ShopFlowTest, ThePageArrowsWrapOnEachTabAndLeaveNothingChosen) {
    struct Case {
        int tab;
        int tag;
        // The page expected after each press in turn, starting from page 1: on tab 2 the previous
        // arrow wraps to 5 at once and, after 4, 3, 2 and 1, wraps again.
        std::vector<int> pages;
    };
    for (const Case& c :
         {Case{1, S::tagNextPage, {2, 1, 2}}, Case{1, S::tagPreviousPage, {2, 1}},
          Case{2, S::tagPreviousPage, {5, 4, 3, 2, 1, 5}}, Case{2, S::tagNextPage, {2, 3, 4, 5, 1}},
          Case{3, S::tagNextPage, {2, 3, 1}}, Case{3, S::tagPreviousPage, {3, 2}}}) {
        ShopScene* s = freshShop(c.tab);
        for (int page : c.pages) {
            // The selection and two menus are shown again before every press, so each press has to
            // clear them, not just the first.
            s->gp_entrySelect->setVisible(true);
            s->gp_buyMenu->setVisible(true);
            s->gp_equipMenu->setVisible(true);
            s->menuCallback(c.tag);
            EXPECT_EQ(s->gi_SubMenu, page) << "tab " << c.tab;
            EXPECT_EQ(s->gi_choice_SubMenu, 0);
            EXPECT_FALSE(shown(s->gp_entrySelect.get()));
            EXPECT_FALSE(shown(s->gp_buyMenu.get()) || shown(s->gp_equipMenu.get()) ||
                         shown(s->gp_lvUpMenu.get()) || shown(s->gp_upgradeMenu.get()));
            // Exactly one dot is lit, the one at index page - 1; the dot of the page just left has
            // to go out.
            for (int dot = 0; dot < 5; ++dot) EXPECT_EQ(shown(s->gp_pageDotOn[dot].get()), dot == page - 1);
        }
        // With nothing chosen the tab shows its hint.
        const gn::Label* hint = c.tab == 1   ? s->gp_upgradeHint.get()
                                : c.tab == 2 ? s->gp_unitHint.get()
                                             : s->gp_itemHint.get();
        EXPECT_TRUE(shown(hint));
        if (c.tab == 3) {
            EXPECT_EQ(s->gp_itemInfo->getString(), "");
            EXPECT_FALSE(shown(s->gp_itemDetail.get()));
        }
        if (c.tab == 2) {
            EXPECT_EQ(s->gp_unitInfo->getString(), "");
        }
        EXPECT_EQ(effectCount("IE02.wav"), static_cast<int>(c.pages.size()));
    }
}

TEST_F(ShopFlowTest, LeavingWritesEveryCachedCounterAndGoesToTheLobby) {
    for (int n = 1; n <= 18; ++n) save("ACHV_Num", n * 10, n);
    ShopScene* s = freshShop();
    // Index 9 is counter 10, so its stored 100 becomes 100 + 22'000 = 22'100 on leaving.
    s->gi_achvNum[9] += 22'000;  // a gain of this visit, not yet stored
    save("ACHV_Num", 1, 3);      // a store value the cache overwrites
    s->menuCallback(S::tagLeave);
    EXPECT_EQ(effectCount("IE02.wav"), 1);
    // Counter 3 comes back as 30, not 1: leaving writes the cache over the store without looking
    // at what the store holds by then.
    for (int n = 1; n <= 18; ++n) EXPECT_EQ(load("ACHV_Num", n), n == 10 ? 22'100 : n * 10) << n;
    engine.stepFrames(3);
    // The lobby is built after its textures arrive, which may take more than one round; the limit
    // of five keeps a lobby that fails to appear from hanging the test.
    for (int i = 0; i < 5 && !engine.logged("HelloWorld: the lobby is built"); ++i)
        engine.finishTextureLoads();
    EXPECT_TRUE(engine.logged("HelloWorld: the lobby is built"));
    EXPECT_EQ(shop(), nullptr);
}

TEST_F(ShopFlowTest, ARaisedCachedCounterIsStoredAtOnce) {
    save("ACHV_Num", 4, 15);
    ShopScene* s = freshShop();
    s->addAchvNum(15, 1);
    EXPECT_EQ(s->gi_achvNum[14], 5);
    EXPECT_EQ(load("ACHV_Num", 15), 5) << "stored without waiting for the shop to be left";
    // Adding 30'000 to INT_MAX - 1 in plain int arithmetic would overflow, which is undefined in
    // C++, so the sum must be held before it is stored.
    s->gi_achvNum[9] = INT_MAX - 1;
    s->addAchvNum(10, 30'000);
    EXPECT_EQ(load("ACHV_Num", 10), INT_MAX) << "held within the int range";
    // With index counter - 1 these would reach entries -1, 18 and -2, so the range has to be
    // checked before the cache is touched.
    for (int counter : {0, 19, -1}) s->addAchvNum(counter, 7);
    EXPECT_EQ(load("ACHV_Num", 19), 0) << "only the cached counters 1 to 18";
}

TEST_F(ShopFlowTest, TheBackKey) {
    // With nothing open it leaves, as the back button does.
    ShopScene* s = freshShop();
    engine.tapKey(gn::KeyCode::Back);
    // The scene is replaced between frames, not inside the key handler, so the change shows only
    // after stepping.
    engine.stepFrames(2);
    EXPECT_NE(shop(), s);

    // Over the cash shop it closes the cash shop, silently, and the shop stays.
    gn::settings().setInt("dm23kkdfl", 30);
    s = freshShop(4);
    s->gp_packageFrame->setVisible(true);
    engine.tapKey(gn::KeyCode::Back);
    EXPECT_EQ(shop(), s);
    EXPECT_FALSE(shown(s->gp_cashShop.get()));
    EXPECT_FALSE(shown(s->gp_packageFrame.get()));
    EXPECT_TRUE(s->gp_rouletteMenu->isEnabled()) << "the roulette button works again";
    EXPECT_TRUE(audio->effectsPlayed().empty());
    // The back key and the close button differ here: the button handles a waiting code, the key
    // merely hides the cash shop and leaves the code in the store.
    EXPECT_EQ(gn::settings().getInt("dm23kkdfl"), 30) << "the code is left alone";
    EXPECT_FALSE(engine.logged("fontChange OK"));

    // Another key does nothing.
    engine.tapKey(gn::KeyCode::Space);
    EXPECT_EQ(shop(), s);

    // Over the profile it does nothing; over a pending exchange's confirmation the cash shop
    // stays too.
    s->gp_profilePopup->setVisible(true);
    engine.tapKey(gn::KeyCode::Back);
    EXPECT_EQ(shop(), s);
    EXPECT_TRUE(shown(s->gp_profilePopup.get()));
    s->gp_profilePopup->setVisible(false);
    // The confirmation is laid over an open cash shop. Were the key to close the cash shop first,
    // a pending exchange would lose the screen it belongs to.
    s->menuCallback(S::tagCashShop);
    s->gp_buyConfirm->setVisible(true);
    audio->clearCalls();
    engine.tapKey(gn::KeyCode::Back);
    EXPECT_EQ(shop(), s);
    EXPECT_TRUE(shown(s->gp_cashShop.get()));
    EXPECT_TRUE(shown(s->gp_buyConfirm.get()));
    EXPECT_TRUE(audio->effectsPlayed().empty());
}

TEST_F(ShopFlowTest, LeavingTheScreenRemovesTheListenerTurnsTheKeysOffAndPurgesTheCaches) {
    ShopScene* s = freshShop();
    EXPECT_EQ(purchases->listener(), s);
    // Holding a reference keeps the scene alive after it has been replaced; without it the checks
    // on the pointer below would read a destroyed object.
    gn::RefPtr<ShopScene> kept(s);
    gn::TextureCache::shared().registerStandIn("Unused.png", {4, 4});
    ASSERT_NE(gn::TextureCache::shared().addImage("Unused.png"), nullptr);
    engine.stepFrames(1);  // only the cache holds it now
    // Calls made while the shop was being built are already recorded, so the count marks where
    // those of leaving begin.
    const std::size_t callsBefore = purchases->calls().size();
    s->menuCallback(S::tagLeave);
    engine.stepFrames(1);
    // The shop's exit removed it before the next screen made itself the listener.
    ASSERT_GT(purchases->calls().size(), callsBefore);
    // The order matters: a removal that came after the next screen had registered would take away
    // that screen's listener.
    EXPECT_EQ(purchases->calls()[callsBefore].kind, gn::RecordingPurchases::Call::Kind::RemoveListener);
    EXPECT_NE(purchases->listener(), kept.get());
    EXPECT_FALSE(kept->isKeyboardEnabled());
    EXPECT_EQ(gn::TextureCache::shared().textureForKey("Unused.png"), nullptr);
}

TEST_F(ShopFlowTest, AShortageShakeAndTwoOverlappingOnesEndWhereTheNodeStood) {
    ShopScene* s = freshShop();
    gn::Node* card = s->gp_entryCard[0].get();
    const gn::Vec2 start = card->getPosition();
    s->shortageShake(card);
    EXPECT_EQ(effectCount("IE15.wav"), 1);
    engine.advanceSeconds(0.05);
    EXPECT_GT(card->getPositionX(), start.x) << "first to the right";
    // By now 0.2 s have passed and the first shake is still running, so the second starts from a
    // displaced node.
    engine.advanceSeconds(0.15);
    s->shortageShake(card);  // a second one while the first runs
    engine.advanceSeconds(0.5);
    // A second shake that took the displaced place for its home would end off the start. The
    // tolerance allows for rounding in the summed moves.
    EXPECT_NEAR(card->getPositionX(), start.x, 0.01f);
    EXPECT_EQ(card->getPositionY(), start.y);
    EXPECT_EQ(effectCount("IE15.wav"), 2);

    // The node each purchase shakes.
    s->gi_choice_SubMenu = 3;
    EXPECT_EQ(s->shortageTarget(S::Shortage::Upgrade), s->gp_entryCard[2].get());
    EXPECT_EQ(s->shortageTarget(S::Shortage::Item), s->gp_itemCard[2].get());
    s->gi_SubMenu = 2;
    // Choices count four columns a page, servants three cards. Choice 7 = 4 * 1 + 3 is the third
    // column of page 2, which holds that page's second servant, 3 * 1 + 2 = 5, at index 4.
    s->gi_choice_SubMenu = 7;  // page 2's third column: servant 5
    EXPECT_EQ(s->shortageTarget(S::Shortage::LvUp), s->gp_unitCard[4].get());
    // These three shake a button of their own, so the page and the choice set above play no part.
    EXPECT_EQ(s->shortageTarget(S::Shortage::SlotOpen), s->gp_slotOpenMenu.get());
    EXPECT_EQ(s->shortageTarget(S::Shortage::Life), s->gp_lifeMenu.get());
    EXPECT_EQ(s->shortageTarget(S::Shortage::Roulette2), s->gp_rouletteButton[1].get());
    // A choice of 0 would turn into index -1, so it has to give no node at all.
    s->gi_choice_SubMenu = 0;
    EXPECT_EQ(s->shortageTarget(S::Shortage::Upgrade), nullptr) << "nothing chosen shakes nothing";
    audio->clearCalls();
    s->shortageShake(S::Shortage::Upgrade);
    EXPECT_EQ(effectCount("IE15.wav"), 1) << "the refusal still sounds";
}

TEST_F(ShopFlowTest, ThePurchaseEntryPointWritesTheMailboxFromAnotherThreadWhileTheEngineReads) {
    ShopScene* s = freshShop();
    // The platform thread starts writing only once the engine reads, so the two overlap however
    // the threads are scheduled on a loaded machine.
    std::atomic<bool> reading{false};
    // Set after the last write, so the loop below keeps reading for as long as codes still arrive.
    std::atomic<bool> done{false};
    std::thread platform([&] {
        while (!reading) std::this_thread::yield();
        for (int code = 1; code <= 200; ++code)
            Java_com_riruvevuvez_android_InApp_InAppPurchaseStudy_awesomeCppFunction(nullptr, nullptr, code);
        done = true;
    });
    do {
        // The mailbox is empty or holds a code from 1 to 200 at this point; anything else would
        // mean that a read met a half-finished write.
        const int code = gn::settings().getInt(kPurchaseMailboxKey, 0);
        EXPECT_GE(code, 0);
        EXPECT_LE(code, 200);
        s->fontChange();
        // Raised after a full pass, so at least one read comes before the first write and the
        // default of 0 is covered.
        reading = true;
    } while (!done);
    // Joining first makes the last write visible here and ensures that the thread no longer uses
    // the local flags when they go out of scope.
    platform.join();
    EXPECT_EQ(gn::settings().getInt(kPurchaseMailboxKey, 0), 200);
    EXPECT_TRUE(engine.logged("SET = 200"));
    // A negative code is stored as it comes.
    Java_com_riruvevuvez_android_InApp_InAppPurchaseStudy_awesomeCppFunction(nullptr, nullptr, -5);
    EXPECT_EQ(gn::settings().getInt(kPurchaseMailboxKey, 0), -5);
}

}  // namespace
}  // namespace gravenook::test
