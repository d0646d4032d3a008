// The boss health bar at the top of the battle: the health of the boss being fought (in the
// main mode on the bar of the sub-stage), with a short-lived trail over the stretch just lost.
// On the tower's kill-quota floors the same bar counts the kills still to go.
#include "battle/GameScene.h"
#include "data/InfinityFloors.h"
#include "data/StageProgress.h"
#include "platform/actions/Actions.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Sprite.h"

#include <array>

namespace gravenook {
namespace {

// The bars are 724 points wide, centred at x 568: the left end lies at x 206.
constexpr float kBarLeftX = 206;
constexpr float kPointsPerPercent = 7.24f;

// A big loss leaves a slow trail, a small one a quick flash.
struct TrailTiming {
    float fadeIn;
    float shrink;
    float fadeOut;
};
constexpr float kLongTrailAbove = 350;
constexpr TrailTiming kLongTrail{0.1f, 1.0f, 0.1f};
constexpr TrailTiming kShortTrail{0.03f, 0.2f, 0.03f};

}  // namespace

void GameScene::bossHP_Decrease(float max, float value) {
    // A bar without a full value has nothing to show a share of.
    if (max <= 0) return;
    const float unit = max / 100;
    if (gi_killLeft <= 0) {
        gi_killLeft = static_cast<int>(value);
        if (isFloorMission(gi_stage2GameMode, Stage2GameMode::stage2Kill)) infinityModeStop();
    }

    const float shownAt = value / unit * kPointsPerPercent;
    const float wasAt = static_cast<float>(gi_killLeft) / unit * kPointsPerPercent;
    if (gn::Sprite* trail = gp_bossBarLight.get()) {
        const TrailTiming& timing =
            static_cast<float>(gi_killLeft) - value > kLongTrailAbove ? kLongTrail : kShortTrail;
        trail->stopAllActions();
        trail->setPositionX(shownAt + kBarLeftX - 1);
        trail->setScale((wasAt - shownAt) / 2, 1);
        trail->runAction(gn::Sequence::create(gn::FadeIn::create(timing.fadeIn),
                                              gn::ScaleTo::create(timing.shrink, 0, 1),
                                              gn::FadeOut::create(timing.fadeOut)));
    }

    const float percent = value / unit;
    const auto setBar = [this](int bar, float to) {
        if (gn::ProgressTimer* gauge = gp_bossGauge[static_cast<std::size_t>(bar - 1)].get())
            gauge->setPercentage(to);
    };
    // The main mode's sub-stage s shows its boss on bar s and empties the bars before it; the
    // boss wave's bar leaves the others as they are.
    if (battleMode().isMain()) {
        if (isOrdinaryWave(gi_subStage)) {
            for (int bar = 1; bar < gi_subStage; ++bar) setBar(bar, 0);
            setBar(gi_subStage, percent);
        } else if (isBossWave(gi_subStage)) {
            setBar(kBossWave, percent);
        }
    } else {
        setBar(1, percent);
    }
    gi_killLeft = static_cast<int>(value);
}

}  // namespace gravenook
