// The main mode's result begins with its score: the run is marked as shown, the score is kept,
// submitted when it is believable, placed among the five best and graded; the grade spins in and
// a comment lands that starts the gold count-up (GameResultGold.cpp) and, 1.5 s later, the
// second step (GameResultSequence.cpp).
#include "platform/actions/Actions.h"
#include "platform/audio/AudioEngine.h"
#include "platform/base/Log.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/store/SettingsStore.h"
#include "results/GameResult.h"
#include "results/ResultEffects.h"
#include "results/ResultNodes.h"
#include "shell/FrameAnimation.h"
#include "shell/GameServiceIds.h"
#include "shell/SaveStore.h"
#include "shell/SettingsKeys.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

namespace gravenook {
namespace {

constexpr const char* kScreen = "GameResult";

// No honest run scores more or strings a longer combo; such figures are not submitted.
constexpr int kBelievableScoreLimit = 154'823'126;
constexpr int kBelievableComboLimit = 1486;

constexpr LabelRow kScoreBonusStyle{Font::Number, 33, {569, 261}, kCentreAnchor, 7, kWideBlackOutline};

// The grade, 1 for a new best score to 6 below all five, spins in over the score panel.
constexpr const char* kGradeImage = "Result_Grade%02d.png";
constexpr gn::Vec2 kGradePosition{919, 254};
constexpr int kGradeZ = 7;
constexpr float kGradeStartScale = 3.5f;
constexpr float kGradeLandSeconds = 0.5f;
constexpr float kGradeFadeSeconds = 0.3f;
constexpr float kGradeSpinDegrees = 1800;  // five whole turns, so it lands upright

struct GradeComment {
    const char* image;
    const char* sound;
};
constexpr std::array<GradeComment, 6> kGradeComments{{
    {"Result_Comment01.png", "IE09.wav"},
    {"Result_Comment02.png", "IE09.wav"},
    {"Result_Comment03.png", "IE09.wav"},
    {"Result_Comment03.png", "IE09.wav"},
    {"Result_Comment03.png", "IE09.wav"},
    {"Result_Comment04.png", "IE10.wav"},
}};
constexpr gn::Vec2 kCommentPosition{569, 345};
constexpr int kCommentZ = 7;
constexpr CommentLanding kCommentLanding{{3.5f, 3.5f}, {0.8f, 0.8f}, {1.0f, 1.0f}, 0.5f};
constexpr float kSecondStepDelaySeconds = 1.5f;  // after the gold count-up has started

}  // namespace

void GameResult::startResult() {
    gn::SettingsStore& plain = gn::settings();
    battleOutcome.resultWaiting = false;
    battleOutcome.write(plain, {OutcomeValue::ResultWaiting});
    setKeyboardEnabled(true);
    plain.setInt(kReviewCounterKey, saturatingAdd(plain.getInt(kReviewCounterKey), 1));
    flushSettings(plain, kScreen);

    gi_score = battleOutcome.score;

    if (gb_signIn) {
        if (gi_score > kBelievableScoreLimit) {
            plain.setInt(kScoreHackKey, saturatingAdd(plain.getInt(kScoreHackKey), 1));
            flushSettings(plain, kScreen);
        } else {
            GameCenterScore(gameServiceIds::boardScore, gi_score);
        }
        const int combo = battleOutcome.combo;
        if (combo <= kBelievableComboLimit) GameCenterScore(gameServiceIds::boardCombo, combo);
    }

    // Without a bonus the score label keeps the run's score the set-up put there.
    if (gf_scoreBonus > 0)
        addBonusLabel(this, kScoreBonusStyle, gf_scoreBonus, gi_fontIndex, [this] { ScoreSum(); });

    // The payout stored the score among the best and worked out its grade.
    const int grade = std::clamp(gi_grade, 1, kRankedScores + 1);
    const std::string gradeName = numbered(kGradeImage, grade);
    gn::Sprite* gradeImage =
        addImage(this, picture(frame(gradeName), kGradePosition, kGradeZ, kGradeStartScale));
    gradeImage->setOpacity(0);
    // Turned by, not to, its angle: the engine turns to an angle the short way round, which for
    // whole turns is no turn at all.
    gradeImage->runAction(gn::Spawn::create(
        gn::EaseSineIn::create(gn::ScaleTo::create(kGradeLandSeconds, 1.0f)),
        gn::FadeIn::create(kGradeFadeSeconds), gn::RotateBy::create(kGradeLandSeconds, kGradeSpinDegrees)));

    const GradeComment& comment = kGradeComments[static_cast<std::size_t>(grade - 1)];
    gn::audio().playEffect(comment.sound);
    (void)addLandingComment(this, picture(file(comment.image), kCommentPosition, kCommentZ), kCommentLanding,
                            gn::Sequence::create(gn::CallFunc::create([this] { startGoldGet(); }),
                                                 gn::DelayTime::create(kSecondStepDelaySeconds),
                                                 gn::CallFunc::create([this] { startResult2(); })));
}

void GameResult::ScoreSum() {
    if (gp_scoreLabel) gp_scoreLabel->setString(std::to_string(gi_score));
    gn::engineLog("DB_Score = %d", gi_score);
}

}  // namespace gravenook
