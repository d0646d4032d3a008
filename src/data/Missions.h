// The main-mode missions: the n-th battle of the main mode always plays mission n, so the
// missions form one fixed sequence of 24 kinds in rising tiers. Here are the table, what a
// mission sets on the battle, its banner texts and its reward; the banner node and the checks
// that judge a mission belong to the battle.
#pragma once

#include "data/MissionText.h"
#include "platform/base/Geometry.h"

#include <string>

namespace gravenook {

inline constexpr int kMissionKindCount = 24;
inline constexpr int kMissionTierCount = 6;  // the sixth tier has no values of its own
inline constexpr int kMissionNumberCount = kMissionKindCount * kMissionTierCount;
// Up to this number the battle's banner slides in with the mission; later numbers show the
// closing text instead.
inline constexpr int kLastSlidingMission = 96;
inline constexpr int kMissionGoldPerNumber = 100;

// The mission's kind 1 to 24 and tier 0 to 5 (and beyond, past the table); 0 and -1 for
// numbers below 1, which are no mission.
[[nodiscard]] int missionKind(int missionNumber);
[[nodiscard]] int missionTier(int missionNumber);

// What a mission sets on the battle, under the battle's member names. All zero for numbers the
// table does not cover.
struct MissionChallenge {
    int gi_challenge = 0;       // the target; kinds 4, 6 and 7 count it down
    int gi_challengeStage = 0;  // stage-bound kinds: stage 1 to 5; kinds 4, 6, 7: the starting target
    int gi_challengeCount = 0;  // kinds 11, 12: a flag at 1; kinds 14, 21 to 23: an allowance

    bool operator==(const MissionChallenge&) const = default;
};

[[nodiscard]] MissionChallenge missionChallenge(int missionNumber);

// The mission's text as the battle shows it: its "BattleMission" key and numbers; empty where the
// mission has none (stage-bound kinds without a stage, numbers past the table).
[[nodiscard]] MissionText missionText(int missionNumber);

// The gold a cleared mission pays: 100 per mission number; 0 below 1, saturating at the int range.
[[nodiscard]] int missionRewardGold(int missionNumber);

// The banner's slide over the battle screen, the same in every mode: it waits, comes down,
// holds, and parks at the top edge for the rest of the battle.
struct MissionBannerSlide {
    gn::Vec2 start;  // off screen; where a banner that does not slide stays
    float waitSeconds;
    float moveInSeconds;
    gn::Vec2 shown;
    float holdSeconds;
    float moveOutSeconds;
    gn::Vec2 parked;
};
inline constexpr MissionBannerSlide kMissionBannerSlide{
    {568.0f, 817.0f}, 1.0f, 0.5f, {568.0f, 562.0f}, 3.5f, 0.5f, {568.0f, 787.0f},
};

// The battle's banner for a main-mode mission, in its two forms:
//  - up to mission 96: the mission text, the title "BattleMission50" with the number, the
//    reward in gold, and the slide;
//  - from 97 on: the unformatted closing text "BattleMission49", no title, an extra label that
//    shows "0", and no slide (the banner stays at its start).
struct MainMissionBanner {
    MissionText text;
    MissionText title;       // empty in the second form
    std::string rewardText;  // empty in the second form
    bool showsZeroLabel = false;
    bool slidesIn = false;
};

[[nodiscard]] MainMissionBanner mainMissionBanner(int missionNumber);

// The result screen's repeat of a cleared main-mode mission. It has no limit at 96, and shows
// kind 24's text without formatting.
struct MainMissionResult {
    MissionText text;
    MissionText title;
    std::string rewardText;
    int rewardGold = 0;  // to add to the gold gained in the battle
};

[[nodiscard]] MainMissionResult mainMissionResult(int missionNumber);

}  // namespace gravenook
