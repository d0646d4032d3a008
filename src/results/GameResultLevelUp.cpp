// The main mode's experience loop: each pass either raises the hero one level and shows it
// (KnightLvUp, which calls the next pass 2.6 s later) or, when no level is due, fills the gauge
// to what is left, lets the player leave and ends the sequence. The level and experience were
// stored by the payout at the set-up; a player who leaves while levels are still being shown
// has the rest counted at once.
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/scene/Label.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Sprite.h"
#include "results/GameResult.h"
#include "results/ResultNodes.h"
#include "shell/GameCenter.h"
#include "shell/GameServiceIds.h"
#include "shell/SaveStore.h"

#include <array>
#include <string>

namespace gravenook {
namespace {

constexpr float kLevelUpFillSeconds = 0.4f;
constexpr float kFinalFillSeconds = 0.2f;

// The levels that unlock achievements, some with one of their own for each hero.
struct LevelMilestone {
    int level;
    const char* achievement;
    const std::array<const char*, 6>* heroAchievements;
};
constexpr std::array kLevelMilestones{
    LevelMilestone{10, gameServiceIds::achvLevel10, nullptr},
    LevelMilestone{20, gameServiceIds::achvLevel20, nullptr},
    LevelMilestone{30, gameServiceIds::achvLevel30, &gameServiceIds::achvHeroLevel30},
    LevelMilestone{40, gameServiceIds::achvLevel40, nullptr},
    LevelMilestone{50, gameServiceIds::achvLevel50, &gameServiceIds::achvHeroLevel50},
};

// The level-up presentation: the picture blinks in and out, then the next pass follows.
constexpr const char* kLevelUpSound = "IE06.wav";
constexpr float kLevelUpWaitSeconds = 0.5f;
constexpr float kLevelUpFadeSeconds = 0.3f;
constexpr float kLevelUpHoldSeconds = 0.5f;
constexpr float kNextPassSeconds = 1.0f;
constexpr int kLevelUpFirePlaces = 2;

}  // namespace

void GameResult::KnightExpSum() {
    // The player left and the experience was settled; a pass still pending has nothing to do.
    if (gb_experienceStored) return;
    if (gainLevel()) {
        KnightLvUp();
        gb_levelUp = true;
        gp_expGauge->runAction(gn::ProgressTo::create(kLevelUpFillSeconds, gn::ProgressTimer::kMaxPercent));
        return;
    }
    const float unit = static_cast<float>(knightExpAt(gi_valtrixLv) / 100);
    const float percent = static_cast<float>(gi_valtrixExp) / unit;
    if (gb_levelUp) {
        gb_levelUp = false;
        gp_expGauge->runAction(gn::ProgressFromTo::create(kFinalFillSeconds, 0, percent));
    } else {
        gp_expGauge->runAction(gn::ProgressTo::create(kFinalFillSeconds, percent));
    }
    storeExperience();
    // A waiting mission box brings the buttons once it is opened.
    if (!missionBoxWaiting()) slideInButtons(true);
    saveCounters();
}

void GameResult::KnightLvUp() {
    gn::audio().playEffect(kLevelUpSound);
    const float unit = static_cast<float>(knightExpAt(gi_valtrixLv) / 100);
    loadServantData(servantNumForSlot(gi_unitSlot), gi_unitLv);
    loadValtrixData(gi_choiceValtrix + 1, gi_valtrixLv);
    if (gp_levelLabel) gp_levelLabel->setString(std::to_string(gi_valtrixLv));
    if (gp_expLabel) gp_expLabel->setString(decimals(static_cast<float>(gi_valtrixExp) / unit, 1) + "%");
    showHeroStats(kLevelUpFirePlaces);
    gp_levelUp->runAction(gn::Sequence::create(
        gn::DelayTime::create(kLevelUpWaitSeconds), gn::FadeIn::create(kLevelUpFadeSeconds),
        gn::DelayTime::create(kLevelUpHoldSeconds), gn::FadeOut::create(kLevelUpFadeSeconds),
        gn::DelayTime::create(kNextPassSeconds), gn::CallFunc::create([this] { KnightExpSum(); })));
}

bool GameResult::gainLevel() {
    if (gi_valtrixLv >= kHeroTopLevel) return false;
    const int needed = knightExpAt(gi_valtrixLv);
    if (gi_valtrixExp < needed) return false;
    gi_valtrixExp -= needed;
    gi_valtrixLv += 1;
    for (const LevelMilestone& milestone : kLevelMilestones) {
        if (milestone.level != gi_valtrixLv) continue;
        GameCenterAct(milestone.achievement, kUnlockAchievement);
        if (milestone.heroAchievements && gi_choice >= 1 &&
            gi_choice <= static_cast<int>(milestone.heroAchievements->size()))
            GameCenterAct((*milestone.heroAchievements)[static_cast<std::size_t>(gi_choice - 1)],
                          kUnlockAchievement);
    }
    return true;
}

void GameResult::storeExperience() {
    gb_experienceStored = true;
}

void GameResult::settleExperience() {
    while (gainLevel()) {
    }
    storeExperience();
}

bool GameResult::missionBoxWaiting() const {
    return gb_mission && gi_gaugeCount == kGaugePieces;
}

}  // namespace gravenook
