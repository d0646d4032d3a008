// What the item tab sells: entries 1 and 2 are the two limited sets, bought for real money
// through the store; entries 3 to 12 are battle items 1 to 10, bought for gold.
#pragma once

#include <array>

namespace gravenook {

inline constexpr int kItemEntryCount = 12;
inline constexpr int kLimitedSetEntries = 2;  // entries 1 and 2
inline constexpr int kBattleItemCount = 10;

struct ItemRow {
    int battleItem;  // 1 to 10; 0 for a limited set
    // Gold for a battle item; for a set, the money price the Korean tab shows, never charged.
    int price;
};

// Entry e at index e - 1.
inline constexpr std::array<ItemRow, kItemEntryCount> kItemRows{{
    {0, 3300},  // limited set B, "item_b"
    {0, 5500},  // limited set A, "item_a"
    {1, 300},   // HP battery B
    {2, 500},   // HP battery A
    {3, 300},   // MP battery B
    {4, 500},   // MP battery A
    {5, 200},   // accelerator B
    {6, 400},   // accelerator A
    {7, 500},   // barrier
    {8, 800},   // adrenaline valve
    {9, 200},   // booster B
    {10, 400},  // booster A
}};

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

}  // namespace gravenook
