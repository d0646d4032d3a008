// The hero experience table: how much experience a hero needs to leave each level. The lobby
// shows a hero's progress against it and the result screen levels heroes up by it; both keep
// a copy under the name `Knight_Exp` and fill it from here.
#pragma once

#include <algorithm>
#include <array>

namespace gravenook {

inline constexpr int kHeroLockedLevel = 0;  // a hero not yet unlocked
inline constexpr int kHeroTopLevel = 50;
inline constexpr int kKnightExpEntries = kHeroTopLevel + 1;

// Level 0 asks for an amount no locked hero gathers, and the top level for one no stored
// experience reaches, so neither ever shows progress.
inline constexpr int kLockedLevelExp = 99'999'999;
inline constexpr int kTopLevelExp = 1'215'752'191;

// Levels 1 to 49: (n * n * 20 / 10 + 6) * 800, in integers; 6400 at level 1.
[[nodiscard]] constexpr int knightExpOfLevel(int level) {
    if (level <= kHeroLockedLevel) return kLockedLevelExp;
    if (level >= kHeroTopLevel) return kTopLevelExp;
    return (level * level * 20 / 10 + 6) * 800;
}

inline constexpr std::array<int, kKnightExpEntries> kKnightExp = [] {
    std::array<int, kKnightExpEntries> table{};
    for (int level = 0; level < kKnightExpEntries; ++level) table[level] = knightExpOfLevel(level);
    return table;
}();

// Levels come from an editable store: anything outside the table reads as its nearest end
// before it indexes the table.
[[nodiscard]] constexpr int tableLevel(int level) {
    return std::clamp(level, kHeroLockedLevel, kHeroTopLevel);
}

}  // namespace gravenook
