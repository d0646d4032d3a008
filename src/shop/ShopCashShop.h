// The cash shop's five columns: a diamond pack bought for real money over a gold exchange paid
// in diamonds. The labels are fixed texts, the money prices one column per language; nothing is
// read from the store's catalogue.
#pragma once

#include "grants/PurchaseGrants.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace gravenook {

inline constexpr int kCashColumnCount = 5;

struct CashColumn {
    int packDiamonds;  // what the pack holds, and the code it reports
    std::string_view diamondsLabel;
    std::string_view priceKorean;    // won
    std::string_view priceJapanese;  // yen
    std::string_view priceOther;     // dollars
    int bonusBadge;                  // the badge frame's number over both rows; 0: none
    int exchangeDiamonds;
    int exchangeGold;
    std::string_view goldLabel;
    std::string_view costLabel;
};

inline constexpr std::array<CashColumn, kCashColumnCount> kCashShopColumns{{
    {30, "30", "3,300", "360", "3.29", 0, 5, 5'000, "5,000", "5"},
    {110, "110", "11,000", "1,200", "10.99", 10, 20, 22'000, "22,000", "20"},
    {345, "345", "33,000", "3,600", "32.99", 15, 50, 57'500, "57,500", "50"},
    {600, "600", "55,000", "6,000", "54.99", 20, 100, 120'000, "120,000", "100"},
    {1250, "1250", "110,000", "12,000", "109.99", 25, 200, 250'000, "250,000", "200"},
}};

// The languages' money, by the text language code: the mark beside a money price and the
// column of prices it shows. Any code but Korean's and Japanese's shows dollars.
struct MoneyOfLanguage {
    int languageCode;
    std::string_view mark;
    std::string_view CashColumn::*price;
};
inline constexpr std::array<MoneyOfLanguage, 2> kMoneyOfLanguages{{
    {2, "CashShop_Money01.png", &CashColumn::priceKorean},
    {3, "CashShop_Money05.png", &CashColumn::priceJapanese},
}};
inline constexpr MoneyOfLanguage kDollars{0, "CashShop_Money02.png", &CashColumn::priceOther};

[[nodiscard]] constexpr const MoneyOfLanguage& moneyOf(int languageCode) {
    for (const MoneyOfLanguage& money : kMoneyOfLanguages) {
        if (money.languageCode == languageCode) return money;
    }
    return kDollars;
}

[[nodiscard]] constexpr std::string_view packPrice(const CashColumn& column, int languageCode) {
    return column.*(moneyOf(languageCode).price);
}

// What the shop sells through the store, by the index CashBuy takes (gi_cashBuyNum): the five
// packs by their column, the limited sets B and A by 10 and 20. A product's grant is the code
// its purchase reports, so both of its reports grant the same rows of the grants unit.
struct StoreProduct {
    int index;
    std::string_view productId;
    int code;                  // the packs' diamonds, the sets' own codes
    std::string_view logLine;  // after the request
    std::string_view analyticsAction;
    int analyticsValue;  // the "InApp" event of the store's success
    int itemEntry;       // the item tab's entry of a set; 0 for a pack
};
// No purchase under way: no product at all, not the first pack.
inline constexpr int kNoStoreProduct = -1;
inline constexpr std::array<StoreProduct, 7> kStoreProducts{{
    {0, "dia_1", 30, "Dia In dia_1", "Cash 30", 30, 0},
    {1, "dia_2", 110, "Dia In dia_2", "Cash 110", 110, 0},
    {2, "dia_3", 345, "Dia In dia_3", "Cash 345", 345, 0},
    {3, "dia_4", 600, "Dia In dia_4", "Cash 600", 600, 0},
    {4, "dia_5", 1250, "Dia In dia_5", "Cash 1250", 1250, 0},
    {10, "item_b", kLimitedSetBCode, "Dia In item_b", "Limited Set B", 1, 1},
    {20, "item_a", kLimitedSetACode, "Dia In item_a", "Limited Set A", 1, 2},
}};

// The product CashBuy asks for with `index`, or null for an index of no product.
[[nodiscard]] constexpr const StoreProduct* storeProductOf(int index) {
    for (const StoreProduct& product : kStoreProducts) {
        if (product.index == index) return &product;
    }
    return nullptr;
}

// The limited set sold on item entry `entry`, or null.
[[nodiscard]] constexpr const StoreProduct* limitedSetProductOf(int entry) {
    for (const StoreProduct& product : kStoreProducts) {
        if (product.itemEntry != 0 && product.itemEntry == entry) return &product;
    }
    return nullptr;
}

// Every pack's code is a diamond pack's code of the grants unit, and its diamonds are the
// column's: the labels, the store and the grant cannot disagree.
static_assert([] {
    for (const StoreProduct& product : kStoreProducts) {
        if (product.itemEntry != 0) continue;
        const auto column = static_cast<std::size_t>(product.index);
        if (column >= kCashShopColumns.size() || product.code != kCashShopColumns[column].packDiamonds ||
            !isDiamondPackCode(product.code))
            return false;
    }
    return true;
}());

}  // namespace gravenook
