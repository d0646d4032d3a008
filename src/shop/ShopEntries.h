// How the shop numbers what it shows: three tabs, each with pages of up to four columns, and an
// entry counted across a tab's pages (column c of page p is entry c + 4 x (p - 1)). The
// servant tab gives its first column to the roulette and its other three to servants, three per
// page; page 5 has cards for servants 13 and 14 only.
#pragma once

#include <array>

namespace gravenook {

inline constexpr int kUpgradeTab = 1;
inline constexpr int kServantTab = 2;
inline constexpr int kItemTab = 3;
inline constexpr int kShopColumns = 4;
inline constexpr int kServantsPerPage = 3;
inline constexpr int kServantsWithCards = 14;  // servant 15 is never shown

// Pages of tabs 1 to 3.
inline constexpr std::array<int, 3> kTabPages{2, 5, 3};

[[nodiscard]] constexpr bool isShopTab(int tab) {
    return tab >= kUpgradeTab && tab <= kItemTab;
}

// The pages of `tab`; 0 for a value that is no tab.
[[nodiscard]] constexpr int pagesOf(int tab) {
    return isShopTab(tab) ? kTabPages[static_cast<std::size_t>(tab - 1)] : 0;
}

// The entry of column `column` (1 to 4) on page `page`.
[[nodiscard]] constexpr int entryOf(int page, int column) {
    return column + kShopColumns * (page - 1);
}

// The page `step` pages on from `page` (-1 back, 1 on), wrapping within the tab's pages; page 1
// for a tab without pages.
[[nodiscard]] constexpr int wrappedPage(int tab, int page, int step) {
    const int pages = pagesOf(tab);
    if (pages < 1) return 1;
    const int zeroBased = ((page - 1 + step) % pages + pages) % pages;
    return zeroBased + 1;
}

// The servant on card `card` (0 to 2, columns 2 to 4) of servant page `page`.
[[nodiscard]] constexpr int servantOfCard(int page, int card) {
    return kServantsPerPage * (page - 1) + card + 1;
}

}  // namespace gravenook
