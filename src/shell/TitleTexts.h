// The title screen's key list: three texts of the "TITLE" section.
#pragma once

#include "shell/TextTable.h"

#include <array>

namespace gravenook {

inline constexpr std::size_t kTitleTextSlots = 3;

inline constexpr std::array titleTextKeys{
    TextKey{"Logo1", 0},  // the large caption
    TextKey{"Logo2", 1},  // the notice beside the update button
    TextKey{"Logo3", 2},  // the line at the foot of the screen
};

inline constexpr std::array titleTextSections{TextSection{"TITLE", titleTextKeys}};

}  // namespace gravenook
