// The yes/no question a screen asks before it charges or lets the player go: the veil over the
// whole screen, the question above the middle, yes on the left and no on the right. Every
// screen that asks one shows it in the same place with the same art; only the question's text
// and style, the two tags and the depth are the screen's.
//
//   constexpr auto kBuyConfirm = confirmationRows(tagYes, tagNo, kPopupZ, kQuestionStyle);
//   addRows(layer, kBuyConfirm, {.fontIndex = gi_fontIndex, .texts = gs_text, .pressed = ...});
#pragma once

#include "shell/ScreenRows.h"

#include <array>

namespace gravenook {

inline constexpr gn::Vec2 kConfirmationVeilPlace{568, 319};
inline constexpr float kConfirmationVeilScale = 10;
inline constexpr gn::Vec2 kConfirmationQuestionPlace{568, 388};
inline constexpr gn::Vec2 kConfirmationYesPlace{403, 236};
inline constexpr gn::Vec2 kConfirmationNoPlace{775, 236};

// The four rows in drawing order: the veil, the question (`question` placed at the question's
// place and depth `z`), yes, no.
[[nodiscard]] constexpr std::array<ScreenRow, 4> confirmationRows(int yesTag, int noTag, int z,
                                                                  LabelRow question) {
    question.position = kConfirmationQuestionPlace;
    question.z = z;
    return {
        ImageRow{.art = frame("Common_CheckBackground.png"),
                 .position = kConfirmationVeilPlace,
                 .z = z,
                 .scale = kConfirmationVeilScale},
        question,
        frameButton("Common_CheckYes_Out.png", "Common_CheckYes_In.png", kConfirmationYesPlace, yesTag, z),
        frameButton("Common_CheckNo_Out.png", "Common_CheckNo_In.png", kConfirmationNoPlace, noTag, z)};
}

}  // namespace gravenook
