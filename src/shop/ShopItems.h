// What the item tab sells: entries 1 and 2 are the two limited sets, bought for real money
// through the store; entries 3 to 12 are battle items 1 to 10, bought for gold.
#pragma once

#include "shop/ShopTexts.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace gravenook {

inline constexpr int kItemEntryCount = 12;
inline constexpr int kLimitedSetEntries = 2;  // entries 1 and 2
inline constexpr int kBattleItemCount = 10;
// The entry of battle item n is n + 2 ("DB_ItemList" counts each item under its entry).
inline constexpr int kFirstBattleItemEntry = kLimitedSetEntries + 1;

// One number of an item's description: `perLevel` x U + `base`, U the chosen hero's item-power
// upgrade (upgrade 6). The growing numbers rise by 5 % of their base per level; a fixed number
// has no `perLevel`.
struct ItemStrength {
    double perLevel;
    double base;
};

// How a description's numbers are ordered. Most texts take them in the table's order in every
// language; the accelerators' and boosters' English text names the fixed number first and the
// others the growing number first.
enum class StrengthOrder { AsListed, FixedFirstInEnglishOnly };

struct ItemRow {
    int battleItem;  // 1 to 10; 0 for a limited set
    // Gold for a battle item; for a set, the money price the Korean tab shows, never charged.
    int price;
    std::string_view analyticsName;  // the "ItemBuy" event's action; none for a set
    int descriptionSlot;             // the description's text in gs_text
    int strengths;                   // how many numbers the description takes: 0, 1 or 2
    std::array<ItemStrength, 2> strength;
    StrengthOrder order;
};

namespace item_rows_detail {
constexpr ItemStrength kNone{0, 0};
constexpr ItemStrength kCharge{0.3, 6.0};  // the batteries' first number
constexpr ItemStrength kSpeed{1.2, 24.0};  // the accelerators' and boosters' growing number
constexpr ItemStrength fixed(double value) {
    return {0, value};
}
}  // namespace item_rows_detail

// Entry e at index e - 1.
inline constexpr std::array<ItemRow, kItemEntryCount> kItemRows = [] {
    using namespace item_rows_detail;
    using O = StrengthOrder;
    // clang-format off
    return std::array<ItemRow, kItemEntryCount>{{
        {0, 3300, {}, shopTextSlot("ItemInfo1"), 0, {{kNone, kNone}}, O::AsListed},               // limited set B, "item_b"
        {0, 5500, {}, shopTextSlot("ItemInfo2"), 0, {{kNone, kNone}}, O::AsListed},               // limited set A, "item_a"
        {1, 300, "HP Battery B", shopTextSlot("ItemInfo3"), 2, {{kCharge, {1.5, 30.0}}}, O::AsListed},
        {2, 500, "HP Battery A", shopTextSlot("ItemInfo3"), 2, {{kCharge, {2.5, 50.0}}}, O::AsListed},
        {3, 300, "MP Battery B", shopTextSlot("ItemInfo5"), 2, {{kCharge, {3.0, 60.0}}}, O::AsListed},
        {4, 500, "MP Battery A", shopTextSlot("ItemInfo5"), 2, {{kCharge, {5.0, 100.0}}}, O::AsListed},
        {5, 200, "Acceler B", shopTextSlot("ItemInfo7"), 2, {{fixed(30.0), kSpeed}}, O::FixedFirstInEnglishOnly},
        {6, 400, "Acceler A", shopTextSlot("ItemInfo7"), 2, {{fixed(50.0), kSpeed}}, O::FixedFirstInEnglishOnly},
        {7, 500, "Barrier", shopTextSlot("ItemInfo9"), 1, {{{0.6, 12.0}, kNone}}, O::AsListed},
        {8, 800, "Adrenaline Valve", shopTextSlot("ItemInfo10"), 0, {{kNone, kNone}}, O::AsListed},
        {9, 200, "Booster B", shopTextSlot("ItemInfo11"), 2, {{fixed(30.0), kSpeed}}, O::FixedFirstInEnglishOnly},
        {10, 400, "Booster A", shopTextSlot("ItemInfo11"), 2, {{fixed(50.0), kSpeed}}, O::FixedFirstInEnglishOnly},
    }};
    // clang-format on
}();

// Every growing number rises by 5 % of its base per level.
static_assert([] {
    for (const ItemRow& row : kItemRows) {
        for (const ItemStrength& s : row.strength) {
            if (s.perLevel != 0 && s.perLevel * 20 != s.base) return false;
        }
    }
    return true;
}());

// The row of entry `entry`, or null for a number that is no entry.
[[nodiscard]] constexpr const ItemRow* itemRow(int entry) {
    if (entry < 1 || entry > kItemEntryCount) return nullptr;
    return &kItemRows[static_cast<std::size_t>(entry - 1)];
}

// The row of a battle item sold for gold (entries 3 to 12), or null.
[[nodiscard]] constexpr const ItemRow* battleItemRow(int entry) {
    const ItemRow* row = itemRow(entry);
    return row && row->battleItem != 0 ? row : nullptr;
}

// The entry that counts battle item `item`.
[[nodiscard]] constexpr int entryOfBattleItem(int item) {
    return item + kLimitedSetEntries;
}

// The price table as the shop keeps it (gi_itemPrice), entry e at index e - 1.
[[nodiscard]] constexpr std::array<int, kItemEntryCount> itemPriceTable() {
    std::array<int, kItemEntryCount> prices{};
    for (std::size_t e = 0; e < kItemRows.size(); ++e) prices[e] = kItemRows[e].price;
    return prices;
}

// A slot's stored value as a battle item: anything but 1 to 10 is an empty slot.
[[nodiscard]] constexpr int slotItem(int stored) {
    return stored >= 1 && stored <= kBattleItemCount ? stored : 0;
}

// The limited sets' prices on their cards, by the text language code. Korean and Japanese show
// whole amounts that the price table holds while the tab is open (display only: the sets are
// bought through the store, never for gold); any other language shows dollars.
struct SetPricesOfLanguage {
    int languageCode;
    std::array<int, kLimitedSetEntries> prices;
};
inline constexpr std::array<SetPricesOfLanguage, 2> kSetPricesOfLanguages{{
    {2, {3300, 5500}},  // won
    {3, {360, 600}},    // yen
}};
inline constexpr std::array<double, kLimitedSetEntries> kSetDollarPrices{3.29, 5.49};

// The whole-amount prices of that language, or null when it shows dollars.
[[nodiscard]] constexpr const SetPricesOfLanguage* setPricesOf(int languageCode) {
    for (const SetPricesOfLanguage& row : kSetPricesOfLanguages) {
        if (row.languageCode == languageCode) return &row;
    }
    return nullptr;
}

}  // namespace gravenook
