// The item tab's labels: what the player owns and the prices on each page in each language (the
// limited sets in the player's money, and the price table the refresh leaves), and the chosen
// item's description with the item-power upgrade at zero and raised, in both orders of its
// numbers, with texts whose placeholders do not match the numbers passed.
#include "ShopTestSupport.h"
#include "shop/ShopEntries.h"
#include "shop/ShopItems.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace gravenook::test {
namespace {

using S = ShopScene;

class ShopItemLabelsTest : public ShopTest {
protected:
    // The item tab in `language` ("Language": 1 Korean, 2 English, 3 Japanese) on `page`.
    ShopScene* itemTab(int language, int page) {
        gn::settings().setInt("Language", language);
        ShopScene* s = enterShop(kItemTab);
        s->gi_SubMenu = page;
        s->fontChange();
        return s;
    }
    static std::array<std::string, 4> texts(const std::array<gn::RefPtr<gn::Label>, 4>& labels) {
        std::array<std::string, 4> out;
        for (std::size_t i = 0; i < labels.size(); ++i) out[i] = labels[i] ? labels[i]->getString() : "?";
        return out;
    }
};

TEST_F(ShopItemLabelsTest, CountsAndPricesPerPageAndLanguage) {
    struct Case {
        const char* what;
        int language, page;
        std::array<std::string, 4> owned, prices;
        std::array<int, 2> setTable;  // gi_itemPrice[0] and [1] afterwards
    };
    const Case cases[] = {
        {"English, page 1",
         2,
         1,
         {"OWN : 0", "OWN : 1", "OWN : 7", "OWN : 0"},
         {"3.29", "5.49", "300", "500"},
         {3300, 5500}},
        {"Japanese, page 1",
         3,
         1,
         {"OWN : 0", "OWN : 1", "OWN : 7", "OWN : 0"},
         {"360", "600", "300", "500"},
         {360, 600}},
        {"Korean, page 1",
         1,
         1,
         {"OWN : 0", "OWN : 1", "OWN : 7", "OWN : 0"},
         {"3300", "5500", "300", "500"},
         {3300, 5500}},
        {"Korean, page 2",
         1,
         2,
         {"OWN : 0", "OWN : 0", "OWN : 0", "OWN : 0"},
         {"300", "500", "200", "400"},
         {3300, 5500}},
        {"Korean, page 3",
         1,
         3,
         {"OWN : 0", "OWN : 0", "OWN : 0", "OWN : 12"},
         {"500", "800", "200", "400"},
         {3300, 5500}},
        {"Japanese, page 3: no set on it",
         3,
         3,
         {"OWN : 0", "OWN : 0", "OWN : 0", "OWN : 12"},
         {"500", "800", "200", "400"},
         {3300, 5500}},
    };
    save("DB_ItemList", 1, 2);
    save("DB_ItemList", 7, 3);
    save("DB_ItemList", 12, 12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShopScene* s = itemTab(c.language, c.page);
        EXPECT_EQ(texts(s->gp_itemOwnLabel), c.owned);
        EXPECT_EQ(texts(s->gp_itemPriceLabel), c.prices);
        EXPECT_EQ(s->gi_itemPrice[0], c.setTable[0]);
        EXPECT_EQ(s->gi_itemPrice[1], c.setTable[1]);
        EXPECT_EQ(s->gi_itemCount[11], c.page == 3 ? 12 : 0) << "only the page's counts are read";
        // The battle items' prices are the table's whatever the language.
        EXPECT_EQ(s->gi_itemPrice[2], 300);
        EXPECT_EQ(s->gi_itemPrice[9], 800);
    }
}

TEST_F(ShopItemLabelsTest, EachDescriptionTakesItsNumbersFromTheItemPowerUpgrade) {
    struct Case {
        int entry, itemPower, language;
        const char* text;  // the translation's text for the entry's key
        std::string shown;
    };
    const Case cases[] = {
        {3, 0, 2, "HP %.1f then %.1f", "HP 6.0 then 30.0"},
        {3, 10, 2, "HP %.1f then %.1f", "HP 9.0 then 45.0"},
        {4, 10, 2, "HP %.1f then %.1f", "HP 9.0 then 75.0"},
        {5, 0, 2, "MP %.1f then %.1f", "MP 6.0 then 60.0"},
        {6, 10, 1, "MP %.1f then %.1f", "MP 9.0 then 150.0"},
        {7, 10, 2, "%.1f s, %.1f %%", "30.0 s, 36.0 %"},
        {7, 10, 1, "%.1f %%, %.1f s", "36.0 %, 30.0 s"},
        {8, 10, 2, "%.1f s, %.1f %%", "50.0 s, 36.0 %"},
        {8, 10, 1, "%.1f %%, %.1f s", "36.0 %, 50.0 s"},
        {8, 10, 3, "%.1f %%, %.1f s", "36.0 %, 50.0 s"},
        {9, 0, 2, "Shield %.2f", "Shield 12.00"},
        {9, 3, 2, "Shield %.2f", "Shield 13.80"},
        {11, 5, 2, "%.0f and %.1f", "30 and 30.0"},
        {12, 0, 3, "%.0f and %.0f", "24 and 50"},
        // Texts without numbers are shown as they stand.
        {1, 10, 2, "Set B: 100%% more %d", "Set B: 100%% more %d"},
        {2, 10, 2, "Set A", "Set A"},
        {10, 10, 2, "Valve %.1f", "Valve %.1f"},
        // Too many placeholders, or of another type: shown as they stand, never filled.
        {9, 0, 2, "%.1f %.1f %.1f", "12.0 %.1f %.1f"},
        {3, 0, 2, "%d and %s and %n", "%d and %s and %n"},
        {3, 0, 2, "%.1f then %d then %.1f", "6.0 then %d then 30.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entry) + " / " + c.text);
        save("DB_Upgrade", c.itemPower, 6);
        ShopScene* s = itemTab(c.language, (c.entry - 1) / 4 + 1);
        s->gs_text[static_cast<std::size_t>(
            kItemRows[static_cast<std::size_t>(c.entry - 1)].descriptionSlot)] = c.text;
        s->gi_choice_SubMenu = c.entry;
        s->fontChange();
        EXPECT_EQ(s->gp_itemDetail->getString(), c.shown);
        EXPECT_EQ(s->gi_upgrade[5], c.itemPower);
    }
}

TEST_F(ShopItemLabelsTest, NothingChosenEmptiesTheDescriptionAndTheUpgradeIsTheChosenHeros) {
    save("DB_Choice", 4);
    save("DB_Upgrade", 10, 6, 4);
    save("DB_Upgrade", 2, 6, 1);
    ShopScene* s = itemTab(2, 1);
    s->gs_text[shopTextSlot("ItemInfo3")] = "%.1f/%.1f";
    s->gi_choice_SubMenu = 3;
    s->fontChange();
    EXPECT_EQ(s->gp_itemDetail->getString(), "9.0/45.0") << "hero 4's item power";
    s->menuCallback(S::tagNextPage);
    EXPECT_EQ(s->gi_choice_SubMenu, 0);
    EXPECT_EQ(s->gp_itemDetail->getString(), "");
}

}  // namespace
}  // namespace gravenook::test
