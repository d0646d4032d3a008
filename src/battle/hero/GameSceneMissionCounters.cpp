// The mission counters of the hero's own actions: shots fired, reloads, jumps, boosters, skills,
// hits taken and, in time attack, the hero's health. Each action calls in when it happens; the
// counter changes and the mission line shows what is left (for a counter that fails below 1 the
// counter less one, for one that fails below 0 the counter itself).
#include "battle/GameScene.h"
#include "data/Challenge.h"
#include "data/Missions.h"
#include "platform/scene/Label.h"
#include "shell/SaveStore.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <string>

namespace gravenook {
namespace {

// Main-mode mission kinds (the same at every tier).
constexpr int kStageSkillsAndBoosters = 4;
constexpr int kStageShots = 7;
constexpr int kStageNoSkill = 12;
constexpr int kStageReloads = 14;
constexpr int kStageJumps = 21;
constexpr int kStageReloadsToo = 22;
constexpr int kStageHits = 23;

}  // namespace

void GameScene::showMissionCount(int count) {
    if (gp_missionLabel) gp_missionLabel->setString("MISSION " + std::to_string(count));
}

void GameScene::heroMission(HeroAction action) {
    const int stageKind = gi_missionNum > 0 ? (gi_missionNum - 1) % kMissionKindCount + 1 : 0;
    const TimeChallengeKind timeKind = timeChallengeKind(gi_challengeNum);

    // A count of allowed actions, spent even after the mission is decided; the last one fails it.
    auto spendAllowance = [this](int& counter) {
        counter -= 1;
        if (gb_missionClear) return;
        showMissionCount(counter - 1);
        if (counter < 1) missionFail();
    };
    // The time-attack kinds that fail below 0 and show the counter itself.
    auto spendTimeUses = [this] {
        if (gb_missionClear) return;
        gi_challenge -= 1;
        showMissionCount(gi_challenge);
        if (gi_challenge < 0) missionFail();
    };
    // Skills and boosters together, up to the target.
    auto countStageUses = [this] {
        if (gb_missionClear) return;
        gi_challenge -= 1;
        showMissionProgress(gi_challengeStage - gi_challenge, gi_challengeStage);
        if (gi_challenge < 1) missionClear();
    };

    switch (action) {
        case HeroAction::ReloadBeforeRefill:
            if (stageKind == kStageShots && !gb_missionClear) {
                // The magazine comes from stored upgrades, which an edited save can push past
                // any count: the shots reloaded are held to the int range.
                const double reloaded =
                    std::clamp<double>(gf_magazine - static_cast<double>(gi_ammo), 0.0, INT_MAX);
                gi_challenge = saturatingAdd(gi_challenge, -static_cast<int>(reloaded));
                showMissionProgress(gi_challenge, gi_challengeStage);
                if (gi_challenge < 1) missionClear();
            }
            break;
        case HeroAction::ReloadAfterRefill:
            if (timeKind == TimeChallengeKind::FewReloads) spendAllowance(gi_challenge);
            if (stageKind == kStageReloads || stageKind == kStageReloadsToo)
                spendAllowance(gi_challengeCount);
            break;
        case HeroAction::Jump:
            if (timeKind == TimeChallengeKind::FewJumps) spendAllowance(gi_challenge);
            if (stageKind == kStageJumps) spendAllowance(gi_challengeCount);
            break;
        case HeroAction::Booster:
            if (timeKind == TimeChallengeKind::FewBoosters) spendTimeUses();
            if (stageKind == kStageSkillsAndBoosters) countStageUses();
            break;
        case HeroAction::Skill:
            if (timeKind == TimeChallengeKind::FewSkills) spendTimeUses();
            if (stageKind == kStageSkillsAndBoosters) {
                countStageUses();
            } else if (stageKind == kStageNoSkill) {
                gi_challengeCount -= 1;
                if (!gb_missionClear) missionFail();
            }
            break;
        case HeroAction::DamageTaken:
            if (timeKind == TimeChallengeKind::FewHits) spendAllowance(gi_challenge);
            if (stageKind == kStageHits) spendAllowance(gi_challengeCount);
            break;
        case HeroAction::HealthChanged:
            if ((timeKind == TimeChallengeKind::HealthAbove || timeKind == TimeChallengeKind::HealthBelow) &&
                gp_missionLabel) {
                std::array<char, 64> text{};
                std::snprintf(text.data(), text.size(), "MISSION\n%.1f%%/%d%%",
                              static_cast<double>(gf_hp / gf_maxHp * 100), gi_challenge);
                gp_missionLabel->setString(text.data());
            }
            break;
    }
}

}  // namespace gravenook
