// The title's three sheets. The title loads them before it shows its texts; the first lobby
// after the title builds on them as they are, every later lobby entry loads them itself.
#pragma once

#include "shell/TextureBatch.h"

#include <array>

namespace gravenook {

inline constexpr std::array<TextureSheet, 3> kTitleSheets{{
    {"TITLE_01.png", "TITLE_01.plist"},
    {"TITLE_Character.png", "TITLE_Character.plist"},
    {"Common_Check.png", "Common_Check.plist"},
}};

}  // namespace gravenook
