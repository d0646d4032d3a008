// The lobby's mission bar: the main-mode missions count in groups of 24; each whole group
// cleared lights one more star, and the bar fills with the progress through the current group.
// From 120 missions on, when all five groups are done, it shows no star and an empty bar.
#pragma once

namespace gravenook {

inline constexpr int kMissionsPerStar = 24;
inline constexpr int kMissionStars = 4;
inline constexpr int kMissionBarEnd = kMissionsPerStar * (kMissionStars + 1);
// A whole group would read 100.08: the bar is full one mission before the star lights.
inline constexpr float kMissionGaugePercentPerMission = 4.17f;

struct MissionBar {
    int progress = 0;  // missions of the current group
    int stars = 0;     // shown from the left
    float percent = 0.0f;
};

// A count below 0 (an edited store) shows as none cleared.
[[nodiscard]] constexpr MissionBar missionBar(int missionsCleared) {
    if (missionsCleared < 0 || missionsCleared >= kMissionBarEnd) return {};
    const int progress = missionsCleared % kMissionsPerStar;
    return {progress, missionsCleared / kMissionsPerStar,
            static_cast<float>(progress) * kMissionGaugePercentPerMission};
}

}  // namespace gravenook
