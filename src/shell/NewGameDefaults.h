// The progress of a new game: the first hero at level 1, the first servant, battle item 1 in
// the first slot, tier 1 of every achievement with two already counted, empty counters
// elsewhere. Written in this order; later rows overwrite what a loop above them wrote.
#pragma once

#include <array>
#include <string_view>

namespace gravenook {

struct DefaultValue {
    std::string_view name;  // empty: unused column
    int value = 0;
};

// For each index first..last in turn, the listed names in their order. `hero` is the hero
// number the "DB_Upgrade" names use (0 elsewhere).
struct DefaultRun {
    int first = 0;
    int last = 0;
    std::array<DefaultValue, 3> values;
    int hero = 0;
};

// clang-format off
inline constexpr std::array newGameDefaults{
    DefaultRun{0, 0, {{{"DB_GOLD", 0}}}},
    DefaultRun{0, 0, {{{"DB_CASH", 0}}}},
    DefaultRun{0, 0, {{{"DB_Choice", 1}}}},
    DefaultRun{1, 1, {{{"DB_Lv", 1}}}},
    DefaultRun{1, 1, {{{"DB_Exp", 0}}}},
    DefaultRun{2, 5, {{{"DB_Lv", 0}, {"DB_Exp", 0}}}},            // heroes 2 to 5 locked
    DefaultRun{1, 8, {{{"DB_Upgrade", 0}}}, 1},
    DefaultRun{1, 8, {{{"DB_Upgrade", 0}}}, 2},
    DefaultRun{1, 8, {{{"DB_Upgrade", 0}}}, 3},
    DefaultRun{1, 8, {{{"DB_Upgrade", 0}}}, 4},
    DefaultRun{1, 12, {{{"DB_ItemList", 0}}}},
    DefaultRun{1, 1, {{{"DB_ItemSlot", 1}}}},                     // battle item 1 in slot 1
    DefaultRun{2, 2, {{{"DB_ItemSlot", 0}}}},
    DefaultRun{5, 5, {{{"DB_ItemSlot", 0}}}},                     // extra slot not bought
    DefaultRun{1, 12, {{{"DB_UnitLv", 0}, {"DB_UnitLife", 1}, {"DB_UnitExp", 0}}}},
    DefaultRun{1, 1, {{{"DB_UnitLv", 1}}}},                       // servant 1 owned
    DefaultRun{0, 0, {{{"DB_UnitSlot", 1}}}},
    DefaultRun{1, 18, {{{"ACHV_Lv", 1}, {"ACHV_Num", 0}}}},
    DefaultRun{17, 17, {{{"ACHV_Num", 1}}}},
    DefaultRun{16, 16, {{{"ACHV_Num", 1}}}},
    DefaultRun{0, 0, {{{"DB_Mission", 0}}}},
    DefaultRun{1, 5, {{{"DB_Rank", 0}}}},
    DefaultRun{0, 0, {{{"DB_Gotcha", 0}}}},
    DefaultRun{1, 9, {{{"DB_Profile", 0}}}},
    DefaultRun{0, 0, {{{"DB_Score", 0}}}},
};
// clang-format on

}  // namespace gravenook
