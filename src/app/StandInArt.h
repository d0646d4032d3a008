// The stand-in art the build writes into its asset folder beside the stand-in translations:
// images sized as the screens lay them out, so a development run without the game's art still
// puts every text, bar and button where the real art would. Each is a flat tinted box with its
// file name; "null.png" is the game's invisible holder, one transparent pixel. Images not listed
// here stay missing and are drawn as the program's small placeholder boxes.
//
// The one table of their sizes. Each size follows from where and how large its screen draws the
// image (the comments say how), in design points, which are the images' pixels at scale 1.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/engine/DesignSurface.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace gravenook::standin {

struct StandInImage {
    std::string_view file;  // a printf pattern with one number when last > first
    int width;
    int height;
    gn::Color4B tint;
    bool captioned = true;  // a veil, a holder or a panel under texts shows no name
    int first = 0;
    int last = 0;
};

// The size an image must have to cover `points` once the screen scales it by `scale`.
constexpr int sizeUnder(float points, float scale) {
    const float pixels = points / scale;
    const int whole = static_cast<int>(pixels);
    return static_cast<float>(whole) < pixels ? whole + 1 : whole;
}

// The files an entry stands for: its name, or each number of its pattern.
inline std::vector<std::string> fileNamesOf(const StandInImage& image) {
    if (image.last <= image.first) return {std::string(image.file)};
    std::vector<std::string> names;
    const std::string pattern(image.file);
    for (int number = image.first; number <= image.last; ++number) {
        char name[128];
        std::snprintf(name, sizeof name, pattern.c_str(), number);
        names.emplace_back(name);
    }
    return names;
}

inline constexpr int kDesignWidth = static_cast<int>(gn::DesignSurface::kDesignSize.width);
inline constexpr int kDesignHeight = static_cast<int>(gn::DesignSurface::kDesignSize.height);

// Tints by kind, so a screenshot tells a picture from a bar or a button at a glance.
inline constexpr gn::Color4B kPictureTint{40, 70, 80, 255};
// A blue-black rather than black, so a screenshot shows how far the veil reaches; the screens
// set its opacity.
inline constexpr gn::Color4B kVeilTint{30, 30, 48, 255};
// A veil the screen shows as it is carries its see-through in the image.
inline constexpr gn::Color4B kSeeThroughVeilTint{30, 30, 48, 180};
inline constexpr gn::Color4B kSplashTint{80, 30, 60, 255};
inline constexpr gn::Color4B kPanelTint{60, 50, 90, 235};
inline constexpr gn::Color4B kBannerTint{110, 80, 30, 230};
inline constexpr gn::Color4B kBarTint{70, 70, 70, 220};
inline constexpr gn::Color4B kGaugeTint{170, 50, 50, 235};
inline constexpr gn::Color4B kButtonTint{50, 100, 160, 235};
inline constexpr gn::Color4B kClear{0, 0, 0, 0};
// A selection frame drawn over what it marks, so the marked image shows through it.
inline constexpr gn::Color4B kSelectionTint{255, 220, 80, 90};
// A stamp over a label, which shows through it.
inline constexpr gn::Color4B kStampTint{200, 40, 40, 140};
// Gold, for what pays souls.
inline constexpr gn::Color4B kCoinTint{230, 200, 60, 255};
// The unit tickets' higher tiers, beside the first tier's gauge red.
inline constexpr gn::Color4B kSecondTicketTierTint{200, 110, 20, 255};
inline constexpr gn::Color4B kThirdTicketTierTint{40, 150, 90, 255};
// A frame drawn over a list, whose window lets the list show.
inline constexpr gn::Color4B kSeeThroughFrameTint{30, 30, 48, 60};
// The battle's landscape, lighter towards the front, so a screenshot shows the parallax.
inline constexpr gn::Color4B kBackdropTint{25, 35, 60, 255};
inline constexpr gn::Color4B kFarStripTint{45, 65, 95, 255};
inline constexpr gn::Color4B kNearStripTint{60, 95, 90, 255};
inline constexpr gn::Color4B kGroundTint{90, 75, 55, 255};

// Veils are drawn ten times their size from the surface's corner; the pause panel and the
// title's, prologue's and lobby's pictures at 1.25 times theirs.
inline constexpr float kVeilScale = 10.0f;
inline constexpr float kPanelScale = 1.25f;
// The battle draws its backdrop and ground at 1.136 times their size and its strips at 1.623,
// from their bottom-left corners: the backdrop and strips on the horizon at y 173, the ground
// from the bottom edge up to it.
inline constexpr float kBackdropScale = 1.136f;
inline constexpr float kStripScale = 1.623f;
inline constexpr int kHorizon = 173;
// The tutorial draws its veils four times their size from the centre. Veils and panels leave the
// battle in view, and the control a panel stands over.
inline constexpr float kTutorialVeilScale = 4.0f;
inline constexpr gn::Color4B kTutorialVeilTint{30, 30, 48, 120};
inline constexpr gn::Color4B kTutorialPanelTint{60, 50, 90, 190};

inline constexpr std::array kStandInImages{
    // The invisible holder of effects and counters: nothing to see, and no size that would
    // move the children placed on it.
    StandInImage{"null.png", 1, 1, kClear, false},
    // The battle's loading pictures fill the surface from its centre; their texts sit at
    // picture points up to (266, 606) and the spinner at (673, 47).
    StandInImage{"Loading%02d.png", kDesignWidth, kDesignHeight, kPictureTint, true, 1, 4},
    StandInImage{"Loading111.png", kDesignWidth, kDesignHeight, kPictureTint},
    // The title's splash covers the surface from its centre until it fades; the title's, the
    // prologue's and the lobby's pictures do so at 1.25 times their size.
    StandInImage{"Intro.png", kDesignWidth, kDesignHeight, kSplashTint},
    StandInImage{"Tilte_Background.png", sizeUnder(kDesignWidth, kPanelScale),
                 sizeUnder(kDesignHeight, kPanelScale), kPictureTint},
    StandInImage{"Prolog_Background.png", sizeUnder(kDesignWidth, kPanelScale),
                 sizeUnder(kDesignHeight, kPanelScale), kPictureTint},
    StandInImage{"Main_Background.png", sizeUnder(kDesignWidth, kPanelScale),
                 sizeUnder(kDesignHeight, kPanelScale), kPictureTint},
    // The prologue's strips run in pairs a surface width apart from their left ends, at 1.25
    // times their size: each as wide as the surface. Its two bars span it at the top and bottom
    // edges, centred 17 points in.
    StandInImage{"Prolog_Up.png", sizeUnder(kDesignWidth, kPanelScale), 64, kBarTint},
    StandInImage{"Prolog_Down.png", sizeUnder(kDesignWidth, kPanelScale), 64, kBarTint},
    StandInImage{"Prolog_Bar.png", sizeUnder(kDesignWidth, kPanelScale), sizeUnder(2 * 17, kPanelScale),
                 kBannerTint},
    // The battle's pause veil and the lobby's popup veil, from the bottom-left corner.
    StandInImage{"Play_Background_Black.png", sizeUnder(kDesignWidth, kVeilScale),
                 sizeUnder(kDesignHeight, kVeilScale), kVeilTint, false},
    StandInImage{"Background_Black.png", sizeUnder(kDesignWidth, kVeilScale),
                 sizeUnder(kDesignHeight, kVeilScale), kVeilTint, false},
    // The pause panel: the surface's width from its bottom-left corner at (0, -35), up past
    // its buttons at y 230 and below the mission banner shown from y 412.
    StandInImage{"Play_PauseBackground.png", sizeUnder(kDesignWidth, kPanelScale), 320, kPanelTint},
    // The mission banner: the surface's width; its labels at plate points (50, 115) to
    // (860, 128) and the coin at (875, 127), the plate centred 562 high when shown.
    StandInImage{"Result_MissionBlank.png", kDesignWidth, 300, kBannerTint},
    // The boss bar at (568, 583) holds the gauges at (568, 608), whose right end carries the
    // gauge count at x 901.
    StandInImage{"Play_BossBar.png", 680, 70, kBarTint},
    StandInImage{"Play_BossGauge%02d.png", 666, 18, kGaugeTint, true, 1, 5},
    // The hero's bar at (554, 140) holds the HP and MP gauges 24 points apart at (579, 152)
    // and (579, 128).
    StandInImage{"Play_HpMpBar.png", 400, 56, kBarTint},
    StandInImage{"Play_HpGauge01.png", 330, 18, kGaugeTint},
    StandInImage{"Play_MpGauge.png", 330, 18, kGaugeTint},
    // Buttons at their touch sizes: the pause button in the top-right corner, clear of the
    // essence counter at x 843; the pause panel's three 295 points apart.
    StandInImage{"Play_Pause_Out.png", 72, 72, kButtonTint},
    StandInImage{"Play_Pause_In.png", 72, 72, kButtonTint},
    StandInImage{"Play_PauseQuit_Out.png", 240, 110, kButtonTint},
    StandInImage{"Play_PauseQuit_In.png", 240, 110, kButtonTint},
    StandInImage{"Play_PauseUnpause_Out.png", 240, 110, kButtonTint},
    StandInImage{"Play_PauseUnpause_In.png", 240, 110, kButtonTint},
    StandInImage{"Play_PauseRetry_Out.png", 240, 110, kButtonTint},
    StandInImage{"Play_PauseRetry_In.png", 240, 110, kButtonTint},
    // The thumb buttons in the bottom corners: jump at (108, 89), reload at (1028, 88).
    StandInImage{"Play_Jump_Out.png", 150, 150, kButtonTint},
    StandInImage{"Play_Jump_In.png", 150, 150, kButtonTint},
    StandInImage{"Play_Reload01_Out.png", 150, 150, kButtonTint},
    StandInImage{"Play_Reload01_In.png", 150, 150, kButtonTint},
    // The skill and booster buttons 106 points apart at y 62, the item boxes 100 apart.
    StandInImage{"Play_Skill%02d.png", 100, 100, kButtonTint, true, 1, 6},
    StandInImage{"Play_Skill11.png", 100, 100, kButtonTint},
    StandInImage{"Play_ItemBox.png", 90, 90, kPanelTint},
    // The lobby's event card at 1.25 times its size from (569, 316): from its title centred at
    // x 47 to its right column's buttons at x 1093 and its close button at (1107, 573), down to its
    // last button at y 58.
    StandInImage{"Main_GiftPopup.png", sizeUnder(1114, kPanelScale), sizeUnder(592, kPanelScale), kPanelTint},
    // The attendance board at 1.25 times its size from (570, 307): its marks and texts lie from
    // x 94 to 1103 and y 80 to 565.
    StandInImage{"Main_Attendance.png", sizeUnder(1040, kPanelScale), sizeUnder(520, kPanelScale),
                 kPanelTint},
    // The reward panel at 1.25 times its size from (568, 320): the icon at its centre, the
    // amount 70 points below.
    StandInImage{"Stage_background_popup.png", sizeUnder(420, kPanelScale), sizeUnder(260, kPanelScale),
                 kBannerTint},
    // The attendance marks, 114 points apart, and the event's stamps.
    StandInImage{"Main_AttendanceCheck.png", 90, 90, kGaugeTint},
    // The reward icons, popped at the panel's centre.
    StandInImage{"Achv_Diamond2.png", 100, 100, kButtonTint},
    StandInImage{"Achv_Soul2.png", 100, 100, kButtonTint},
    StandInImage{"Achv_Key.png", 100, 100, kButtonTint},
    StandInImage{"Achv_UnitTicket%02d.png", 100, 100, kButtonTint, true, 1, 3},
    StandInImage{"Achv_Item%02d.png", 100, 100, kButtonTint, true, 3, 12},
    StandInImage{"Achv_Ch%02d.png", 100, 100, kButtonTint, true, 2, 6},
    // The event card's buttons, each as narrow as its column leaves it: the left column's at x 554
    // end before the right column's stamps from x 585, the right column's at x 1093 before the
    // card's edge at x 1126. The draw boxes are drawn at 0.6 of their size.
    StandInImage{"Main_Get_Out.png", 60, 56, kButtonTint},
    StandInImage{"Main_Get_In.png", 60, 56, kButtonTint},
    StandInImage{"Main_Buy_Out.png", 60, 56, kButtonTint},
    StandInImage{"Main_Buy_In.png", 60, 56, kButtonTint},
    StandInImage{"Event_Itembox00.png", 120, 120, kBannerTint},
    // The review request at 1.25 times its size from (568, 360): its text at y 310, its two
    // buttons at (154, 226) and (985, 226).
    StandInImage{"Main_ReviewBackground.png", sizeUnder(1040, kPanelScale), sizeUnder(400, kPanelScale),
                 kPanelTint},
    StandInImage{"Main_Review_Out.png", 200, 80, kButtonTint},
    StandInImage{"Main_Review_In.png", 200, 80, kButtonTint},
    StandInImage{"Main_Cancel_Out.png", 200, 80, kButtonTint},
    StandInImage{"Main_Cancel_In.png", 200, 80, kButtonTint},
    StandInImage{"CashShop_Close_Out.png", 64, 64, kButtonTint},
    StandInImage{"CashShop_Close_In.png", 64, 64, kButtonTint},
    // The coupon keyboard: keys 78 points apart, the input bar from the keyboard's left end to
    // the confirm button at (862, 495).
    StandInImage{"Keyboard_%02d.png", 70, 70, kButtonTint, true, 1, 44},
    StandInImage{"Coupon_Bar.png", 560, 60, kGaugeTint},
    StandInImage{"Main_Confirm_Out.png", 100, 60, kButtonTint},
    StandInImage{"Main_Confirm_In.png", 100, 60, kButtonTint},
    // The account popup: its two text boxes' bar (stretched to 376 x 50), the sign-up and login
    // buttons 121 points apart at y 309, and the password-reset button at (80, 416).
    StandInImage{"Tilte_Bar.png", 376, 50, kGaugeTint},
    StandInImage{"Tilte_button2_Out.png", 112, 56, kButtonTint},
    StandInImage{"Tilte_button2_In.png", 112, 56, kButtonTint},
    StandInImage{"Tilte_button3_Out.png", 140, 48, kButtonTint},
    StandInImage{"Tilte_button3_In.png", 140, 48, kButtonTint},
    // The help page: two halves side by side at (399, 319) and (741, 319), from its captions
    // at y 85 up past its close button at y 574. (The mode panel's plate is the reward panel's.)
    StandInImage{"Common_Popup.png", 342, 570, kPanelTint},
    // The achievement and free-video popups: a bar across the frame above and below the lists.
    StandInImage{"Achv_Bar.png", 660, 16, kBarTint},
    StandInImage{"Achv_Mission_Out.png", 180, 48, kButtonTint},
    StandInImage{"Achv_Mission_In.png", 180, 48, kPictureTint},
    StandInImage{"Main_MissionTime.png", 120, 40, kBarTint},
    // A list row, 120 points apart in a 600-point list: its texts from x 38 to 592, its bar and
    // claim button at x 481 from y 20 to 91.
    StandInImage{"Achv_Blank.png", 600, 112, kPictureTint},
    StandInImage{"Free_Blank.png", 600, 112, kPictureTint},
    StandInImage{"Achv_GuageB.png", 180, 18, kGaugeTint},
    StandInImage{"Achv_Complete_Out.png", 180, 40, kButtonTint},
    StandInImage{"Achv_Complete_In.png", 180, 40, kButtonTint},
    StandInImage{"Achv_Notice.png", 32, 32, kGaugeTint},
    StandInImage{"Achv_Diamond.png", 40, 40, kButtonTint}, StandInImage{"Achv_Soul.png", 40, 40, kButtonTint},
    StandInImage{"Achv_Key2.png", 40, 40, kButtonTint},
    StandInImage{"Achv_UnitTicket%02d.png", 40, 40, kButtonTint, true, 11, 12},
    // A free-video row's video picture at its left edge and its button right of the texts.
    StandInImage{"Main_Video.png", 100, 90, kPictureTint},
    StandInImage{"Free_Reward%02d.png", 100, 80, kButtonTint, true, 2, 3},
    // The unlock and exit questions' veil, ten times its size from (568, 319): tall enough for
    // the 321 points above, and shown at full opacity, so see-through in itself.
    StandInImage{"Common_CheckBackground.png", sizeUnder(kDesignWidth, kVeilScale),
                 sizeUnder(2 * (kDesignHeight - 319), kVeilScale), kSeeThroughVeilTint, false},
    // The lobby's slide menu, placed from its holder's lower-left corner at (501.5, 14.5). The bar
    // fills the holder from that corner (its centre at (319.5, 77.5)) under the four buttons, 135
    // points apart from x 168 at y 78 to 84, and their captions at y 132.5. The holder's own image is
    // the tab that shows at the right edge once the holder has moved to x 1043.5, and what a touch
    // is tested against to slide the menu.
    StandInImage{"Main_Menu_Out.png", 639, 155, kBarTint},
    StandInImage{"Main_MenuHide_Out.png", sizeUnder(kDesignWidth - 1043.5f, 1), 155, kButtonTint},
    StandInImage{"Main_Upgrade_Out.png", 120, 90, kButtonTint},
    StandInImage{"Main_Upgrade_In.png", 120, 90, kButtonTint},
    StandInImage{"Main_Unit_Out.png", 120, 90, kButtonTint},
    StandInImage{"Main_Unit_In.png", 120, 90, kButtonTint},
    StandInImage{"Main_Item_Out.png", 120, 90, kButtonTint},
    StandInImage{"Main_Item_In.png", 120, 90, kButtonTint},
    StandInImage{"Main_Profile_Out.png", 120, 90, kButtonTint},
    StandInImage{"Main_Profile_In.png", 120, 90, kButtonTint},
    // The tutorial's veils, four times their size from the centre over the whole battle, and its
    // closing picture from (569, 360) under its messages at y 310 and 220. Its text panels hold
    // their texts in their own coordinates: the first a line at (140, 100), the second a heading
    // at (200, 160) over a line at (140, 100), the others a heading at (200, 220) over a line at
    // (200, 160). The panels show no name of their own, which would stand under their texts.
    StandInImage{"Tutorial_Background%02d.png", sizeUnder(kDesignWidth, kTutorialVeilScale),
                 sizeUnder(kDesignHeight, kTutorialVeilScale), kTutorialVeilTint, false, 1, 5},
    StandInImage{"Tutorial_Background06.png", 2 * 569, 2 * 360, kPictureTint},
    StandInImage{"Tutorial_Text01.png", 280, 200, kTutorialPanelTint, false},
    StandInImage{"Tutorial_Text02.png", 400, 240, kTutorialPanelTint, false},
    StandInImage{"Tutorial_Text%02d.png", 400, 270, kTutorialPanelTint, false, 3, 6},
    // The result screen's backdrop covers the surface from its centre. Its data panel, at 1.25
    // times its size from (568, 339), holds the hero, the hero panel and the reward board from
    // x 38 to 1098 and ends at y 509, below the purse's plates; the tower's panel is the same at
    // its own size.
    StandInImage{"Result_Background.png", kDesignWidth, kDesignHeight, kPictureTint},
    StandInImage{"Result_DataBlank.png", sizeUnder(1060, kPanelScale), sizeUnder(340, kPanelScale),
                 kPanelTint},
    StandInImage{"Result_DataBlank2.png", 1060, 340, kPanelTint},
    // The score's title and bar under its figure at (568, 212), the grade at (919, 254) and the
    // comment that lands at (569, 345), or squeezed to 0.65 of its width over the left panel.
    StandInImage{"Result_GameResult.png", 500, 90, kBannerTint},
    StandInImage{"Result_Bar1.png", 600, 80, kBarTint},
    StandInImage{"Result_Grade%02d.png", 140, 140, kGaugeTint, true, 1, 6},
    StandInImage{"Result_Comment%02d.png", 300, 80, kBannerTint, true, 1, 4},
    // The purse's plates at x 942 reach the gold figures' right ends at x 1070 (y 600 and 537).
    StandInImage{"Result_Money1.png", 300, 56, kBarTint},
    StandInImage{"Result_Money2.png", 300, 56, kBarTint},
    // The key and essence plates at x 639 hold their counts from x 637 (y 536 and 596).
    StandInImage{"Result_Key.png", 130, 50, kBarTint},
    StandInImage{"Result_Essence%02d.png", 130, 50, kBarTint, true, 1, 2},
    // The hero panel's plate at (116, 375): the level at y 446 down to the last stat at y 296,
    // the stats' captions ending at x 122 and their figures from x 126; the experience gauge at
    // (116, 396.5), the level-up above at y 506.
    StandInImage{"Result_Exp.png", 140, 184, kPanelTint},
    StandInImage{"Result_ExpGuage.png", 120, 14, kGaugeTint},
    StandInImage{"Result_Lvup.png", 150, 50, kBannerTint},
    // The reward board at x 808: the mission panel at y 346 with its eight pieces 24 points apart
    // from (34, 60) inside, the box that is touched to open it and its prize in the same place,
    // the title above at y 458, the reward's bar below at y 220 holding its figure up to x 870;
    // time attack's reward frame at y 251. The tower's prizes at (815, 355) over their amount at
    // y 290.
    StandInImage{"Result_Mission.png", 236, 120, kPanelTint},
    StandInImage{"Result_MissionGauge%02d.png", 22, 40, kGaugeTint, true, 1, 3},
    StandInImage{"Result_Itembox00.png", 120, 120, kBannerTint},
    StandInImage{"Result_Itembox%d1.png", 110, 110, kButtonTint, true, 1, 5},
    StandInImage{"Result_TitleMissionReward.png", 260, 50, kBannerTint},
    StandInImage{"Result_TitleTimeAttackReward.png", 260, 50, kBannerTint},
    StandInImage{"Result_ClearReward.png", 260, 50, kBannerTint},
    StandInImage{"Result_Sbar.png", 240, 50, kBarTint},
    StandInImage{"Result_MissionReward.png", 250, 110, kPanelTint},
    StandInImage{"Result_Soul.png", 110, 110, kButtonTint},
    StandInImage{"Result_Diamond.png", 110, 110, kButtonTint},
    StandInImage{"Result_UnitTicket%02d.png", 110, 110, kButtonTint, true, 1, 3},
    // Time attack's bar under the time at (285, 229), its stage bar from the stage's title at
    // x 35 (y 603) and the stage's mark below it at (95, 560); the tower's plates under the floor
    // at (87, 603) and under the landing comment at (285, 282).
    StandInImage{"Result_Bar2.png", 400, 90, kBarTint},
    StandInImage{"Result_StageBar.png", 360, 50, kBarTint},
    StandInImage{"Result__Mode_N.png", 110, 36, kBannerTint},
    StandInImage{"Result__Mode_C.png", 110, 36, kGaugeTint},
    StandInImage{"Result_Floor.png", 140, 56, kBarTint},
    StandInImage{"Result_Gameclear.png", 380, 70, kBannerTint},
    // The leave buttons rest at (190, 85) and (947, 85) and wait off the edges, 210 points out.
    StandInImage{"Result_Quit_Out.png", 240, 90, kButtonTint},
    StandInImage{"Result_Quit_In.png", 240, 90, kButtonTint},
    StandInImage{"Result_Retry_Out.png", 240, 90, kButtonTint},
    StandInImage{"Result_Retry_In.png", 240, 90, kButtonTint},
    // The records screen's backdrop at 1.25 times its size from the centre. The pages' panel at
    // (552, 254) holds their rows from y 400 down to 100, the captions ending at x 441 and 722 and
    // the figures from x 456 and 737, under the title at y 509 and clear of the page buttons; the
    // ranking's frame in it holds the five scores 60 points apart from (425, 347) and the best
    // one raised to (391, 385).
    StandInImage{"Data_Background.png", sizeUnder(kDesignWidth, kPanelScale),
                 sizeUnder(kDesignHeight, kPanelScale), kPictureTint},
    StandInImage{"Data_ContentBlank.png", 560, 380, kPanelTint},
    StandInImage{"Data_ContentRanking.png", 520, 356, kBannerTint},
    // The page buttons 135 points apart under their captions at y 120, and the hero's
    // illustration right of the panel at (921, 322).
    StandInImage{"Data_Rank_Out.png", 120, 80, kButtonTint},
    StandInImage{"Data_Rank_In.png", 120, 80, kButtonTint},
    StandInImage{"Data_Profile_Out.png", 120, 80, kButtonTint},
    StandInImage{"Data_Profile_In.png", 120, 80, kButtonTint},
    StandInImage{"Data_ChIllust%02d.png", 300, 500, kSplashTint, true, 1, 6},
    // The battle's backgrounds, sets 0 to 4 and the boss-wave and ultimate sets 11 to 14: each
    // covers the surface's width; the backdrop the sky above the horizon, the far strip up to
    // about two thirds of the height and the near strip to half of it.
    StandInImage{"Bg_Stage%02d_01.png", sizeUnder(kDesignWidth, kBackdropScale),
                 sizeUnder(kDesignHeight - kHorizon, kBackdropScale), kBackdropTint, true, 0, 4},
    StandInImage{"Bg_Stage%02d_01.png", sizeUnder(kDesignWidth, kBackdropScale),
                 sizeUnder(kDesignHeight - kHorizon, kBackdropScale), kBackdropTint, true, 11, 14},
    StandInImage{"Bg_Stage%02d_02.png", sizeUnder(kDesignWidth, kStripScale), 150, kFarStripTint, true, 0, 4},
    StandInImage{"Bg_Stage%02d_02.png", sizeUnder(kDesignWidth, kStripScale), 150, kFarStripTint, true, 11,
                 14},
    StandInImage{"Bg_Stage%02d_03.png", sizeUnder(kDesignWidth, kStripScale), 90, kNearStripTint, true, 0, 4},
    StandInImage{"Bg_Stage%02d_03.png", sizeUnder(kDesignWidth, kStripScale), 90, kNearStripTint, true, 11,
                 14},
    StandInImage{"Bg%02d_Under.png", sizeUnder(kDesignWidth, kBackdropScale),
                 sizeUnder(kHorizon, kBackdropScale), kGroundTint, true, 0, 4},
    StandInImage{"Bg_Under%02d.png", sizeUnder(kDesignWidth, kBackdropScale),
                 sizeUnder(kHorizon, kBackdropScale), kGroundTint, true, 1, 2},
    // The shop's backdrop covers the surface from its centre at 1.25 times its size.
    StandInImage{"Common_Background.png", sizeUnder(kDesignWidth, kPanelScale),
                 sizeUnder(kDesignHeight, kPanelScale), kPictureTint},
    // The shop's frame: back at (101, 587), the page arrows at the edges at y 329, the tab
    // switch at (1048, 568) over its three marks 27 points apart at y 493, the page marks 61
    // apart at y 177, the money panel at (946, 96) reaching its amounts' right ends at x 1071
    // (y 65 and 124), and the cash-shop button at (728, 96).
    StandInImage{"Common_Back_Out.png", 150, 80, kButtonTint},
    StandInImage{"Common_Back_In.png", 150, 80, kButtonTint},
    StandInImage{"Common_ArrowLeft_Out.png", 90, 130, kButtonTint},
    StandInImage{"Common_ArrowLeft_In.png", 90, 130, kButtonTint},
    StandInImage{"Common_ArrowRight_Out.png", 90, 130, kButtonTint},
    StandInImage{"Common_ArrowRight_In.png", 90, 130, kButtonTint},
    StandInImage{"Common_ShopChange_%02d.png", 140, 100, kButtonTint, true, 1, 4},
    StandInImage{"Common_NumberS%02d_Out.png", 24, 24, kBarTint, true, 1, 3},
    StandInImage{"Common_NumberS%02d_In.png", 24, 24, kGaugeTint, true, 1, 3},
    StandInImage{"Common_NumberB%02d_Out.png", 40, 40, kBarTint, true, 1, 5},
    StandInImage{"Common_NumberB%02d_In.png", 40, 40, kGaugeTint, true, 1, 5},
    StandInImage{"Shop01_Money.png", 280, 110, kPanelTint},
    StandInImage{"Common_Cash_Out.png", 120, 80, kButtonTint},
    StandInImage{"Common_Cash_In.png", 120, 80, kButtonTint},
    // The four columns, 191 points apart from (281, 321): from their prices at y 222 up past
    // their names at y 410; the price marks beside the prices, the selection over a column.
    StandInImage{"Common_Blank.png", 180, 250, kPanelTint},
    StandInImage{"Common_BlankSelect.png", 180, 250, kGaugeTint},
    StandInImage{"Common_S.png", 30, 30, kBannerTint},
    StandInImage{"CashShop_Money%02d.png", 30, 30, kBannerTint, true, 1, 5},
    // The detail buttons over a column at y 292 and 342, the arrow between the two effects.
    StandInImage{"Common_Upgrade_Out.png", 160, 44, kButtonTint},
    StandInImage{"Common_Upgrade_In.png", 160, 44, kButtonTint},
    StandInImage{"Common_Buy_Out.png", 160, 44, kButtonTint},
    StandInImage{"Common_Buy_In.png", 160, 44, kButtonTint},
    StandInImage{"Common_Equip_Out.png", 160, 44, kButtonTint},
    StandInImage{"Common_Equip_In.png", 160, 44, kButtonTint},
    StandInImage{"Common_LvUp_Out.png", 160, 44, kButtonTint},
    StandInImage{"Common_LvUp_In.png", 160, 44, kButtonTint},
    StandInImage{"Shop01_Arrow.png", 60, 40, kBannerTint},
    // The cards' pictures inside the columns, between a column's name and its level.
    StandInImage{"Shop01_Skill%02d.png", 150, 140, kPictureTint, true, 1, 8},
    StandInImage{"Shop02_Unit%02d.png", 150, 140, kPictureTint, true, 1, 15},
    StandInImage{"Shop03_Item%02d.png", 150, 140, kPictureTint, true, 1, 12},
    // The servant tab: the roulette's column, the star rows over the cards at y 436, the
    // experience bars at y 222, the ability panel's plate from (284, 119) under its lines at
    // y 92 and 149, its button and lock at (284, 30), the level-up marks.
    StandInImage{"Shop02_Roulette_Out.png", 170, 240, kButtonTint},
    StandInImage{"Shop02_Roulette_In.png", 170, 240, kButtonTint},
    StandInImage{"Shop02_Star%02d.png", 110, 28, kBannerTint, true, 1, 5},
    // The roulette result's gauge is centred at (57, 8) in its bar: the bar is about twice as wide.
    StandInImage{"Shop02_ExpBar.png", 120, 18, kBarTint},
    StandInImage{"Shop02_ExpGauge.png", 110, 12, kGaugeTint},
    // Ends left of the servant slot's box at x 522.
    StandInImage{"Shop02_UpgradeBlank.png", 470, 130, kPanelTint},
    StandInImage{"Shop02_Upgrade_Out.png", 150, 40, kButtonTint},
    StandInImage{"Shop02_Upgrade_In.png", 150, 40, kButtonTint},
    StandInImage{"Shop02_Upgrade_Lock.png", 150, 40, kBarTint},
    StandInImage{"Shop02_Lvup.png", 200, 60, kBannerTint},
    StandInImage{"Shop02_New.png", 200, 60, kBannerTint},
    // The cards' profile and video buttons at their top right (y 402 and 361), and the profile
    // popup: its lines from x 51 at y 94 down to 38, its name at (120, 139), its close button
    // at (224, 163).
    StandInImage{"Shop02_Profile_Out.png", 40, 38, kButtonTint},
    StandInImage{"Shop02_Profile_In.png", 40, 38, kButtonTint},
    StandInImage{"Shop02_VideoUnit_Out.png", 40, 38, kButtonTint},
    StandInImage{"Shop02_VideoUnit_In.png", 40, 38, kButtonTint},
    StandInImage{"Shop02_Profile_Blank.png", 250, 190, kPanelTint},
    StandInImage{"Shop02_Close_Out.png", 40, 40, kButtonTint},
    StandInImage{"Shop02_Close_In.png", 40, 40, kButtonTint},
    // The roulette choice's three roulettes 276 points apart at y 331 over their prices and
    // ticket badges at y 224.
    StandInImage{"Shop02_Roulette%02d_Out.png", 230, 170, kButtonTint, true, 1, 3},
    StandInImage{"Shop02_Roulette%02d_In.png", 230, 170, kButtonTint, true, 1, 3},
    StandInImage{"Shop02_Ticket%02d.png", 60, 36, kBannerTint, true, 1, 3},
    // The slots, 106 points apart at y 104, each icon at (55, 55) inside; the second slot's
    // lock over it and its open button below at y 52.
    StandInImage{"Common_ItemBox.png", 100, 100, kBarTint},
    StandInImage{"Common_ItemBoxLock.png", 100, 100, kVeilTint},
    StandInImage{"Shop03_SlotOpen_Out.png", 110, 36, kButtonTint},
    StandInImage{"Shop03_SlotOpen_In.png", 110, 36, kButtonTint},
    StandInImage{"Shop03_ItemEquip%02d.png", 90, 90, kButtonTint, true, 1, 10},
    // The cash shop: two halves at (310, 325) and (826, 325) at 1.02 times their size, from
    // under the columns' lowest marks at y 105 up past the title at y 591; the packs over the
    // exchanges, 192 points apart at y 449 and 202, each holding its labels and marks.
    StandInImage{"CashShop_Background.png", sizeUnder(516, 1.02f), sizeUnder(570, 1.02f), kPanelTint},
    StandInImage{"CashShop_Title.png", 300, 60, kBannerTint},
    StandInImage{"CashShop_Diamond%02d.png", 170, 200, kPictureTint, true, 1, 5},
    StandInImage{"CashShop_Soul%02d.png", 170, 200, kPictureTint, true, 1, 5},
    StandInImage{"CashShop_Bonus10.png", 56, 28, kGaugeTint},
    StandInImage{"CashShop_Bonus15.png", 56, 28, kGaugeTint},
    StandInImage{"CashShop_Bonus20.png", 56, 28, kGaugeTint},
    StandInImage{"CashShop_Bonus25.png", 56, 28, kGaugeTint},
    // The confirmation's two buttons at (403, 236) and (775, 236).
    StandInImage{"Common_CheckYes_Out.png", 200, 90, kButtonTint},
    StandInImage{"Common_CheckYes_In.png", 200, 90, kButtonTint},
    StandInImage{"Common_CheckNo_Out.png", 200, 90, kButtonTint},
    StandInImage{"Common_CheckNo_In.png", 200, 90, kButtonTint},
    // The stage screens' backgrounds, at 1.25 times their size from the centre.
    StandInImage{"Stage_Background.png", sizeUnder(kDesignWidth, kPanelScale),
                 sizeUnder(kDesignHeight, kPanelScale), kPictureTint},
    StandInImage{"Stage_Background2.png", sizeUnder(kDesignWidth, kPanelScale),
                 sizeUnder(kDesignHeight, kPanelScale), kPictureTint},
    // Their buttons: back in the top-left corner at (101, 587), play at (792, 103), and the key
    // shop at (390, 59), clear of the key counter that starts at x 498.
    StandInImage{"Stage_Back_Out.png", 160, 80, kButtonTint},
    StandInImage{"Stage_Back_In.png", 160, 80, kButtonTint},
    StandInImage{"Stage_Play_Out.png", 260, 110, kButtonTint},
    StandInImage{"Stage_Play_In.png", 260, 110, kButtonTint},
    StandInImage{"Stage_Cash_Out.png", 110, 50, kButtonTint},
    StandInImage{"Stage_Cash_In.png", 110, 50, kButtonTint},
    // The time-attack cards stand on their bottom edge at y 219, 449 points apart, their names
    // 13 points under the middle of that edge (x 200) and the lock mark at (203, 100) on them:
    // at 1.15 times their size they stay clear of their neighbours and of the mode marker above.
    StandInImage{"Stage_Map%02d_N.png", 400, 240, kBannerTint, true, 1, 4},
    StandInImage{"Stage_Map%02d_C.png", 400, 240, kGaugeTint, true, 1, 4},
    StandInImage{"Stage_Lock.png", 80, 80, kBarTint},
    // The mode marker at (793, 545) and the toggle, a touch target, in the top-right corner.
    StandInImage{"Stage_Mode_N.png", 200, 60, kBannerTint},
    StandInImage{"Stage_Mode_C.png", 200, 60, kGaugeTint},
    StandInImage{"Stage_MdChange_Out_%02d.png", 140, 100, kButtonTint, true, 1, 4},
    // The tower: the floor bars stand 90 points apart at 0.7 times their size, inside the drag
    // band from x 200 to 660, and grow to their own in the selection row at y 380 without
    // touching their neighbours. They show no name: each carries its floor at (176, 48), its
    // price from (277, 69), its stamp at (186, 48), see-through over the floor, and its reward
    // icon at 0.65 times its size at (51, 25). The row's glow, twice its size at (408, 378), lies
    // under the grown bar; the arrow bobs beside it between x 120 and 140.
    StandInImage{"Stage_Mapbar.png", 340, 100, kBannerTint, false},
    StandInImage{"Stage_Mapbarlock.png", 340, 100, kBarTint, false},
    StandInImage{"Stage_Arrowbackground.png", 240, 56, kSelectionTint, false},
    StandInImage{"Stage_Arrow.png", 50, 40, kGaugeTint, false},
    StandInImage{"Stage_Clear.png", 100, 40, kStampTint},
    // The reward icons, one tint per kind and per ticket tier, whose names do not fit them: on the
    // bars, and in the preview at (130, 101) left of the amount from x 180, the box at (212, 101).
    StandInImage{"Stage_Soul.png", 70, 70, kCoinTint}, StandInImage{"Stage_Diamond.png", 70, 70, kButtonTint},
    StandInImage{"Stage_UnitTicket01.png", 70, 70, kGaugeTint},
    StandInImage{"Stage_UnitTicket02.png", 70, 70, kSecondTicketTierTint},
    StandInImage{"Stage_UnitTicket03.png", 70, 70, kThirdTicketTierTint},
    StandInImage{"Stage_Randombox.png", 70, 70, kPanelTint},
    // The frame drawn over the list, at 1.25 times its size from the centre: see-through, as the
    // window it keeps over the bars.
    StandInImage{"Stage_Background3.png", sizeUnder(kDesignWidth, kPanelScale),
                 sizeUnder(kDesignHeight, kPanelScale), kSeeThroughFrameTint, false},
    // The unlock overlay's veil, ten times its size from the centre, lets the strip show through.
    StandInImage{"Stage_ConfirmBackground.png", sizeUnder(kDesignWidth, kVeilScale),
                 sizeUnder(kDesignHeight, kVeilScale), kSeeThroughVeilTint, false},
    // The key shop: its veil from the corner; two panels meeting at x 570 that hold the packages
    // (191 points apart from x 188, touch targets), their labels down to y 222 and the close
    // button at (1071, 459); the chosen package's frame over it, see-through.
    StandInImage{"Stage_Background_Black.png", sizeUnder(kDesignWidth, kVeilScale),
                 sizeUnder(kDesignHeight, kVeilScale), kVeilTint, false},
    StandInImage{"KeyShop_Background.png", 516, 420, kPanelTint},
    StandInImage{"KeyShop_Key%02d.png", 170, 150, kButtonTint, true, 1, 5},
    StandInImage{"KeyShop_Bonus%d.png", 60, 40, kGaugeTint, true, 1, 4},
    StandInImage{"KeyShop_Diamond.png", 60, 50, kButtonTint},
    StandInImage{"Stage_Money04.png", 30, 30, kButtonTint, false},
    StandInImage{"Stage_BlankSelect.png", 180, 180, kSelectionTint, false},
    StandInImage{"Stage_Close_Out.png", 64, 64, kButtonTint},
    StandInImage{"Stage_Close_In.png", 64, 64, kButtonTint},
    // The key shop's confirmation has the shop's yes and no, above.
};

// Frames the battle takes from its sheets, drawn on one stand-in sheet so they show where the
// art is missing: the field items a death drops, whose pick-up box is tested against what is
// drawn. The sheet is the one the battle loads as "PlayUi2.plist"; each frame is a captioned box,
// one tint per family.
inline constexpr std::string_view kStandInSheet = "PlayUi2";
// Its image under a name of its own: the battle loads "PlayUi2.png" asynchronously before it
// reads the sheet, and only the sheet needs this image.
inline constexpr std::string_view kStandInSheetImage = "StandInSheet.png";
inline constexpr int kStandInFrameWidth = 100;  // room for the frame's name
inline constexpr int kStandInFrameHeight = 64;
inline constexpr gn::Color4B kHeartTint{190, 40, 60, 255};
inline constexpr gn::Color4B kSoulJamTint{110, 60, 190, 255};
inline constexpr gn::Color4B kPotionTint{40, 100, 200, 255};
inline constexpr gn::Color4B kSandglassTint{170, 150, 30, 255};
inline constexpr gn::Color4B kSuperAttackTint{200, 110, 20, 255};
inline constexpr gn::Color4B kKeyTint{150, 130, 0, 255};
inline constexpr gn::Color4B kEssenceTint{30, 150, 140, 255};
inline constexpr std::array kStandInSheetFrames{
    StandInImage{"Play_Heart%02d.png", kStandInFrameWidth, kStandInFrameHeight, kHeartTint, true, 1, 3},
    StandInImage{"Play_SoulJam%02d.png", kStandInFrameWidth, kStandInFrameHeight, kSoulJamTint, true, 1, 3},
    StandInImage{"Play_MpPotion%02d.png", kStandInFrameWidth, kStandInFrameHeight, kPotionTint, true, 1, 2},
    StandInImage{"Play_Sandglass%02d.png", kStandInFrameWidth, kStandInFrameHeight, kSandglassTint, true, 1,
                 2},
    StandInImage{"Play_SuperAttack%02d.png", kStandInFrameWidth, kStandInFrameHeight, kSuperAttackTint, true,
                 1, 2},
    StandInImage{"play_keyitem.png", kStandInFrameWidth, kStandInFrameHeight, kKeyTint},
    StandInImage{"Play_Essenceitem%02d.png", kStandInFrameWidth, kStandInFrameHeight, kEssenceTint, true, 1,
                 2},
};

// Skeletons that a placeholder (100 x 100 points) would leave without a body to hit: the
// bosses' hit boxes cut up to 400 points off the skeleton's width and 170 off its height, so
// their stand-ins are drawn as big as a boss, wide enough for a box at every spawn scale the
// waves use (1.0 and up).
struct StandInSkeleton {
    std::string_view stem;  // the .json's name without its extension
    int width;
    int height;
};
inline constexpr std::array kStandInSkeletons{
    StandInSkeleton{"Mo_DM001", 320, 300},  StandInSkeleton{"Mo_DM002", 320, 300},
    StandInSkeleton{"Mo_DM003", 320, 300},  StandInSkeleton{"Mo_DM004", 320, 300},
    StandInSkeleton{"Mo_SDM001", 320, 300}, StandInSkeleton{"Mo_SDM002", 320, 300},
    StandInSkeleton{"Mo_SDM003", 320, 300}, StandInSkeleton{"Mo_SDM004", 320, 300},
};

// The animations a boss plays, each with its length in seconds: walk, strike, skill pose,
// dash pose and fall.
struct StandInAnimation {
    std::string_view name;
    float seconds;
};
inline constexpr std::array kStandInBossAnimations{
    StandInAnimation{"Mv", 1.0f}, StandInAnimation{"Ak", 0.6f}, StandInAnimation{"Ak2", 1.0f},
    StandInAnimation{"St", 0.8f}, StandInAnimation{"Dt", 1.5f},
};

// The .json text of a stand-in skeleton: its size and its animations, each one key at its end.
inline std::string skeletonJson(const StandInSkeleton& skeleton) {
    std::string text = "{\"skeleton\": {\"width\": " + std::to_string(skeleton.width) +
                       ", \"height\": " + std::to_string(skeleton.height) + "}, \"animations\": {";
    for (std::size_t i = 0; i < kStandInBossAnimations.size(); ++i) {
        const StandInAnimation& animation = kStandInBossAnimations[i];
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.2f", static_cast<double>(animation.seconds));
        text += (i ? ", \"" : "\"") + std::string(animation.name) +
                "\": {\"events\": [{\"time\": " + seconds + "}]}";
    }
    return text + "}}\n";
}

}  // namespace gravenook::standin
