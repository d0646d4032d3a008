// The battle screen's drawing order, in one place: the depth each kind of node is added at.
// Higher depths are drawn above lower ones; among equal depths the node added later is drawn
// above, which is why the HUD's tables build in table order.
#pragma once

namespace gravenook::depth {

// On the battle layer, bottom to top.
inline constexpr int kBackdrop = 0;   // the still picture at the back
inline constexpr int kStrips = 1;     // the far and near scrolling strips
inline constexpr int kPlayLayer = 2;  // every monster and shot
inline constexpr int kGroundStrips =
    2;  // added after the play layer: the ground runs in front of the monsters
inline constexpr int kFieldItems = 4;
inline constexpr int kServantEffects = 5;
inline constexpr int kActors = 6;    // the hero's layer and effects, the servant, the time-out reaper
inline constexpr int kHud = 8;       // bars, buttons, spawners, the danger overlay and notice
inline constexpr int kHudMarks = 9;  // what lies on the bars: boss icons, the bar's light, the red ammo mark
inline constexpr int kHudLabels = 11;  // counters, score, clock, wave and mission lines
inline constexpr int kOverlays = 13;   // the start animation, the tutorial's panels, the stage-skip offer
inline constexpr int kPanels = 14;     // the pause panel, the tutorial's closing lines, the mission banner
// Over the whole battle while it loads, and while it fades out over the built screen.
inline constexpr int kLoadingScreen = 15;

// Inside their own parents.
inline constexpr int kLoadingTexts = 2;    // on the loading picture, above its spinner (0)
inline constexpr int kTutorialTexts = 2;   // on a tutorial panel
inline constexpr int kStripPictures = 1;   // each strip's picture in its scrolling layer
inline constexpr int kMonsterHolders = 2;  // on the play layer, above ...
inline constexpr int kShots = 3;           // ... and below the shots
inline constexpr int kBannerCoin = 8;      // on the mission banner
inline constexpr int kBannerLabels = 12;

}  // namespace gravenook::depth
