// The item tab's section of the label refresh: what the player owns of each item on the page and
// its price (the limited sets' in the player's money), and the chosen item's description with
// numbers that grow with the chosen hero's item-power upgrade.
#include "shell/SafeFormat.h"
#include "shop/ShopEntries.h"
#include "shop/ShopItems.h"
#include "shop/ShopNodes.h"
#include "shop/ShopScene.h"

#include <array>
#include <cstddef>
#include <string>

namespace gravenook {
namespace {

constexpr int kEnglish = 1;
constexpr int kItemPowerUpgrade = 6;

// A description is a translated text: the shell's formatter fills only the numbers passed, as
// doubles, so a text with more placeholders than numbers, or of another type, shows them as they
// stand instead of reading what was never passed.
std::string describe(const std::string& text, const ItemRow& row, int languageCode, int itemPower) {
    std::array<double, 2> values{};
    for (std::size_t n = 0; n < values.size(); ++n)
        values[n] = row.strength[n].perLevel * static_cast<double>(itemPower) + row.strength[n].base;
    if (row.order == StrengthOrder::FixedFirstInEnglishOnly && languageCode != kEnglish)
        std::swap(values[0], values[1]);
    switch (row.strengths) {
        case 1:
            return safeFormat(text, {values[0]}, kLongTextLimitBytes);
        case 2:
            return safeFormat(text, {values[0], values[1]}, kLongTextLimitBytes);
        default:
            return text;
    }
}

}  // namespace

void ShopScene::fontChangeItems() {
    gi_itemPrice = itemPriceTable();
    const int page = gi_SubMenu;
    if (page >= 1 && page <= pagesOf(kItemTab)) {
        const SetPricesOfLanguage* setPrices = setPricesOf(gi_languageCode);
        for (int column = 0; column < kColumns; ++column) {
            const int entry = entryOf(page, column + 1);
            const auto index = static_cast<std::size_t>(entry - 1);
            const auto card = static_cast<std::size_t>(column);
            gi_itemCount[index] = LoadData("DB_ItemList", entry);
            setText(gp_itemOwnLabel[card], safeFormat("OWN : %d", {gi_itemCount[index]}));
            if (entry <= kLimitedSetEntries && !setPrices) {
                setText(gp_itemPriceLabel[card], safeFormat("%.2f", {kSetDollarPrices[index]}));
                continue;
            }
            // A set's whole amount in the player's money stands in the table while it shows.
            if (entry <= kLimitedSetEntries) gi_itemPrice[index] = setPrices->prices[index];
            setText(gp_itemPriceLabel[card], safeFormat("%d", {gi_itemPrice[index]}));
        }
    }

    gi_upgrade[kItemPowerUpgrade - 1] = LoadData("DB_Upgrade", kItemPowerUpgrade);
    const ItemRow* chosen = itemRow(gi_choice_SubMenu);
    setText(gp_itemDetail, chosen ? describe(shopText(chosen->descriptionSlot), *chosen, gi_languageCode,
                                             gi_upgrade[kItemPowerUpgrade - 1])
                                  : std::string());
}

}  // namespace gravenook
