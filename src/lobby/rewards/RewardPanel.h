// The timing every display on the lobby's reward panel shares.
#pragma once

namespace gravenook {

inline constexpr float kPanelFadeSeconds = 0.1f;
inline constexpr float kRewardStepSeconds = 1.5f;  // between two grants of a chain

}  // namespace gravenook
