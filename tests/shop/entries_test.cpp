// How the shop numbers its pages and entries.
#include "shop/ShopEntries.h"

#include <gtest/gtest.h>

namespace gravenook {
namespace {

TEST(ShopEntries, PagesWrapWithinEachTab) {
    struct Case {
        int tab, page, step, expected;
    };
    for (const Case& c :
         {Case{1, 1, -1, 2}, Case{1, 2, 1, 1}, Case{1, 1, 1, 2}, Case{2, 1, -1, 5}, Case{2, 5, 1, 1},
          Case{2, 3, 1, 4}, Case{3, 1, 1, 2}, Case{3, 2, 1, 3}, Case{3, 3, 1, 1}, Case{3, 1, -1, 3}}) {
        EXPECT_EQ(wrappedPage(c.tab, c.page, c.step), c.expected) << "tab " << c.tab << " page " << c.page;
    }
    EXPECT_EQ(wrappedPage(4, 2, 1), 1);
    EXPECT_EQ(pagesOf(0), 0);
    EXPECT_EQ(pagesOf(4), 0);
}

TEST(ShopEntries, EntriesCountAcrossPages) {
    EXPECT_EQ(entryOf(1, 1), 1);
    EXPECT_EQ(entryOf(2, 4), 8);
    EXPECT_EQ(entryOf(5, 2), 18);
    // Servant page p holds servants 3(p - 1) + 1 to 3(p - 1) + 3 on its cards.
    EXPECT_EQ(servantOfCard(1, 0), 1);
    EXPECT_EQ(servantOfCard(3, 1), 8);
    EXPECT_EQ(servantOfCard(5, 2), 15);
}

}  // namespace
}  // namespace gravenook
