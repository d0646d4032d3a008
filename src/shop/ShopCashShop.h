// The cash shop's five columns: a diamond pack bought for real money over a gold exchange paid
// in diamonds. The labels are fixed texts, the money prices one column per language; nothing is
// read from the store's catalogue.
#pragma once

#include <array>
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

}  // namespace gravenook
