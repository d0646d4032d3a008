// The battle screen's drawing order, in one place: the depth each kind of node is added at.
// Higher depths are drawn above lower ones; among equal depths the node added later is drawn
// above, which is why the HUD's tables build in table order.
#pragma once

namespace gravenook::depth {

// On the battle layer, bottom to top.
inline constexpr int kLoadingScreen = 0;
inline constexpr int kPlayLayer = 2;  // every monster and shot
inline constexpr int kActors = 6;     // the hero's layer, the time-out reaper
inline constexpr int kHud = 8;        // bars, buttons, spawners, the danger overlay and notice
inline constexpr int kHudMarks = 9;   // what lies on the bars: boss icons, the bar's light, the red ammo mark
inline constexpr int kHudLabels = 11;  // counters, score, clock, wave and mission lines
inline constexpr int kOverlays = 13;   // the start animation, the tutorial's panels, the stage-skip offer
inline constexpr int kPanels = 14;     // the pause panel, the tutorial's closing lines, the mission banner

// Inside their own parents.
inline constexpr int kLoadingTexts = 2;    // on the loading picture, above its spinner (0)
inline constexpr int kTutorialTexts = 2;   // on a tutorial panel
inline constexpr int kMonsterHolders = 2;  // on the play layer, above ...
inline constexpr int kShots = 3;           // ... and below the shots
inline constexpr int kBannerCoin = 8;      // on the mission banner
inline constexpr int kBannerLabels = 12;

}  // namespace gravenook::depth
