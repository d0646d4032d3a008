// The shop's text table: which key of the "SHOP" section goes into which slot of gs_text, in
// the order the keys are read. The shell's loader fills the slots from this one table, and
// every shop file names a text by its key through shopTextSlot, which looks the key up here
// when the code is compiled, so a reader and the loader cannot disagree about where a text is
// and an unknown key does not build. Slots no row names stay empty.
#pragma once

#include "shell/TextTable.h"

#include <array>
#include <string_view>

namespace gravenook {

inline constexpr int kShopTextSlots = 150;

// The servant texts cover the fourteen servants that have a card; servant 15 has none.
inline constexpr std::array shopKeys{
    TextKey{"UpgradeName", 0, 1, 6},  // the upgrade tab's heading, one per hero
    TextKey{"Upgrade", 10, 1, 16},    // 1 to 8 the upgrades' names, 9 to 16 their descriptions
    TextKey{"UnitLvMax", 27},         // the roulettes' refund messages
    TextKey{"UnitLvMax", 28, 2, 3},
    TextKey{"UnitName", 30},
    TextKey{"Unit", 32, 0, 14},  // 0 the roulette's column, then the servants' names
    TextKey{"UnitInfo", 50, 1, 14},
    TextKey{"UnitAbilityInfo", 68},
    TextKey{"UnitAbility", 69},
    TextKey{"UnitAbility", 70, 1, 14},
    TextKey{"UnitStatusString", 120, 1, 3},  // the profile's captions: attack, speed, ability
    TextKey{"UnitStatus", 123, 1, 14},
    TextKey{"ItemName", 90},
    TextKey{"Item", 91, 1, 12},
    // The item descriptions: items that share a text share its key (3 and 4, 5 and 6 ...).
    TextKey{"ItemInfo1", 110},
    TextKey{"ItemInfo2", 111},
    TextKey{"ItemInfo3", 112},
    TextKey{"ItemInfo5", 113},
    TextKey{"ItemInfo7", 114},
    TextKey{"ItemInfo9", 115},
    TextKey{"ItemInfo10", 116},
    TextKey{"ItemInfo11", 117},
    TextKey{"BuyTitle", 140},
    TextKey{"BuyCashTitle", 141},
};

inline constexpr std::array shopTextSections{TextSection{"SHOP", shopKeys}};

namespace shop_text_detail {
// Never defined and never called at run time: reaching it while compiling stops the build.
void keyIsNotInTheShopTextTable();
}  // namespace shop_text_detail

// The slot of a key: `family` alone for a single key ("UnitName", "ItemInfo9"), or with its
// number for one of a numbered run (shopTextSlot("Unit", 3) is the slot of "Unit3").
consteval int shopTextSlot(std::string_view family, int number = -1) {
    for (const TextKey& key : shopKeys) {
        if (key.name != family) continue;
        if (!key.isRun() && number < 0) return key.slot;
        if (key.isRun() && number >= key.first && number <= key.last) return key.slot + (number - key.first);
    }
    shop_text_detail::keyIsNotInTheShopTextTable();
    return -1;
}

// The slot of text `number` of a run at run time, for a number the code computes (a servant, an
// upgrade, an item); -1 when the run has no such text. Every run of the table may be asked.
[[nodiscard]] constexpr int shopTextSlotOf(std::string_view family, int number) {
    for (const TextKey& key : shopKeys) {
        if (key.name == family && key.isRun() && number >= key.first && number <= key.last)
            return key.slot + (number - key.first);
    }
    return -1;
}

}  // namespace gravenook
