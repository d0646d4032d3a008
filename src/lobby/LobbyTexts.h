// The lobby's text table: which key of the "TITLE" section goes into which slot of gs_text.
// The shell's loader fills the slots from this one table, and every lobby file names a text by
// its key through textSlot, which looks the key up here when the code is compiled, so a reader
// and the loader cannot disagree about where a text is and an unknown key does not build.
#pragma once

#include "shell/TextTable.h"

#include <array>
#include <string_view>

namespace gravenook {

inline constexpr int kLobbyTextSlots = 200;

// Slots no row names stay empty.
inline constexpr std::array lobbyTitleKeys{
    TextKey{"Menu", 0, 1, 10},
    TextKey{"LvInfo", 10, 1, 4},  // the stat captions of the experience bar
    TextKey{"Menu", 14, 11, 26},
    TextKey{"Achv", 30, 1, 18},
    TextKey{"Menu", 48, 27, 28},      // the coupon answers
    TextKey{"ZizereInfo", 50, 1, 6},  // six texts per hero, in hero order
    TextKey{"VeronicaInfo", 56, 1, 6},
    TextKey{"KarminaInfo", 62, 1, 6},
    TextKey{"ZionInfo", 68, 1, 6},
    TextKey{"Cavalis", 74, 1, 6},
    TextKey{"Asharan", 80, 1, 6},
    TextKey{"BuyTitle", 101},
    TextKey{"Logo1", 102},
    TextKey{"EventName", 105, 1, 6},
    TextKey{"EventTitle", 111, 1, 7},
    TextKey{"EventUi", 118, 1, 2},
    TextKey{"Stage", 120, 1, 3},
    TextKey{"DayAchvName", 129, 1, 2},
    TextKey{"DayAchv", 131, 1, 12},  // 1 to 6 for the first daily set, 7 to 12 the second
    TextKey{"Menu", 181, 31, 37},
    TextKey{"Menu", 188, 29, 30},  // the review request
    TextKey{"Menu", 190, 38, 42},
    TextKey{"FaceBook", 196, 1, 3},
    TextKey{"Push", 199},  // the exit notification
};

inline constexpr std::array lobbyTextSections{TextSection{"TITLE", lobbyTitleKeys}};

namespace lobby_text_detail {
// Never defined and never called at run time: reaching it while compiling stops the build.
void keyIsNotInTheLobbyTextTable();
}  // namespace lobby_text_detail

// The slot of a key: `family` alone for a single key ("Push"), or with its number for one of a
// numbered run (textSlot("Menu", 12) is the slot of "Menu12").
consteval int textSlot(std::string_view family, int number = 0) {
    for (const TextKey& key : lobbyTitleKeys) {
        if (key.name != family) continue;
        if (!key.isRun() && number == 0) return key.slot;
        if (key.isRun() && number >= key.first && number <= key.last) return key.slot + (number - key.first);
    }
    lobby_text_detail::keyIsNotInTheLobbyTextTable();
    return -1;
}

// Each hero's six texts ("ZizereInfo1" to "ZizereInfo6" for the first) follow one another, and
// the six blocks follow one another in hero order.
inline constexpr int kHeroInfoTexts = 6;
inline constexpr int kHeroInfoSlot = textSlot("ZizereInfo", 1);
static_assert(textSlot("Asharan", 6) == kHeroInfoSlot + 6 * kHeroInfoTexts - 1);

// The slot of text `number` (1 to 6) of hero index `hero` (0 to 5).
[[nodiscard]] constexpr int heroInfoSlot(int hero, int number) {
    return kHeroInfoSlot + kHeroInfoTexts * hero + (number - 1);
}

}  // namespace gravenook
