// Tabs and pages: the switch to a tab with what each tab shows of the shared frame, the cards
// and names of the open page, and the moves back to page 1 and across the pages. One table says
// per tab what it shows; the other per page of the servant and item tabs.
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Sprite.h"
#include "shop/ShopEntries.h"
#include "shop/ShopNodes.h"
#include "shop/ShopPalette.h"
#include "shop/ShopScene.h"
#include "shop/ShopSounds.h"

#include <array>
#include <cstdint>

namespace gravenook {
namespace {

using S = ShopScene;

constexpr float kPageDotY = 177;
// Dot k, counted from 0, stands at firstDotX + 61 * k. The servant tab starts at 447, so its five
// dots stand at 447, 508, 569, 630 and 691.
constexpr float kPageDotStep = 61;

// What a tab shows of the frame and how its panels go back to "nothing chosen".
struct TabLayout {
    // Pointers to members name the field and not the node, so one constant table can serve the
    // scene; the code reaches the node with shop.*field or this->*field.
    gn::RefPtr<gn::Layer> S::*content;
    gn::RefPtr<gn::Label> S::*hint;  // shown while nothing is chosen
    gn::RefPtr<gn::Label> S::*info;  // the chosen entry's line; none on the upgrade tab
    int infoSlotOnSwitch;            // its text when the tab opens; -1 empty
    void (*hideDetail)(S& shop);
    std::array<bool, ShopScene::kColumns> goldMarks;
    std::array<bool, 2> moneyMarks;  // the marks of columns 1 and 2, which sell the limited sets
    float firstDotX;                 // the page dots, centred under the tab's pages
};

void hideUpgradeDetail(S& shop) {
    setShown(shop.gp_upgradeDetail, false);
    for (const auto& part : shop.gp_upgradeText) setShown(part, false);
}
void hideServantDetail(S& shop) {
    setShown(shop.gp_unitDetail, false);
}
void hideItemDetail(S& shop) {
    setShown(shop.gp_itemDetail, false);
}

// The rows stand in the order of the tab numbers, because layoutOf and shopChange index them with
// tab - 1. The item row's marks are those of page 1, where the two limited sets are sold for
// money; subMenuChange sets them again for each page.
constexpr std::array<TabLayout, ShopScene::kTabs> kTabLayouts{{
    {&S::gp_upgradeTab,
     &S::gp_upgradeHint,
     nullptr,
     -1,
     hideUpgradeDetail,
     {true, true, true, true},
     {false, false},
     537},
    {&S::gp_servantTab,
     &S::gp_unitHint,
     &S::gp_unitInfo,
     shopTextSlot("UnitName"),
     hideServantDetail,
     {false, false, false, false},
     {false, false},
     447},
    {&S::gp_itemTab,
     &S::gp_itemHint,
     &S::gp_itemInfo,
     -1,
     hideItemDetail,
     {false, false, true, true},
     {true, true},
     507},
}};

// Null for a number that is no tab, so callers test the result before they touch a panel.
const TabLayout* layoutOf(int tab) {
    return isShopTab(tab) ? &kTabLayouts[static_cast<std::size_t>(tab - 1)] : nullptr;
}

// The star badges each servant page shows, a bit per badge of gp_star: pages 1 to 3 one, two
// and three stars over their three cards, page 4 four stars, page 5 five stars over its two.
constexpr std::array<std::uint16_t, 5> kPageStars{0b000'000'111, 0b000'000'111, 0b000'000'111, 0b000'111'000,
                                                  0b011'000'000};

// The outlines of the item page's first two names: the limited sets' on page 1.
struct NameOutlines {
    gn::Color4B first;
    gn::Color4B second;
};
constexpr NameOutlines kSetNames{shop_palette::kSetBOutline, shop_palette::kSetAOutline};
constexpr NameOutlines kItemNames{shop_palette::kBlueOutline, shop_palette::kBlueOutline};
constexpr int kNameOutlineWidth = 1;

// The upgrade tab has a null info pointer, which must not be applied to the shop, hence the test.
void setInfo(S& shop, const TabLayout& layout, int slot) {
    if (layout.info) setText(shop.*layout.info, shop.shopText(slot));
}

}  // namespace

// Opens a tab on its page 1. The cash shop has no layout row of its own: it opens the item tab and
// then lies over it. A number that is no tab leaves gi_shopTab as it was, and the page 1 drawn at
// the end is that of the tab already open.
void ShopScene::shopChange(int tab) {
    if (refused(EntryPoint::ShopChange)) return;
    gi_choice_SubMenu = 1;
    gi_buyKind = buyNothing;
    setShown(gp_profilePopup, false);
    setShown(gp_roulettePopup, false);

    const bool cashShop = tab == kCashShopTab;
    const int opened = cashShop ? kItemTab : tab;
    if (const TabLayout* layout = layoutOf(opened)) {
        // Set before subMenuChange below, which chooses what to draw by this field. For the cash
        // shop it holds kItemTab, so page turns keep working on a real tab.
        gi_shopTab = opened;
        for (int other = kUpgradeTab; other <= kItemTab; ++other)
            setShown(this->*kTabLayouts[static_cast<std::size_t>(other - 1)].content, other == opened);
        setInfo(*this, *layout, layout->infoSlotOnSwitch);
        layout->hideDetail(*this);
        for (std::size_t k = 0; k < gp_goldMark.size(); ++k) setShown(gp_goldMark[k], layout->goldMarks[k]);
        // Only columns 1 and 2 have an entry in moneyMarks. The size test comes first, so a mark
        // further right is hidden without reading past the array.
        for (std::size_t k = 0; k < gp_moneyMark.size(); ++k)
            setShown(gp_moneyMark[k], k < layout->moneyMarks.size() && layout->moneyMarks[k]);
        const int pages = pagesOf(opened);
        // The dots are shared by the tabs, so each switch hides those beyond the tab's page count
        // and moves the rest. The lit dots are only moved here; firstPage and turnPage decide
        // which one shows.
        for (int k = 0; k < kMaxPages; ++k) {
            const auto index = static_cast<std::size_t>(k);
            setShown(gp_pageDot[index], k < pages);
            const gn::Vec2 place{layout->firstDotX + kPageDotStep * static_cast<float>(k), kPageDotY};
            if (k < pages && gp_pageDot[index]) gp_pageDot[index]->setPosition(place);
            if (k < pages && gp_pageDotOn[index]) gp_pageDotOn[index]->setPosition(place);
        }
    }
    if (cashShop) {
        setShown(gp_cashShop, true);
        if (gp_rouletteMenu) gp_rouletteMenu->setEnabled(false);
    }
    // The page has to be set before the call, since subMenuChange reads it from the field. The
    // call also comes after the layout's marks, so on the item tab the page has the last word on
    // them.
    gi_SubMenu = 1;
    subMenuChange();
    fontChange();
}

// Draws the cards and names of page gi_SubMenu of tab gi_shopTab. It leaves the page dots, the
// hints and the detail panels alone, so callers that move between pages set those themselves.
void ShopScene::subMenuChange() {
    if (refused(EntryPoint::SubMenuChange)) return;
    const int page = gi_SubMenu;
    switch (gi_shopTab) {
        case kUpgradeTab:
            for (int upgrade = 1; upgrade <= kUpgrades; ++upgrade) {
                // Whole division gives the page counted from 0. With four columns, upgrade 5 gives
                // (5 - 1) / 4 = 1, which matches page 2.
                const bool onPage = (upgrade - 1) / kColumns == page - 1;
                setShown(gp_entryCard[static_cast<std::size_t>(upgrade - 1)], onPage);
            }
            // Cards exist once per entry and are shown or hidden, but there is only one name label
            // per column, so its text is replaced on every page.
            for (int column = 0; column < kColumns; ++column) {
                setText(gp_upgradeName[static_cast<std::size_t>(column)],
                        shopText(shopTextSlotOf("Upgrade", entryOf(page, column + 1))));
            }
            break;
        case kServantTab:
            showPageStars();
            for (int servant = 1; servant <= kServants; ++servant) {
                // Servants stand three to a page: servant 4 gives (4 - 1) / 3 = 1, page 2. A
                // servant above kServantsWithCards stays hidden even when its page is open.
                const bool onPage =
                    (servant - 1) / kServantsPerPage == page - 1 && servant <= kServantsWithCards;
                setShown(gp_unitCard[static_cast<std::size_t>(servant - 1)], onPage);
            }
            for (int card = 0; card < kServantCards; ++card) {
                // The card is counted from 0 here, while openProfile and openVideo count from 1
                // and subtract. On the last page the third card has no servant to name, so it gets
                // slot -1, an empty text.
                const int servant = servantOfCard(page, card);
                const int slot = servant <= kServantsWithCards ? shopTextSlotOf("Unit", servant) : -1;
                setText(gp_unitName[static_cast<std::size_t>(card)], shopText(slot));
            }
            break;
        case kItemTab: {
            for (int entry = 1; entry <= kItemEntries; ++entry) {
                const bool onPage = (entry - 1) / kColumns == page - 1;
                setShown(gp_itemCard[static_cast<std::size_t>(entry - 1)], onPage);
            }
            for (int column = 0; column < kColumns; ++column) {
                setText(gp_itemName[static_cast<std::size_t>(column)],
                        shopText(shopTextSlotOf("Item", entryOf(page, column + 1))));
            }
            const bool setsPage = page == 1;
            const NameOutlines& outlines = setsPage ? kSetNames : kItemNames;
            // The labels keep their outline from page to page, so it is set both ways; otherwise
            // the sets' colours would stay on the items of the next page.
            if (gp_itemName[0]) gp_itemName[0]->enableOutline(outlines.first, kNameOutlineWidth);
            if (gp_itemName[1]) gp_itemName[1]->enableOutline(outlines.second, kNameOutlineWidth);
            for (std::size_t k = 0; k < 2; ++k) {
                setShown(gp_moneyMark[k], setsPage);
                setShown(gp_goldMark[k], !setsPage);
            }
            // From column 3 on, entries are sold for gold on every page, so only the first two
            // columns switch between the marks.
            for (std::size_t k = 2; k < gp_goldMark.size(); ++k) setShown(gp_goldMark[k], true);
            break;
        }
        default:
            break;
    }
}

void ShopScene::showPageStars() {
    const int page = gi_SubMenu;
    // The range is tested before the table is read; a page outside it shows no badge.
    const std::uint16_t shown =
        page >= 1 && page <= kMaxPages ? kPageStars[static_cast<std::size_t>(page - 1)] : 0;
    // Bit n stands for badge n. Page 4 has 0b000'111'000, so badges 3, 4 and 5 show and the others
    // are hidden.
    for (std::size_t badge = 0; badge < gp_star.size(); ++badge)
        setShown(gp_star[badge], (shown >> badge) & 1u);
}

// Goes back to page 1 of the open tab with its "nothing chosen" hint, and lights the tab's title
// and the first dot.
void ShopScene::firstPage() {
    gi_SubMenu = 1;
    subMenuChange();
    setShown(gp_entrySelect, false);
    setShown(gp_upgradeMenu, false);
    if (const TabLayout* layout = layoutOf(gi_shopTab)) {
        setShown(this->*layout->hint, true);
        // subMenuChange can be refused and return early; this call sets the badges for the page
        // either way.
        if (gi_shopTab == kServantTab) showPageStars();
    }
    // Everything is put out first and then one title and one dot are lit, so the previous tab or
    // page need not be known.
    for (const auto& mark : gp_tabTitle) setShown(mark, false);
    for (const auto& dot : gp_pageDotOn) setShown(dot, false);
    if (isShopTab(gi_shopTab)) setShown(gp_tabTitle[static_cast<std::size_t>(gi_shopTab - 1)], true);
    setShown(gp_pageDotOn[0], true);
}

void ShopScene::turnPage(int step) {
    gi_SubMenu = wrappedPage(gi_shopTab, gi_SubMenu, step);
    // Entry 0 means nothing is chosen: the old choice belongs to the page being left. SlotEquip
    // turns it down on the servant tab.
    gi_choice_SubMenu = 0;
    subMenuChange();
    fontChange();
    setShown(gp_entrySelect, false);
    // These buttons act on the chosen entry, so they go away together with the choice.
    for (const auto* button : {&gp_upgradeMenu, &gp_buyMenu, &gp_lvUpMenu, &gp_equipMenu})
        setShown(*button, false);
    if (const TabLayout* layout = layoutOf(gi_shopTab)) {
        setShown(this->*layout->hint, true);
        // Slot -1 empties the line, where shopChange may fill it with the tab's opening text.
        setInfo(*this, *layout, -1);
        layout->hideDetail(*this);
        if (gi_shopTab == kServantTab) showPageStars();
    }
    for (const auto& dot : gp_pageDotOn) setShown(dot, false);
    if (gi_SubMenu >= 1 && gi_SubMenu <= kMaxPages)
        setShown(gp_pageDotOn[static_cast<std::size_t>(gi_SubMenu - 1)], true);
    playShopSound(ShopSound::Close);
}

}  // namespace gravenook
